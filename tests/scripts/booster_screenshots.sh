#!/usr/bin/env bash
# The pictures of the boosters, the shop, the multipliers and a time jump, as
# the README's are made: the boosters save imported, each screen opened headless.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$(dirname "$0")/common.bash" "booster screenshots"

[[ -x "$build/verdelle" ]] || { echo "no game binary; skipped"; exit 0; }
# The clock the save's multiplier runs start at.
now=2024-05-01T12:00:00Z
cp "$here/../../docs/screenshots/boosters-game.json" "$dir/game.json"
for screen in boosters:fertilizer shop multiplier timejump:3d; do
  name=${screen%%:*}
  "$build/verdelle-save" --data-dir "$dir/$name" import "$dir/game.json" > /dev/null || fail "the boosters save does not import"
  QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/$name" --offline --mute --now "$now" --open "$screen" \
    --screenshot "$dir/$name.png" > "$dir/out" 2> "$dir/err" || fail "no picture of $screen: $(tail -3 "$dir/err")"
  grep -q "verdelle: --open" "$dir/err" && fail "--open $screen complained: $(grep 'verdelle: --open' "$dir/err")"
  size=$(stat -c %s "$dir/$name.png" 2> /dev/null || echo 0)
  [[ $size -gt 20000 ]] || fail "the picture of $screen is nearly empty ($size bytes)"
done
"$build/verdelle-save" --data-dir "$dir/boosters" check > /dev/null || fail "the boosters save does not read cleanly after a run"
# The fertilizer used for the picture is in the save that quit wrote, its cooldown in the store.
"$build/verdelle-save" --data-dir "$dir/boosters" export | grep -q '"type":1,"key":"fertilizer-island0","level":4,"freeUpgrade":false,"activated":"20' ||
  fail "the fertilizer's use was not saved"
# The time jump playing at quit was paid before the save.
before=$(grep -o '"bubbles":[0-9.]*' "$dir/game.json" | head -1 | cut -d: -f2)
after=$("$build/verdelle-save" --data-dir "$dir/timejump" export | grep -o '"bubbles":[0-9.E+]*' | head -1 | cut -d: -f2)
awk -v a="$after" -v b="$before" 'BEGIN { exit !(a + 0 > b * 10) }' ||
  fail "the three-day jump was not paid at quit ($before -> $after)"
for name in boosters shop multiplier timejump; do
  "$build/verdelle" --help | grep -Eq "^  $name " || fail "--help does not list $name"
done
# A step the screen does not know is said, and the picture still made.
"$build/verdelle-save" --data-dir "$dir/bad" import "$dir/game.json" > /dev/null
QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/bad" --offline --mute --now "$now" --open boosters:sprinkler \
  --screenshot "$dir/bad.png" > /dev/null 2> "$dir/err"
grep -q 'no booster is called "sprinkler"' "$dir/err" || fail "an unknown booster was not named: $(cat "$dir/err")"
exit $((failures > 0))

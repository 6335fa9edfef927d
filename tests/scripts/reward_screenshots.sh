#!/usr/bin/env bash
# The reward screens open for a picture over a saved garden, as the README's
# pictures are made, and opening them claims nothing.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$(dirname "$0")/common.bash" "reward screenshots"

[[ -x "$build/verdelle" ]] || { echo "no game binary; skipped"; exit 0; }
# shot SAVE NAME: the screen NAME over SAVE in a fresh data folder.
shot() {
  rm -rf "$dir/data"
  "$build/verdelle-save" --data-dir "$dir/data" import "$here/docs/screenshots/$1" > /dev/null || fail "$1 does not import"
  QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/data" --offline --mute --now 2024-05-01T12:00:00Z \
    --open "$2" --frames 120 --screenshot "$dir/shot.png" > "$dir/out" 2> "$dir/err"
  [[ $? -eq 0 ]] || fail "--open $2 failed: $(tail -3 "$dir/err")"
  grep -q "verdelle: --open" "$dir/err" && fail "--open $2 did not open: $(grep 'verdelle: --open' "$dir/err")"
  [[ "$(od -An -tu1 -j16 -N8 "$dir/shot.png" | tr -s ' ')" == " 0 0 2 28 0 0 3 192" ]] || fail "--open $2: not a 540 x 960 PNG"
  size=$(stat -c %s "$dir/shot.png" 2> /dev/null || echo 0)
  [[ $size -gt 20000 ]] || fail "--open $2: the picture is nearly empty ($size bytes)"
}
for name in calendar gift event event:christmas event:halloween bird bird:popup; do
  shot mid-game.json "$name"
  # Nothing was claimed or collected: the crystals are as saved.
  "$build/verdelle-save" --data-dir "$dir/data" export | grep -q '"crystals":0,' || fail "--open $name paid crystals"
done
shot two-worlds.json worldchoice
shot two-worlds.json worldchoice:MothOrchid
"$build/verdelle-save" --data-dir "$dir/data" export | grep -q '"plantInfoPositions":{}' || fail "the world choice granted a plant"
for name in calendar worldchoice gift event bird; do
  "$build/verdelle" --help | grep -Eq "^  $name " || fail "--help does not list $name"
done
# A step that names nothing is said so.
QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/data" --offline --mute --open event:easter \
  --screenshot "$dir/shot.png" > /dev/null 2> "$dir/err"
grep -q "verdelle: --open event:easter: the events are valentine, christmas and halloween" "$dir/err" ||
  fail "an unknown event was not reported: $(cat "$dir/err" | tail -2)"
exit $((failures > 0))

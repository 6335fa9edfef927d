#!/usr/bin/env bash
# The README's saves still import with the save tool and the game renders
# them (and a new game) with --screenshot, with the screens the pictures open.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$(dirname "$0")/common.bash" "garden screenshots"

mkdir -p "$dir/new" "$dir/late"
"$build/verdelle-save" --data-dir "$dir/late" import "$here/docs/screenshots/late-game.json" > /dev/null \
  || fail "the late-game document does not import"
"$build/verdelle-save" --data-dir "$dir/late" check > /dev/null || fail "the late-game document does not read cleanly"
for what in new late; do
  "$build/verdelle" --data-dir "$dir/$what" --offline --mute --screenshot "$dir/$what.png" > /dev/null 2>&1 \
    || fail "no screenshot of the $what garden"
  size=$(stat -c %s "$dir/$what.png" 2> /dev/null || echo 0)
  [[ $size -gt 20000 ]] || fail "the $what garden's picture is nearly empty ($size bytes)"
done
# The worlds document (worlds 0 and 1 owned) and the screens of the away
# earnings, the gardener and the map open over the saves the README uses.
mkdir -p "$dir/worlds"
"$build/verdelle-save" --data-dir "$dir/worlds" import "$here/docs/screenshots/worlds-game.json" > /dev/null \
  || fail "the worlds document does not import"
"$build/verdelle-save" --data-dir "$dir/worlds" check > /dev/null || fail "the worlds document does not read cleanly"
for screen in away:late gardener:late map:worlds; do
  name=${screen%%:*}
  save=${screen##*:}
  err=$("$build/verdelle" --data-dir "$dir/$save" --offline --mute --now 2024-05-01T12:00:00Z --open "$name" \
    --frames 180 --screenshot "$dir/$name.png" 2>&1 > /dev/null) || fail "no screenshot of --open $name"
  grep -q "verdelle: --open" <<< "$err" && fail "--open $name did not open: $(grep 'verdelle: --open' <<< "$err")"
  size=$(stat -c %s "$dir/$name.png" 2> /dev/null || echo 0)
  [[ $size -gt 20000 ]] || fail "the picture of --open $name is nearly empty ($size bytes)"
done
exit $((failures > 0))

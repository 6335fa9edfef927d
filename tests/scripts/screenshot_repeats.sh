#!/usr/bin/env bash
# The screenshot mode repeats itself: the same save and options, rendered in
# two fresh data folders, give the same PNG byte for byte; another seed does not.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$(dirname "$0")/common.bash" "screenshot repeats"

[[ -x "$build/verdelle" ]] || { echo "no game binary; skipped"; exit 0; }
render() {  # name args...
  local name="$1"
  shift
  "$build/verdelle-save" --data-dir "$dir/$name" import "$here/../../docs/screenshots/mid-game.json" > /dev/null ||
    fail "$name: the mid-game save does not import"
  QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/$name" --offline --now 2024-05-01T12:00:00Z "$@" \
    --screenshot "$dir/$name.png" > /dev/null 2> "$dir/$name.err" || fail "$name: no screenshot: $(tail -3 "$dir/$name.err")"
}

render garden1
render garden2
cmp -s "$dir/garden1.png" "$dir/garden2.png" || fail "two pictures of the garden differ"
render list1 --open plants --frames 120
render list2 --open plants --frames 120
cmp -s "$dir/list1.png" "$dir/list2.png" || fail "two pictures of the plant list differ"
# The seed is what repeats: plants start their ticks out of step by it.
render seeded --seed 7
cmp -s "$dir/garden1.png" "$dir/seeded.png" && fail "another seed gave the same picture"
# The options belong to the screenshot mode and are checked.
QT_QPA_PLATFORM=offscreen "$build/verdelle" --now yesterday --screenshot "$dir/x.png" > /dev/null 2> "$dir/err"
[[ $? -eq 2 ]] || fail "--now yesterday was not refused"
grep -q -- "--now needs a UTC time" "$dir/err" || fail "the refusal of --now says: $(cat "$dir/err")"
QT_QPA_PLATFORM=offscreen "$build/verdelle" --now 2024-05-01T12:00:00+02:00 --screenshot "$dir/x.png" > /dev/null 2>&1
[[ $? -eq 2 ]] || fail "a time that is not UTC was not refused"
QT_QPA_PLATFORM=offscreen "$build/verdelle" --seed 3 > /dev/null 2> "$dir/err"
[[ $? -eq 2 ]] && grep -q -- "--seed needs --screenshot" "$dir/err" || fail "--seed without --screenshot was not refused"
[[ ! -e "$dir/x.png" ]] || fail "a refused run wrote a screenshot"
exit $((failures > 0))

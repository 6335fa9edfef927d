#!/usr/bin/env bash
# The screenshot of the open plant list, as the README's picture is made: a
# mid-game save imported, then the game started headless with the list open.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$(dirname "$0")/common.bash" "plant list screenshot"

[[ -x "$build/verdelle" ]] || { echo "no game binary; skipped"; exit 0; }
"$build/verdelle-save" --data-dir "$dir/data" import "$here/../../docs/screenshots/mid-game.json" > /dev/null ||
  fail "the mid-game save does not import"
"$build/verdelle-save" --data-dir "$dir/data" check > /dev/null || fail "the mid-game save does not read cleanly"
QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/data" --offline --open plants \
  --screenshot "$dir/list.png" > "$dir/out" 2> "$dir/err" || fail "the game did not write the screenshot: $(tail -3 "$dir/err")"
grep -q "wrote $dir/list.png (540x960)" "$dir/out" || fail "unexpected output: $(cat "$dir/out")"
# A PNG of 540 x 960: the signature, then the header's width and height.
[[ "$(head -c 8 "$dir/list.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] || fail "not a PNG"
[[ "$(od -An -tu1 -j16 -N8 "$dir/list.png" | tr -s ' ')" == " 0 0 2 28 0 0 3 192" ]] || fail "not 540 x 960"
# The run kept the imported game.
"$build/verdelle-save" --data-dir "$dir/data" export | grep -q '"level":24,' || fail "the game did not keep the imported level"
"$build/verdelle" --help | grep -q -- "--open-plants" || fail "--help does not name --open-plants"
"$build/verdelle" --help | grep -Eq "^  plants +the plant list" || fail "--help does not list the screens"
# An unknown screen is refused with the list of names, before anything runs.
QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/data" --open nowhere --screenshot "$dir/x.png" > /dev/null 2> "$dir/err"
[[ $? -eq 2 ]] || fail "an unknown --open name was not refused"
grep -q 'no screen is called "nowhere"; the screens are: plants' "$dir/err" || fail "the refusal does not list the screens: $(cat "$dir/err")"
[[ ! -e "$dir/x.png" ]] || fail "a refused run wrote a screenshot"
exit $((failures > 0))

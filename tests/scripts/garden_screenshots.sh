#!/usr/bin/env bash
# The README's late garden: its document still imports with the save tool and
# the game renders it (and a new game) with --screenshot.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "garden screenshots: $*" >&2; failures=$((failures + 1)); }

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
exit $((failures > 0))

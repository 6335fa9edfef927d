#!/usr/bin/env bash
# The settings popup and the test panel open for a picture; the test panel
# needs a test channel and says so on standard error without one.
set -uo pipefail
build="$1"
source "$(dirname "$0")/common.bash" "settings screenshots"

[[ -x "$build/verdelle" ]] || { echo "no game binary; skipped"; exit 0; }
# shot NAME [OPTIONS...]: the screen over a new garden; standard error in $dir/err.
shot() {
  local name="$1"
  shift
  rm -rf "$dir/data"
  QT_QPA_PLATFORM=offscreen "$build/verdelle" --data-dir "$dir/data" --offline --mute --now 2024-05-01T12:00:00Z \
    "$@" --open "$name" --screenshot "$dir/shot.png" > "$dir/out" 2> "$dir/err"
  [[ $? -eq 0 ]] || fail "--open $name failed: $(tail -3 "$dir/err")"
  [[ $(stat -c %s "$dir/shot.png" 2> /dev/null || echo 0) -gt 20000 ]] || fail "--open $name: no picture"
}
shot settings
grep -q "verdelle: --open" "$dir/err" && fail "--open settings did not open: $(cat "$dir/err")"
shot testpanel --channel test
grep -q "verdelle: --open" "$dir/err" && fail "--open testpanel on a test channel did not open: $(cat "$dir/err")"
cp "$dir/shot.png" "$dir/panel.png"
shot testpanel
grep -q "verdelle: --open testpanel: no test channel" "$dir/err" || fail "no test channel was not reported: $(cat "$dir/err")"
cmp -s "$dir/shot.png" "$dir/panel.png" && fail "the panel showed without a test channel"
for name in settings testpanel; do
  "$build/verdelle" --help | grep -Eq "^  $name " || fail "--help does not list $name"
done
exit $((failures > 0))

#!/usr/bin/env bash
# The game's options without a display: refusals, help and version are
# answered before anything needs one.
set -uo pipefail
build="$1"
source "$(dirname "$0")/common.bash" "command line"

[[ -x "$build/verdelle" ]] || { echo "no game binary; skipped"; exit 0; }
game() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build/verdelle" "$@" > "$dir/out" 2> "$dir/err"; }
expect() {  # code description args...
  local want="$1" what="$2"
  shift 2
  game "$@"
  local got=$?
  [[ $got == "$want" ]] || fail "$what: exit $got, expected $want ($(head -c 300 "$dir/err"))"
}

expect 2 "an unknown option" --bogus
grep -q "unknown option --bogus" "$dir/err" || fail "the refusal does not name the option: $(cat "$dir/err")"
grep -q "^Usage: verdelle" "$dir/err" || fail "the refusal does not show the usage"
expect 2 "a bad number of frames" --frames 0
expect 2 "a missing value" --data-dir
expect 2 "a bad size" --size 5x5
expect 2 "a bad readiness" --ad-ready sometimes
grep -q -- "--ad-ready" "$dir/err" || fail "the readiness refusal does not name the option: $(cat "$dir/err")"
expect 2 "an unknown screen" --open nowhere
expect 0 "--help" --help
grep -q "^Usage: verdelle" "$dir/out" || fail "--help prints no usage"
expect 0 "--version" --version
grep -Eq "^verdelle [0-9]+\.[0-9]+\.[0-9]+$" "$dir/out" || fail "--version prints: $(cat "$dir/out")"
# A refused run never opens the data folder.
expect 2 "a refusal with a data folder" --data-dir "$dir/data" --bogus
[[ ! -e "$dir/data" ]] || fail "a refused run created its data folder"
exit $((failures > 0))

#!/usr/bin/env bash
# Kills a process that autosaves in a loop with SIGKILL at random moments; every
# following start must load a whole state no older than the last commit.
set -euo pipefail
build="$1"
program="$build/tests/verdelle_crashtest"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
kills=120
last=0     # highest counter reported as committed so far
RANDOM=4242

fail() { echo "crash test: $*" >&2; exit 1; }

check_start() {
  local line
  line="$("$program" "$dir/data" --check)" || fail "start $1: $line"
  [[ "$line" =~ ^loaded\ ([0-9]+)\ whole$ ]] || fail "start $1: $line"
  (( BASH_REMATCH[1] >= last )) || fail "start $1 loaded ${BASH_REMATCH[1]}, older than commit $last"
}

mkdir -p "$dir/data"
for ((i = 1; i <= kills; i++)); do
  check_start "$i"
  "$program" "$dir/data" > "$dir/out" &
  pid=$!
  # Between 5 and 200 ms: before, during and after the first saves of a run.
  sleep "0.$(printf '%03d' $((5 + RANDOM % 196)))"
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  if grep -q broken "$dir/out"; then fail "run $i: $(head -1 "$dir/out")"; fi
  committed="$(grep '^committed ' "$dir/out" | tail -1 | cut -d' ' -f2 || true)"
  if [[ -n "$committed" ]]; then
    (( committed >= last )) || fail "run $i committed $committed after $last"
    last=$committed
  fi
done
check_start final
(( last > 0 )) || fail "no save was ever committed"
echo "crash test: $kills kills, last commit $last, every start whole"

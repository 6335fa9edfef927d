#!/usr/bin/env bash
# Kills a process that autosaves in a loop with SIGKILL at random moments; every
# following start must load a whole state no older than the last commit. Run on
# a new store, then on one whose earlier row is damaged (which must hide nothing).
set -euo pipefail
build="$1"
program="$build/tests/verdelle_crashtest"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
RANDOM=4242

fail() { echo "crash test: $*" >&2; exit 1; }

# kill_runs LABEL FOLDER KILLS
kill_runs() {
  local label="$1" data="$2" kills="$3" last=0 i pid committed
  check_start() {
    local line
    line="$("$program" "$data" --check 2> /dev/null)" || fail "$label, start $1: $line"
    [[ "$line" =~ ^loaded\ ([0-9]+)\ whole$ ]] || fail "$label, start $1: $line"
    (( BASH_REMATCH[1] >= last )) || fail "$label, start $1 loaded ${BASH_REMATCH[1]}, older than commit $last"
  }
  for ((i = 1; i <= kills; i++)); do
    check_start "$i"
    "$program" "$data" > "$dir/out" 2> /dev/null &
    pid=$!
    # Between 5 and 200 ms: before, during and after the first saves of a run.
    sleep "0.$(printf '%03d' $((5 + RANDOM % 196)))"
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    if grep -q broken "$dir/out"; then fail "$label, run $i: $(head -1 "$dir/out")"; fi
    committed="$(grep '^committed ' "$dir/out" | tail -1 | cut -d' ' -f2 || true)"
    if [[ -n "$committed" ]]; then
      (( committed >= last )) || fail "$label, run $i committed $committed after $last"
      last=$committed
    fi
  done
  check_start final
  (( last > 0 )) || fail "$label: no save was ever committed"
  echo "crash test: $label: $kills kills, last commit $last, every start whole"
}

mkdir -p "$dir/new"
kill_runs "a new store" "$dir/new" 120

# A store whose first row is damaged (its record header no longer parses); the
# game's rows all come after it.
mkdir -p "$dir/damaged"
db="$dir/damaged/verdelle.db"
sqlite3 "$db" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);
               INSERT INTO prefs VALUES ('aaa-earlier-row', 2, 'earlier-value');"
at=$(grep -obUa aaa-earlier-row "$db" | head -1 | cut -d: -f1)
printf '\x7f' | dd of="$db" bs=1 seek=$((at - 4)) conv=notrunc 2> /dev/null
! sqlite3 "$db" "SELECT * FROM prefs" > /dev/null 2>&1 || fail "the earlier row is not damaged"
kill_runs "a store with a damaged earlier row" "$dir/damaged" 100
! sqlite3 "$db" "SELECT * FROM prefs" > /dev/null 2>&1 || fail "the damaged row was rewritten, not stepped past"

# Copies in backups/ killed while they are written: every copy there is whole.
mkdir -p "$dir/copies"
copies=0
for ((i = 1; i <= 40; i++)); do
  "$program" "$dir/copies" --backups > "$dir/out" 2> /dev/null &
  pid=$!
  sleep "0.$(printf '%03d' $((5 + RANDOM % 150)))"
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  copies=$((copies + $(grep -c '^copied ' "$dir/out" || true)))
  for f in "$dir/copies/backups"/*.json; do
    [[ -e "$f" ]] || continue
    [[ $(stat -c %s "$f") == $((4 << 20)) && "$(tail -c 2 "$f")" == '"}' ]] || fail "run $i left a partial copy $f"
  done
done
(( copies > 0 )) || fail "no copy was ever made"
ls -a "$dir/copies/backups" | grep -q '^\.partial-' && partial=1 || partial=0
echo "crash test: 40 kills while copying, $copies copies made, every copy whole (a partial file left by the last kill: $partial)"

#!/usr/bin/env bash
# One game per data folder: a second game and an import are refused while a game
# holds it, without touching the store; a killed holder blocks nothing; SIGHUP
# ends the game with its quit-time save.
set -uo pipefail
build="$1"
game="$build/verdelle"
tool="$build/verdelle-save"
source "$(dirname "$0")/common.bash" "data folder lock"
data="$dir/data"
export QT_QPA_PLATFORM=offscreen

# Whether a process holds the folder, read from the kernel's lock table: trying
# the lock here would take it for a moment, and a game starting then would be refused.
held() {
  local inode
  inode=$(stat -c %i "$data/verdelle.lock" 2> /dev/null) || return 1
  grep -q "FLOCK .*:$inode " /proc/locks
}
# The game with a window (offscreen): it runs until it is asked to end.
start_holder() {
  "$game" --data-dir "$data" --offline --mute > "$dir/holder.out" 2>&1 &
  holder=$!
  for _ in $(seq 200); do
    held && return 0
    sleep 0.05
  done
  fail "the game never took the folder"
  return 1
}
sums() { sha256sum "$data"/verdelle.db* 2> /dev/null; }
# The player's level stands just before its progress; plants and boosters have levels too.
level() { "$tool" --data-dir "$data" export --raw | grep -o '"level":[0-9]*,"levelValue"' | grep -o '[0-9]*'; }

# A saved garden at level 23 to protect.
"$tool" --data-dir "$data" export > "$dir/new.json"
sed 's/"level":1,"levelValue"/"level":23,"levelValue"/' "$dir/new.json" > "$dir/level23.json"
sed 's/"level":1,"levelValue"/"level":5,"levelValue"/' "$dir/new.json" > "$dir/level5.json"
"$tool" --data-dir "$data" import "$dir/level23.json" > /dev/null || fail "the first import failed"

start_holder
# Frozen, the holder keeps its lock and writes nothing, so any change is the second's.
kill -STOP "$holder"
before="$(sums)"
"$game" --data-dir "$data" --offline --mute --screenshot "$dir/second.png" > "$dir/second.out" 2>&1
code=$?
[[ $code == 1 ]] || fail "a second game on the folder exited $code"
grep -q "another copy of the game is running" "$dir/second.out" || fail "the second game said: $(head -c 300 "$dir/second.out")"
[[ ! -e "$dir/second.png" ]] || fail "the second game ran"
"$tool" --data-dir "$data" import "$dir/level5.json" > "$dir/import.out" 2>&1
code=$?
[[ $code == 1 ]] || fail "an import while the game runs exited $code"
grep -q "the game is running" "$dir/import.out" || fail "the refused import said: $(head -c 300 "$dir/import.out")"
[[ "$(sums)" == "$before" ]] || fail "the refused game or import changed the store"
# Looking is allowed while the game runs.
"$tool" --data-dir "$data" export > /dev/null || fail "export while the game runs failed"
kill -CONT "$holder"

# Killed, the holder leaves no lock behind.
kill -KILL "$holder"
wait "$holder" 2> /dev/null
holder=""
"$game" --data-dir "$data" --offline --mute --screenshot "$dir/after.png" > "$dir/after.out" 2>&1 ||
  fail "a start after the holder was killed failed: $(head -c 300 "$dir/after.out")"
[[ "$(level)" == 23 ]] || fail "the garden after the kill is at $(level)"
"$tool" --data-dir "$data" import "$dir/level5.json" > /dev/null || fail "an import after the holder ended failed"
[[ "$(level)" == 5 ]] || fail "the import did not take: $(level)"

# SIGHUP (a closed terminal) is a quit: the game saves and exits cleanly,
# before its first autosave would have come.
rm -rf "$data"
start_holder
sleep 1
kill -HUP "$holder"
wait "$holder"
code=$?
holder=""
[[ $code == 0 ]] || fail "the game ended by SIGHUP exited $code"
"$tool" --data-dir "$data" check > /dev/null || fail "no whole garden was saved at SIGHUP"

if ((failures)); then exit 1; fi
echo "data folder lock: all cases pass"

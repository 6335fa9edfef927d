#!/usr/bin/env bash
# The copies in backups/ as a player uses them: made at a start and before an
# import, listed, restored (round trip, the replaced state kept), an unreadable
# copy refused, and a restore refused while a game holds the folder.
set -uo pipefail
build="$1"
game="$build/verdelle"
tool="$build/verdelle-save"
source "$(dirname "$0")/common.bash" "backups"
data="$dir/data"
run() { "$tool" --data-dir "$data" "$@"; }
level() { run export --raw | grep -o '"level":[0-9]*,"levelValue"' | grep -o '[0-9]*'; }
copies() { ls "$data/backups" 2> /dev/null | grep -c -- "$1"; }
export QT_QPA_PLATFORM=offscreen

run export | sed 's/"level":1,"levelValue"/"level":23,"levelValue"/' > "$dir/level23.json"
sed 's/"level":23,"levelValue"/"level":5,"levelValue"/' "$dir/level23.json" > "$dir/level5.json"
run import "$dir/level23.json" > /dev/null || fail "the first import failed"
[[ $(copies json) == 0 ]] || fail "an import into an empty folder made a copy"

# A start copies the garden as it found it.
"$game" --data-dir "$data" --offline --mute --screenshot "$dir/shot.png" > /dev/null 2>&1 || fail "the game did not start"
[[ $(copies -start.json) == 1 ]] || fail "no start copy: $(ls "$data/backups" 2>&1)"

# An import copies the garden it replaces; the listing says what each copy holds.
run import "$dir/level5.json" > "$dir/out" || fail "the import failed"
grep -q 'as the backup .*-import' "$dir/out" || fail "the import does not name its copy: $(cat "$dir/out")"
[[ "$(level)" == 5 ]] || fail "the import did not take"
run backups > "$dir/list" || fail "backups failed"
head -1 "$dir/list" | grep -q $'\timport\tlevel 23, oxygen 0, worlds 1, plants 1$' ||
  fail "the newest copy is listed as: $(head -1 "$dir/list")"

# Restore: the newest clean copy comes back, and the state it replaced is kept.
run restore --latest > "$dir/out" || fail "restore --latest failed: $(cat "$dir/out")"
[[ "$(level)" == 23 ]] || fail "restore --latest gave level $(level)"
restore_copy="$(ls "$data/backups" | grep -- '-restore.json' | head -1)"
[[ -n "$restore_copy" ]] || fail "restore kept no copy of the state it replaced"
grep -q '"level":5,"levelValue"' "$data/backups/$restore_copy" || fail "the restore copy is not the replaced state"
run restore "${restore_copy%.json}" > /dev/null || fail "restore by id failed"
[[ "$(level)" == 5 ]] || fail "restore by id gave level $(level)"

# An unreadable copy is refused and nothing changes.
printf '{"level":' > "$data/backups/20990101-000000-01-hourly.json"
before="$(run export --raw | sha256sum)"
run restore 20990101-000000-01-hourly > "$dir/out" 2>&1
[[ $? == 1 ]] || fail "restore of an unreadable copy did not fail"
grep -q "Nothing was changed" "$dir/out" || fail "restore of an unreadable copy said: $(cat "$dir/out")"
[[ "$(run export --raw | sha256sum)" == "$before" ]] || fail "a refused restore changed the saved game"
run backups | head -1 | grep -q 'unreadable' || fail "the listing does not mark the unreadable copy"
run restore --latest > /dev/null || fail "restore --latest did not pass over the unreadable copy"
run restore no-such-copy > /dev/null 2>&1 && fail "restore of a missing copy succeeded"

# A restore while a game holds the folder is refused.
before="$(run export --raw | sha256sum)"
"$game" --data-dir "$data" --offline --mute > /dev/null 2>&1 &
holder=$!
for _ in $(seq 200); do
  # From the kernel's lock table: trying the lock would take it for a moment.
  inode=$(stat -c %i "$data/verdelle.lock" 2> /dev/null) && grep -q "FLOCK .*:$inode " /proc/locks && break
  sleep 0.05
done
kill -STOP "$holder"
run restore --latest > "$dir/out" 2>&1
[[ $? == 1 ]] || fail "restore while the game runs did not fail"
grep -q "the game is running" "$dir/out" || fail "restore while the game runs said: $(cat "$dir/out")"
[[ "$(run export --raw | sha256sum)" == "$before" ]] || fail "a refused restore changed the saved game"
kill -KILL "$holder"
holder=""

if ((failures)); then exit 1; fi
echo "backups: all cases pass"

#!/usr/bin/env bash
# The save tool as a player uses it: export, check, import and their exit codes.
set -uo pipefail
build="$1"
tool="$build/verdelle-save"
source "$(dirname "$0")/common.bash" "save tool"
data="$dir/data"

run() { "$tool" --data-dir "$data" "$@"; }
expect_exit() {  # expected-code description command...
  local want="$1" what="$2"
  shift 2
  "$@" > "$dir/stdout" 2> "$dir/stderr"
  local got=$?
  [[ $got == "$want" ]] || fail "$what: exit $got, expected $want ($(head -c 300 "$dir/stderr"))"
}
sql() { sqlite3 "$data/verdelle.db" "$1"; }

expect_exit 0 "--help" "$tool" --help
grep -q "export" "$dir/stdout" && grep -q "import \[--force\] FILE" "$dir/stdout" || fail "--help lists no commands"
expect_exit 2 "unknown command" run frobnicate
expect_exit 2 "no command" "$tool"

# An empty folder: the new-game document, and looking creates nothing.
expect_exit 0 "export of an empty store" run export
cp "$dir/stdout" "$dir/new.json"
grep -q '"level":1,' "$dir/new.json" || fail "the new-game document has no level 1"
grep -q '"levelValueMax":500.0,' "$dir/new.json" || fail "the new-game document has no levelValueMax 500.0"
expect_exit 1 "check of an empty store" run check
grep -q "no document is stored" "$dir/stdout" || fail "check of an empty store says: $(cat "$dir/stdout")"
expect_exit 1 "export --raw of an empty store" run export --raw
[[ ! -e "$data" ]] || fail "export and check created $data"

# Text that is not a readable document changes nothing.
printf 'not a saved game' > "$dir/garbage"
printf '{"level":"high"}' > "$dir/misfit.json"
printf '' > "$dir/empty"
for f in garbage misfit.json empty; do
  expect_exit 1 "import of $f" run import "$dir/$f"
  grep -q "Nothing was changed" "$dir/stderr" || fail "import of $f: $(cat "$dir/stderr")"
done
expect_exit 1 "import of a missing file" run import "$dir/missing.json"
[[ ! -e "$data" ]] || fail "a refused import created $data"

# Import, then export: the stored text as given, and the game's rewrite is stable.
expect_exit 0 "import" run import "$dir/new.json"
expect_exit 0 "export --raw" run export --raw
cmp -s "$dir/stdout" "$dir/new.json" || fail "export --raw differs from the imported text"
expect_exit 0 "check of an imported document" run check
expect_exit 0 "export" run export
cp "$dir/stdout" "$dir/first.json"
expect_exit 0 "import from standard input" sh -c "'$tool' --data-dir '$data' import - < '$dir/first.json'"
grep -q 'main_game_data_replaced_' "$dir/stdout" || fail "import did not name the key of the replaced text"
[[ "$(sql "SELECT value FROM prefs WHERE key LIKE 'main_game_data_replaced_%'")" == "$(cat "$dir/new.json")" ]] ||
  fail "the replaced document was not kept"
expect_exit 0 "export after a second import" run export
cmp -s "$dir/stdout" "$dir/first.json" || fail "export is not stable across import and export"
expect_exit 1 "import of garbage over a saved game" run import "$dir/garbage"
expect_exit 0 "export --raw after a refused import" run export --raw
cmp -s "$dir/stdout" "$dir/first.json" || fail "a refused import changed the saved game"

# An unreadable stored document: check says so and changes nothing; export recovers.
sql "UPDATE prefs SET value = '{\"level\":' WHERE key = 'main_game_data'"
expect_exit 1 "check of an unreadable document" run check
grep -q "unreadable" "$dir/stdout" || fail "check does not report the unreadable document"
expect_exit 0 "export of an unreadable document" run export
grep -q '"level":1,' "$dir/stdout" || fail "export of an unreadable document is not the new game"
[[ "$(sql "SELECT count(*) FROM prefs WHERE key LIKE 'main_game_data_unreadable_%'")" == 0 ]] ||
  fail "check or export wrote to the store"
[[ "$(sql "SELECT value FROM prefs WHERE key = 'main_game_data'")" == '{"level":' ]] ||
  fail "check or export changed the stored document"

# A misspelt member reads "clean" to a reader that skips it silently: check names it and fails.
sed 's/"plants":/"plantz":/' "$dir/first.json" > "$dir/misspelt.json"
sql "UPDATE prefs SET value = CAST(readfile('$dir/misspelt.json') AS TEXT) WHERE key = 'main_game_data'"
expect_exit 1 "check of a document with a misspelt member" run check
grep -q 'plantz: not a member' "$dir/stdout" || fail "check does not name the misspelt member: $(cat "$dir/stdout")"
expect_exit 1 "import of a document with a misspelt member" run import "$dir/misspelt.json"

# Bounded import: endless input, a folder, a huge document and one lacking members
# are refused quickly, in little memory, and change nothing.
before="$(sql "SELECT value FROM prefs WHERE key = 'main_game_data'")"
mkdir -p "$dir/a-folder"
{ printf '{"level":2,"junk":"'; head -c $((50 << 20)) /dev/zero | tr '\0' 'x'; printf '"}'; } > "$dir/huge.json"
printf '{}' > "$dir/bare.json"
for f in /dev/zero "$dir/a-folder" "$dir/huge.json" "$dir/bare.json"; do
  /usr/bin/time -f '%M' -o "$dir/kb" timeout 20 "$tool" --data-dir "$data" import "$f" > "$dir/stdout" 2> "$dir/stderr"
  code=$?
  [[ $code == 1 ]] || fail "import of $f: exit $code ($(head -c 300 "$dir/stderr"))"
  grep -q "Nothing was changed" "$dir/stderr" || fail "import of $f: $(head -c 300 "$dir/stderr")"
  kb=$(tail -1 "$dir/kb")
  # A few MB of input at most (sanitizer builds add their own tens of MB).
  ((kb < 100000)) || fail "import of $f used $kb KB"
done
grep -q "lacks members" "$dir/stderr" || fail "import of {} does not say what it lacks"
# Counts the game cannot build are refused as well (and clamped where they are already stored).
sed 's/"floors":[0-9]*,/"floors":2147483647,/' "$dir/first.json" > "$dir/floors.json"
expect_exit 1 "import of 2147483647 floors" run import "$dir/floors.json"
grep -q "world 0 floors was 2147483647: set to 2500" "$dir/stderr" || fail "import of huge floors says: $(cat "$dir/stderr")"
[[ "$(sql "SELECT value FROM prefs WHERE key = 'main_game_data'")" == "$before" ]] || fail "a refused import changed the saved game"
expect_exit 0 "import --force of {}" run import --force "$dir/bare.json"
expect_exit 0 "import of the previous game" run import "$dir/first.json"

# A document that reads but needs repairs (imported with --force, since it lacks
# members): check lists them, says so and does not exit 0.
printf '{}' > "$dir/bare.json"
expect_exit 0 "import of {}" run import --force "$dir/bare.json"
expect_exit 1 "check of an imported {}" run check
grep -q "the game would repair it" "$dir/stdout" || fail "check of {} does not say it repairs: $(cat "$dir/stdout")"
! grep -q "reads cleanly" "$dir/stdout" || fail "check of {} says it reads cleanly"
[[ "$(grep -c '^- ' "$dir/stdout")" -ge 8 ]] || fail "check of {} lists fewer than eight repairs: $(cat "$dir/stdout")"
# Boosters below level 1 are repaired; unknown and null inventory entries are kept and listed.
printf '%s' '{"islands":{"0":{"fertilizer":{"key":"fertilizer-island0","type":1,"level":0},"reloadBoosters":{"key":"reloadBoosters-island0","type":0,"level":0},"offlineEarnings":{"key":"offlineEarnings-island0","type":4,"level":-3}}},"inventoryItems":[{"type":3},null,{"type":42}]}' > "$dir/damaged.json"
expect_exit 0 "import of a damaged save" run import --force "$dir/damaged.json"
expect_exit 1 "check of a damaged save" run check
grep -q "fertilizer was at level 0: set to 1" "$dir/stdout" || fail "check does not list the fertilizer repair"
grep -q "offlineEarnings was at level -3: set to 1" "$dir/stdout" || fail "check does not list the offline repair"
! grep -q "reloadBoosters was at level" "$dir/stdout" || fail "check repaired the reload booster's level"
grep -q "inventory item 1 is null" "$dir/stdout" || fail "check does not list the null inventory entry"
grep -q "inventory item 2 has the unknown type 42" "$dir/stdout" || fail "check does not list the unknown inventory entry"
expect_exit 0 "export of a damaged save" run export
grep -q '"inventoryItems":\[{"type":3},null,{"type":42}\]' "$dir/stdout" ||
  fail "the inventory entries were not kept: $(grep -o '"inventoryItems":[^]]*]' "$dir/stdout")"
# A clean document says so and exits 0.
expect_exit 0 "import of the new game" run import "$dir/new.json"
expect_exit 0 "check of a clean document" run check
grep -q "reads cleanly: nothing to port, repair or recover" "$dir/stdout" || fail "check of a clean document says: $(cat "$dir/stdout")"

# Without --data-dir the game's own folder is used.
expect_exit 0 "import into the default folder" env -u XDG_DATA_HOME HOME="$dir/home" "$tool" import "$dir/new.json"
[[ -f "$dir/home/.local/share/Verdelle/verdelle.db" ]] || fail "the default folder is not ~/.local/share/Verdelle"

if ((failures)); then exit 1; fi
echo "save tool: all cases pass"

#!/usr/bin/env bash
# A store that cannot be used is never a silent new garden: a read-only folder, a
# full disk, a truncated file and a damaged file make the game refuse to start
# (headless: exit 1 with the reason) and leave every file as it was; damaged
# earlier rows, a damaged type column and a damaged key still give the garden.
# Small file systems are mounted where the test may; elsewhere writes are failed
# by a preloaded library and the folder is made read-only by permissions.
set -uo pipefail
build="$1"
game="$build/verdelle"
tool="$build/verdelle-save"
shim="$build/tests/libverdelle_failwrites.so"
dir="$(mktemp -d)"
chmod 755 "$dir"
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2> /dev/null; done
  chmod -R u+w "$dir" 2> /dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
failures=0
fail() { echo "store damage: $*" >&2; failures=$((failures + 1)); }
export QT_QPA_PLATFORM=offscreen
can_mount() { [[ -z "${VERDELLE_TEST_NO_MOUNT:-}" ]] && mount -t tmpfs -o size=1m tmpfs "$1" 2> /dev/null; }

# A folder holding a saved garden at level 23, closed cleanly (no WAL file).
make_garden() {
  mkdir -p "$1"
  "$tool" --data-dir "$1" export | sed 's/"level":1,"levelValue"/"level":23,"levelValue"/' > "$dir/level23.json"
  "$tool" --data-dir "$1" import "$dir/level23.json" > /dev/null || fail "cannot make the garden in $1"
}
# The store's contents: the file and its WAL. SQLite may leave an empty WAL and
# its shared-memory index (rebuilt from the WAL at every open) beside them.
sums() { (cd "$1" && find . \( -name verdelle.db -o -name verdelle.db-wal \) -size +0 -exec sha256sum {} + | sort); }
level() { "$tool" --data-dir "$1" export --raw | grep -o '"level":[0-9]*,"levelValue"' | grep -o '[0-9]*'; }
# expect_refusal WHAT FOLDER [PREFIX...]: the game refuses headless and changes nothing.
expect_refusal() {
  local what="$1" folder="$2"
  shift 2
  local before
  before="$(sums "$folder")"
  "$@" "$game" --data-dir "$folder" --offline --mute --screenshot "$dir/shot.png" > "$dir/out" 2>&1
  local code=$?
  [[ $code == 1 ]] || fail "$what: the game exited $code: $(head -c 300 "$dir/out")"
  grep -q "cannot be opened or saved" "$dir/out" || fail "$what: the game said: $(head -c 300 "$dir/out")"
  grep -q "$folder" "$dir/out" || fail "$what: the message does not say where the garden is"
  [[ ! -e "$dir/shot.png" ]] || fail "$what: the game ran"
  rm -f "$dir/shot.png"
  [[ "$(sums "$folder")" == "$before" ]] || fail "$what: the store changed"
}

# A read-only folder: a read-only bind mount, else permissions as another user.
ro="$dir/readonly"
make_garden "$ro"
as=()
if [[ -z "${VERDELLE_TEST_NO_MOUNT:-}" ]] && mount --bind "$ro" "$ro" 2> /dev/null; then
  mounts+=("$ro")
  mount -o remount,bind,ro "$ro" || fail "cannot make the bind mount read-only"
else
  chmod -R a-w "$ro"
  chmod a+r "$ro"/*
  [[ $(id -u) == 0 ]] && as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
expect_refusal "a read-only folder" "$ro" "${as[@]}"
"${as[@]}" "$tool" --data-dir "$ro" check > "$dir/out" 2>&1 || fail "check on a read-only folder: $(head -c 300 "$dir/out")"
[[ "$("${as[@]}" "$tool" --data-dir "$ro" export --raw 2> /dev/null | grep -o '"level":23,"levelValue"')" ]] ||
  fail "export on a read-only folder does not give the garden"

# A full disk: a small file system filled up, and always the preloaded failing writes.
full="$dir/full"
mkdir -p "$full"
if can_mount "$full"; then
  mounts+=("$full")
  make_garden "$full"
  dd if=/dev/zero of="$full/filler" bs=4k 2> /dev/null
  expect_refusal "a full file system" "$full"
fi
shimmed="$dir/shimmed"
make_garden "$shimmed"
expect_refusal "a disk that fails every write" "$shimmed" env LD_PRELOAD="$shim" VERDELLE_FAIL_WRITES_UNDER="$shimmed" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
[[ "$(level "$shimmed")" == 23 ]] || fail "the garden on the failing disk is gone"

# A truncated file and a file that is not a store.
for damage in truncated garbage; do
  folder="$dir/$damage"
  make_garden "$folder"
  if [[ $damage == truncated ]]; then
    truncate -s 4100 "$folder/verdelle.db"
  else
    head -c 8192 /dev/urandom > "$folder/verdelle.db"
  fi
  expect_refusal "a $damage file" "$folder"
done

# Damage inside a readable file: the garden is read or kept, never replaced.
# Patches one byte at OFFSET from the first copy of TEXT (the table's row).
patch() {
  local file="$1" text="$2" offset="$3" byte="$4" at
  at=$(grep -obUa -- "$text" "$file" | head -1 | cut -d: -f1)
  [[ -n "$at" ]] || { fail "no $text in $file"; return; }
  printf "$byte" | dd of="$file" bs=1 seek=$((at + offset)) conv=notrunc 2> /dev/null
}
damaged() {  # NAME TEXT OFFSET BYTE: a garden with an earlier row, damaged, then started and saved
  local folder="$dir/$1"
  make_garden "$folder"
  sqlite3 "$folder/verdelle.db" "INSERT INTO prefs VALUES ('aaa-earlier-row', 2, 'earlier-value')"
  # The document is written again, as every save does, so its row comes after the earlier one.
  "$tool" --data-dir "$folder" import "$dir/level23.json" > /dev/null
  patch "$folder/verdelle.db" "$2" "$3" "$4"
  "$game" --data-dir "$folder" --offline --mute --screenshot "$dir/$1.png" > "$dir/out" 2>&1 ||
    fail "$1: the game did not start: $(head -c 300 "$dir/out")"
  "$tool" --data-dir "$folder" export --raw > "$dir/doc" 2> /dev/null
  grep -q '"level":23,"levelValue"' "$dir/doc" || fail "$1: the garden was replaced: $(head -c 200 "$dir/doc")"
}
damaged earlier-row aaa-earlier-row -4 '\x7f'
damaged type-byte main_game_data 14 '\x00'
damaged key main_game_data 5 'G'

# Counts past what the game can build: the start clamps them, keeps the text, and check names it.
folder="$dir/floors"
make_garden "$folder"
sed 's/"floors":[0-9]*,/"floors":2147483647,/' "$dir/level23.json" > "$dir/floors.json"
sqlite3 "$folder/verdelle.db" "UPDATE prefs SET value = CAST(readfile('$dir/floors.json') AS TEXT) WHERE key = 'main_game_data'"
"$tool" --data-dir "$folder" check > "$dir/out" 2>&1
[[ $? == 1 ]] || fail "check accepts 2147483647 floors"
grep -q "world 0 floors was 2147483647: set to 2500" "$dir/out" || fail "check does not name the clamped floors: $(cat "$dir/out")"
timeout 120 "$game" --data-dir "$folder" --offline --mute --screenshot "$dir/floors.png" > "$dir/out" 2>&1 ||
  fail "the game does not start with 2147483647 floors: $(tail -c 300 "$dir/out")"
[[ "$(sqlite3 "$folder/verdelle.db" "SELECT value FROM prefs WHERE key LIKE 'main_game_data_unreadable_%'")" == "$(cat "$dir/floors.json")" ]] ||
  fail "the text with 2147483647 floors was not kept"

if ((failures)); then exit 1; fi
echo "store damage: all cases pass"

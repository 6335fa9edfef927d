#!/usr/bin/env bash
# The balance simulator as a designer uses it: the table, the CSV, the chart,
# a save to continue, the same table from the same seed in another process,
# and the refusal of bad arguments.
set -uo pipefail
build="$1"
tool="$build/verdelle-sim"
source "$(dirname "$0")/common.bash" "verdelle-sim"

expect_exit() {  # expected-code description command...
  local want="$1" what="$2"
  shift 2
  "$@" > "$dir/stdout" 2> "$dir/stderr"
  local got=$?
  [[ $got == "$want" ]] || fail "$what: exit $got, expected $want ($(head -c 300 "$dir/stderr"))"
}

expect_exit 0 "--help" "$tool" --help
grep -q -- "--player NAME" "$dir/stdout" || fail "--help lists no options"

# Three hours of two players: a header and four rows each, on the hour.
expect_exit 0 "two players" "$tool" --player greedy,idle --hours 3 --csv "$dir/a.csv" --svg "$dir/a.svg"
cp "$dir/stdout" "$dir/a.txt"
head -1 "$dir/a.txt" | grep -q "^player *hours *level *oxygen *crystals *kinds *plants *floors *worlds *oxygen/s$" ||
  fail "table header: $(head -1 "$dir/a.txt")"
[[ $(grep -c "^greedy " "$dir/a.txt") == 4 && $(grep -c "^idle " "$dir/a.txt") == 4 ]] || fail "rows: $(cat "$dir/a.txt")"
[[ $(awk '$1 == "greedy" {print $2}' "$dir/a.txt" | tr '\n' ' ') == "0 1 2 3 " ]] || fail "hours of the rows"
# The greedy garden grows hour by hour.
awk '$1 == "greedy" { if (NR > 2 && $3 <= last) bad = 1; last = $3 } END { exit bad }' "$dir/a.txt" ||
  fail "the greedy player's level does not rise every hour"
grep -q "100%" "$dir/stderr" || fail "no progress bar on standard error"

# The CSV: a header and the same rows, with full numbers.
[[ $(head -1 "$dir/a.csv") == "player,hours,level,oxygen,crystals,kinds,plants,floors,worlds,oxygen_per_second" ]] ||
  fail "CSV header: $(head -1 "$dir/a.csv")"
[[ $(wc -l < "$dir/a.csv") == 9 ]] || fail "CSV rows: $(wc -l < "$dir/a.csv")"
[[ $(awk -F, 'NR > 1 && NF != 10' "$dir/a.csv" | wc -l) == 0 ]] || fail "CSV rows without ten fields"
[[ $(awk -F, '$1 == "greedy" {print $3}' "$dir/a.csv" | tr '\n' ' ') == \
   "$(awk '$1 == "greedy" {print $3}' "$dir/a.txt" | tr '\n' ' ')" ]] || fail "CSV and table disagree on levels"

# The chart: an SVG document with two lines (oxygen and level) per player and a legend.
head -c 5 "$dir/a.svg" | grep -q "<svg" || fail "the chart is not SVG"
tail -1 "$dir/a.svg" | grep -q "</svg>" || fail "the chart is not whole"
[[ $(grep -c "<polyline" "$dir/a.svg") == 4 ]] || fail "chart lines: $(grep -c "<polyline" "$dir/a.svg")"
grep -q ">greedy</text>" "$dir/a.svg" && grep -q ">idle</text>" "$dir/a.svg" || fail "the legend names no players"
grep -q "verdelle-sim --player greedy,idle --hours 3" "$dir/a.svg" || fail "the chart does not say how it was made"

# The same seed in another process gives the same table; --quiet keeps standard error empty.
expect_exit 0 "the same run again" "$tool" --player greedy,idle --hours 3 --csv "$dir/b.csv" --quiet
cmp -s "$dir/stdout" "$dir/a.txt" || fail "the same seed gave another table"
cmp -s "$dir/b.csv" "$dir/a.csv" || fail "the same seed gave another CSV"
[[ ! -s "$dir/stderr" ]] || fail "--quiet still wrote: $(head -c 200 "$dir/stderr")"
expect_exit 0 "another seed" "$tool" --player greedy --hours 3 --seed 7 --quiet
cmp -s "$dir/stdout" <(grep -v "^idle " "$dir/a.txt") && fail "another seed gave the same table"

# Half a day in days; a span between hours ends with its own row.
expect_exit 0 "--days" "$tool" --days 0.5 --quiet
[[ $(grep -c "^greedy " "$dir/stdout") == 13 ]] || fail "--days 0.5: $(grep -c "^greedy " "$dir/stdout") rows"
expect_exit 0 "--hours 1.5" "$tool" --hours 1.5 --quiet
[[ $(tail -1 "$dir/stdout" | awk '{print $2}') == "1.50" ]] || fail "--hours 1.5 ends at $(tail -1 "$dir/stdout")"

# A save to continue (a new garden's, as the save tool exports it), and files that are none.
"$build/verdelle-save" --data-dir "$dir/data" export > "$dir/new.json" 2>/dev/null ||
  fail "verdelle-save export of a new garden"
expect_exit 0 "--from a new garden's save" "$tool" --from "$dir/new.json" --hours 1 --quiet
[[ $(sed -n 2p "$dir/stdout" | awk '{print $3}') == 1 ]] || fail "--from a new garden starts at $(sed -n 2p "$dir/stdout")"
printf 'not a saved game' > "$dir/garbage"
expect_exit 1 "--from an unreadable file" "$tool" --from "$dir/garbage" --quiet
grep -q "not a saved game the game can read" "$dir/stderr" || fail "unreadable save: $(cat "$dir/stderr")"
expect_exit 1 "--from a missing file" "$tool" --from "$dir/missing.json" --quiet
expect_exit 1 "--csv into a missing folder" "$tool" --hours 1 --quiet --csv "$dir/no/such/dir/x.csv"

# Bad arguments.
expect_exit 2 "unknown player" "$tool" --player lazy
expect_exit 2 "negative hours" "$tool" --hours -1
expect_exit 2 "hours and days" "$tool" --hours 1 --days 1
expect_exit 2 "a seed that is no number" "$tool" --seed abc
expect_exit 2 "an option without its value" "$tool" --csv
expect_exit 2 "an unknown option" "$tool" --fast

exit $((failures > 0))

#!/usr/bin/env bash
# The save tool's notifications command: what the game left pending.
set -uo pipefail
build="$1"
tool="$build/verdelle-save"
source "$(dirname "$0")/common.bash" "save tool notifications"
data="$dir/data"

out="$("$tool" --data-dir "$data" notifications)" || fail "exit $? on an empty folder"
[[ "$out" == "no pending reminders" ]] || fail "empty folder lists: $out"
[[ ! -e "$data" ]] || fail "listing created $data"
"$tool" --data-dir "$data" notifications extra > /dev/null 2>&1
[[ $? == 2 ]] || fail "an argument is not a usage error"

# A store as the game leaves it in the background: the pair of reminders.
"$tool" --data-dir "$data" export > "$dir/new.json" && "$tool" --data-dir "$data" import "$dir/new.json" > /dev/null ||
  fail "cannot create a store"
doc='{"nextId":3,"channels":[{"id":"channel_id","name":"Verdelle Channel","description":"Generic notifications","importance":3}],"pending":[
{"id":2,"channel":"channel_id","title":"Verdelle","text":"Your plants are starting to die without your care... come back quick!","fireTime":"2024-01-22T20:00:00+08:00","smallIcon":"icon","largeIcon":"icon_1"},
{"id":1,"channel":"channel_id","title":"Verdelle","text":"Your plants generated a lot of oxygen while you were away! Come back to claim it!","fireTime":"2024-01-17T20:00:00+08:00","smallIcon":"icon","largeIcon":"icon_1"}]}'
sqlite3 "$data/verdelle.db" "INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('local-notifications', 2, '$doc')" ||
  fail "cannot write the store"
out="$(TZ=UTC-8 "$tool" --data-dir "$data" notifications)" || fail "exit $? with two reminders"
first="$(sed -n 1p <<< "$out")"
second="$(sed -n 2p <<< "$out")"
[[ "$first" == $'1\t2024-01-17T20:00:00+08:00\tchannel_id\tVerdelle\tYour plants generated'* ]] ||
  fail "the oxygen reminder is not listed first: $first"
[[ "$second" == $'2\t2024-01-22T20:00:00+08:00\tchannel_id\tVerdelle\tYour plants are starting to die'*$'\ticons icon, icon_1' ]] ||
  fail "the care reminder is not listed second: $second"
[[ "$(wc -l <<< "$out")" == 2 ]] || fail "more than two lines: $out"
"$tool" --help | grep -q "notifications" || fail "--help does not list the command"

if ((failures)); then exit 1; fi
echo "save tool notifications: all cases pass"

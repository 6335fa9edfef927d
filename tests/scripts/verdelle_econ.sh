#!/usr/bin/env bash
# The designer's command: every command's output and its refusal of bad arguments.
set -uo pipefail
tool="$1/verdelle-econ"
failures=0

expect() {  # expect "description" "expected output" command...
  local what="$1" want="$2"
  shift 2
  local got
  got="$("$@" 2>/dev/null)"
  if [ "$got" != "$want" ]; then
    echo "FAIL $what: got [$got], want [$want]"
    failures=$((failures + 1))
  fi
}

refuses() {  # refuses "description" command...
  local what="$1"
  shift
  if "$@" >/dev/null 2>&1 </dev/null; then
    echo "FAIL $what: accepted"
    failures=$((failures + 1))
  fi
}

away() { printf '%s' "$1" | "$tool" away; }

expect "value example" "61.0" "$tool" value 0 50
expect "value of a seed" "0.0" "$tool" value 9 0
expect "price example" "36739279.0" "$tool" price 40 1
expect "price at level 2" "37.0" "$tool" price 0 2
expect "large price in exponent form" "1.0194521684076206E+25" "$tool" price 140 500
expect "floor of world 0" "$(printf '40000.0\t20')" "$tool" floor 0 2
expect "floor with power 6" "$(printf '37999.999523162842\t20')" "$tool" floor 0 2 --power6
expect "power 14 alone" "$(printf '640000.0\t60')" "$tool" floor 0 4 --power14
expect "floor of world 2" "$(printf '51840000.0\t260')" "$tool" floor 2 2
expect "levelmax 1" "500.0" "$tool" levelmax 1
expect "three hours with the gardener" '{"cap":10,"OOWEarnings":1080000.0,"paid":108000.0}' \
  away '{"v":100,"OOWTimestamp":"2024-01-15T09:00:00Z","now":"2024-01-15T12:00:00Z","Gardener":true}'
# The offer's own cases (tests/economy/AwayOfferTest.cpp pays the same amounts).
expect "thirty hours with the gardener" '{"cap":10,"OOWEarnings":3600000.0,"paid":360000.0}' \
  away '{"v":100,"OOWTimestamp":"2024-01-14T06:00:00Z","now":"2024-01-15T12:00:00Z","Gardener":true}'
expect "thirty hours with the gardener and power 0" '{"cap":11,"OOWEarnings":3960000.0,"paid":396000.0}' \
  away '{"v":100,"OOWTimestamp":"2024-01-14T06:00:00Z","now":"2024-01-15T12:00:00Z","Gardener":true,"power0":true}'
expect "three hours with power 13" '{"cap":10,"OOWEarnings":1080000.0,"paid":110159.99794006348}' \
  away '{"v":100,"OOWTimestamp":"2024-01-15T09:00:00Z","now":"2024-01-15T12:00:00Z","Gardener":true,"power13":true}'
expect "thirty hours, power 0, map only" '{"cap":9,"OOWEarnings":3240000.0,"paid":324000.0}' \
  away '{"v":100,"OOWTimestamp":"2024-01-14T06:00:00Z","now":"2024-01-15T12:00:00Z","Gardener":false,"Map":true,"power0":true}'
expect "fertiliser and watering together" '{"cap":10,"OOWEarnings":1110000.0,"paid":111000.0}' \
  away '{"v":100,"OOWTimestamp":"2024-01-15T09:00:00Z","now":"2024-01-15T12:00:00Z","Gardener":true,
         "fertilizer":{"activated":"2024-01-15T09:00:00Z","value":10},"watering":{"activated":"2024-01-15T09:00:00Z","value":10}}'
expect "a x50 run and power 13" '{"cap":10,"OOWEarnings":54000000.0,"paid":5507999.8970031738}' \
  away '{"v":100,"OOWTimestamp":"2024-01-15T09:00:00Z","now":"2024-01-15T12:00:00Z","Gardener":true,"power13":true,
         "multipliers":{"50":{"activation":"2024-01-15T09:00:00Z","expiration":"2024-01-15T12:00:00Z"}}}'
expect "clock set back" '{"cap":48,"OOWEarnings":0.0,"paid":0.0}' \
  away '{"v":100,"OOWTimestamp":"2024-01-15T12:00:00Z","now":"2024-01-15T11:00:00Z","Gardener":false,"Map":false}'
expect "offline level 19 pays all" '{"cap":10,"OOWEarnings":10.0,"paid":10.0}' \
  away '{"v":1,"OOWTimestamp":"2024-01-15T11:59:50Z","now":"2024-01-15T12:00:00Z","Gardener":true,"offlineLevel":19}'

b() { printf '%s\t%s\t%s' "$1" "$2" "$3"; }
expect "fertilizer 1" "$(b 10.0 500.0 310.0)" "$tool" booster fertilizer 1
expect "fertilizer 2" "$(b 11.0 2378.0 311.0)" "$tool" booster fertilizer 2
expect "watering 1: 0:04:05" "$(b 5.0 750.0 245.0)" "$tool" booster watering 1
expect "watering 2" "$(b 6.0 4392.0 246.0)" "$tool" booster watering 2
expect "watering 20" "$(b 24.0 1558431.0 264.0)" "$tool" booster watering 20
expect "repellant 2" "$(b 1931.8727217016249 966.0 180.0)" "$tool" booster repellant 2
expect "offline 1" "$(b 0.0 1000.0 0.0)" "$tool" booster offline 1
expect "a price scale of 1.1" "$(b 20.0 188981.0 320.0)" "$tool" booster fertilizer 11 --scale 1.1
expect "power 5" "$(b 6.0 4304.16 246.0)" "$tool" booster watering 2 --power5
expect "powers 5 and 14" "$(b 6.0 4295.376 246.0)" "$tool" booster watering 2 --power14 --power5
expect "power 14 alone" "$(b 6.0 4392.0 246.0)" "$tool" booster watering 2 --power14

rows="$("$tool" catalogue | grep -vc '^#')"
[ "$rows" = 135 ] || { echo "FAIL catalogue: $rows rows, want 135"; failures=$((failures + 1)); }
first="$("$tool" catalogue | sed -n 3p)"
[ "$first" = "$(printf '0\t0\tAfricanMilkTree\t彩云阁\t1\t0\t33.0\t1.0\t61.0')" ] ||
  { echo "FAIL catalogue first row: $first"; failures=$((failures + 1)); }

refuses "no command" "$tool"
refuses "unknown command" "$tool" prices 1 1
refuses "missing level" "$tool" value 1
refuses "not a number" "$tool" price one 1
refuses "negative level" "$tool" value 1 -2
refuses "world 3" "$tool" floor 3 2
refuses "floor 1 is never for sale" "$tool" floor 0 1
refuses "unknown option" "$tool" floor 0 2 --power7
refuses "levelmax 0" "$tool" levelmax 0
refuses "away without JSON" "$tool" away
refuses "away with a bad date" sh -c "echo '{\"now\":\"yesterday\"}' | '$tool' away"
refuses "away with a wrong type" sh -c "echo '{\"v\":\"lots\"}' | '$tool' away"
refuses "catalogue with arguments" "$tool" catalogue all
refuses "booster level 0" "$tool" booster fertilizer 0
refuses "booster level -1" "$tool" booster watering -1
refuses "unknown booster" "$tool" booster reload 1
refuses "booster level not a number" "$tool" booster watering 1x
refuses "booster level too large" "$tool" booster watering 99999999999
refuses "scale not a number" "$tool" booster watering 1 --scale abc
refuses "scale not finite" "$tool" booster watering 1 --scale inf
refuses "scale missing" "$tool" booster watering 1 --scale
refuses "booster without level" "$tool" booster watering
refuses "booster option twice" "$tool" booster watering 1 --power5 --power5
refuses "unknown booster option" "$tool" booster watering 1 --power6

[ "$failures" -eq 0 ] && echo "verdelle-econ: all checks passed"
exit "$failures"

# What the script checks share: a scratch folder removed at the end (with a
# game still holding it, `holder`, killed first) and a count of failures.
# Usage: source "$(dirname "$0")/common.bash" "name shown before each failure"
check_name="$1"
dir="$(mktemp -d)"
holder=""
cleanup() {
  [[ -n "$holder" ]] && kill -KILL "$holder" 2> /dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
failures=0
fail() { echo "$check_name: $*" >&2; failures=$((failures + 1)); }

#!/usr/bin/env bash
# Fails when a global std::function slot appears in src/: one screen reaches
# another through a Seam (src/core/Seam.h) that its provider binds, or an event.
set -euo pipefail
src="$(cd "$(dirname "$0")/../../src" && pwd)"
if hits="$(grep -rnE 'static[[:space:]]+(inline[[:space:]]+)?std::function' "$src" --include='*.h' --include='*.cpp')"; then
  echo "global std::function slots in src/ (bind a Seam or raise an event instead):" >&2
  echo "$hits" >&2
  exit 1
fi
echo "no global std::function slots in src/"

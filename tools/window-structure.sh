#!/usr/bin/env bash
# Lists the include cycles of the window side (everything under src/ but src/*/data/ and
# main.cpp) and of the plain side (src/*/data/): the cycles among their folders and among their
# units (a header and its source), each with the includes that close it; the includes that go up
# or sideways against the floors of cmake/WindowFloors.cmake; and every project include not
# written by its path under src/. Exits non-zero while there is any.
# Usage: tools/window-structure.sh [--side window|plain] [src folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
side=()
if [ "${1:-}" = "--side" ]; then
  side=(--side "$2")
  shift 2
fi
exec python3 "$here/window-structure.py" "${side[@]}" "${1:-$here/../src}"

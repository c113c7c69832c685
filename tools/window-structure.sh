#!/usr/bin/env bash
# Lists the include cycles of the window side (everything under src/ but src/*/data/ and
# main.cpp): the cycles among its folders and among its units (a header and its source), each
# with the includes that close it. Exits non-zero while there is any cycle.
# Usage: tools/window-structure.sh [src folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec python3 "$here/window-structure.py" "${1:-$here/../src}"

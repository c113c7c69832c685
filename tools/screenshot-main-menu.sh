#!/usr/bin/env bash
# Saves a picture of the main menu: builds what is needed, starts the program under Xvfb with
# a fresh program folder holding the installed password store, logs in with the initial
# password and saves the main menu as a PNG.
# Usage: tools/screenshot-main-menu.sh [output.png]   (default: main-menu.png)
set -euo pipefail
OUT=$(realpath -m "${1:-main-menu.png}")
mkdir -p "$(dirname "$OUT")"
cd "$(dirname "$0")/.."
BUILD=${VELMORA_SCREENSHOT_BUILD:-build-screenshot}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target shell_tst_screenshot >/dev/null
PROGRAM_DIR=$(mktemp -d)
trap 'rm -rf "$PROGRAM_DIR"' EXIT
cp data/unins000.dll "$PROGRAM_DIR/"
VELMORA_PROGRAM_DIR="$PROGRAM_DIR" VELMORA_SCREENSHOT="$OUT" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD/tests/shell_tst_screenshot" -silent
echo "Main menu saved in $OUT"

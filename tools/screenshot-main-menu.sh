#!/usr/bin/env bash
# Saves a picture of the main menu: builds what is needed, starts the program under Xvfb with
# a fresh program folder holding the installed password store, logs in with the initial
# password and saves the main menu as a PNG.
# Usage: tools/screenshot-main-menu.sh [output.png] [preventivi|fatture|clienti|fornitori|magazzino]
#        (default: main-menu.png)
# With "preventivi" or "fatture", that editor is opened on the year 2026 from its year menu and
# saved instead; with "clienti", "fornitori" or "magazzino", the card is opened on the first card
# of a small fixture archive (tests/fixtures/cards) and saved instead.
# With VELMORA_DISPLAY set (":94"), the X server already running there is used instead of a
# fresh Xvfb.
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
if [ -z "${2:-}" ] && [ -n "${VELMORA_DISPLAY:-}" ]; then
  VELMORA_PROGRAM_DIR="$PROGRAM_DIR" VELMORA_SCREENSHOT="$OUT" QT_QPA_PLATFORM=xcb DISPLAY="$VELMORA_DISPLAY" \
    "$BUILD/tests/shell_tst_screenshot" -silent
elif [ -z "${2:-}" ]; then
  VELMORA_PROGRAM_DIR="$PROGRAM_DIR" VELMORA_SCREENSHOT="$OUT" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD/tests/shell_tst_screenshot" -silent
else
  # An editor or a card is drawn off screen at the size of a maximised window.
  VELMORA_PROGRAM_DIR="$PROGRAM_DIR" VELMORA_SCREENSHOT="$OUT" VELMORA_SCREENSHOT_AREA="$2" QT_QPA_PLATFORM=offscreen \
    "$BUILD/tests/shell_tst_screenshot" -silent
fi
echo "Picture saved in $OUT"

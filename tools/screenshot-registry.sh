#!/usr/bin/env bash
# Saves pictures of the customer search's result, the customers to contact again and the
# customer export grid, each opened from the customer card over a small fixture folder of six
# customers, drawn off screen.
# Usage: tools/screenshot-registry.sh [output folder]   (default: registry-pictures)
set -euo pipefail
OUT=$(realpath -m "${1:-registry-pictures}")
mkdir -p "$OUT"
cd "$(dirname "$0")/.."
BUILD=${VELMORA_SCREENSHOT_BUILD:-build-screenshot}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target registries_tst_registrypictures >/dev/null
VELMORA_SCREENSHOT_DIR="$OUT" QT_QPA_PLATFORM=offscreen "$BUILD/tests/registries_tst_registrypictures" -silent
ls "$OUT"/*.png

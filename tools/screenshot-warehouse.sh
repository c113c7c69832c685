#!/usr/bin/env bash
# Saves pictures of the inventory (the category "gomme") and of the product import dialog (its
# criteria page, then the list with a product clicked), drawn off screen over a small fixture
# folder: the product archive written from tests/fixtures/cards/Magazzino.txt.
# Usage: tools/screenshot-warehouse.sh [output folder]   (default: warehouse-pictures)
set -euo pipefail
OUT=$(realpath -m "${1:-warehouse-pictures}")
mkdir -p "$OUT"
cd "$(dirname "$0")/.."
BUILD=${VELMORA_SCREENSHOT_BUILD:-build-screenshot}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target warehouse_tst_warehousepictures >/dev/null
VELMORA_SCREENSHOT_DIR="$OUT" QT_QPA_PLATFORM=offscreen "$BUILD/tests/warehouse_tst_warehousepictures" -silent
ls "$OUT"/*.png

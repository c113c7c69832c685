#!/usr/bin/env bash
# Saves pictures of the revenue chart (bars and pie) and of the summary windows drawn over a
# small fixture folder (an invoice archive of 2026 with invoices in several months, paid and
# not, one of another year, one with a short date and one with an empty total), off screen at
# the size of a maximised window, and the chart's printed page (chart-print.pdf and its picture).
# Usage: tools/screenshot-summaries.sh [output folder]   (default: summaries-pictures)
set -euo pipefail
OUT=$(realpath -m "${1:-summaries-pictures}")
mkdir -p "$OUT"
cd "$(dirname "$0")/.."
BUILD=${VELMORA_SCREENSHOT_BUILD:-build-screenshot}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target invoice_services_tst_summarypictures >/dev/null
VELMORA_SCREENSHOT_DIR="$OUT" QT_QPA_PLATFORM=offscreen "$BUILD/tests/invoice_services_tst_summarypictures" -silent
# The printed chart page, as the printer gets it, turned into a picture too.
if command -v pdftoppm >/dev/null; then
  pdftoppm -png -r 60 -singlefile "$OUT/chart-print.pdf" "$OUT/chart-print"
fi
ls "$OUT"/*.png "$OUT"/*.pdf

#!/usr/bin/env bash
# Renders a filled sample quote page into a folder (default: build-render/out):
#   quote-painter.png  drawn by the painter, as the printer and the preview draw it
#   Preventivo.pdf     the exported PDF
#   quote-pdf.png      that PDF rasterised by pdftoppm
# Usage: tools/render-quote-page.sh [output folder] [logo picture]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VELMORA_RENDER_BUILD:-$ROOT/build-render}
OUT=$(mkdir -p "${1:-$BUILD/out}" && cd "${1:-$BUILD/out}" && pwd)
LOGO=${2:-}
cmake -S "$ROOT/tools/render-quote-page" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$BUILD/render_quote_page" "$OUT" $LOGO
pdftoppm -r 150 -png -singlefile "$OUT/Preventivo.pdf" "$OUT/quote-pdf"
echo "$OUT/quote-painter.png"
echo "$OUT/quote-pdf.png"

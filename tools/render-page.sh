#!/usr/bin/env bash
# Renders a filled sample document page into a folder (default: build-render/out):
#   <kind>-painter.png  drawn by the painter, as the printer and the preview draw it
#   Preventivo.pdf or Fattura.pdf, the exported PDF
#   <kind>-pdf.png      that PDF rasterised by pdftoppm
# Usage: tools/render-page.sh quote|invoice [output folder] [logo picture]
set -euo pipefail
KIND=${1:?quote or invoice}
case "$KIND" in
  quote) PDF=Preventivo.pdf ;;
  invoice) PDF=Fattura.pdf ;;
  *) echo "unknown document: $KIND (quote or invoice)" >&2; exit 2 ;;
esac
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VELMORA_RENDER_BUILD:-$ROOT/build-render}
OUT=$(mkdir -p "${2:-$BUILD/out}" && cd "${2:-$BUILD/out}" && pwd)
LOGO=${3:-}
# The renderer is a target of the program's own build, made from the same libraries.
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target velmora_render_page >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$BUILD/velmora_render_page" "$KIND" "$OUT" ${LOGO:+"$LOGO"}
pdftoppm -r 150 -png -singlefile "$OUT/$PDF" "$OUT/$KIND-pdf"
echo "$OUT/$KIND-painter.png"
echo "$OUT/$KIND-pdf.png"

#!/usr/bin/env bash
# Renders a filled sample quote page: quote-painter.png, Preventivo.pdf and quote-pdf.png.
# Usage: tools/render-quote-page.sh [output folder] [logo picture]
exec "$(dirname "$0")/render-page.sh" quote "$@"

#!/usr/bin/env bash
# Renders a filled sample pro-forma invoice page: invoice-painter.png, Fattura.pdf and
# invoice-pdf.png.
# Usage: tools/render-invoice-page.sh [output folder] [logo picture]
exec "$(dirname "$0")/render-page.sh" invoice "$@"

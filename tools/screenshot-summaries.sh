#!/usr/bin/env bash
# Saves pictures of the revenue chart (bars and pie) and of the summary windows drawn over a
# small fixture folder (an invoice archive of 2026 with invoices in several months, paid and
# not, one of another year, one with a short date and one with an empty total), off screen at
# the size of a maximised window, and the chart's printed page (chart-print.pdf and its picture).
# Usage: tools/screenshot-summaries.sh [output folder]   (default: summaries-pictures)
set -euo pipefail
exec "$(dirname "$0")/picture-test.sh" invoice_services_tst_summarypictures "${1:-summaries-pictures}"

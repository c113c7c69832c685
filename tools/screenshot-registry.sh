#!/usr/bin/env bash
# Saves pictures of the customer search's result, the customers to contact again and the
# customer export grid, each opened from the customer card over a small fixture folder of six
# customers, drawn off screen.
# Usage: tools/screenshot-registry.sh [output folder]   (default: registry-pictures)
set -euo pipefail
exec "$(dirname "$0")/picture-test.sh" registries_tst_registrypictures "${1:-registry-pictures}"

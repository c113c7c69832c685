#!/usr/bin/env bash
# Saves pictures of the inventory (the category "gomme") and of the product import dialog (its
# criteria page, then the list with a product clicked), drawn off screen over a small fixture
# folder: the product archive written from tests/fixtures/cards/Magazzino.txt.
# Usage: tools/screenshot-warehouse.sh [output folder]   (default: warehouse-pictures)
set -euo pipefail
exec "$(dirname "$0")/picture-test.sh" warehouse_tst_warehousepictures "${1:-warehouse-pictures}"

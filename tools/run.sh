#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into its program folder (which
# keeps the user's data: the files already there are never overwritten) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
PROGRAM_DIR=${VELMORA_PROGRAM_DIR:-$HOME/Velmora}
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target velmora
cmake --install build-run --prefix "$PROGRAM_DIR" >/dev/null
exec "$PROGRAM_DIR/velmora"

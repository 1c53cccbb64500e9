#!/usr/bin/env bash
# Builds Keyhole and opens the game window (extra arguments go to the game: scripts/run.sh --lang ru).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_TESTS=OFF -DKH_BENCH=OFF >/dev/null
cmake --build build/game -j "$(nproc 2>/dev/null || echo 2)"
exec build/game/keyhole "$@"

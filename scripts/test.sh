#!/bin/sh
# Sets up, builds and runs every test, then builds the fuzz targets with
# clang and runs each once over its seeds.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
./scripts/fuzz.sh --seeds

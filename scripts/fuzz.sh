#!/bin/sh
# Builds the fuzz targets with clang under AddressSanitizer and UBSan in
# build-fuzz/ and runs the packet target: scripts/fuzz.sh [seconds] [jobs]
set -e
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-600}
JOBS=${2:-1}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVOLIS_FUZZ=ON -DTARVOLIS_BUILD_BENCH=OFF
ninja -C build-fuzz packets_fuzz
mkdir -p build-fuzz/corpus
cp tests/fuzz/corpus/* build-fuzz/corpus/ 2>/dev/null || true
PARALLEL=""
[ "$JOBS" -gt 1 ] && PARALLEL="-fork=$JOBS"
# Findings (crash-*, leak-*, timeout-*) land in build-fuzz/.
cd build-fuzz
QT_QPA_PLATFORM=offscreen tests/fuzz/packets_fuzz -max_total_time="$SECONDS_TO_RUN" $PARALLEL \
  -dict=../tests/fuzz/packets.dict -print_final_stats=1 corpus

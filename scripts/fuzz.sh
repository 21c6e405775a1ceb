#!/bin/sh
# Builds the fuzz targets with clang and runs them:
#   scripts/fuzz.sh [--fast] [seconds] [jobs] [target...]
#   seconds  how long each target runs (600)
#   jobs     worker processes per target (1)
#   target   packets, maps, ini, graphics, update_checks, text (all when none)
# FUZZ_AT_ONCE=n runs up to n targets side by side (1).
#
# Two modes, and each says which one ran:
# - ASan + UBSan (the default), built in build-fuzz/. The long runs go without
#   leak detection, which costs about half the time; a short pass with it over
#   each target's corpus follows.
# - --fast: UBSan alone, without the sanitizer's allocator, built in
#   build-fuzz-fast/; several times as many inputs a second. At its end the
#   whole corpus it grew is run once under ASan + UBSan (build-fuzz/) with leak
#   detection, so that a memory fault or a leak among its inputs is still
#   found; that replay is its leak pass.
# Each target tries inputs up to the size of its largest cases (a 1 MB
# packet, a "mapdata" or a map file of 100 x 100 cells, a 10,000-row update
# list), and has seeds of that size. Findings (crash-*, leak-*, timeout-*, oom-*, prefixed with the target,
# and with "replay-" after it for the fast mode's replay) land in the mode's
# build folder. Fails when a target finds something, or when it ran fewer
# inputs than its seeds (it stopped before it fuzzed anything).
#
# scripts/fuzz.sh --seeds [target...] builds the ASan + UBSan targets and runs
# each once over every seed file, with leak detection, no fuzzing: the check
# that scripts/test.sh makes, so that a target cannot break unseen. Fails on a
# build error, a crash, a leak or a seed not run.
set -e
cd "$(dirname "$0")/.."
SEEDS_ONLY=0
FAST=0
if [ "${1:-}" = "--seeds" ]; then
  SEEDS_ONLY=1
  shift
  set -- 0 1 "$@"
elif [ "${1:-}" = "--fast" ]; then
  FAST=1
  shift
fi
SECONDS_TO_RUN=${1:-600}
JOBS=${2:-1}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
TARGETS=${*:-packets maps ini graphics update_checks text}
AT_ONCE=${FUZZ_AT_ONCE:-1}

# The largest input each target tries.
max_len() {
  case $1 in
    packets) echo 1048576 ;;      # a 1 MB packet; a "mapdata" of 100 x 100 cells is about 546 kB
    maps) echo 524288 ;;          # a map file of 100 x 100 cells is 440,563 bytes
    graphics) echo 1048576 ;;     # a sheet of 512 x 2048 pixels, packed or not, and larger ones
    ini) echo 2097152 ;;          # an update list of 10,000 rows is about 1.7 MB
    update_checks) echo 65536 ;;  # one location, address or digest text
    text) echo 65536 ;;           # one field or value
    *) echo 0 ;;
  esac
}

# build FOLDER SANITIZERS
build() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVOLIS_FUZZ=ON -DTARVOLIS_FUZZ_SANITIZERS="$2" -DTARVOLIS_BUILD_BENCH=OFF >/dev/null
  ninja -C "$1" fuzz_targets
}

export QT_QPA_PLATFORM=offscreen
# Clang 14's leak check misreads the dynamic thread-local blocks of the
# libraries Qt loads on this C library in some runs ("Tracer caught signal
# 11"); it leaves them out.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
build build-fuzz address,undefined
if [ "$FAST" -eq 1 ]; then
  MODE="fast mode, UBSan alone; its corpus replayed under ASan + UBSan"
  build build-fuzz-fast undefined
  cd build-fuzz-fast
else
  MODE="ASan + UBSan"
  cd build-fuzz
fi
echo "fuzz: $MODE"

# Each seed once; a hang counts as a finding well before CI's time is up.
run_seeds() {
  t=$1
  seeds=$(find "../tests/fuzz/corpus/$t" -type f | wc -l)
  status=0
  find "../tests/fuzz/corpus/$t" -type f -print0 | sort -z | xargs -0 -r "tests/fuzz/${t}_fuzz" -detect_leaks=1 \
    -max_len="$(max_len "$t")" -timeout=60 -artifact_prefix="seeds-$t-" >"seeds-$t.log" 2>&1 || status=$?
  runs=$(grep -c '^Executed ' "seeds-$t.log" || true)
  echo "$t: $runs of $seeds seeds run, exit $status ($MODE, log build-fuzz/seeds-$t.log)"
  if [ "$status" -ne 0 ] || [ "$runs" -ne "$seeds" ] || [ "$seeds" -eq 0 ]; then
    tail -n 60 "seeds-$t.log"
    return 1
  fi
}

if [ "$SEEDS_ONLY" -eq 1 ]; then
  passed=0
  failed=0
  for t in $TARGETS; do
    if run_seeds "$t"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
  echo "fuzz: $passed passed, $failed failed ($MODE)"
  [ "$failed" -eq 0 ]
  exit
fi

run_target() {
  t=$1
  rm -f "$t.status" "$t-leaks.log" "$t-replay.log"
  mkdir -p "corpus/$t"
  cp ../tests/fuzz/corpus/"$t"/* "corpus/$t/" 2>/dev/null || true
  dict=""
  [ -f "../tests/fuzz/$t.dict" ] && dict="-dict=../tests/fuzz/$t.dict"
  parallel=""
  [ "$JOBS" -gt 1 ] && parallel="-fork=$JOBS"
  status=0
  # The seeds run from a few bytes to a megabyte; scheduled by how long each
  # takes, the large ones are still tried but no longer take most of the run.
  "tests/fuzz/${t}_fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len="$(max_len "$t")" -entropic_scale_per_exec_time=1 \
    $parallel $dict -detect_leaks=0 -artifact_prefix="$t-" -print_final_stats=1 "corpus/$t" >"$t.log" 2>&1 || status=$?
  # Leak pass: every input of the corpus once, with leak detection; in the
  # fast mode under ASan + UBSan, which also finds the memory faults that
  # UBSan alone let pass.
  if [ "$status" -eq 0 ]; then
    if [ "$FAST" -eq 1 ]; then
      check="../build-fuzz/tests/fuzz/${t}_fuzz"
      prefix="$t-replay-"
      log="$t-replay.log"
    else
      check="tests/fuzz/${t}_fuzz"
      prefix="$t-"
      log="$t-leaks.log"
    fi
    find "corpus/$t" -type f -print0 | xargs -0 -r -n 200 "$check" -detect_leaks=1 -max_len="$(max_len "$t")" \
      -timeout=60 -artifact_prefix="$prefix" >"$log" 2>&1 || status=$?
  fi
  echo "$status" >"$t.status"
}

report() {
  t=$1
  seeds=$(find "../tests/fuzz/corpus/$t" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$t.log" | tail -n 1)
  # With several workers the count is the last progress line's.
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$t.log" | tail -n 1)
  runs=${runs:-0}
  findings=$(find . -maxdepth 1 -name "$t-*" ! -name "$t-leaks.log" ! -name "$t-replay.log" | wc -l)
  status=$(cat "$t.status")
  replayed=""
  if [ "$FAST" -eq 1 ]; then
    n=$(grep -c '^Executed ' "$t-replay.log" 2>/dev/null || true)
    replayed=", ${n:-0} replayed under ASan + UBSan"
  fi
  echo "$t: $runs inputs run$replayed, $findings findings, exit $status ($MODE, log $(basename "$PWD")/$t.log)"
  [ "$status" -eq 0 ] && [ "$findings" -eq 0 ] && [ "$runs" -ge "$seeds" ] && [ "$runs" -gt 0 ]
}

set -- $TARGETS
while [ $# -gt 0 ]; do
  n=0
  while [ $# -gt 0 ] && [ "$n" -lt "$AT_ONCE" ]; do
    run_target "$1" &
    n=$((n + 1))
    shift
  done
  wait
done

failed=0
for t in $TARGETS; do report "$t" || failed=1; done
exit $failed

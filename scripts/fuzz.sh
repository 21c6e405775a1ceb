#!/bin/sh
# Builds the fuzz targets with clang under AddressSanitizer and UBSan in
# build-fuzz/ and runs them: scripts/fuzz.sh [seconds] [jobs] [target...]
#   seconds  how long each target runs (600)
#   jobs     worker processes per target (1)
#   target   packets, maps, ini, graphics, update_checks, text (all when none)
# FUZZ_AT_ONCE=n runs up to n targets side by side (1).
# The long runs go without leak detection, which costs about half the time;
# a short pass with it over each target's corpus follows. Findings (crash-*,
# leak-*, timeout-*, oom-*, prefixed with the target) land in build-fuzz/.
# Fails when a target finds something, or when it ran fewer inputs than its
# seeds (it stopped before it fuzzed anything).
#
# scripts/fuzz.sh --seeds [target...] builds the same and runs each target
# once over every seed file, with leak detection, no fuzzing: the check that
# scripts/test.sh makes, so that a target cannot break unseen. Fails on a
# build error, a crash, a leak or a seed not run.
set -e
cd "$(dirname "$0")/.."
SEEDS_ONLY=0
if [ "${1:-}" = "--seeds" ]; then
  SEEDS_ONLY=1
  shift
  set -- 0 1 "$@"
fi
SECONDS_TO_RUN=${1:-600}
JOBS=${2:-1}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
TARGETS=${*:-packets maps ini graphics update_checks text}
AT_ONCE=${FUZZ_AT_ONCE:-1}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVOLIS_FUZZ=ON -DTARVOLIS_BUILD_BENCH=OFF >/dev/null
ninja -C build-fuzz fuzz_targets
cd build-fuzz
export QT_QPA_PLATFORM=offscreen

# Each seed once; a hang counts as a finding well before CI's time is up.
run_seeds() {
  t=$1
  seeds=$(find "../tests/fuzz/corpus/$t" -type f | wc -l)
  status=0
  find "../tests/fuzz/corpus/$t" -type f -print0 | sort -z | xargs -0 -r "tests/fuzz/${t}_fuzz" -detect_leaks=1 \
    -timeout=60 -artifact_prefix="seeds-$t-" >"seeds-$t.log" 2>&1 || status=$?
  runs=$(grep -c '^Executed ' "seeds-$t.log" || true)
  echo "$t: $runs of $seeds seeds run, exit $status (log build-fuzz/seeds-$t.log)"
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
  echo "fuzz: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
fi

run_target() {
  t=$1
  rm -f "$t.status"
  mkdir -p "corpus/$t"
  cp ../tests/fuzz/corpus/"$t"/* "corpus/$t/" 2>/dev/null || true
  dict=""
  [ -f "../tests/fuzz/$t.dict" ] && dict="-dict=../tests/fuzz/$t.dict"
  parallel=""
  [ "$JOBS" -gt 1 ] && parallel="-fork=$JOBS"
  status=0
  "tests/fuzz/${t}_fuzz" -max_total_time="$SECONDS_TO_RUN" $parallel $dict -detect_leaks=0 \
    -artifact_prefix="$t-" -print_final_stats=1 "corpus/$t" >"$t.log" 2>&1 || status=$?
  # Leak pass: every input of the corpus once, with leak detection.
  if [ "$status" -eq 0 ]; then
    find "corpus/$t" -type f -print0 | xargs -0 -r -n 200 "tests/fuzz/${t}_fuzz" -detect_leaks=1 \
      -artifact_prefix="$t-" >"$t-leaks.log" 2>&1 || status=$?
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
  findings=$(find . -maxdepth 1 -name "$t-*" ! -name "$t-leaks.log" | wc -l)
  status=$(cat "$t.status")
  echo "$t: $runs inputs run, $findings findings, exit $status (log build-fuzz/$t.log)"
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

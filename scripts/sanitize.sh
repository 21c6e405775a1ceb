#!/bin/sh
# Builds everything (programs, tools, tests, benchmarks) with clang under
# AddressSanitizer and UBSan in build-asan/ and runs the whole test suite
# under them: scripts/sanitize.sh [ctest argument...]
# SANITIZE_CXX=g++ builds with GCC instead, in build-asan-gcc/.
# Any fault, undefined behaviour or leak fails the run; its reports, with
# their stacks, are printed at the end.
set -e
cd "$(dirname "$0")/.."
CXX_NAME=${SANITIZE_CXX:-clang++}
case "$CXX_NAME" in
  clang++*) DIR=build-asan ;;
  *) DIR=build-asan-gcc ;;
esac
# With debug lines, so that the stacks name them.
cmake -S . -B "$DIR" -G Ninja -DCMAKE_CXX_COMPILER="$CXX_NAME" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVOLIS_SANITIZE=ON >/dev/null
cmake --build "$DIR"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Every report goes to a file of its own in $DIR/sanitizer-reports, so that
# one from a program a test starts (the updater, the game, the settings
# program) is seen even where the test does not look at how it ended.
REPORTS="$PWD/$DIR/sanitizer-reports"
rm -rf "$REPORTS"
mkdir -p "$REPORTS"
# Stop at the first finding, with its stack, leaks included; what the
# libraries below us do wrong is left out by the tests that meet it and by
# scripts/ubsan.supp and scripts/lsan.supp.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$REPORTS/report:log_exe_name=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/scripts/ubsan.supp:log_path=$REPORTS/report:log_exe_name=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="print_suppressions=0:suppressions=$PWD/scripts/lsan.supp:${LSAN_OPTIONS:-}"
status=0
ctest --test-dir "$DIR" --output-on-failure -j "$(nproc)" --timeout 1200 "$@" || status=$?

found=$(find "$REPORTS" -type f | wc -l)
for f in $(find "$REPORTS" -type f | sort); do
  echo "=== $f"
  cat "$f"
done
echo "sanitize: ctest exit $status, $found sanitizer reports (in $DIR/sanitizer-reports)"
[ "$status" -eq 0 ] && [ "$found" -eq 0 ]

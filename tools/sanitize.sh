#!/usr/bin/env bash
# The sanitizer build: AddressSanitizer (with leak checking) and
# UndefinedBehaviorSanitizer, gcc, configured with -DWOK_SANITIZE=ON into
# build-asan/, then every test, the touch monkey at 20,000 events a screen
# among them (tests/monkey_test.cpp). Any sanitizer report fails its test.
#
#   tools/sanitize.sh [CTEST ARGUMENTS...]
#
# Knobs (environment): WOK_ASAN_BUILD (build folder, default build-asan/ in the
# source tree), WOK_MONKEY_EVENTS (events a screen, default 20000),
# WOK_JOBS (parallel build and test jobs, default: the number of cores, at most 8 for tests).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WOK_ASAN_BUILD:-$root/build-asan}
jobs=${WOK_JOBS:-$(nproc)}
test_jobs=$((jobs < 8 ? jobs : 8))

[ -x "$root/tools/setup.sh" ] && "$root/tools/setup.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWOK_SANITIZE=ON -DWOK_APP=OFF >/dev/null
cmake --build "$build" -j "$jobs"

asan=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export WOK_MONKEY_EVENTS=${WOK_MONKEY_EVENTS:-20000}

cd "$build"
# Two kinds of test run apart, by executable (each test carries its
# executable's name as a label): the host-bridge tests run a real JVM, which
# takes its own SEGVs and whose threads the leak checker cannot stop; the
# window tests open a real SDL window on X11 and EGL, whose drivers keep
# allocations in libraries they unload, where the leak checker cannot see
# them. Both keep every other check.
jvm='^jni_test$'
window='^(render_window_test|render_app_test)$'
status=0
ASAN_OPTIONS=$asan ctest --output-on-failure -j "$test_jobs" -LE "$jvm|$window" "$@" || status=1
ASAN_OPTIONS=$asan:detect_leaks=0 ctest --output-on-failure -j "$test_jobs" -L "$window" "$@" || status=1
ASAN_OPTIONS=$asan:detect_leaks=0:handle_segv=0 ctest --output-on-failure -j "$test_jobs" -L "$jvm" "$@" || status=1
exit $status

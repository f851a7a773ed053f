#!/usr/bin/env bash
# The long monkey: 1,000,000 events on every screen, from launch, in one run
# per seed (each run visits every screen), several seeds at once.
#
#   tools/monkey-long.sh [EVENTS_PER_SCREEN] [SEED...]
#
# EVENTS_PER_SCREEN defaults to 1000000; the seeds default to 1 2 3 4 (one run
# each, at 1136x640 for odd seeds and 2048x1536 for even ones). Each run
# prints its seed, the command line that replays it, and a table per screen
# (visits, events, longest touch lock, most nodes, steps reached, searches);
# a fault stops that run with the last events sent. The logs stay in
# build/monkey-long/. Exits 1 when any run found a fault.
# Knobs (environment): WOK_MONKEY_BUILD (build folder, default build/),
# WOK_SANITIZE=ON (build and run the sanitizer build instead, build-asan/).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-1000000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3 4)

if [ "${WOK_SANITIZE:-OFF}" = ON ]; then
  build=${WOK_MONKEY_BUILD:-$root/build-asan}
  flags=(-DWOK_SANITIZE=ON -DWOK_APP=OFF)
else
  build=${WOK_MONKEY_BUILD:-$root/build}
  flags=()
fi
[ -x "$root/tools/setup.sh" ] && "$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target monkey

logs=$build/monkey-long
mkdir -p "$logs"
# The monkey writes the stored settings many times: keep them in memory when we can.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

pids=()
for seed in "${seeds[@]}"; do
  window=1136x640
  [ $((seed % 2)) -eq 0 ] && window=2048x1536
  "$build/tests/monkey/monkey" --seed "$seed" --events "$events" --window "$window" \
    >"$logs/seed-$seed.log" 2>"$logs/seed-$seed.err" &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  log=$logs/seed-${seeds[$i]}
  if ! wait "${pids[$i]}"; then
    status=1
    grep -q '^monkey: seed [0-9]*:' "$log.log" || { tail -n 40 "$log.log"; tail -n 80 "$log.err"; }  # a crash
  fi
  # The run's own report: everything from its summary line on.
  sed -n '/^monkey: seed [0-9]*:/,$p' "$log.log"
done
[ $status -ne 0 ] && echo "monkey-long: a run found a fault; its log is in $logs/"
exit $status

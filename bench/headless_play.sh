#!/usr/bin/env bash
# Times the desktop program headless on a whole Manchurian play with its
# eight shots (the touch script is recorded by bench/record_play.cpp):
# CPU time, wall time and peak memory, drawing only the frames looked at;
# with --every also drawing every frame, whose shots must be the same files.
#
#   bench/headless_play.sh [--every]
#
# Knob (environment): WOK_BUILD (build folder, default build/).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WOK_BUILD:-$root/build}
cmake --build "$build" -j8 --target chinese-cooking record_play >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/record_play" "$work/play.txt" >"$work/record.log" 2>&1 || { cat "$work/record.log" >&2; exit 1; }

# Runs the program in a folder of its own; prints "NAME cpu_s wall_s peak_MiB".
measure() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  (cd "$work/$name" && python3 - "$name" "$build/chinese-cooking" --headless --assets "$root/assets" \
      --script ../play.txt "$@" <<'PY'
import resource, subprocess, sys, time
t = time.monotonic()
status = subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
wall = time.monotonic() - t
u = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{sys.argv[1]} {u.ru_utime + u.ru_stime:.2f} {wall:.2f} {u.ru_maxrss / 1024:.0f}" + ("" if status == 0 else f" (exit {status})"))
PY
  )
}

echo "run cpu_s wall_s peak_MiB"
measure on_demand
if [ "${1:-}" = --every ]; then
  measure every_frame --draw-every-frame
  for f in "$work"/on_demand/*.png; do
    cmp -s "$f" "$work/every_frame/$(basename "$f")" || { echo "shot $(basename "$f") differs" >&2; exit 1; }
  done
  echo "shots: the same files"
fi

#!/usr/bin/env bash
# The README's pictures, as the program draws them (placeholders and all):
# a whole Manchurian play is recorded as a touch script by the tests' own
# player (bench/record_play.cpp), the program plays it headless and its shots
# of the title, the picker and three recipe steps are copied to docs/pictures/.
#
#   tools/readme-pictures.sh
#
# Run it again after a change to the screens and commit the pictures.
# Knob (environment): WOK_BUILD (build folder, default build/).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WOK_BUILD:-$root/build}
out=$root/docs/pictures
pictures=(title picker vegetables dough frying)

[ -x "$root/tools/setup.sh" ] && "$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target chinese-cooking record_play

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$build/bench/record_play" "$work/manchurian_play.txt" >"$work/record.log" 2>&1; then
  cat "$work/record.log" >&2
  exit 1
fi
# The host requests print "host: ..." lines on standard error; they are not faults.
(cd "$work" && "$build/chinese-cooking" --headless --assets "$root/assets" --script manchurian_play.txt 2>play.log) ||
  { cat "$work/play.log" >&2; exit 1; }
mkdir -p "$out"
for p in "${pictures[@]}"; do
  cp "$work/$p.png" "$out/$p.png"
done
echo "readme-pictures: ${pictures[*]} in ${out#$root/}/"

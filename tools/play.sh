#!/usr/bin/env bash
# Builds the game and starts it in a window. Installs missing Debian packages
# first. Usage: tools/play.sh [program arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target chinese-cooking
exec build/chinese-cooking --assets assets "$@"

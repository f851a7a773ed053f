#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, AddressSanitizer + UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each one for a given time, all at once.
#
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 60; TARGET is one or more of particle_plist,
# particle_texture, png, tiff, settings, placeholder_table (default: all).
# Each run starts from fuzz/corpus/<target>/ and tests/data/fuzz/<target>/ and
# keeps what it learns in build-fuzz/corpus/<target>/. An input that crashes,
# leaks, hangs or breaks a reader's promise is copied to tests/data/fuzz/<target>/,
# where tests/fuzz_test.cpp replays it in every test run; the script then exits 1.
# Knobs (environment): WOK_FUZZ_BUILD (build folder), WOK_FUZZ_JOBS (targets at
# once, default 6).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WOK_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-60}
shift || true
all=(particle_plist particle_texture png tiff settings placeholder_table)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
jobs=${WOK_FUZZ_JOBS:-6}

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get install -y clang libclang-rt-dev
fi
[ -x "$root/tools/setup.sh" ] && "$root/tools/setup.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWOK_FUZZ=ON -DWOK_SANITIZE=ON -DWOK_TESTS=OFF -DWOK_APP=OFF >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
  local t=$1 work=$build/corpus/$1 art=$build/artifacts/$1/ log=$build/fuzz-$1.log
  mkdir -p "$work" "$art"
  local seeds=("$root/fuzz/corpus/$t")
  [ -d "$root/tests/data/fuzz/$t" ] && seeds+=("$root/tests/data/fuzz/$t")
  local dict=()
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
  "$build/fuzz/fuzz_$t" "$work" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" \
    -close_fd_mask=2 -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$art" >"$log" 2>&1
}

pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$t" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done

found=0
printf '%-18s %12s %8s %8s %s\n' target runs cov corpus faults
for t in "${targets[@]}"; do
  log=$build/fuzz-$t.log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  n=0
  for f in "$build/artifacts/$t"/*; do
    [ -e "$f" ] || continue
    mkdir -p "$root/tests/data/fuzz/$t"
    cp "$f" "$root/tests/data/fuzz/$t/"
    rm "$f"
    n=$((n + 1))
  done
  [ "$n" -gt 0 ] && found=1
  printf '%-18s %12s %8s %8s %s\n' "$t" "${runs:-?}" "${cov:-?}" "$(ls "$build/corpus/$t" | wc -l)" \
    "$([ "$n" -gt 0 ] && echo "$n new, in tests/data/fuzz/$t (log: $log)" || echo 0)"
done
exit $found

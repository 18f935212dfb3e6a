#!/usr/bin/env bash
# Builds everything and runs every test: a gcc build with warnings as errors,
# then a clang build with address and undefined-behaviour sanitizers (the desktop
# program's tests included, on Qt's offscreen platform) that also runs each fuzz
# target for a few seconds; last, one round of each benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${VE_JOBS:-$(nproc)}  # VE_JOBS limits the parallel jobs on a shared machine
start=$SECONDS

scripts/install-deps.sh

echo "== format check"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || true)
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run -Werror "${sources[@]}"
fi

echo "== build (gcc, warnings as errors)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVE_WERROR=ON
cmake --build build/release -j "$jobs"

echo "== build (clang, sanitizers, fuzz targets, benchmarks)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DVE_WERROR=ON -DVE_SANITIZE=ON -DVE_FUZZ=ON -DVE_GUI=ON
cmake --build build/asan -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== tests (sanitizers)"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== fuzz (5 s each)"
for target in build/asan/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$root/build/asan/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name#fuzz_}"
  [ -d "$seeds" ] || seeds=""
  log="$root/build/asan/fuzz-corpus/$name.log"
  echo "-- $name"
  # A crash leaves its input as crash-* in build/asan and fails the run.
  if ! (cd build/asan && "$root/$target" -max_total_time=5 -print_final_stats=1 "$corpus" $seeds \
          >"$log" 2>&1); then
    tail -n 60 "$log"
    echo "fuzz target $name failed" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$log" || tail -n 2 "$log"
done

echo "== tests (release)"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== benchmarks (one round each: they run and their checks hold; figures need a quiet machine)"
bench_log=build/release/bench.log
if [ -x build/release/bench/ve_bench ]; then
  if ! build/release/bench/ve_bench --benchmark_min_time=0 >"$bench_log" 2>&1 ||
     grep -q "ERROR OCCURRED" "$bench_log"; then
    cat "$bench_log"
    echo "benchmarks failed" >&2
    exit 1
  fi
  grep -c "^BM_" "$bench_log" | sed 's/$/ benchmark cases ran/'
fi

echo "== all tests passed in $((SECONDS - start)) s"

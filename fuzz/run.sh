#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer + UBSan) in build/fuzz and
# runs each for SECONDS seconds (default 60), seeded with the corpus checked in under
# fuzz/corpus/<target> (new finds go to build/fuzz/corpus/<target>, the checked-in seeds are
# only read). Prints the executions of each target; fails on the first crash, leaving the input
# in build/fuzz/artifacts. Usage: fuzz/run.sh [SECONDS]. Needs clang and libclang-rt-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
targets=(fuzz_skeleton_json fuzz_atlas fuzz_particles fuzz_store fuzz_script)
jobs="${TINYCREW_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINYCREW_FUZZ=ON -DTINYCREW_TESTS=OFF -DTINYCREW_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -timeout=10 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz: $target FAILED (input in $build/artifacts)"
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz: $target: ${runs:-?} executions in ${seconds} s"
done

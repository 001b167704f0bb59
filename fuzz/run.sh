#!/usr/bin/env bash
# Builds the parser fuzz targets with clang (libFuzzer + AddressSanitizer + UBSan) in
# build/fuzz and runs each for SECONDS seconds (default 60), seeded with the hand-made test
# files. Usage: fuzz/run.sh [SECONDS]. Needs the packages clang and libclang-rt-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINYCREW_FUZZ=ON -DTINYCREW_TESTS=OFF -DTINYCREW_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" \
    --target fuzz_skeleton_json fuzz_atlas fuzz_particles

run() {
    local target="$1" seeds="$2"
    local corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    cp $seeds "$corpus"/ 2>/dev/null || true
    echo "fuzz: $target for ${seconds}s"
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus"
}
run fuzz_skeleton_json "tests/data/skeleton/*.json"
run fuzz_atlas "tests/data/skeleton/*.atlas"
run fuzz_particles "tests/data/particles/*.plist"

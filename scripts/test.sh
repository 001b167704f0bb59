#!/usr/bin/env bash
# Sets up, builds and runs every test suite: the normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the parsers' fuzz targets for a short
# time each where clang can build them (TINYCREW_FUZZ_SECONDS a target, default 20; skip with
# TINYCREW_SKIP_FUZZ=1).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc 2>/dev/null || echo 2)"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_NO_SIGNAL_HANDLERS=1

scripts/setup.sh default
ctest --preset default -j "$jobs"

if [ "${TINYCREW_SKIP_ASAN:-0}" != "1" ]; then
    scripts/setup.sh asan
    ctest --preset asan -j "$jobs"
fi

# libFuzzer comes with clang's runtime libraries; without them the fuzz targets cannot be built.
have_libfuzzer() {
    command -v clang++ >/dev/null 2>&1 || return 1
    local probe
    probe="$(mktemp -d)"
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
        >"$probe/probe.cpp"
    local ok=1
    if clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then ok=0; fi
    rm -rf "$probe"
    return "$ok"
}

if [ "${TINYCREW_SKIP_FUZZ:-0}" != "1" ]; then
    if have_libfuzzer; then
        TINYCREW_FUZZ_JOBS="$jobs" fuzz/run.sh "${TINYCREW_FUZZ_SECONDS:-20}"
    else
        echo "fuzz: clang with libFuzzer (packages clang, libclang-rt-dev) not installed: not run"
    fi
fi

#!/usr/bin/env bash
# Sets up, builds and runs every test suite: the normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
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

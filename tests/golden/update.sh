#!/usr/bin/env bash
# Refreshes every golden screenshot (all screens at every view size) from the default build.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${TINYCREW_BUILD_DIR:-build/default}"
cmake --build "$build" --target tinycrew tinycrew-imgdiff assets
for size in 1024x768 2048x1536 1920x1080 2340x1080 1136x640; do
    tests/golden/run.sh "$build/app/tinycrew" "$build/tools/imgdiff/tinycrew-imgdiff" "$size" --update
done

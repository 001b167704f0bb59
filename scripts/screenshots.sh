#!/usr/bin/env bash
# Builds the game and its content, then renders every screenshot in docs/screens/ with the
# headless game (fixed clock, 1024 x 768): each input script in scripts/screens/ writes the
# pictures its `shot` lines name (tests/docs checks that these are exactly the pictures in
# docs/screens/). Uses the build folder in TINYCREW_BUILD_DIR (default build/default; when
# that is not configured yet, scripts/setup.sh installs the packages and builds it first).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TINYCREW_BUILD_DIR:-build/default}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$build" != build/default ]; then
        echo "screenshots: $build is not a configured build" >&2
        exit 1
    fi
    scripts/setup.sh default
fi
cmake --build "$build" --target tinycrew assets

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
mkdir -p docs/screens
for script in scripts/screens/*.txt; do
    name="$(basename "$script" .txt)"
    # A script may name its own seed (a `seed N` header line); otherwise seed 1.
    seed="$(awk '$1 == "seed" { print $2; exit }' "$script")"
    mkdir -p "$shots/$name"
    "$build/app/tinycrew" --headless --size 1024x768 --seed "${seed:-1}" \
        --shots "$shots/$name" --script "$script"
    for picture in "$shots/$name"/*.png; do
        cp "$picture" docs/screens/
        echo "screenshots: docs/screens/$(basename "$picture")"
    done
done

#!/usr/bin/env bash
# Runs the window benchmark in a real X window on a private Xvfb display: OpenGL (on Mesa's CPU
# rasteriser under Xvfb) and the software renderer at 1024 x 768, the software renderer at
# 1920 x 1080. One JSON file per run in OUT-DIR (default: the current folder).
#   bench/window/run.sh BUILD-DIR [OUT-DIR] [SECONDS-PER-SCREEN]
set -eu
build="$1"
out="${2:-.}"
secs="${3:-3}"
mkdir -p "$out"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1920x1080x24 /dev/null
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
run() {
    DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "$build/bench/window/bench_window" --renderer "$1" --size "$2" --seconds "$secs" \
        --out "$out/window_$1_$2.json"
}
run opengl 1024x768
run software 1024x768
run software 1920x1080

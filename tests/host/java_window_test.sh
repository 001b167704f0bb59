#!/usr/bin/env bash
# The game in a real X11 window through the desktop Java host and the device library: start
# Xvfb, run the host windowed with a short script (the title screen, the play button, the site
# selection) and check that it held and that the host heard the game.
#   java_window_test.sh JAVA HOST_JAR LIBRARY SCRIPT WORKDIR
set -u
java="$1" jar="$2" library="$3" script="$4" work="$5"
rm -rf "$work" && mkdir -p "$work"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1024x768x24 "$work/xvfb.log" || exit 1
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
# The desktop's own libraries (X11, D-Bus) keep memory until the process ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_NO_SIGNAL_HANDLERS=1 \
    timeout 60 "$java" -Xcheck:jni -Dtinycrew.library="$library" -cp "$jar" \
    org.tinycrew.app.AppActivity --data-dir "$work/data" --script "$script" \
    >"$work/game.log" 2>&1
rc=$?
if [ "$rc" -ne 0 ] || grep -q "in native method" "$work/game.log"; then
    echo "exit code $rc:"; cat "$work/game.log"; exit 1
fi
if ! grep -q "^host: loadAdmob$" "$work/game.log"; then
    echo "the host heard nothing:"; cat "$work/game.log"; exit 1
fi
echo "Java host window test passed"

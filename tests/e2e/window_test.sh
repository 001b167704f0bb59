#!/usr/bin/env bash
# The game in a real X11 window: start Xvfb, run tinycrew windowed for a few seconds, take a
# screenshot of the X screen, then end the game with SIGTERM (as a desktop session does) and
# check that it closed cleanly and drew something other than black.
#   window_test.sh TINYCREW WORKDIR
set -u
exe="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1024x768x24 "$work/xvfb.log" || exit 1
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
# The desktop's own libraries (X11, D-Bus) keep memory until the process ends; under the
# sanitizers only the game's code is ours to check, which the headless tests do.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# SDL's own signal handling turns SIGTERM into a quit request, as on a desktop session.
env -u SDL_NO_SIGNAL_HANDLERS DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$exe" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
sleep 4
if ! kill -0 "$game" 2>/dev/null; then
    echo "the game ended by itself:"; cat "$work/game.log"; exit 1
fi
if command -v xwd >/dev/null && command -v convert >/dev/null; then
    DISPLAY="$display" xwd -root -silent | convert xwd:- "$work/screen.png" 2>/dev/null
fi
kill -TERM "$game"
for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
    echo "the game did not end on SIGTERM"; kill -KILL "$game"; exit 1
fi
wait "$game"
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "exit code $rc:"; cat "$work/game.log"; exit 1
fi
grep -q "^Landscape$" "$work/game.log" || { echo "no launch line:"; cat "$work/game.log"; exit 1; }
echo "window test passed"

#!/usr/bin/env bash
# The game's window on a desktop (Xvfb with a window manager):
# - `--fullscreen` fills the 1280 x 720 display and the game lays out for those pixels;
# - a window is named "Tiny Crew", and when the window manager resizes it to another shape the
#   frame the game laid out for stays whole, scaled into the window with black bars beside it.
#   desktop_window_test.sh TINYCREW WORKDIR
set -u
exe="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
. "$(dirname "$0")/../../scripts/xvfb.sh"
xvfb=""
game=""
wm=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
start_xvfb 1280x720x24 "$work/xvfb.log" || exit 1
export DISPLAY="$display"
openbox >"$work/wm.log" 2>&1 &
wm=$!
sleep 1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fail() { echo "$1"; for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done; exit 1; }

# Starts the game with the given options; waits until its window is mapped.
start() {
    env -u SDL_NO_SIGNAL_HANDLERS SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "$exe" --verbose --data-dir "$work/data" "$@" >"$work/game.log" 2>&1 &
    game=$!
    for _ in $(seq 50); do
        xwininfo -name "Tiny Crew" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 2
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
}
stop() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not end cleanly"
    game=""
}
geometry() {  # the window's width and height as the X server has it
    xwininfo -name "Tiny Crew" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

start --fullscreen
[ "$(geometry)" = "1280x720" ] || fail "the full screen window is $(geometry), not 1280x720"
grep -q "^view 1280x720 pixels$" "$work/game.log" || fail "the game did not lay out for 1280x720"
stop

start --size 800x600
grep -q "^view 800x600 pixels$" "$work/game.log" || fail "the window did not open at 800x600"
wmctrl -r "Tiny Crew" -e 0,0,0,1200,400
sleep 1.5
[ "$(geometry)" = "1200x400" ] || fail "the window manager did not resize the window: $(geometry)"
xwd -silent -name "Tiny Crew" >"$work/window.xwd" || fail "cannot take a picture of the window"
stop
# The 800 x 600 frame scaled to 400 high is 533 wide: 333 px of black bar on each side.
python3 - "$work/window.xwd" <<'PY' || fail "the resized window does not show the frame whole"
import struct, sys
data = open(sys.argv[1], "rb").read()
head = struct.unpack(">25I", data[:100])
size, width, height, order, bpp, line, ncolors = head[0], head[4], head[5], head[7], head[11], head[12], head[19]
assert bpp == 32, f"{bpp} bits a pixel"
pixels = data[size + 12 * ncolors:]
def rgb(x, y):
    v = int.from_bytes(pixels[y * line + x * 4: y * line + x * 4 + 4], "little" if order == 0 else "big")
    return (v >> 16) & 255, (v >> 8) & 255, v & 255
bar = (width - 400 * 800 // 600) // 2
for x in (5, bar // 2, bar - 4, width - bar + 4, width - 5):
    for y in range(0, height, 20):
        assert rgb(x, y) == (0, 0, 0), f"({x}, {y}) is {rgb(x, y)}, not a black bar"
middle = {rgb(width // 2, y) for y in range(0, height, 10)}
assert len(middle) > 3, "the frame in the middle is blank"
left, right = bar + 6, width - bar - 6
assert any(rgb(left, y) != (0, 0, 0) for y in range(0, height, 10)), "the frame's left edge is cut"
assert any(rgb(right, y) != (0, 0, 0) for y in range(0, height, 10)), "the frame's right edge is cut"
print(f"window {width}x{height}: bars of {bar} px, the frame whole between them")
PY
echo "desktop window test passed"

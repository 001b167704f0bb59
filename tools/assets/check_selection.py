#!/usr/bin/env python3
"""Checks the built content of the site selection and the loading cut-scene (a CTest test):

    python3 tools/assets/check_selection.py --out build/default/assets

- the full-screen pictures are 1024 x 768, the landscape's three layers with the same bleed
  on both sides, wide enough for the tilt's travel (230 px to one side, 200 to the other, at a
  design-to-pixel scale of 1), and the five poses of the turning crane share one
  size (the frame animation swaps them in place);
- the front layer BG_selection3 is fully transparent over the four site signs and the two
  corner buttons, and the home button leaves the wall's sign whole (it is drawn in front of them), and both layers over the backdrop are mostly
  transparent;
- the loading skeleton's timelines are in time order (the engine refuses them otherwise), the
  hammer's face meets the post's top at each of the screen's eight knock cues, a tossed brick
  leaves the hand at each of the eight whoosh cues, and the animation lasts about 8 s.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_outputs  # noqa: E402

KNOCKS = [1.5 + 0.41 * k for k in range(8)]
TOSSES = [4.78 + 0.5 * k for k in range(8)]
# Design points the front layer must leave clear: the signs' boards (half sizes of the board
# inside the 180 px sign picture) and the corner buttons (radius).
BOARD = (-76, 76, -34, 78)  # x0, x1, y0, y1 around a sign's centre, y up
LOW_BOARD = (-76, 76, -54, 38)  # the wall's sign, lower below the home button
SIGNS = [(430, 459, BOARD), (106, 615, LOW_BOARD), (211, 340, BOARD), (819, 201, BOARD)]
BUTTONS = [(68, 710), (956, 710)]
BUTTON_R = 44
LANDSCAPE = ("BG_selection1", "BG_selection2", "BG_selection3")
TILT_TRAVEL = 230  # the tilt's larger travel, px, plus one accelerometer step below
TILT_STEP = 6

problems = []


def problem(text):
    problems.append(text)


def png_size(path):
    _, w, h, _, _ = check_outputs.png_info(path)
    return w, h


def read_png(path):
    """Width, height and RGBA rows of an 8-bit RGBA PNG (what rsvg-convert writes)."""
    return check_outputs.png_rgba(path)


def alpha(rows, x, y_up, h):
    return rows[h - 1 - y_up][x * 4 + 3]


def check_pictures(out):
    for name in ("bg_landscape", "loading_bg"):
        w, h = png_size(os.path.join(out, name + ".png"))
        if (w, h) != (1024, 768):
            problem(f"{name}.png is {w} x {h}, not 1024 x 768")
    sizes = {png_size(os.path.join(out, name + ".png")) for name in LANDSCAPE}
    if len(sizes) != 1:
        problem(f"the landscape's layers differ in size: {sorted(sizes)}")
    w, h = min(sizes)
    bleed = (w - 1024) // 2
    if h != 768 or (w - 1024) % 2 or bleed < TILT_TRAVEL + TILT_STEP:
        problem(f"the landscape's layers are {w} x {h}: not 768 high with a bleed of at least "
                f"{TILT_TRAVEL + TILT_STEP} on each side of 1024")
    images = {name: read_png(os.path.join(out, name + ".png"))
              for name in ("BG_selection2", "BG_selection3")}
    sizes = {png_size(os.path.join(out, n + ".png"))
             for n in ["BG_selection6"] + [f"BG_selection6_{k}" for k in range(1, 5)]}
    if len(sizes) != 1:
        problem(f"the crane's poses differ in size: {sorted(sizes)}")
    w, h, rows = images["BG_selection3"]
    # Design x in the layer's pixels: the bleed is left of design 0.
    left = (w - 1024) // 2
    for cx, cy, board in SIGNS:
        cx += left
        covered = [(x, y) for x in range(cx + board[0], cx + board[1], 4)
                   for y in range(cy + board[2], cy + board[3], 4)
                   if 0 <= x < w and 0 <= y < h and alpha(rows, x, y, h) > 0]
        if covered:
            problem(f"BG_selection3 covers the sign at ({cx - left}, {cy}), e.g. at {covered[0]}")
    for cx, cy in BUTTONS:
        cx += left
        covered = [(x, y) for x in range(cx - BUTTON_R, cx + BUTTON_R, 4)
                   for y in range(cy - BUTTON_R, cy + BUTTON_R, 4)
                   if math.hypot(x - cx, y - cy) <= BUTTON_R and alpha(rows, x, y, h) > 0]
        if covered:
            problem(f"BG_selection3 covers the button at ({cx - left}, {cy}), e.g. at {covered[0]}")
    # The home button (a circle in the corner) stays clear of the wall's sign below it.
    hx, hy = BUTTONS[0]
    wx, wy, board = SIGNS[1]
    # The button's centre is above the board's top edge, so the gap is straight down.
    if hy - (wy + board[3]) < BUTTON_R:
        problem(f"the home button at ({hx}, {hy}) covers the wall's sign (top at {wy + board[3]})")
    for name in ("BG_selection2", "BG_selection3"):
        w, h, rows = images[name]
        clear = sum(1 for y in range(0, h, 4) for x in range(0, w, 4) if alpha(rows, x, y, h) == 0)
        if clear < 0.6 * (w // 4) * (h // 4):
            problem(f"{name}.png is less than 60 % transparent")


def value_at(keys, t, channel):
    """A timeline's value at time t: linear between keys, held by stepped keys."""
    if t <= keys[0]["time"]:
        return keys[0].get(channel, 0)
    for k0, k1 in zip(keys, keys[1:]):
        if k0["time"] <= t < k1["time"]:
            if k0.get("curve") == "stepped":
                return k0.get(channel, 0)
            f = (t - k0["time"]) / (k1["time"] - k0["time"])
            return k0.get(channel, 0) + (k1.get(channel, 0) - k0.get(channel, 0)) * f
    return keys[-1].get(channel, 0)


def attachment_at(keys, t):
    name = None
    for key in keys:
        if key["time"] <= t + 1e-6:
            name = key.get("name")
    return name


def check_skeleton(out):
    with open(os.path.join(out, "loading_animation.json"), encoding="utf-8") as f:
        sk = json.load(f)
    anim = sk["animations"]["animation1"]
    last = 0.0
    for group in ("bones", "slots"):
        for owner, timelines in anim.get(group, {}).items():
            for kind, keys in timelines.items():
                times = [k.get("time", 0) for k in keys]
                if times != sorted(times) or len(set(times)) != len(times):
                    problem(f"loading_animation: {owner} {kind} keys are out of time order")
                last = max(last, times[-1])
    if not 8.0 <= last <= 9.0:
        problem(f"loading_animation: animation1 lasts {last:.2f} s, not about 8 s")
    bones = {b["name"]: b for b in sk["bones"]}
    skin = sk["skins"][0]["attachments"]
    tracks = anim["bones"]
    # The hammer's face in the hammer arm's frame: the head's middle is the hammer picture's
    # bottom part; its striking end is half the head's width to the side.
    hammer = skin["hammer"]["hammer"]
    head_y = hammer["y"] - hammer["height"] / 2 + hammer["height"] * 10 / 56
    face = (-hammer["width"] / 2, head_y)
    post = skin["post"]["post"]
    for t in KNOCKS:
        hx = bones["hop"].get("x", 0) + value_at(tracks["hop"]["translate"], t, "x")
        hy = bones["hop"]["y"] + value_at(tracks["hop"]["translate"], t, "y")
        body = math.radians(value_at(tracks["body"]["rotate"], t, "value"))
        sx, sy = bones["arm_r"]["x"], bones["arm_r"]["y"]
        shoulder = (hx + sx * math.cos(body) - sy * math.sin(body),
                    hy + bones["hip"]["y"] + sx * math.sin(body) + sy * math.cos(body))
        a = body + math.radians(value_at(tracks["arm_r"]["rotate"], t, "value"))
        fx = shoulder[0] + face[0] * math.cos(a) - face[1] * math.sin(a)
        fy = shoulder[1] + face[0] * math.sin(a) + face[1] * math.cos(a)
        top_x = bones["post"]["x"]
        top_y = (bones["post"]["y"] + value_at(tracks["post"]["translate"], t, "y")
                 + post["y"] + post["height"] / 2)
        if abs(fy - top_y) > 4 or abs(fx - top_x) > post["width"] / 2 + 4:
            problem(f"loading_animation: at {t:.2f} s the hammer is at ({fx:.0f}, {fy:.0f}), "
                    f"the post's top at ({top_x:.0f}, {top_y:.0f})")
    fly = anim["slots"]["fly"]["attachment"]
    held = anim["slots"]["held"]["attachment"]
    for t in TOSSES:
        if attachment_at(fly, t) is None or attachment_at(held, t - 0.02) is None:
            problem(f"loading_animation: no brick leaves the hand at {t:.2f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the built content folder")
    args = parser.parse_args()
    try:
        check_pictures(args.out)
        check_skeleton(args.out)
    except (OSError, ValueError, KeyError) as exc:
        problem(f"cannot check: {exc}")
    for line in problems:
        print(f"check_selection: {line}")
    print(f"check_selection: {'FAILED' if problems else 'ok'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

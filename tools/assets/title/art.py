"""The title screen's own art: the hanging title sign and the big play button with its badge.

The title sign ("title.png") hangs from its top edge: the game pins the picture's top centre far
above the screen and sways it by 5 degrees, so the picture is tall and mostly rope, and the sign
itself sits in its lowest 270 px. The lettering is drawn as thick rounded strokes (no font is
involved), each letter in its own palette colour like a row of toy blocks, with a small hard hat
for the dot of the "i".

The play button ("play.png") is a green round button in a yellow ring; the star burst starts at
its centre (85, 85). Its badge ("play_1.png") is the white play triangle, pinned by its bottom
middle at (87, 45) on the button and rocked by the game, so the triangle sways on the button's
face.
"""

from assets.core.palette import (CREAM, GREEN, GREEN_DARK, GREY, ORANGE, OUTLINE, RED, SKY, WHITE,
                                 YELLOW, YELLOW_DARK)
from assets.core.svgkit import Doc, circle, ellipse, fmt, group, outlined, path, rect

TITLE_W, TITLE_H = 560, 760
# The sign inside the title picture, in SVG pixels (y down).
SIGN_X0, SIGN_X1 = 8, 552
SIGN_Y0, SIGN_Y1 = 500, 744
ROPE_X = (126, 434)

PLAY = 170
BADGE_W, BADGE_H = 100, 84

# Letters as stroke paths in a box with the baseline at y 0 and the x-height at -60 (cap height
# -100), y down. Each entry: advance width, path, and an optional dot (x, y) for hats.
LETTERS = {
    "T": (80, "M4,-98 H66 M35,-98 V0", None),
    "i": (20, "M10,-62 V0", (10, -98)),
    "n": (54, "M6,-62 V0 M6,-36 Q6,-64 27,-64 Q48,-64 48,-36 V0", None),
    "y": (54, "M6,-62 V-30 Q6,-2 27,-2 Q48,-2 48,-30 M48,-62 V8 Q48,36 24,36 Q12,36 6,30",
          None),
    "C": (82, "M76,-82 Q64,-100 44,-100 Q6,-100 6,-50 Q6,0 44,0 Q64,0 76,-18", None),
    "r": (42, "M6,-62 V0 M6,-32 Q8,-64 38,-62", None),
    "e": (58, "M8,-32 H52 Q52,-64 29,-64 Q6,-64 6,-32 Q6,0 31,0 Q44,0 52,-10", None),
    "w": (74, "M4,-62 L18,0 L37,-44 L56,0 L70,-62", None),
    " ": (40, "", None),
}
LETTER_COLORS = [RED, ORANGE, YELLOW, GREEN, None, SKY, RED, ORANGE, GREEN]
STROKE = 22  # the letters' own thickness
# Extra space between letters; their outlines may touch and then merge into one silhouette.
GAP = 6


def hard_hat(cx, cy, scale=1.0):
    """A small yellow hard hat with a brim, centred on (cx, cy)."""
    s = scale
    dome = path(f"M{fmt(cx - 16 * s)},{fmt(cy + 4 * s)} Q{fmt(cx - 16 * s)},{fmt(cy - 14 * s)} "
                f"{fmt(cx)},{fmt(cy - 14 * s)} Q{fmt(cx + 16 * s)},{fmt(cy - 14 * s)} "
                f"{fmt(cx + 16 * s)},{fmt(cy + 4 * s)} Z", fill=YELLOW, stroke=OUTLINE,
                stroke_width=4, stroke_linejoin="round")
    brim = rect(cx - 22 * s, cy + 1 * s, 44 * s, 9 * s, 4.5 * s, fill=YELLOW_DARK, stroke=OUTLINE,
                stroke_width=4)
    ridge = rect(cx - 3 * s, cy - 13 * s, 6 * s, 14 * s, 3 * s, fill=YELLOW_DARK)
    shine = ellipse(cx - 6 * s, cy - 7 * s, 5 * s, 3 * s, fill=WHITE, opacity=0.5)
    return [dome, ridge, shine, brim]


def lettering(word, x, baseline, scale):
    """The word as bubbly strokes: a soft shadow, the dark outline, the colour, a shine."""
    shadow, outline, colour, shine, hats = [], [], [], [], []
    pen = 0.0
    for k, ch in enumerate(word):
        advance, d, dot = LETTERS[ch]
        if d:
            t = f"translate({fmt(x + pen * scale)},{fmt(baseline)}) scale({fmt(scale)})"
            w = STROKE
            shadow.append(path(d, transform=t, stroke_width=w + 12))
            outline.append(path(d, transform=t, stroke_width=w + 12))
            colour.append(path(d, transform=t, stroke=LETTER_COLORS[k], stroke_width=w))
            shine.append(path(d, transform=t, stroke=WHITE, stroke_width=w * 0.28,
                              opacity=0.45, stroke_dasharray="0 9 14 400"))
            if dot:
                # The hat sits a little right of and above the dot's place, clear of the T.
                hat_x = x + (pen + dot[0] + 4) * scale
                hats += hard_hat(hat_x, baseline + (dot[1] - 6) * scale, 1.35)
        pen += advance + GAP
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return [group(shadow, stroke=OUTLINE, opacity=0.25, transform="translate(3,8)", **common),
            group(outline, stroke=OUTLINE, **common), group(colour, **common),
            group(shine, **common)] + hats


def word_width(word, scale):
    pen = sum(LETTERS[ch][0] + GAP for ch in word) - GAP
    return pen * scale


def rope(x, y0, y1):
    """A twisted rope: an outlined tan line with darker twists."""
    d = f"M{x},{y0} V{y1}"
    twists = " ".join(f"M{x - 5},{y} l10,-9" for y in range(int(y0) + 12, int(y1) - 4, 16))
    return [path(d, stroke=OUTLINE, stroke_width=18, stroke_linecap="round"),
            path(d, stroke="#e2b878", stroke_width=10, stroke_linecap="round"),
            path(twists, stroke="#b98a4c", stroke_width=3, stroke_linecap="round")]


def title_board():
    doc = Doc("title", TITLE_W, TITLE_H,
              "Title sign; the game hangs it by its top centre at (351, 1200) and sways it by "
              "5 degrees, so only the bottom 330 px show: the sign is the lowest 260 px, the "
              "ropes run up out of the screen.")
    x0, x1, y0, y1 = SIGN_X0, SIGN_X1, SIGN_Y0, SIGN_Y1
    w, h = x1 - x0, y1 - y0
    for rx in ROPE_X:
        doc.add(*rope(rx, 0, y0 + 26))
    doc.add(rect(x0 + 5, y0 + 10, w, h, 40, fill=OUTLINE, opacity=0.22),
            rect(x0, y0, w, h, 40, fill=YELLOW, stroke=OUTLINE, stroke_width=6),
            rect(x0 + 20, y0 + 8, w - 40, 10, 5, fill=WHITE, opacity=0.35),
            rect(x0 + 14, y0 + 30, w - 28, h - 46, 26, fill=CREAM, stroke=OUTLINE,
                 stroke_width=4))
    # The rope rings, bolted to the frame.
    for rx in ROPE_X:
        doc.add(circle(rx, y0 + 14, 13, fill="none", stroke=OUTLINE, stroke_width=11),
                circle(rx, y0 + 14, 13, fill="none", stroke=GREY, stroke_width=5))
    for bx, by in ((x0 + 18, y0 + 18), (x1 - 18, y0 + 18), (x0 + 18, y1 - 18),
                   (x1 - 18, y1 - 18)):
        doc.add(circle(bx, by, 7, fill=GREY, stroke=OUTLINE, stroke_width=3))
    word = "Tiny Crew"
    scale = 0.86
    width = word_width(word, scale)
    doc.add(*lettering(word, (x0 + x1) / 2 - width / 2, y1 - 72, scale))
    return doc


def play_button():
    doc = Doc("play", PLAY, PLAY, "Play button; the star burst starts at its centre (85, 85); "
              "the badge play_1 is pinned at (87, 45), its bottom middle.")
    cx, cy = 85, 82
    doc.add(circle(cx, cy + 6, 76, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=6),
            circle(cx, cy, 76, fill=YELLOW, stroke=OUTLINE, stroke_width=6),
            circle(cx, cy + 5, 60, fill=GREEN_DARK, stroke=OUTLINE, stroke_width=5),
            circle(cx, cy + 1, 60, fill=GREEN, stroke=OUTLINE, stroke_width=5),
            ellipse(cx, cy - 36, 34, 11, fill=WHITE, opacity=0.35),
            ellipse(cx, cy - 66, 34, 5, fill=WHITE, opacity=0.4))
    return doc


def play_badge():
    doc = Doc("play_1", BADGE_W, BADGE_H, "Play badge: pinned by its bottom middle at (87, 45) "
              "on the button and rocked; the triangle's centre lands on the button's centre.")
    # A rounded triangle pointing right; its centroid sits on the picture's middle line.
    d = "M36,8 Q26,2 26,16 V68 Q26,82 36,76 L88,48 Q98,42 88,36 Z"
    doc.add(path(d, fill=GREEN_DARK, transform="translate(2,5)", opacity=0.6),
            outlined([path(d, fill=WHITE)], 5),
            path("M37,20 V38", stroke=GREEN, stroke_width=5, stroke_linecap="round",
                 opacity=0.3))
    return doc


def pictures():
    return [title_board(), play_button(), play_badge()]

"""The scenery of the two mini games: backdrops, the catching game's time bar and box, the
sorting game's belt, boards and boxes.

Positions that the game uses inside a picture are given as it gives them, y up from the
picture's bottom edge (`Doc.up` turns them into SVG y). The labels the game writes on these
boards are plain white text, so every label sits on a dark plate.
"""

import math

from assets.core.palette import (CREAM, CREAM_DARK, GREEN, GREEN_DARK, GREY, GREY_DARK, ORANGE,
                                 ORANGE_DARK, OUTLINE, PURPLE, PURPLE_DARK, RED, RED_DARK, SKY,
                                 SKY_DARK, TYRE, WHITE, YELLOW, YELLOW_DARK)
from assets.core.svgkit import Doc, circle, ellipse, group, path, polygon, rect, rounded_star_path
from assets.minis import objects as ob

PLATE = OUTLINE  # the dark plate under a white label
INSIDE = "#5d4b43"  # the dark inside of a box or machine


def rrect_path(x, y, w, h, r):
    """A rounded rectangle as path data, so it can be a hole in another shape."""
    return (f"M{x + r},{y} H{x + w - r} A{r},{r} 0 0 1 {x + w},{y + r} V{y + h - r} "
            f"A{r},{r} 0 0 1 {x + w - r},{y + h} H{x + r} A{r},{r} 0 0 1 {x},{y + h - r} "
            f"V{y + r} A{r},{r} 0 0 1 {x + r},{y} Z")


def circle_path(cx, cy, r):
    return f"M{cx - r},{cy} a{r},{r} 0 1 0 {2 * r},0 a{r},{r} 0 1 0 {-2 * r},0 Z"


def stripes(doc, clip_d, x0, x1, y0, y1, color=OUTLINE, width=22, gap=22):
    """Site-barrier stripes clipped to a shape."""
    clip_id = f"clip{len(doc.defs)}"
    doc.define(f'<clipPath id="{clip_id}"><path d="{clip_d}" clip-rule="evenodd"/></clipPath>')
    h = y1 - y0
    bars = [path(f"M{x},{y1} l{h},{-h} h{width} l{-h},{h} Z", fill=color)
            for x in range(int(x0) - int(h) - width, int(x1) + width, width + gap)]
    return group(bars, clip_path=f"url(#{clip_id})")


def cloud(x, y, s=1.0):
    puffs = [circle(x, y, 26 * s), circle(x + 30 * s, y - 14 * s, 32 * s),
             circle(x + 64 * s, y - 4 * s, 26 * s), rect(x - 10 * s, y - 4 * s, 90 * s, 30 * s,
                                                          15 * s)]
    return group([group(puffs, fill=WHITE, stroke="#8ec5e8", stroke_width=7),
                  group(puffs, fill=WHITE)], opacity=0.95)


def small_tyre(cx, cy, r):
    return [circle(cx, cy, r, fill=TYRE, stroke=OUTLINE, stroke_width=4),
            circle(cx, cy, r * 0.5, fill=YELLOW, stroke=OUTLINE, stroke_width=3),
            circle(cx, cy, r * 0.18, fill=ORANGE)]


# ---- the catching game ----

def catch_backdrop():
    doc = Doc("catch_bg", 1024, 768, "Catching game backdrop, full screen. The box rolls on the "
              "sandy track at the bottom (its wheels at about y 37); the time bar sits in the "
              "open sky at (533, 709).")
    up = doc.up
    doc.add(rect(0, 0, 1024, 768, fill="#a8dcff"),
            rect(0, up(330), 1024, 330, fill="#bde5ff"),
            rect(0, up(240), 1024, 240, fill="#cdebff"))
    doc.define('<radialGradient id="sun"><stop offset="0.55" stop-color="#fff1a8"/>'
               '<stop offset="1" stop-color="#fff1a8" stop-opacity="0"/></radialGradient>')
    doc.add(circle(900, up(560), 92, fill="url(#sun)"),
            circle(900, up(560), 46, fill=YELLOW, stroke=YELLOW_DARK, stroke_width=5))
    doc.add(cloud(150, up(540), 1.0), cloud(560, up(600), 0.8), cloud(700, up(420), 1.1),
            cloud(300, up(380), 0.7))
    # A pale town being built, far away: low contrast, so falling things stand out against it.
    far, far_dark = "#8fc6ea", "#79b3dc"
    blocks = [(40, 110, 230), (150, 90, 300), (250, 120, 190), (420, 100, 260), (530, 80, 210),
              (640, 130, 320), (790, 90, 240), (890, 120, 200)]
    for x, w, top in blocks:
        doc.add(rect(x, up(top), w, top, 10, fill=far))
        for wy in range(top - 40, 110, -44):
            for wx in range(x + 16, x + w - 24, 30):
                doc.add(rect(wx, up(wy), 14, 18, 4, fill=far_dark))
    # Scaffolding on one tower and a crane above the town.
    for k in range(4):
        doc.add(path(f"M640,{up(150 + k * 44)} h130", stroke=far_dark, stroke_width=6))
    doc.add(path(f"M640,{up(130)} V{up(330)} M770,{up(130)} V{up(330)}", stroke=far_dark,
                 stroke_width=6),
            rect(340, up(470), 18, 340, 4, fill=far_dark),
            rect(250, up(470), 260, 16, 6, fill=far_dark),
            path(f"M470,{up(454)} V{up(380)}", stroke=far_dark, stroke_width=4),
            rect(456, up(380), 28, 20, 5, fill=far_dark))
    # Green hills, then the grass, then the sandy track.
    doc.add(path(f"M0,{up(150)} Q180,{up(205)} 380,{up(160)} T760,{up(150)} T1024,{up(170)} "
                 f"V768 H0 Z", fill="#8fd97f", stroke=GREEN_DARK, stroke_width=4),
            path(f"M0,{up(110)} Q260,{up(140)} 520,{up(112)} T1024,{up(116)} V768 H0 Z",
                 fill=GREEN, stroke=OUTLINE, stroke_width=4),
            rect(-10, up(56), 1044, 70, fill=ob.HEAP_SAND, stroke=OUTLINE, stroke_width=4),
            rect(-10, up(56), 1044, 8, fill="#f3d9a8"))
    rng_stones = [(60, 30), (210, 18), (330, 40), (480, 24), (610, 36), (760, 16), (880, 34),
                  (980, 22)]
    for x, y in rng_stones:
        doc.add(ellipse(x, up(y), 9, 5, fill=ob.HEAP_SAND_DARK))
    for x in (90, 300, 450, 700, 830, 990):
        doc.add(path(f"M{x},{up(60)} q6,-22 12,0 q6,-18 12,0", fill=GREEN_DARK, stroke=OUTLINE,
                     stroke_width=3.5, stroke_linejoin="round"))
    return doc


BAR_W, BAR_H = 740, 66
CHANNEL = (9, 9, 722, 48, 24)  # x, y, w, h, r in SVG pixels
COUNT_PLATE = (74, 12, 144, 42, 21)  # the count (146, 33) sits in its middle
CLOCK_AT, CLOCK_R = (706, 33), 20


def bar_clock(cx, cy, r):
    return [circle(cx, cy, r, fill=WHITE, stroke=OUTLINE, stroke_width=3.5),
            path(f"M{cx},{cy - r * 0.6} V{cy} L{cx + r * 0.45},{cy + r * 0.2}", fill="none",
                 stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round",
                 stroke_linejoin="round"),
            circle(cx, cy - r - 3, 4.5, fill=RED, stroke=OUTLINE, stroke_width=2.5)]


def time_bar_frame():
    doc = Doc("progressbar", BAR_W, BAR_H, "Time bar of the catching game at (533, 709). The "
              "wanted kind's icon at (28, 32); the count (40 pt, white) at (146, 33) on the dark "
              "plate; the clock at the right end is where the fill ends.")
    x, y, w, h, r = CHANNEL
    doc.add(rect(3, 4, 734, 59, 29.5, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
            path("M30,9 H710", fill="none", stroke=WHITE, stroke_width=3, opacity=0.4,
                 stroke_linecap="round"),
            rect(x, y, w, h, r, fill=CREAM_DARK, stroke=OUTLINE, stroke_width=3))
    px, py, pw, ph, pr = COUNT_PLATE
    doc.add(rect(px, py, pw, ph, pr, fill=PLATE, stroke=OUTLINE, stroke_width=2))
    for tx in range(260, 690, 60):  # marks along the track, like a ruler
        doc.add(path(f"M{tx},{y + 8} V{y + 16} M{tx},{y + h - 16} V{y + h - 8}",
                     stroke=ob.HEAP_SAND_DARK, stroke_width=4, stroke_linecap="round"))
    doc.add(*bar_clock(*CLOCK_AT, CLOCK_R))
    return doc


def time_bar_fill():
    doc = Doc("progressbar_1", BAR_W, BAR_H, "Fill of the time bar, same frame as progressbar; "
              "revealed from the left over 60 s. It leaves the count plate and the clock free, "
              "so both stay readable while it grows.")
    x, y, w, h, r = CHANNEL
    px, py, pw, ph, pr = COUNT_PLATE
    cx, cy = CLOCK_AT
    shape = (rrect_path(x, y, w, h, r) + " " + rrect_path(px - 2, py - 2, pw + 4, ph + 4, pr + 2)
             + " " + circle_path(cx, cy, CLOCK_R + 2))
    doc.add(path(shape, fill=ORANGE, fill_rule="evenodd"),
            stripes(doc, shape, x, x + w, y, y + h, color=YELLOW, width=20, gap=26),
            path(shape, fill="none", stroke=OUTLINE, stroke_width=3, fill_rule="evenodd"),
            path(f"M{x + 20},{y + 8} H{x + w - 40}", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.3))
    return doc


BOX_W, BOX_H = 260, 150


def catch_box_back():
    doc = Doc("catch_box_back", BOX_W, BOX_H, "The catching box, its back wall and inside; "
              "caught things land at x 64-196, y 78-90 between this and catch_box_front.")
    doc.add(ellipse(130, 146, 118, 6, fill=OUTLINE, opacity=0.2),
            polygon([(16, 34), (244, 34), (238, 82), (22, 82)], fill=INSIDE, stroke=OUTLINE,
                    stroke_width=4, stroke_linejoin="round"),
            polygon([(16, 34), (40, 46), (40, 82), (22, 82)], fill="#4a3b35"),
            polygon([(244, 34), (220, 46), (220, 82), (238, 82)], fill="#4a3b35"),
            rect(40, 44, 180, 4, 2, fill="#4a3b35"),
            rect(10, 24, 240, 18, 9, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=4))
    return doc


def catch_box_front():
    doc = Doc("catch_box_front", BOX_W, BOX_H, "Front wall of the catching box, centred on "
              "catch_box_back and drawn over the caught things, so they sit inside.")
    body = "M10,82 H250 L237,124 Q235,130 229,130 H31 Q25,130 23,124 Z"
    doc.add(path(body, fill=YELLOW, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
            stripes(doc, "M18,104 H242 L238,117 H22 Z", 18, 242, 104, 117),
            path("M18,104 H242 M22,117 H238", stroke=OUTLINE, stroke_width=3),
            rect(4, 74, 252, 17, 8.5, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5),
            path("M18,79 H242", stroke=WHITE, stroke_width=3.5, opacity=0.45,
                 stroke_linecap="round"),
            circle(36, 97, 4, fill=GREY, stroke=OUTLINE, stroke_width=2.5),
            circle(224, 97, 4, fill=GREY, stroke=OUTLINE, stroke_width=2.5))
    for cx in (64, 196):
        doc.add(*small_tyre(cx, 130, 17))
    return doc


# ---- the sorting game ----

def sorting_backdrop():
    doc = Doc("sorting_bg", 1024, 768, "Sorting game backdrop, full screen: a sunny workshop. "
              "The belt runs across at y 332, the boxes stand on the floor at y 145, the boards "
              "hang on the wall at the top.")
    up = doc.up
    wall, wall_line = "#fbe6bd", "#efd29d"
    doc.add(rect(0, 0, 1024, 768, fill=wall))
    for x in range(64, 1024, 128):
        doc.add(path(f"M{x},0 V{up(190)}", stroke=wall_line, stroke_width=6))
    doc.add(rect(0, 0, 1024, 40, fill="#f3d7a2"),
            path("M0,40 H1024", stroke=wall_line, stroke_width=5))
    for x0 in (120, 694):  # two windows onto the sky, clear of the boards and buttons
        doc.add(rect(x0 + 4, up(640) + 6, 210, 130, 16, fill=OUTLINE, opacity=0.15),
                rect(x0, up(640), 210, 130, 16, fill=SKY, stroke=OUTLINE, stroke_width=5),
                cloud(x0 + 40, up(560), 0.55), cloud(x0 + 130, up(600), 0.4),
                path(f"M{x0 + 105},{up(640)} V{up(510)} M{x0},{up(575)} H{x0 + 210}",
                     stroke=CREAM, stroke_width=8),
                rect(x0, up(640), 210, 130, 16, fill="none", stroke=OUTLINE, stroke_width=5),
                rect(x0 - 10, up(512), 230, 14, 7, fill=ob.WOOD, stroke=OUTLINE,
                     stroke_width=4))
    # The floor, with a skirting of site stripes where it meets the wall.
    doc.add(rect(-10, up(190), 1044, 200, fill="#dcc7a6", stroke=OUTLINE, stroke_width=4))
    doc.add(rect(-10, up(204), 1044, 18, fill=YELLOW),
            stripes(doc, f"M-10,{up(204)} H1034 V{up(186)} H-10 Z", -10, 1034, up(204),
                    up(186), width=18, gap=26))
    doc.add(path(f"M-10,{up(204)} H1034 M-10,{up(186)} H1034", stroke=OUTLINE, stroke_width=3))
    for x in range(0, 1024, 170):
        doc.add(path(f"M{x},{up(186)} L{x - 60},768", stroke="#cfb791", stroke_width=4))
    doc.add(path(f"M-10,{up(90)} H1034", stroke="#cfb791", stroke_width=4))
    return doc


BELT_W, BELT_H = 1024, 400
WHEELS = [(179, 184), (347, 184), (511, 184), (677, 182), (839, 182)]
SURFACE_UP, SURFACE_H = 284, 52
PERIOD = 88  # one pattern period; a quarter of it per 0.1 s frame moves it at the objects' speed


def belt_frame():
    doc = Doc("sorting_belt1", BELT_W, BELT_H, "The belt's frame at (512, 332): the dark inside "
              "behind the wheels and the legs down to the floor. Wheels at (179, 184) ... "
              "(839, 182), the surface at (512, 284), the cover at the centre.")
    up = doc.up
    doc.add(rect(-10, up(262), 1044, 150, fill=INSIDE))
    for x in (95, 263, 429, 594, 758, 925):
        doc.add(ellipse(x, up(16), 40, 8, fill=OUTLINE, opacity=0.2),
                rect(x - 13, up(122), 26, 104, 6, fill=GREY, stroke=OUTLINE, stroke_width=4),
                rect(x - 28, up(26), 56, 14, 6, fill=GREY_DARK, stroke=OUTLINE,
                     stroke_width=4))
    for a, b in ((95, 263), (429, 594), (758, 925)):
        doc.add(path(f"M{a + 13},{up(110)} L{b - 13},{up(40)} M{b - 13},{up(110)} "
                     f"L{a + 13},{up(40)}", stroke=GREY_DARK, stroke_width=7,
                     stroke_linecap="round"))
    return doc


def belt_wheel():
    doc = Doc("sorting_belt3", 104, 104, "A belt wheel, turning once every 3 s behind the "
              "cover's windows.")
    doc.add(circle(52, 52, 48, fill=TYRE, stroke=OUTLINE, stroke_width=5),
            circle(52, 52, 34, fill=GREY, stroke=OUTLINE, stroke_width=4))
    for k in range(5):
        a = math.radians(k * 72 - 90)
        doc.add(path(f"M{52 + 12 * math.cos(a):.1f},{52 + 12 * math.sin(a):.1f} "
                     f"L{52 + 30 * math.cos(a):.1f},{52 + 30 * math.sin(a):.1f}",
                     stroke=GREY_DARK, stroke_width=9, stroke_linecap="round"))
    doc.add(circle(52, 52, 15, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
            circle(52, 52, 5, fill=ORANGE),
            circle(52 + 41, 52, 3.5, fill="#6b6469"), circle(52 - 41, 52, 3.5, fill="#6b6469"),
            circle(52, 52 + 41, 3.5, fill="#6b6469"), circle(52, 52 - 41, 3.5, fill="#6b6469"))
    return doc


def belt_surface(k):
    doc = Doc(f"sorting_belt4_{k}", BELT_W, SURFACE_H,
              f"Belt surface, frame {k} of 4, at (512, 284) in the belt: the slats sit "
              f"{k} quarter period(s) further right than in a frame with no shift; the game "
              f"shows 4, 3, 2, 1, so the belt runs left with the objects.")
    doc.add(rect(-10, 3, 1044, SURFACE_H - 6, fill="#4f484c", stroke=OUTLINE, stroke_width=4),
            rect(-10, 3, 1044, 8, fill="#6d666a"))
    shift = k * PERIOD / 4
    x = -PERIOD + shift
    while x < BELT_W + PERIOD:
        doc.add(rect(x, 13, 16, SURFACE_H - 22, 6, fill="#655e62"),
                rect(x + 3, 15, 5, SURFACE_H - 28, 2.5, fill="#7e777b"))
        x += PERIOD
    return doc


def belt_cover():
    doc = Doc("sorting_belt2", BELT_W, BELT_H, "The belt's front cover at its centre: a yellow "
              "side panel with round windows over the five wheels, and a lip over the near edge "
              "of the surface.")
    up = doc.up
    top, bottom = up(266), up(114)
    shape = f"M-10,{top} H1034 V{bottom} H-10 Z"
    for x, y in WHEELS:
        shape += " " + circle_path(x, up(y), 55)
    doc.add(rect(-10, bottom - 4, 1044, 10, fill=OUTLINE, opacity=0.2),
            path(shape, fill=YELLOW, stroke=OUTLINE, stroke_width=5, fill_rule="evenodd"),
            stripes(doc, f"M-10,{bottom - 26} H1034 V{bottom} H-10 Z", -10, 1034, bottom - 26,
                    bottom),
            path(f"M-10,{bottom - 26} H1034", stroke=OUTLINE, stroke_width=3))
    for x, y in WHEELS:
        doc.add(circle(x, up(y), 55, fill="none", stroke=GREY, stroke_width=8),
                circle(x, up(y), 59, fill="none", stroke=OUTLINE, stroke_width=3),
                circle(x, up(y), 51, fill="none", stroke=OUTLINE, stroke_width=3))
    for x in (95, 263, 429, 594, 758, 925):
        doc.add(circle(x, up(228), 5.5, fill=GREY, stroke=OUTLINE, stroke_width=3))
    doc.add(rect(-10, top - 8, 1044, 20, 8, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5),
            path(f"M-10,{top - 3} H1034", stroke=WHITE, stroke_width=3.5, opacity=0.45))
    return doc


def belt_pictures():
    return [belt_frame(), belt_wheel()] + [belt_surface(k) for k in (1, 2, 3, 4)] + [belt_cover()]


def board(doc, w, h):
    doc.add(rect(4, 6, w - 6, h - 8, (h - 8) / 2, fill=OUTLINE, opacity=0.22),
            rect(3, 3, w - 7, h - 8, (h - 8) / 2, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
            path(f"M{h / 2},8 H{w - h / 2}", stroke=WHITE, stroke_width=3, opacity=0.45,
                 stroke_linecap="round"))


def icon_box():
    w, h = 176, 64
    doc = Doc("sort_icon_box", w, h, "A box's board at the top: its sign at (28, 32), the tick "
              "at (28, 26) when it is full, the count (30 pt, white) at (100, 31) on the plate.")
    board(doc, w, h)
    doc.add(circle(28, doc.up(32), 24, fill=CREAM_DARK),
            rect(52, doc.up(31) - 19, 96, 38, 19, fill=PLATE))
    return doc


def time_box():
    w, h = 236, 60
    doc = Doc("sort_time_box", w, h, "The clock board at (530, 656): the time (30 pt, white) at "
              "(162, 30) on the plate, a clock on the left.")
    board(doc, w, h + 4)
    cy = doc.up(30)
    doc.add(*bar_clock(36, cy + 2, 18),
            rect(112, cy - 19, 100, 38, 19, fill=PLATE))
    return doc


SBOX_W, SBOX_H = 290, 200
FRONT_COLOURS = [(SKY, SKY_DARK), (ORANGE, ORANGE_DARK), (GREEN, GREEN_DARK),
                 (YELLOW, YELLOW_DARK), (PURPLE, PURPLE_DARK), (RED, RED_DARK)]


def sort_box_back():
    doc = Doc("sorting_box_back", SBOX_W, SBOX_H, "A sorting box, its back wall and inside. "
              "Things land at x 78-216, y 120-127; the drop zone is the 80 x 80 square at the "
              "box's left edge, from 20 above its centre.")
    doc.add(ellipse(145, 194, 130, 6, fill=OUTLINE, opacity=0.2),
            polygon([(18, 40), (272, 40), (266, 108), (24, 108)], fill=INSIDE, stroke=OUTLINE,
                    stroke_width=4, stroke_linejoin="round"),
            polygon([(18, 40), (44, 54), (44, 108), (24, 108)], fill="#4a3b35"),
            polygon([(272, 40), (246, 54), (246, 108), (266, 108)], fill="#4a3b35"),
            rect(44, 52, 202, 4, 2, fill="#4a3b35"),
            rect(10, 28, 270, 20, 10, fill=GREY, stroke=OUTLINE, stroke_width=4),
            path("M24,33 H266", stroke=WHITE, stroke_width=3, opacity=0.45,
                 stroke_linecap="round"))
    return doc


def sort_box_front(k, draw, what):
    color, dark = FRONT_COLOURS[k - 1]
    doc = Doc(f"sorting_box_front{k}", SBOX_W, SBOX_H, f"Front of the {what} box, centred on "
              "sorting_box_back, drawn over the things in it; its sign shows what goes in.")
    body = "M10,104 H280 L266,186 Q265,192 258,192 H32 Q25,192 24,186 Z"
    doc.add(path(body, fill=color, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
            path("M30,118 L40,178 M260,118 L250,178", stroke=dark, stroke_width=8,
                 stroke_linecap="round"),
            rect(4, 94, 282, 20, 10, fill=dark, stroke=OUTLINE, stroke_width=5),
            path("M18,99 H272", stroke=WHITE, stroke_width=3.5, opacity=0.45,
                 stroke_linecap="round"),
            circle(145, 155, 38, fill=OUTLINE, opacity=0.2),
            circle(145, 152, 37, fill=CREAM, stroke=OUTLINE, stroke_width=4))
    doc.add(group(draw(5.5), transform="translate(117 124) scale(0.56)"))
    for x in (46, 244):
        doc.add(circle(x, 130, 5, fill=GREY, stroke=OUTLINE, stroke_width=3))
    return doc


def done_mark():
    doc = Doc("sorting_done", SBOX_W, SBOX_H, "Done mark of a full box, centred on it: a big "
              "green tick over the box's sign.")
    doc.add(circle(145, 156, 44, fill=GREEN_DARK, stroke=OUTLINE, stroke_width=5),
            circle(145, 150, 44, fill=GREEN, stroke=OUTLINE, stroke_width=5),
            path("M125,150 L140,165 L167,136", fill="none", stroke=OUTLINE, stroke_width=22,
                 stroke_linecap="round", stroke_linejoin="round"),
            path("M125,150 L140,165 L167,136", fill="none", stroke=WHITE, stroke_width=12,
                 stroke_linecap="round", stroke_linejoin="round"),
            path("M122,124 Q130,114 142,112", fill="none", stroke=WHITE, stroke_width=5,
                 opacity=0.4, stroke_linecap="round"))
    for x, y, r in ((88, 122, 9), (204, 118, 11), (210, 180, 7), (82, 182, 6)):
        doc.add(path(rounded_star_path(x, y, r, r * 0.5), fill=YELLOW, stroke=OUTLINE,
                     stroke_width=2.5))
    return doc

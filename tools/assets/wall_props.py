"""The wall level's things: the brick pile, the carried brick and the slot marker, the trowel with
its lump of mortar and the splashes it throws, the mortar tub, the sand heap, the wheelbarrow,
the colour board with its five paint tins and the paint roller in the five colours.

Points the game relies on are given y up from a picture's bottom edge, as the game gives them.
"""

import math
import random

from svgkit import (CREAM, CREAM_DARK, GREY, GREY_DARK, ORANGE, ORANGE_DARK, OUTLINE, RED,
                    TYRE, WHITE, YELLOW, YELLOW_DARK, Doc, circle, ellipse, group, outlined, path,
                    polygon, rect)
from wall_scene import BRICK_H, BRICK_W, PAINTS, brick

MORTAR_GREY = "#b9bdc3"
MORTAR_SHADE = "#8d939b"
SAND = "#f2c46d"
SAND_DARK = "#d49a3a"
WOOD = "#c98a4b"
WOOD_DARK = "#9c6431"

# ---- bricks ----

PILE_AT = (334, 233)          # where the game draws every pile picture, scaled (sx, sy)
PILE_W, PILE_H = 380, 160     # one canvas for the whole pile
# Each pile brick's centre in design units, brick 1 (the top one, taken first) to brick 10.
# Bricks 1 to 7 are taken in order; 8, 9 and 10 stay at the bottom on the left.
PILE_BRICKS = [(342, 284), (292, 250), (376, 250), (250, 216), (334, 216), (418, 216),
               (460, 182), (376, 182), (292, 182), (208, 182)]
PILE_TILT = [-3, 2, -1, 1, -2, 2, 0, 1, -1, 0]


def pile_brick(k):
    x0, y0 = PILE_AT[0] - PILE_W / 2, PILE_AT[1] - PILE_H / 2
    doc = Doc(f"wall_brick_{k}", PILE_W, PILE_H,
              f"Pile brick {k} of 10 on the pile's shared canvas (drawn at (334, 233) scaled "
              f"(sx, sy)); its centre is design {PILE_BRICKS[k - 1]}.")
    cx, cy = PILE_BRICKS[k - 1]
    # brick() works in the picture's own pixels; move the design point onto the canvas.
    piece = brick(doc, cx - x0, cy - y0, BRICK_W, 500 + k)
    px, py = cx - x0, doc.up(cy - y0)
    doc.add(group([piece], transform=f"rotate({PILE_TILT[k - 1]} {px} {py})"))
    return doc


def carried_brick():
    doc = Doc("wall1_right_brick", BRICK_W + 6, BRICK_H + 6,
              "The brick in the finger, the same size as the wall's bricks (scaled (sx, sy)).")
    doc.add(brick(doc, doc.width / 2, doc.height / 2, BRICK_W, 1000))
    return doc


def slot_marker():
    doc = Doc("wall2_left_brick_indi", 88, 38,
              "The dashed outline of the next brick slot; drawn at 0.95 x (sx, sy) on the slot, "
              "it frames the brick's cell (85 x 36.5).")
    doc.add(rect(4, 4, 80, 30, 7, fill=WHITE, opacity=0.45),
            rect(4, 4, 80, 30, 7, fill="none", stroke=OUTLINE, stroke_width=7,
                 stroke_dasharray="12 7", stroke_linecap="round"),
            rect(4, 4, 80, 30, 7, fill="none", stroke=WHITE, stroke_width=3.5,
                 stroke_dasharray="12 7", stroke_linecap="round"))
    return doc


# ---- the trowel, its lump and the splashes ----

TROWEL_W, TROWEL_H = 200, 130
LOAD_AT = (88, 60)            # the lump's place on the trowel, trowel pixels, y up
LOAD_W, LOAD_H = 72, 42


def trowel():
    doc = Doc("wall_cement_applier1", TROWEL_W, TROWEL_H,
              "The trowel, blade to the left, handle up to the right; its lump of mortar sits "
              f"at {LOAD_AT} (y up). Drawn at min scale; at rest on the tub at (690, 290).")
    u = doc.up
    blade = path(f"M8,{u(38)} Q40,{u(58)} 78,{u(64)} L148,{u(60)} Q162,{u(48)} 156,{u(34)} "
                 f"L140,{u(22)} Q80,{u(12)} 30,{u(24)} Q6,{u(30)} 8,{u(38)} Z", fill=GREY)
    shank = path(f"M146,{u(52)} Q150,{u(82)} 126,{u(100)}", fill="none", stroke=GREY_DARK,
                 stroke_width=11, stroke_linecap="round")
    handle = path(f"M116,{u(104)} L188,{u(118)}", fill="none", stroke=WOOD, stroke_width=26,
                  stroke_linecap="round")
    doc.add(outlined([shank, handle, blade], 4.5),
            path(f"M146,{u(52)} Q150,{u(82)} 126,{u(100)}", fill="none", stroke=GREY_DARK,
                 stroke_width=11, stroke_linecap="round"),
            path(f"M116,{u(104)} L188,{u(118)}", fill="none", stroke=WOOD, stroke_width=26,
                 stroke_linecap="round"),
            path(f"M126,{u(112)} L182,{u(123)}", fill="none", stroke=WHITE, stroke_width=6,
                 stroke_linecap="round", opacity=0.35),
            rect(110, u(116), 18, 26, 6, fill=YELLOW, stroke=OUTLINE, stroke_width=3.5,
                 transform=f"rotate(11 119 {u(104)})"),
            blade,
            path(f"M24,{u(36)} Q60,{u(52)} 120,{u(54)}", fill="none", stroke=WHITE,
                 stroke_width=6, stroke_linecap="round", opacity=0.4),
            path(f"M40,{u(22)} Q90,{u(16)} 138,{u(26)}", fill="none", stroke=GREY_DARK,
                 stroke_width=4, stroke_linecap="round", opacity=0.7))
    return doc


def lump_shape(w, h):
    return path(f"M4,{h - 6} Q2,{h * 0.45} {w * 0.22},{h * 0.3} Q{w * 0.3},6 {w * 0.52},8 "
                f"Q{w * 0.76},4 {w * 0.8},{h * 0.32} Q{w - 2},{h * 0.42} {w - 4},{h - 6} "
                f"Q{w / 2},{h - 1} 4,{h - 6} Z", fill=MORTAR_GREY, stroke=OUTLINE, stroke_width=4,
                stroke_linejoin="round")


def load():
    doc = Doc("wall_cement_applier2", LOAD_W, LOAD_H,
              f"The lump of mortar on the trowel, centred at {LOAD_AT} on the trowel picture.")
    doc.add(lump_shape(LOAD_W, LOAD_H),
            path(f"M16,{LOAD_H * 0.45} Q26,14 40,14", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.45),
            circle(50, 28, 3, fill=MORTAR_SHADE), circle(24, 32, 2.5, fill=MORTAR_SHADE))
    return doc


def splash(name, w, h, seed, note):
    """A lump of mortar flattened on the wall: an uneven round splat, a drip running down and a
    few drops thrown off round it."""
    doc = Doc(name, w, h, note)
    rng = random.Random(seed)
    cx, cy = w / 2, h / 2 - 2
    lobes = 9
    pts = []
    for i in range(lobes):
        a = 2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / lobes
        r = rng.uniform(0.27, 0.38) * min(w, h)
        pts.append((cx + r * math.cos(a) * w / h, cy + r * math.sin(a)))
    d = f"M{(pts[-1][0] + pts[0][0]) / 2:.1f},{(pts[-1][1] + pts[0][1]) / 2:.1f} "
    for p0, p1 in zip(pts, pts[1:] + pts[:1]):
        d += f"Q{p0[0]:.1f},{p0[1]:.1f} {(p0[0] + p1[0]) / 2:.1f},{(p0[1] + p1[1]) / 2:.1f} "
    drip_x = cx + rng.uniform(-10, 6)
    blobs = [path(d + "Z", fill=MORTAR_GREY),
             rect(drip_x, cy, 11, h * 0.42, 5.5, fill=MORTAR_GREY)]
    drops = [circle(cx + 0.45 * w * math.cos(a), cy + 0.4 * h * math.sin(a), r, fill=MORTAR_GREY)
             for a, r in ((-0.5, 5), (3.5, 4), (2.6, 3.5), (-2.3, 4.5))]
    doc.add(outlined(blobs, 3.5), *[outlined([drop], 3) for drop in drops],
            ellipse(cx - w * 0.1, cy - h * 0.13, w * 0.15, h * 0.07, fill=WHITE, opacity=0.4),
            circle(cx + w * 0.13, cy + h * 0.04, 3, fill=MORTAR_SHADE),
            circle(cx - w * 0.16, cy + h * 0.1, 2.5, fill=MORTAR_SHADE))
    return doc


# ---- props ----

def tub():
    doc = Doc("wall_cement", 190, 120,
              "The mortar tub, drawn at (670, 226) at min scale: it stands on the ground at "
              "y 168 and its heap tops out at y 278, under the wall's foot; the trowel rests "
              "on the heap.")
    u = doc.up
    doc.add(path(f"M26,{u(78)} Q95,{u(142)} 164,{u(78)} Z", fill=MORTAR_GREY, stroke=OUTLINE,
                 stroke_width=4.5, stroke_linejoin="round"),
            path(f"M60,{u(92)} Q90,{u(104)} 116,{u(98)}", fill="none", stroke=WHITE,
                 stroke_width=6, stroke_linecap="round", opacity=0.45),
            path(f"M22,{u(78)} L168,{u(78)} L150,{u(4)} Q95,{u(0)} 40,{u(4)} Z", fill=ORANGE,
                 stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
            rect(12, u(86), 166, 16, 8, fill=ORANGE_DARK, stroke=OUTLINE, stroke_width=4.5),
            rect(44, u(66), 12, 48, 6, fill=WHITE, opacity=0.3),
            path(f"M45,{u(20)} Q95,{u(14)} 145,{u(20)}", fill="none", stroke=ORANGE_DARK,
                 stroke_width=5, stroke_linecap="round"))
    return doc


def sand():
    doc = Doc("wall_sand", 220, 120,
              "A sand heap with a spade, drawn at (227, 92) at min scale; it stays below "
              "the brick pile's foot (y 152).")
    u = doc.up
    doc.add(path(f"M150,{u(50)} L196,{u(116)}", stroke=OUTLINE, stroke_width=14,
                 stroke_linecap="round"),
            path(f"M150,{u(50)} L196,{u(116)}", stroke=WOOD, stroke_width=7,
                 stroke_linecap="round"),
            rect(186, u(118), 26, 10, 5, fill=WOOD_DARK, stroke=OUTLINE, stroke_width=3,
                 transform=f"rotate(-35 199 {u(113)})"))
    heap = f"M6,{u(4)} Q20,{u(40)} 60,{u(66)} Q110,{u(104)} 160,{u(64)} Q200,{u(36)} 214,{u(4)} Z"
    doc.add(path(heap, fill=SAND, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
            path(f"M56,{u(60)} Q96,{u(88)} 132,{u(78)}", fill="none", stroke=WHITE,
                 stroke_width=8, stroke_linecap="round", opacity=0.4),
            polygon([(132, u(44)), (158, u(60)), (150, u(24)), (128, u(20))], fill=GREY,
                    stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))
    rng = random.Random(3)
    for _ in range(14):
        doc.add(circle(rng.uniform(40, 180), u(rng.uniform(12, 50)), rng.uniform(2.5, 4.5),
                       fill=SAND_DARK, opacity=0.7))
    return doc


def cart():
    doc = Doc("wall_cart2", 230, 160,
              "A wheelbarrow of bricks, wheel on the left; the game mirrors it at (43, 278) "
              "(min scale), so the wheel faces the site and the handles leave the screen. The "
              "wheel stands on the ground at y 205.")
    u = doc.up
    bricks = []
    for i, (x, y, a) in enumerate([(66, 124, -6), (116, 127, 4), (164, 123, -3), (92, 145, 5),
                                   (140, 146, -4)]):
        bricks.append(group([rect(x - 26, u(y) - 11, 52, 22, 5, fill=RED if i % 2 else
                                   "#e8634a", stroke=OUTLINE, stroke_width=3),
                             rect(x - 20, u(y) - 8, 40, 4, 2, fill=WHITE, opacity=0.3)],
                            transform=f"rotate({a} {x} {u(y)})"))
    doc.add(*bricks,
            path(f"M150,{u(50)} L226,{u(80)}", stroke=OUTLINE, stroke_width=14,
                 stroke_linecap="round"),
            path(f"M150,{u(50)} L226,{u(80)}", stroke=GREY_DARK, stroke_width=7,
                 stroke_linecap="round"),
            path(f"M150,{u(34)} L176,{u(4)}", stroke=OUTLINE, stroke_width=12,
                 stroke_linecap="round"),
            path(f"M150,{u(34)} L176,{u(4)}", stroke=GREY_DARK, stroke_width=6,
                 stroke_linecap="round"),
            path(f"M24,{u(110)} L206,{u(110)} Q190,{u(44)} 150,{u(36)} L62,{u(36)} "
                 f"Q34,{u(50)} 24,{u(110)} Z", fill=YELLOW, stroke=OUTLINE, stroke_width=5,
                 stroke_linejoin="round"),
            rect(18, u(116), 194, 14, 7, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=4),
            path(f"M52,{u(92)} Q100,{u(96)} 170,{u(92)}", fill="none", stroke=WHITE,
                 stroke_width=7, stroke_linecap="round", opacity=0.35),
            path(f"M60,{u(34)} L44,{u(26)}", stroke=GREY_DARK, stroke_width=8,
                 stroke_linecap="round"),
            circle(40, u(26), 24, fill=TYRE, stroke=OUTLINE, stroke_width=5),
            circle(40, u(26), 10, fill=GREY, stroke=OUTLINE, stroke_width=3))
    return doc


# ---- colours and the roller ----

GRID_W, GRID_H = 552, 134
THUMBS = [(92 + 92 * k, 67) for k in range(5)]  # on the board, y up
THUMB = 80


def grid():
    doc = Doc("grid", GRID_W, GRID_H,
              "The colour board, drawn at (509, 169) at min scale; the five paint tins sit on "
              f"its sockets at {THUMBS} (y up), 12 px of board between them.")
    u = doc.up
    doc.add(rect(8, 12, GRID_W - 16, GRID_H - 16, 26, fill=OUTLINE, opacity=0.25),
            rect(4, 4, GRID_W - 12, GRID_H - 14, 26, fill=YELLOW, stroke=OUTLINE, stroke_width=5),
            rect(12, 9, GRID_W - 28, 8, 4, fill=WHITE, opacity=0.32),
            rect(26, 18, GRID_W - 56, GRID_H - 42, 16, fill=CREAM, stroke=OUTLINE, stroke_width=4))
    for x, y in ((14, 14), (GRID_W - 22, 14), (14, GRID_H - 24), (GRID_W - 22, GRID_H - 24)):
        doc.add(circle(x + 2, y + 2, 5, fill=GREY, stroke=OUTLINE, stroke_width=2.5))
    for x, y in THUMBS:
        doc.add(circle(x, u(y), 38, fill=CREAM_DARK, stroke=OUTLINE, stroke_width=3, opacity=0.9))
    return doc


def thumb(k):
    fill, dark = PAINTS[k - 1]
    doc = Doc(f"color_thumb{k}", THUMB, THUMB, f"Paint tin of colour {k}, on the colour board "
              f"at {THUMBS[k - 1]}.")
    tin = [
        outlined([rect(14, 24, 52, 48, 10, fill=fill)], 4),
        rect(14, 50, 52, 14, 4, fill=WHITE, opacity=0.85, stroke=OUTLINE, stroke_width=2.5),
        circle(40, 57, 4.5, fill=fill, stroke=OUTLINE, stroke_width=2),
        ellipse(40, 24, 28, 9, fill=GREY, stroke=OUTLINE, stroke_width=4),
        ellipse(40, 23, 21, 5.5, fill=fill, stroke=dark, stroke_width=2),
        path("M24,26 Q26,36 22,44 Q20,50 26,50 Q30,48 28,40 Q28,33 32,28 Z", fill=fill,
             stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
        rect(20, 30, 7, 16, 3.5, fill=WHITE, opacity=0.35),
        path("M20,18 Q40,4 60,18", fill="none", stroke=GREY_DARK, stroke_width=3.5,
             stroke_linecap="round")]
    # A little larger than its 52 x 48 body, so the tin fills its socket.
    doc.add(group(tin, transform="translate(40 40) scale(1.18) translate(-40 -41)"))
    return doc


ROLLER_W, ROLLER_H = 170, 220
ROLL = (3, 170, 132, 47)      # the paint roll: left, bottom, width, height, y up; its top-left
                              # corner is the picture's, where the game tests what it paints


def roller(k):
    fill, dark = PAINTS[k - 1]
    doc = Doc(f"wall_roller_color{k}", ROLLER_W, ROLLER_H,
              f"The paint roller in colour {k}: the roll across the top-left corner (the corner "
              "the game paints with), the grip in the middle under the finger. Min scale.")
    u = doc.up
    rx, ry, rw, rh = ROLL
    wire = f"M{rx + rw - 4},{u(ry + rh / 2)} H156 V{u(150)} L85,{u(132)} V{u(112)}"
    doc.add(path(wire, fill="none", stroke=OUTLINE, stroke_width=11, stroke_linejoin="round",
                 stroke_linecap="round"),
            path(wire, fill="none", stroke=GREY, stroke_width=5, stroke_linejoin="round",
                 stroke_linecap="round"),
            rect(74, u(118), 22, 18, 5, fill=GREY, stroke=OUTLINE, stroke_width=3.5),
            rect(69, u(102), 32, 94, 15, fill=ORANGE, stroke=OUTLINE, stroke_width=4.5),
            rect(75, u(96), 8, 70, 4, fill=WHITE, opacity=0.35),
            path(f"M72,{u(40)} H98", stroke=ORANGE_DARK, stroke_width=4, stroke_linecap="round"),
            path(f"M72,{u(60)} H98", stroke=ORANGE_DARK, stroke_width=4, stroke_linecap="round"))
    # The roll, flush with the top-left corner, soaked in the colour, with a drip under it.
    doc.add(path(f"M40,{u(ry + 4)} Q36,{u(ry - 14)} 44,{u(ry - 18)} Q52,{u(ry - 14)} "
                 f"48,{u(ry + 4)} Z", fill=fill, stroke=OUTLINE, stroke_width=3,
                 stroke_linejoin="round"),
            rect(rx, u(ry + rh), rw, rh, 14, fill=fill, stroke=OUTLINE, stroke_width=4),
            rect(rx + 10, u(ry + rh) + 7, rw - 20, 8, 4, fill=WHITE, opacity=0.38))
    for x in range(rx + 16, rx + rw - 14, 16):  # the roll's soft nap
        doc.add(circle(x, u(ry + 14), 2.5, fill=dark, opacity=0.8),
                circle(x + 8, u(ry + 24), 2.5, fill=dark, opacity=0.8))
    doc.add(rect(rx + rw - 8, u(ry + rh - 10), 12, rh - 20, 5, fill=GREY, stroke=OUTLINE,
                 stroke_width=3))
    return doc


def pictures():
    return ([pile_brick(k) for k in range(1, 11)]
            + [carried_brick(), slot_marker(), trowel(), load(),
               splash("wall_cement_splash1", 92, 84, 1, "A splash of mortar on the wall "
                      "(min scale); the second of each side's throws."),
               splash("wall_cement_splash3", 104, 80, 3, "A wider splash of mortar on the wall "
                      "(min scale)."),
               tub(), sand(), cart(), grid()]
            + [thumb(k) for k in range(1, 6)] + [roller(k) for k in range(1, 6)])


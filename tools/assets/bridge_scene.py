"""The bridge level's pictures: the river valley with its two banks, the pillars, the deck
segments, the three road layers and the white line poured and painted on the deck, the
railings and the truss tiers that finish the bridge.

Everything is drawn in the level's design units, y up: the background in world coordinates
(the picture covers world x -130 to 1154), every other picture in its own pixels from its
bottom-left corner. The deck is seen from a little above: its road surface rises DEPTH units
from the near edge to the far edge and leans SLANT units to the right, so the far railing
stands higher and further right than the near one (the two places the level gives them).
The sizes and the points the level relies on are the tables of draw_bridge.py.
"""

import random

import draw_bridge as lay
from svgkit import (CREAM, GREEN, GREEN_DARK, GREY, GREY_DARK, OUTLINE, RED, RED_DARK, WHITE,
                    YELLOW, YELLOW_DARK, Doc, circle, ellipse, fmt, group, path, rect)

SKY_LIGHT = "#bfe6ff"
HILL_FAR = "#b3e3a4"
HILL = "#8fd67c"
WATER = "#5cc3f2"
WATER_LIGHT = "#a8e2ff"
EARTH = "#e3b97e"
EARTH_DARK = "#c98f55"
SEGMENT_TOP = "#d3d8dd"
CONCRETE = "#b9bdc3"
CONCRETE_DARK = "#8d939b"
ASPHALT = "#54575e"
ASPHALT_DARK = "#3f4247"
REBAR = "#c07a45"

K = lay.SLANT / lay.DEPTH   # how far right the surface leans per unit of depth
NEAR_Y = lay.DECK_AT["deckMiddle"][1] - lay.SIZES["bridge_cement"][1] / 2 + lay.FACE
FAR_Y = NEAR_Y + lay.DEPTH


def up_doc(name, note, items):
    """A picture drawn in y-up pixels from its bottom-left corner."""
    w, h = lay.SIZES[name]
    doc = Doc(name, w, h, note)
    doc.add(group(items, transform=f"translate(0,{h}) scale(1,-1)"))
    return doc


def outline_path(points, fill, width=4, **kw):
    d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points) + " Z"
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round", **kw)


def ring(cx, cy, r=7):
    """A lifting ring the crane's hook goes through; (cx, cy) is the hook point."""
    return "".join([ellipse(cx, cy - r - 1, r + 3, 3, fill=GREY_DARK, stroke=OUTLINE,
                            stroke_width=2.5),
                    circle(cx, cy, r, fill="none", stroke=OUTLINE, stroke_width=7),
                    circle(cx, cy, r, fill="none", stroke=GREY, stroke_width=3)])


# ---- pieces the crane sets ----

def pillar_items(foot):
    """A concrete pillar with its cap and lifting ring; `foot` is "water" for the placed
    pillars (a ring of ripples where it stands in the river) or "ground" for the crane's load
    (a soft shadow on the road)."""
    x0, x1 = lay.PILLAR_COLUMN
    fy = lay.PILLAR_FOOT
    items = []
    if foot == "ground":
        items.append(ellipse((x0 + x1) / 2, 5, 56, 5, fill=OUTLINE, opacity=0.25))
    items += [rect(x0, fy, x1 - x0, 180 - fy, 10, fill=CONCRETE, stroke=OUTLINE, stroke_width=4),
              rect(x1 - 20, fy + 6, 14, 160 - fy, 6, fill=CONCRETE_DARK, opacity=0.55),
              rect(x0 + 8, fy + 12, 12, 150 - fy, 6, fill=WHITE, opacity=0.32)]
    for y in (60, 110):
        items.append(path(f"M{x0 + 24},{y} L{x1 - 24},{y}", stroke=CONCRETE_DARK,
                          stroke_width=3, stroke_linecap="round", opacity=0.6))
    items += [rect(10, 172, 120, 26, 9, fill=GREY, stroke=OUTLINE, stroke_width=4),
              rect(18, 188, 104, 6, 3, fill=WHITE, opacity=0.35),
              ring(*lay.PILLAR_RING, r=8)]
    if foot == "water":
        cx = (x0 + x1) / 2
        items += [ellipse(cx, fy + 2, 58, 9, fill=WATER, stroke=WHITE, stroke_width=4),
                  ellipse(cx, fy + 2, 70, 12, fill="none", stroke=WHITE, stroke_width=2.5,
                          opacity=0.7, stroke_dasharray="18 10", stroke_linecap="round")]
    return items


def surface(x_near0, x_near1, y_near, depth=lay.DEPTH):
    """The corners of a stretch of road surface, near edge first."""
    return [(x_near0, y_near), (x_near1, y_near), (x_near1 + K * depth, y_near + depth),
            (x_near0 + K * depth, y_near + depth)]


def deck_items():
    """One deck segment: its front face and its road surface, raw precast concrete with the
    reinforcement showing, and a lifting ring on the middle of its far edge, where the crane's
    hook can reach it from above without going behind the slab."""
    face, seg = lay.FACE, lay.SEGMENT
    items = [rect(0, 0, seg, face + 6, 6, fill=GREY, stroke=OUTLINE, stroke_width=4),
             rect(6, 4, seg - 12, 7, 3, fill=GREY_DARK, opacity=0.6),
             outline_path(surface(0, seg, face), SEGMENT_TOP)]
    for k in range(1, 4):  # reinforcement bars, along and across the segment
        y = face + lay.DEPTH * k / 4
        items.append(path(f"M{fmt(10 + K * (y - face))},{fmt(y)} "
                          f"L{fmt(seg - 10 + K * (y - face))},{fmt(y)}", stroke=REBAR,
                          stroke_width=3, opacity=0.55, stroke_linecap="round"))
    for k in range(1, 5):
        x = seg * k / 5
        items.append(path(f"M{fmt(x + K * 8)},{face + 8} L{fmt(x + K * (lay.DEPTH - 8))},"
                          f"{face + lay.DEPTH - 8}", stroke=REBAR, stroke_width=3,
                          opacity=0.55, stroke_linecap="round"))
    items.append(path(f"M{fmt(K * 112 + 14)},{face + 112} L{fmt(seg + K * 112 - 14)},"
                      f"{face + 112}", stroke=WHITE, stroke_width=5, opacity=0.4,
                      stroke_linecap="round"))
    items.append(ring(*lay.DECK_RING, r=6))
    return items


# ---- layers on the deck ----

def layer_outline():
    """The road surface over the whole deck with a lip of the layer along its near edge."""
    n, face = lay.DECK_LENGTH, lay.FACE
    return [(0, face - 8), (n, face - 8), (n, face), (n + lay.SLANT, face + lay.DEPTH),
            (lay.SLANT, face + lay.DEPTH), (0, face)]


def layer(name, fill, dark, speckles, seed, note, stripes=0):
    items = [outline_path(layer_outline(), fill)]
    rng = random.Random(seed)
    face = lay.FACE
    for _ in range(speckles):
        y = rng.uniform(face + 8, face + lay.DEPTH - 8)
        x = rng.uniform(10, lay.DECK_LENGTH - 10) + K * (y - face)
        items.append(ellipse(x, y, rng.uniform(4, 9), rng.uniform(2.5, 4.5), fill=dark,
                             opacity=0.6))
    for k in range(stripes):  # the roller's smooth tracks
        y = face + lay.DEPTH * (k + 0.5) / stripes
        items.append(path(f"M{fmt(12 + K * (y - face))},{fmt(y)} "
                          f"L{fmt(lay.DECK_LENGTH - 12 + K * (y - face))},{fmt(y)}",
                          stroke=WHITE, stroke_width=6, opacity=0.08, stroke_linecap="round"))
    items.append(path(f"M{fmt(lay.SLANT + 8)},{face + lay.DEPTH - 10} "
                      f"L{fmt(lay.DECK_LENGTH + lay.SLANT - 14)},{face + lay.DEPTH - 10}",
                      stroke=WHITE, stroke_width=6, opacity=0.25, stroke_linecap="round"))
    return up_doc(name, note, items)


def white_line():
    w, h = lay.SIZES["bridge_white_line"]
    dash, gap, thick = 54, 32, 12
    items = []
    x = 1
    while x + dash <= w:
        y0 = (h - thick) / 2
        items.append(outline_path([(x, y0), (x + dash, y0), (x + dash + K * thick, y0 + thick),
                                   (x + K * thick, y0 + thick)], WHITE, 3))
        x += dash + gap
    return up_doc("bridge_white_line", "The road's middle dashes, a bar filled from the left; "
                  "centred at (676, 393) on the deck's surface.", items)


# ---- what finishes the bridge ----

def railing():
    n, base = lay.DECK_LENGTH, lay.RAILING_BASE
    items = [rect(0, 4, n, 24, 8, fill=GREY, stroke=OUTLINE, stroke_width=4),
             rect(8, 20, n - 16, 4, 2, fill=WHITE, opacity=0.4)]
    for k in range(9):
        c = 8 + k * (n - 16) / 8
        items.append(rect(c - 6, base + 3, 12, 50, 5, fill=WHITE, stroke=OUTLINE,
                          stroke_width=3.5))
    items += [rect(2, 42, n - 4, 9, 4, fill=YELLOW, stroke=OUTLINE, stroke_width=3),
              rect(0, 62, n, 14, 7, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
              rect(8, 70, n - 16, 3, 1.5, fill=WHITE, opacity=0.45)]
    return up_doc("bridge_line", "A railing along the deck: x 0 to 496 (the rest is clear), "
                  "standing on y 21. Near at (726, 325) on the deck's near edge, far at "
                  "(768, 445) on its far edge.", items)


def truss_members():
    n = lay.DECK_LENGTH
    lo, hi = lay.ANGLE_TIER[0] + 7, lay.ANGLE_TIER[1] - 7
    left, right = 7, n - 7
    panels = 8
    step = (right - left) / panels
    joints = [(left + step * i, lo if i % 2 == 0 else hi) for i in range(panels + 1)]
    lines = [((left, lo), (right, lo)), ((left, hi), (right, hi)), ((left, lo), (left, hi)),
             ((right, lo), (right, hi))]
    lines += list(zip(joints, joints[1:]))
    return lines, joints + [(left, hi), (right, hi)]


def angle_piece():
    lines, joints = truss_members()

    def strokes(colour, width):
        return [path(f"M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])}", stroke=colour,
                     stroke_width=width, stroke_linecap="round") for a, b in lines]

    items = strokes(OUTLINE, 19) + strokes(RED, 11)
    lo, hi = lay.ANGLE_TIER[0] + 7, lay.ANGLE_TIER[1] - 7
    items += [path(f"M14,{hi + 2} L{lay.DECK_LENGTH - 14},{hi + 2}", stroke=WHITE,
                   stroke_width=4, opacity=0.35, stroke_linecap="round"),
              path(f"M14,{lo + 2} L{lay.DECK_LENGTH - 14},{lo + 2}", stroke=WHITE,
                   stroke_width=4, opacity=0.35, stroke_linecap="round")]
    for x, y in joints:
        items += [circle(x, y, 10, fill=RED_DARK, stroke=OUTLINE, stroke_width=3.5),
                  circle(x, y, 3.5, fill=CREAM)]
    return up_doc("bridge_angle_front", "One tier of the bridge's steel truss: x 0 to 496 (the "
                  "rest is clear), y 2 to 125. At (706, 377) it stands on the deck's near edge, "
                  "at (706, 500) on the lower tier; the level drags it onto both.", items)


# ---- the river valley ----

def cloud(cx, cy, s):
    return group([ellipse(cx, cy, 70 * s, 26 * s, fill=WHITE),
                  circle(cx - 30 * s, cy + 16 * s, 30 * s, fill=WHITE),
                  circle(cx + 18 * s, cy + 24 * s, 38 * s, fill=WHITE)], opacity=0.95)


def tree(x, base, s):
    return "".join([
        rect(x - 8 * s, base - 2, 16 * s, 42 * s, 5 * s, fill="#a0703f", stroke=OUTLINE,
             stroke_width=3),
        circle(x, base + 62 * s, 34 * s, fill=GREEN, stroke=OUTLINE, stroke_width=4),
        circle(x - 10 * s, base + 74 * s, 12 * s, fill=WHITE, opacity=0.3)])


def flower(x, y, colour):
    return "".join([path(f"M{fmt(x)},{fmt(y)} L{fmt(x)},{fmt(y + 16)}", stroke=GREEN_DARK,
                         stroke_width=3),
                    circle(x, y + 20, 7, fill=colour, stroke=OUTLINE, stroke_width=2),
                    circle(x, y + 20, 2.5, fill=YELLOW)])


def smooth(points):
    """A closed path through the points with rounded corners (midpoint quadratics)."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2,
             (points[i][1] + points[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{fmt(mids[-1][0])},{fmt(mids[-1][1])}"
    for i in range(n):
        d += f" Q{fmt(points[i][0])},{fmt(points[i][1])} {fmt(mids[i][0])},{fmt(mids[i][1])}"
    return d + " Z"


def road(x_near0, x_near1, end):
    """A stretch of the old road on a bank; `end` says which of its ends meets the bridge."""
    depth, y = lay.DEPTH, NEAR_Y
    if end == "right":
        pts = [(x_near0, y), (x_near1, y), (x_near1 + K * depth, y + depth),
               (x_near0, y + depth)]
    else:
        pts = [(x_near0, y), (x_near1, y), (x_near1, y + depth),
               (x_near0 + K * depth, y + depth)]
    items = [outline_path(pts, ASPHALT, 5)]
    items.append(rect(min(x_near0, x_near1) - 2, y - 10, abs(x_near1 - x_near0) + 2, 12, 5,
                      fill=GREY, stroke=OUTLINE, stroke_width=3.5))
    line_y, dash, gap = lay.WHITE_LINE_AT[1], 54, 32
    lo = x_near0 + (K * (line_y - y) + 14 if end == "left" else 0)
    hi = x_near1 + (K * (line_y - y) - 14 if end == "right" else 0)
    x = hi - dash if end == "right" else lo
    while lo <= x <= hi - dash:
        items.append(outline_path([(x, line_y - 6), (x + dash, line_y - 6),
                                   (x + dash + K * 12, line_y + 6), (x + K * 12, line_y + 6)],
                                  WHITE, 3))
        x += (dash + gap) * (-1 if end == "right" else 1)
    return items


def abutment(x0, x1):
    """The concrete seat at a bank's end that carries the deck's end."""
    top = NEAR_Y - lay.FACE
    return [rect(x0, 150, x1 - x0, top - 150, 8, fill=CONCRETE, stroke=OUTLINE, stroke_width=4),
            rect(x0 - 6, top - 14, x1 - x0 + 12, 16, 6, fill=GREY, stroke=OUTLINE,
                 stroke_width=4),
            rect(x0 + 6, 160, 10, top - 180, 5, fill=WHITE, opacity=0.3)]


def world_items():
    rng = random.Random(7)
    items = [rect(-140, -10, 1300, 790, fill=SKY_LIGHT),
             circle(1080, 575, 40, fill="#ffe27a", stroke=YELLOW_DARK, stroke_width=4)]
    for cx, cy, s in [(-40, 700, 0.8), (250, 715, 0.9), (620, 690, 0.7), (900, 735, 0.85),
                      (1120, 690, 0.6)]:
        items.append(cloud(cx, cy, s))
    hills = "M-140,0 L-140,500 "
    for i in range(6):
        x0 = -140 + i * 220
        hills += f"Q{x0 + 110},{560 + 30 * (i % 2)} {x0 + 220},{500} "
    items.append(path(hills + "L1160,0 Z", fill=HILL_FAR))
    items.append(path("M-140,0 L-140,470 Q300,500 560,462 Q705,440 850,462 Q1050,500 1160,470 "
                      "L1160,0 Z", fill=HILL))
    # The river comes out of the hills and widens towards us between sandy shores; the
    # pillars stand in it.
    river = ("M700,458 C660,420 520,330 500,240 C480,150 360,60 330,-30 L1070,-30 "
             "C1000,60 900,150 900,240 C900,330 760,420 712,458 Z")
    items += [path(river, fill=EARTH, stroke=OUTLINE, stroke_width=40, stroke_linejoin="round"),
              path(river, fill=EARTH, stroke=EARTH, stroke_width=30, stroke_linejoin="round"),
              path(river, fill=WATER, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")]
    for x, s in [(610, 0.35), (655, 0.3), (770, 0.32), (815, 0.38)]:
        items.append(tree(x, 452, s))
    for x, y, w in [(690, 420, 24), (650, 330, 40), (760, 300, 46), (560, 210, 54),
                    (860, 200, 50), (470, 90, 60), (700, 120, 70), (930, 70, 56)]:
        items.append(path(f"M{x - w / 2},{y} Q{x},{y + 8} {x + w / 2},{y}", fill="none",
                          stroke=WATER_LIGHT, stroke_width=5, stroke_linecap="round"))
    # A duck paddles in the river.
    items += [ellipse(700, 52, 30, 16, fill=YELLOW, stroke=OUTLINE, stroke_width=3.5),
              circle(722, 74, 13, fill=YELLOW, stroke=OUTLINE, stroke_width=3.5),
              path("M733,74 Q746,70 734,66 Z", fill="#ff8c2b", stroke=OUTLINE,
                   stroke_width=2.5, stroke_linejoin="round"),
              circle(724, 78, 2.5, fill=OUTLINE),
              ellipse(700, 40, 44, 6, fill="none", stroke=WATER_LIGHT, stroke_width=4)]
    # The banks: grass in front and behind the old road, an earth slope down to the water.
    items.append(path(smooth([(-140, -30), (340, -30), (360, 60), (392, 200), (414, 330),
                              (470, 470), (-140, 470)]), fill=GREEN, stroke=OUTLINE,
                      stroke_width=5))
    items.append(path(smooth([(1160, -30), (1040, -30), (980, 80), (935, 210), (916, 330),
                              (930, 470), (1160, 470)]), fill=GREEN, stroke=OUTLINE,
                      stroke_width=5))
    for x, y, r in [(372, 60, 12), (430, 175, 9), (1015, 50, 13), (948, 160, 10)]:
        items.append(ellipse(x, y, r * 1.4, r, fill=GREY, stroke=OUTLINE, stroke_width=3))
    left_end = lay.DECK_AT["deckLeft"][0] - lay.SIZES["bridge_cement"][0] / 2
    right_end = left_end + lay.DECK_LENGTH
    items += abutment(left_end - 22, left_end + 16)
    items += abutment(right_end - 20, right_end + 18)
    for x, s in [(-70, 0.9), (60, 1.1), (1010, 1.0), (1130, 0.85)]:
        items.append(tree(x, FAR_Y + 18, s))
    items += road(-140, left_end, "right")
    items += road(right_end, 1160, "left")
    for x in range(-120, int(left_end) - 60, 62):
        items.append(flower(x + rng.uniform(-10, 10), rng.uniform(40, 240),
                            rng.choice([RED, WHITE, "#ffd84d", "#9b6bd6"])))
    for x in range(int(right_end) + 140, 1160, 62):
        items.append(flower(x + rng.uniform(-8, 8), rng.uniform(40, 240),
                            rng.choice([RED, WHITE, "#ffd84d"])))
    return items


def background():
    w, h = lay.SIZES["bridge_bg"]
    doc = Doc("bridge_bg", w, h, "The river valley, world x -130 to 1154 (the level centres it "
              "at (512, 384) in a world layer shifted 130 left). The old road runs on both "
              "banks from y 306 (near edge) to 426; the deck spans x 414 to 952 between them.")
    doc.add(group(world_items(), transform=f"translate({lay.WORLD_SHIFT},{h}) scale(1,-1)"))
    return doc


def pictures():
    seg_w = lay.SIZES["bridge_cement"]
    assert seg_w[0] == lay.SEGMENT + lay.SLANT
    return [
        background(),
        up_doc("bridge_piller1", "A pillar standing in the river, at (562, 295) and R (780, 296); "
               "above y 215 the picture is clear (the deck hides the cap).", pillar_items("water")),
        up_doc("bridge_piller", "The crane's pillar load, standing on the road at (1034, 419), "
               "scale 0.6; the hook goes through the ring at (70, 206).", pillar_items("ground")),
        up_doc("bridge_cement", "A deck segment: front face y 0 to 30, road surface from the "
               "near edge (y 30, x 0 to 166) to the far edge (y 150, x 42 to 208); the hook point "
               "is (125, 157). Placed at (518, 377), (684, 378), (848, 378).", deck_items()),
        layer("bridge_cement_1", CONCRETE, CONCRETE_DARK, 150, 1,
              "First layer, concrete from the dumper truck: a bar filled from the right, "
              "centred at (683, 378) over the three deck segments."),
        layer("bridge_cement_2", ASPHALT_DARK, "#2d2f33", 170, 2,
              "Second layer, from the mixer: a bar filled from the left at (683, 378)."),
        layer("bridge_cement_3", ASPHALT, ASPHALT_DARK, 30, 3,
              "Third layer, rolled smooth by the roller: a bar filled from the left at "
              "(683, 378).", stripes=4),
        white_line(), railing(), angle_piece(),
    ]

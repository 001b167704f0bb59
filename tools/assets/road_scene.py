"""The road level's pictures: the work site (two background pictures that together are three
screens wide), the road's layers that the machines build up, the sand and concrete, the asphalt
bucket, the line painter and the dust puff of the particle lists.

The site in design units (y up): the old earth road runs across the whole site between y 365
and 560; the machines drive on its near half. From x 600 a ramp goes down at 20 degrees to the
pit floor (y 72), where the excavator digs its pile; the pit reaches to x 2800. The road's
layers are long pictures centred on the work zone (x about 900 to 2550).
"""

import math
import random

from road_parts import mound
from svgkit import (CREAM, GREEN, GREEN_DARK, GREY, GREY_DARK, ORANGE, OUTLINE, RED, SKY, WHITE,
                    YELLOW, YELLOW_DARK, Doc, circle, ellipse, group, path, polygon, rect)

SKY_LIGHT = "#bfe6ff"
HILL = "#8fd67c"
HILL_FAR = "#b3e3a4"
EARTH = "#e3b97e"
EARTH_DARK = "#c98f55"
EARTH_DEEP = "#b47b48"
PIT = "#e8c187"
SAND = "#f2c46d"
SAND_DARK = "#d49a3a"
CONCRETE = "#b9bdc3"
CONCRETE_DARK = "#8d939b"
ASPHALT = "#54575e"
ASPHALT_DARK = "#3f4247"
WORLD_W, WORLD_H = 3072, 768
ROAD_NEAR, ROAD_FAR = 365, 560
RAMP_TOP_X, RAMP_FOOT_X, PIT_FLOOR = 600, 1400, 72
PIT_END = 2800


def up(y):
    return WORLD_H - y


def cloud(cx, cy, s):
    return group([ellipse(cx, cy, 70 * s, 30 * s, fill=WHITE),
                  circle(cx - 30 * s, cy - 18 * s, 32 * s, fill=WHITE),
                  circle(cx + 18 * s, cy - 26 * s, 40 * s, fill=WHITE)],
                 stroke=OUTLINE, stroke_width=0, opacity=0.95)


def tree(x, base, s):
    return "".join([
        rect(x - 8 * s, up(base) - 40 * s, 16 * s, 42 * s, 5 * s, fill="#a0703f", stroke=OUTLINE,
             stroke_width=3),
        circle(x, up(base) - 62 * s, 34 * s, fill=GREEN, stroke=OUTLINE, stroke_width=4),
        circle(x - 10 * s, up(base) - 74 * s, 12 * s, fill=WHITE, opacity=0.3)])


def cone(x, base, s=1.0):
    return "".join([
        polygon([(x - 16 * s, up(base)), (x + 16 * s, up(base)), (x + 5 * s, up(base) - 44 * s),
                 (x - 5 * s, up(base) - 44 * s)], fill=ORANGE, stroke=OUTLINE, stroke_width=3.5,
                stroke_linejoin="round"),
        rect(x - 11 * s, up(base) - 26 * s, 22 * s, 8 * s, 3, fill=WHITE),
        rect(x - 22 * s, up(base) - 5 * s, 44 * s, 8 * s, 4, fill=ORANGE, stroke=OUTLINE,
             stroke_width=3)])


def flower(x, base, colour):
    return "".join([path(f"M{x},{up(base)} L{x},{up(base) - 16}", stroke=GREEN_DARK, stroke_width=3),
                    circle(x, up(base) - 20, 7, fill=colour, stroke=OUTLINE, stroke_width=2),
                    circle(x, up(base) - 20, 2.5, fill=YELLOW)])


def barrier(x, base):
    """A striped site barrier on two feet, behind the road."""
    return "".join([
        rect(x - 4, up(base) - 40, 8, 40, 3, fill=GREY_DARK, stroke=OUTLINE, stroke_width=2.5),
        rect(x + 92, up(base) - 40, 8, 40, 3, fill=GREY_DARK, stroke=OUTLINE, stroke_width=2.5),
        rect(x - 10, up(base) - 46, 116, 20, 7, fill=WHITE, stroke=OUTLINE, stroke_width=3.5),
        *[polygon([(x + 6 + 24 * i, up(base) - 44), (x + 18 + 24 * i, up(base) - 44),
                   (x + 10 + 24 * i, up(base) - 28), (x - 2 + 24 * i, up(base) - 28)], fill=RED)
          for i in range(4)]])


def hut(x, base):
    return "".join([
        rect(x, up(base) - 90, 170, 90, 10, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
        rect(x - 8, up(base) - 100, 186, 18, 8, fill=ORANGE, stroke=OUTLINE, stroke_width=4),
        rect(x + 18, up(base) - 70, 50, 36, 8, fill="#cdeeff", stroke=OUTLINE, stroke_width=3.5),
        rect(x + 104, up(base) - 66, 40, 66, 8, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=3.5)])


def world_items():
    rng = random.Random(4)
    items = [rect(0, 0, WORLD_W, WORLD_H, fill=SKY_LIGHT)]
    items += [circle(120, up(690), 46, fill="#ffe27a", stroke=YELLOW_DARK, stroke_width=4)]
    for cx, cy, s in [(330, 690, 0.9), (760, 650, 0.7), (1260, 700, 1.0), (1750, 660, 0.8),
                      (2250, 705, 0.9), (2700, 650, 0.75)]:
        items.append(cloud(cx, up(cy), s))
    # Far hills and the grass behind the road.
    hills = "M0,768 L0,{} ".format(up(600))
    for i in range(13):
        x0 = i * 256
        hills += f"Q{x0 + 128},{up(600 + 70 + 30 * (i % 3))} {x0 + 256},{up(600)} "
    items.append(path(hills + f"L{WORLD_W},768 Z", fill=HILL_FAR))
    items.append(rect(0, up(615), WORLD_W, 80, fill=HILL, stroke=OUTLINE, stroke_width=0))
    for x, s in [(260, 0.9), (900, 1.1), (1580, 0.8), (2380, 1.0), (2920, 0.9)]:
        items.append(tree(x, 600, s))
    items.append(hut(520, 585))
    for x in (1180, 1900, 2560):
        items.append(barrier(x, 576))
    # The old earth road.
    items.append(rect(-10, up(ROAD_FAR), WORLD_W + 20, ROAD_FAR - ROAD_NEAR, fill=EARTH,
                      stroke=OUTLINE, stroke_width=5))
    for y in (410, 500):
        items.append(path(f"M0,{up(y)} L{WORLD_W},{up(y)}", stroke=EARTH_DARK, stroke_width=6,
                          stroke_dasharray="60 40", stroke_linecap="round", opacity=0.5))
    # Below the road: a grass bank on the left, the ramp, the pit and its bank on the right.
    slope = math.tan(math.radians(20))
    ramp_y = ROAD_NEAR - slope * (RAMP_FOOT_X - RAMP_TOP_X)
    cut = (f"M{RAMP_TOP_X},{up(ROAD_NEAR)} L{RAMP_FOOT_X},{up(ramp_y)} L{RAMP_FOOT_X + 40},"
           f"{up(PIT_FLOOR)} L{PIT_END},{up(PIT_FLOOR)} L{PIT_END + 180},{up(ROAD_NEAR)} Z")
    items.append(path(cut, fill=EARTH_DARK, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    for k, y in enumerate((130, 200, 280)):
        items.append(path(f"M{RAMP_FOOT_X + 120 + 40 * k},{up(y)} L{PIT_END - 60 + 40 * k},{up(y)}",
                          stroke=EARTH_DEEP, stroke_width=10, stroke_linecap="round", opacity=0.6))
    items.append(rect(RAMP_FOOT_X - 20, up(PIT_FLOOR), PIT_END - RAMP_FOOT_X + 60, PIT_FLOOR + 10,
                      fill=PIT, stroke=OUTLINE, stroke_width=5))
    specks = [(rng.uniform(RAMP_FOOT_X + 60, PIT_END), rng.uniform(10, 60), rng.uniform(5, 11),
               rng.uniform(3, 6)) for _ in range(40)]
    # Grass in front of everything left of the pit; the ramp is a band of earth across it.
    items.append(path(f"M-10,{up(ROAD_NEAR)} L{RAMP_TOP_X},{up(ROAD_NEAR)} "
                      f"L{RAMP_FOOT_X},{up(ramp_y)} L{RAMP_FOOT_X + 40},{up(PIT_FLOOR)} "
                      f"L{RAMP_FOOT_X + 40},{WORLD_H + 10} L-10,{WORLD_H + 10} Z",
                      fill=GREEN, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    ramp = (f"M{RAMP_TOP_X - 90},{up(ROAD_NEAR)} L{RAMP_TOP_X + 10},{up(ROAD_NEAR)} "
            f"L{RAMP_FOOT_X + 60},{up(PIT_FLOOR)} L{RAMP_FOOT_X - 40},{up(PIT_FLOOR - 40)} "
            f"L{RAMP_TOP_X - 110},{up(ROAD_NEAR - 40)} Z")
    items.append(path(ramp, fill=EARTH, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    for k in range(9):
        x = RAMP_TOP_X + 40 + k * 95
        y = ROAD_NEAR - 12 - math.tan(math.radians(20)) * (x - RAMP_TOP_X)
        items.append(ellipse(x, up(y), 16, 5, fill=EARTH_DARK, opacity=0.6,
                             transform=f"rotate(20 {x:.1f} {up(y):.1f})"))
    right_bank = (f"M{PIT_END},{up(PIT_FLOOR)} L{PIT_END + 180},{up(ROAD_NEAR)} "
                  f"L{WORLD_W + 10},{up(ROAD_NEAR)} L{WORLD_W + 10},{WORLD_H} L{PIT_END},{WORLD_H} Z")
    items.append(path(right_bank, fill=GREEN, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    # The pit floor once more over the foot of the banks' outlines, from the grass edge on: it
    # must not cover the grass and the ramp's foot left of it. Its specks go on top.
    items.append(rect(RAMP_FOOT_X + 40 + 3, up(PIT_FLOOR) + 4, PIT_END - RAMP_FOOT_X - 46,
                      PIT_FLOOR, fill=PIT))
    items += [ellipse(x, up(y), rx, ry, fill=EARTH_DARK, opacity=0.6) for x, y, rx, ry in specks]
    for x in range(40, RAMP_FOOT_X - 80, 70):
        top = min(300, ROAD_NEAR - 70 - max(0, x - RAMP_TOP_X + 110) * slope)
        if top > 40:
            items.append(flower(x + rng.uniform(-10, 10), rng.uniform(30, top),
                                rng.choice([RED, WHITE, "#ffd84d", "#9b6bd6"])))
    for x in range(PIT_END + 120, WORLD_W, 70):
        items.append(flower(x, rng.uniform(60, 300), rng.choice([RED, WHITE, "#ffd84d"])))
    items += [cone(380, 300), cone(450, 250), cone(2880, 250), cone(2960, 310)]
    return items


def backgrounds():
    items = world_items()
    first = Doc("road_1", 1024, 768, "The start of the work site: world x 0 to 1024.")
    first.add(*items)
    second = Doc("road_2", 2048, 768, "The rest of the work site: world x 1024 to 3072.")
    second.add(group(items, transform="translate(-1024,0)"))
    return [first, second]


# ---- the road's layers: all long pictures over the work zone ----

LAYER_W, LAYER_H = 1640, 196     # centred at (1731, 465)
BAR_W = 1680                     # road1-3, centred at (1714, 467)
PAINT_W = 1600                   # road4, centred at (1744, 467)
DENTS = (1293, 1952)             # where the truck drops the two sand piles (world x)


def strip(doc, fill, dark, speckles, seed, edge=5):
    w, h = doc.width, doc.height
    d = (f"M20,{14} Q{w / 2},4 {w - 20},14 Q{w - 4},{h / 2} {w - 20},{h - 14} "
         f"Q{w / 2},{h - 4} 20,{h - 14} Q4,{h / 2} 20,14 Z")
    doc.add(path(d, fill=fill, stroke=OUTLINE, stroke_width=edge, stroke_linejoin="round"))
    rng = random.Random(seed)
    for _ in range(speckles):
        doc.add(ellipse(rng.uniform(40, w - 40), rng.uniform(26, h - 26), rng.uniform(5, 12),
                        rng.uniform(3, 6), fill=dark, opacity=0.55))
    doc.add(path(f"M40,24 Q{w / 2},12 {w - 40},24", fill="none", stroke=WHITE, stroke_width=8,
                 stroke_linecap="round", opacity=0.3))


def dent_x(doc, world_x, centre_x):
    return doc.width / 2 + (world_x - centre_x)


def road_layers():
    docs = []
    dirt = Doc("road_dirt", LAYER_W, LAYER_H, "Dug road bed, centred at world (1731, 465).")
    strip(dirt, EARTH_DARK, EARTH_DEEP, 90, 1)
    docs.append(dirt)
    for i, wx in enumerate(DENTS, 1):
        dent = Doc(f"road_dent{i}", LAYER_W, LAYER_H,
                   f"A dip in the road bed at world x {wx}; centred at world (1731, 465).")
        x = dent_x(dent, wx, 1731)
        dent.add(ellipse(x, LAYER_H / 2 + 8, 170, 52, fill=EARTH_DEEP, stroke=OUTLINE,
                         stroke_width=4),
                 ellipse(x, LAYER_H / 2 + 20, 130, 30, fill="#9c6a3d"))
        docs.append(dent)
        filled = Doc(f"road_dent_sand{i}", LAYER_W, LAYER_H,
                     f"The dip at world x {wx} filled with rolled sand; centred at (1731, 465).")
        filled.add(ellipse(x, LAYER_H / 2 + 8, 176, 56, fill=SAND, stroke=OUTLINE, stroke_width=4),
                   ellipse(x - 30, LAYER_H / 2 - 4, 110, 16, fill=WHITE, opacity=0.3))
        rng = random.Random(i)
        for _ in range(12):
            filled.add(circle(x + rng.uniform(-130, 130), LAYER_H / 2 + 8 + rng.uniform(-30, 30),
                              4, fill=SAND_DARK, opacity=0.7))
        docs.append(filled)
    concrete = Doc("road1", BAR_W, LAYER_H, "Concrete layer, a bar filled from the right; "
                   "centred at world (1714, 467).")
    strip(concrete, CONCRETE, CONCRETE_DARK, 120, 2)
    asphalt = Doc("road2", BAR_W, LAYER_H, "Fresh asphalt, a bar filled from the left; "
                  "centred at world (1714, 467).")
    strip(asphalt, ASPHALT_DARK, "#2d2f33", 140, 3)
    for k in range(0, BAR_W, 90):
        asphalt.add(ellipse(k + 45, 30, 40, 8, fill="#6b6f76", opacity=0.6))
    rolled = Doc("road3", BAR_W, LAYER_H, "Rolled asphalt, a bar filled from the right; "
                 "centred at world (1714, 467).")
    strip(rolled, ASPHALT, ASPHALT_DARK, 40, 4)
    docs += [concrete, asphalt, rolled]
    paint = Doc("road4", PAINT_W, LAYER_H, "Lane markings, a bar filled from the left; "
                "centred at world (1744, 467), the dashes on the road's middle.")
    for x in range(30, PAINT_W - 60, 150):
        paint.add(rect(x, LAYER_H / 2 - 8, 90, 16, 8, fill=WHITE, stroke=OUTLINE, stroke_width=3))
    docs.append(paint)
    kerb = Doc("road_road_line", LAYER_W, 28, "The kerb along the road's near edge, centred at "
               "world (1731, 384).")
    kerb.add(rect(3, 3, LAYER_W - 6, 22, 10, fill=GREY, stroke=OUTLINE, stroke_width=4))
    for x in range(60, LAYER_W - 20, 60):
        kerb.add(path(f"M{x},6 L{x},22", stroke=GREY_DARK, stroke_width=4))
    kerb.add(rect(14, 7, LAYER_W - 28, 5, 2, fill=WHITE, opacity=0.4))
    docs.append(kerb)
    return docs


# ---- material, bucket, painter, dust ----

def pile(name, fill, dark, note):
    doc = Doc(name, 300, 160, note)
    doc.add(path(mound(150, 10, 280, 140, 3), fill=fill, stroke=OUTLINE,
                 stroke_width=5, stroke_linejoin="round", transform="translate(0,160) scale(1,-1)"))
    rng = random.Random(len(name))
    for _ in range(16):
        doc.add(circle(rng.uniform(60, 240), rng.uniform(70, 140), rng.uniform(4, 7), fill=dark,
                       opacity=0.6))
    doc.add(path("M70,80 Q120,40 170,50", fill="none", stroke=WHITE, stroke_width=9,
                 stroke_linecap="round", opacity=0.4))
    return doc


def fall(name, fill, dark, note):
    doc = Doc(name, 120, 120, note)
    for cx, cy, r in [(60, 52, 30), (34, 78, 16), (86, 82, 14), (52, 98, 9), (80, 24, 10)]:
        doc.add(circle(cx, cy, r, fill=fill, stroke=OUTLINE, stroke_width=4))
    doc.add(circle(52, 44, 6, fill=dark, opacity=0.7), circle(70, 60, 5, fill=dark, opacity=0.7),
            circle(50, 42, 10, fill=WHITE, opacity=0.3))
    return doc


def bucket():
    doc = Doc("road_asphalt", 180, 200, "The asphalt bucket; the pour comes out of the spout at "
              "(162, 177). At rest at world (201, 503) its top stays below y 660.")
    doc.add(path("M30,60 Q90,-30 150,60", fill="none", stroke=GREY_DARK, stroke_width=9,
                 stroke_linecap="round"),
            path("M30,60 Q90,-30 150,60", fill="none", stroke=OUTLINE, stroke_width=3,
                 stroke_linecap="round", opacity=0.4),
            path("M40,34 Q90,10 150,26 Q176,20 172,36 L150,50 Q90,44 40,50 Z", fill=ASPHALT_DARK,
                 stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
            path("M18,44 L162,44 L142,190 Q90,198 38,190 Z", fill=ORANGE, stroke=OUTLINE,
                 stroke_width=6, stroke_linejoin="round"),
            rect(12, 38, 156, 20, 9, fill="#d96a12", stroke=OUTLINE, stroke_width=5),
            rect(30, 170, 120, 14, 7, fill="#d96a12", opacity=0.9),
            rect(36, 66, 16, 90, 8, fill=WHITE, opacity=0.32),
            circle(30, 58, 8, fill=GREY, stroke=OUTLINE, stroke_width=3),
            circle(150, 58, 8, fill=GREY, stroke=OUTLINE, stroke_width=3))
    # A big friendly drop on the side says "asphalt" without words.
    doc.add(path("M90,92 Q112,122 112,136 Q112,156 90,156 Q68,156 68,136 Q68,122 90,92 Z",
                 fill=ASPHALT, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
            circle(82, 138, 5, fill=WHITE, opacity=0.6))
    return doc


def pour_frame(name, phase):
    doc = Doc(name, 60, 200, "Asphalt pouring from the bucket's spout, which is at the picture's "
              "centre; the stream hangs below it.")
    wobble = 4 if phase else -4
    doc.add(path(f"M22,96 Q{30 + wobble},130 26,176 Q30,186 34,176 Q{30 - wobble},130 40,96 Z",
                 fill=ASPHALT_DARK, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"))
    for cx, cy, r in ([(18, 184, 5), (44, 190, 4)] if phase else [(42, 182, 5), (16, 192, 4)]):
        doc.add(circle(cx, cy, r, fill=ASPHALT_DARK, stroke=OUTLINE, stroke_width=2.5))
    doc.add(path("M27,104 L27,150", stroke=WHITE, stroke_width=3, opacity=0.35,
                 stroke_linecap="round"))
    return doc


def painter():
    doc = Doc("road_color", 300, 260, "The line painter; faces right and paints from the nozzle "
              "at its back (bottom left).")
    doc.add(rect(20, 170, 70, 18, 8, fill=GREY_DARK, stroke=OUTLINE, stroke_width=4),
            rect(20, 186, 22, 54, 8, fill=GREY, stroke=OUTLINE, stroke_width=4),
            path("M24,240 Q31,254 38,240 Z", fill=WHITE, stroke=OUTLINE, stroke_width=3),
            rect(56, 110, 220, 110, 26, fill=RED, stroke=OUTLINE, stroke_width=6),
            rect(80, 40, 130, 84, 24, fill=WHITE, stroke=OUTLINE, stroke_width=6),
            rect(100, 56, 30, 12, 6, fill=WHITE, opacity=0.5),
            path("M145,58 Q162,82 162,94 Q162,110 145,110 Q128,110 128,94 Q128,82 145,58 Z",
                 fill=SKY, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
            rect(74, 120, 180, 10, 5, fill=WHITE, opacity=0.32),
            circle(212, 156, 19, fill=WHITE, stroke=OUTLINE, stroke_width=4),
            circle(219, 158, 10, fill="#3a2e2a"), circle(215, 153, 3.5, fill=WHITE),
            circle(254, 156, 17, fill=WHITE, stroke=OUTLINE, stroke_width=4),
            circle(260, 158, 9, fill="#3a2e2a"), circle(256, 153, 3, fill=WHITE),
            path("M216,178 Q236,192 256,178", fill="none", stroke=OUTLINE, stroke_width=5,
                 stroke_linecap="round"))
    for cx in (100, 232):
        doc.add(circle(cx, 222, 30, fill="#3f3a3d", stroke=OUTLINE, stroke_width=5),
                circle(cx, 222, 13, fill=YELLOW, stroke=OUTLINE, stroke_width=3.5))
    return doc


def puff():
    doc = Doc("road_puff", 64, 64, "A soft round puff for the dust and the asphalt spray; the "
              "particle lists tint it.")
    doc.add(circle(32, 34, 22, fill=WHITE, stroke=OUTLINE, stroke_width=2.5, opacity=0.95),
            circle(24, 28, 12, fill=WHITE), circle(38, 26, 13, fill=WHITE),
            circle(26, 26, 5, fill=CREAM, opacity=0.8))
    return doc


def pictures():
    return (backgrounds() + road_layers()
            + [pile("road_sand_road", SAND, SAND_DARK, "A sand pile, 300 x 160; stands on its "
                    "bottom edge at the excavator and on the road."),
               pile("road_concreate1", CONCRETE, CONCRETE_DARK, "The concrete pile at the "
                    "excavator, the same size as the sand pile."),
               fall("road_sand_fall", SAND, SAND_DARK, "A lump of sand falling into the truck."),
               fall("road_concreate_fall", CONCRETE, CONCRETE_DARK,
                    "A lump of concrete falling into the truck."),
               bucket(), pour_frame("road_asphalt_ani1", 0), pour_frame("road_asphalt_ani2", 1),
               painter(), puff()])

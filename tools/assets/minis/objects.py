"""The things of the two mini games: the eleven falling objects of the catching game and the
belt objects of the sorting game, each drawn once on a 100 x 100 canvas (SVG pixels, y down).

Each drawing is a function of the outline width `ow`, so the same shape can be drawn as a full
object (ow about 4) or as a small icon (a thicker ow, then scaled down), and the outline stays
readable at both sizes. Every object has its own silhouette and its own main colour, so a small
child tells them apart at a glance.
"""

import math

from assets.core.palette import (CREAM_DARK, GREEN, GREEN_DARK, GREY, GREY_DARK, ORANGE,
                                 ORANGE_DARK, OUTLINE, PURPLE, PURPLE_DARK, RED, RED_DARK, SKY,
                                 SKY_DARK, TYRE, WHITE, YELLOW, YELLOW_DARK)
from assets.core.svgkit import circle, ellipse, fmt, group, outlined, path, polygon, rect

WOOD = "#d9954f"
WOOD_DARK = "#b06f33"
WOOD_LIGHT = "#f2c27e"
TEAL = "#33c2b0"
TEAL_DARK = "#21978a"
TIN = "#d5dbe1"  # the paint tin
HEAP_SAND = "#e9c47f"
HEAP_SAND_DARK = "#c99a4f"
STONE = "#9aa3ad"
STONE_DARK = "#77808b"


def shine(d, width=5, opacity=0.45):
    """The light band: a soft white stroke along the top of a shape."""
    return path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round",
                opacity=opacity)


def line(d, width, color=OUTLINE):
    return path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def turned(angle, cx, cy, items):
    return group(items, transform=f"rotate({fmt(float(angle))} {fmt(float(cx))} {fmt(float(cy))})")


def ring_path(cx, cy, r_out, r_in):
    """A disc with a round hole (use with fill-rule evenodd)."""
    return (f"M{cx - r_out},{cy} a{r_out},{r_out} 0 1 0 {2 * r_out},0 "
            f"a{r_out},{r_out} 0 1 0 {-2 * r_out},0 Z "
            f"M{cx - r_in},{cy} a{r_in},{r_in} 0 1 0 {2 * r_in},0 "
            f"a{r_in},{r_in} 0 1 0 {-2 * r_in},0 Z")


# ---- the catching game's objects ----

def helmet(ow):
    dome = path("M16,68 C16,24 84,24 84,68 Z", fill=YELLOW)
    brim = rect(6, 62, 88, 15, 7.5, fill=YELLOW)
    return [outlined([dome, brim], ow),
            path("M42,31 Q50,28 58,31 L58,64 L42,64 Z", fill=YELLOW_DARK),
            rect(6, 62, 88, 15, 7.5, fill=YELLOW_DARK, opacity=0.55),
            line("M16,68 H84", ow * 0.7),
            shine("M26,50 Q30,36 40,32")]


def brick(ow, color=RED, dark=RED_DARK):
    top = polygon([(12, 40), (30, 26), (90, 26), (72, 40)], fill=color)
    front = rect(10, 40, 64, 36, 5, fill=color)
    side = polygon([(72, 40), (90, 26), (90, 60), (74, 76)], fill=dark)
    return [outlined([top, front, side], ow),
            polygon([(72, 40), (90, 26), (90, 60), (74, 75)], fill=dark),
            line("M12,40 H73 L90,26", ow * 0.6),
            ellipse(36, 33, 6, 3, fill=dark), ellipse(52, 33, 6, 3, fill=dark),
            ellipse(68, 33, 6, 3, fill=dark),
            shine("M18,48 H60", 4.5)]


def hammer(ow):
    handle = rect(44, 30, 13, 64, 6.5, fill=WOOD)
    head = path("M18,16 H70 Q84,16 86,30 Q74,26 70,34 H18 Q12,34 12,28 V22 Q12,16 18,16 Z",
                fill=GREY)
    items = [outlined([handle, head], ow), rect(44, 74, 13, 20, 6.5, fill=RED),
             line("M44,74 H57", ow * 0.6), line("M18,34 V16", ow * 0.5, GREY_DARK),
             shine("M20,21 H60", 4)]
    return [turned(-22, 50, 55, items)]


def cone(ow):
    body = path("M40,14 Q50,8 60,14 L78,80 H22 Z", fill=ORANGE, stroke_linejoin="round")
    base = rect(10, 78, 80, 14, 6, fill=ORANGE)
    return [outlined([body, base], ow),
            path("M33,40 H67 L71,54 H29 Z", fill=WHITE),
            path("M26,62 H74 L77,72 H23 Z", fill=WHITE),
            rect(10, 78, 80, 14, 6, fill=ORANGE_DARK),
            line("M22,80 H78", ow * 0.6),
            shine("M44,18 Q42,26 39,34", 4)]


def wrench(ow):
    jaw = path("M-7.5,-53.46 V-38 A7.5,7.5 0 0 0 7.5,-38 V-53.46 A19,19 0 1 1 -7.5,-53.46 Z",
               fill=GREY)
    bar = rect(-8, -34, 16, 66, 8, fill=GREY)
    ring = path(ring_path(0, 36, 15, 6.5), fill=GREY, fill_rule="evenodd")
    items = [outlined([jaw, bar, ring], ow), rect(-3, -20, 6, 36, 3, fill=GREY_DARK),
             shine("M-13,-44 Q-14,-30 -4,-22", 4)]
    return [group(items, transform="translate(50 50) rotate(40) scale(0.92)")]


def bucket(ow):
    handle = path("M22,36 Q50,-4 78,36", fill="none", stroke=GREY_DARK, stroke_width=6,
                  stroke_linecap="round")
    handle_outline = path("M22,36 Q50,-4 78,36", fill="none", stroke=OUTLINE,
                          stroke_width=6 + 2 * ow * 0.7, stroke_linecap="round")
    body = path("M16,34 H84 L76,88 Q75,92 70,92 H30 Q25,92 24,88 Z", fill=SKY,
                stroke_linejoin="round")
    rim = rect(12, 28, 76, 14, 7, fill=SKY)
    return [handle_outline, handle, outlined([body, rim], ow),
            rect(12, 28, 76, 14, 7, fill=SKY_DARK), line("M17,42 H83", ow * 0.5),
            path("M22,58 H78 L77,66 H23 Z", fill=SKY_DARK, opacity=0.7),
            shine("M26,48 L29,80", 4.5)]


def shovel(ow):
    grip = path(ring_path(0, -40, 12, 5), fill=WOOD, fill_rule="evenodd")
    shaft = rect(-5.5, -34, 11, 46, 5.5, fill=WOOD)
    blade = path("M-20,10 H20 V30 Q20,48 0,56 Q-20,48 -20,30 Z", fill=GREEN)
    items = [outlined([grip, shaft, blade], ow),
             rect(-8, 8, 16, 10, 4, fill=GREY, stroke=OUTLINE, stroke_width=ow * 0.6),
             line("M0,22 V44", ow * 0.55, GREEN_DARK), shine("M-13,24 Q-13,38 -6,46", 4)]
    return [group(items, transform="translate(50 52) rotate(-32) scale(0.9)")]


def paint_roller(ow):
    roller = rect(12, 12, 62, 30, 12, fill=PURPLE)
    wire = path("M74,27 H86 Q90,27 90,32 V50 Q90,55 85,55 H55 Q50,55 50,60 V66", fill="none",
                stroke=GREY, stroke_width=6, stroke_linejoin="round")
    wire_out = path("M74,27 H86 Q90,27 90,32 V50 Q90,55 85,55 H55 Q50,55 50,60 V66",
                    fill="none", stroke=OUTLINE, stroke_width=6 + 2 * ow * 0.7,
                    stroke_linejoin="round")
    handle = rect(42, 62, 16, 32, 8, fill=YELLOW)
    return [wire_out, wire, outlined([roller, handle], ow),
            rect(20, 33, 46, 5, 2.5, fill=PURPLE_DARK), shine("M22,20 H62", 4.5)]


def tyre(ow):
    items = [circle(50, 50, 42, fill=TYRE, stroke=OUTLINE, stroke_width=ow)]
    for k in range(10):
        a = math.radians(k * 36)
        items.append(line(f"M{50 + 36 * math.cos(a):.1f},{50 + 36 * math.sin(a):.1f} "
                          f"L{50 + 41 * math.cos(a):.1f},{50 + 41 * math.sin(a):.1f}", 4,
                          "#59535a"))
    items += [circle(50, 50, 22, fill=YELLOW, stroke=OUTLINE, stroke_width=ow * 0.8),
              circle(50, 50, 7, fill=ORANGE, stroke=OUTLINE, stroke_width=ow * 0.6)]
    for k in range(5):
        a = math.radians(k * 72 - 90)
        items.append(circle(50 + 14 * math.cos(a), 50 + 14 * math.sin(a), 3, fill=GREY,
                            stroke=OUTLINE, stroke_width=1.8))
    items.append(path("M22,36 A32,32 0 0 1 40,18", fill="none", stroke=WHITE, stroke_width=4,
                      stroke_linecap="round", opacity=0.35))
    return items


def ladder(ow):
    parts = [rect(20, 6, 12, 88, 6, fill=WOOD_LIGHT), rect(68, 6, 12, 88, 6, fill=WOOD_LIGHT)]
    for y in (20, 40, 60, 80):
        parts.append(rect(28, y - 4, 44, 9, 4.5, fill=WOOD_LIGHT))
    items = [outlined(parts, ow)]
    for y in (20, 40, 60, 80):
        items.append(rect(32, y + 1, 36, 3, 1.5, fill=WOOD, opacity=0.8))
    items += [shine("M26,12 V86", 3.5, 0.5), shine("M74,12 V86", 3.5, 0.5)]
    return [group([turned(12, 50, 50, items)], transform="translate(6 6) scale(0.88)")]


def toolbox(ow):
    handle = path("M34,34 V24 Q34,16 42,16 H58 Q66,16 66,24 V34 H58 V25 H42 V34 Z", fill=GREY)
    box = rect(10, 32, 80, 56, 9, fill=TEAL)
    return [outlined([handle, box], ow),
            rect(10, 32, 80, 18, 9, fill=TEAL_DARK),
            line("M11,50 H89", ow * 0.6),
            rect(42, 44, 16, 13, 4, fill=YELLOW, stroke=OUTLINE, stroke_width=ow * 0.6),
            shine("M18,60 V80", 4.5)]


CATCH_OBJECTS = [helmet, brick, hammer, cone, wrench, bucket, shovel, paint_roller, tyre,
                 ladder, toolbox]
CATCH_NAMES = ["helmet", "brick", "hammer", "cone", "wrench", "bucket", "shovel", "paint roller",
               "tyre", "ladder", "toolbox"]


# ---- the sorting game's objects ----

PAINTS = [(RED, RED_DARK), (SKY, SKY_DARK), (YELLOW, YELLOW_DARK), (PURPLE, PURPLE_DARK)]


def paint_tin(ow, paint=RED, paint_dark=RED_DARK, drips=None):
    """A tin of paint with its lid off: the paint shows on top and drips down the side."""
    drips = drips or [(paint, paint_dark)]
    handle_d = "M18,46 Q50,2 82,46"
    body = rect(16, 38, 68, 54, 8, fill=TIN)
    top = ellipse(50, 38, 34, 11, fill=TIN)
    items = [path(handle_d, fill="none", stroke=OUTLINE, stroke_width=5 + 2 * ow * 0.7,
                  stroke_linecap="round"),
             path(handle_d, fill="none", stroke=GREY, stroke_width=5, stroke_linecap="round"),
             outlined([body, top], ow),
             rect(16, 56, 68, 22, 2, fill=paint_dark if len(drips) == 1 else CREAM_DARK),
             ellipse(50, 38, 28, 7.5, fill=drips[0][0], stroke=OUTLINE, stroke_width=ow * 0.6)]
    # Drips over the rim, one colour each (the sign of the box shows several).
    spots = [(30, 62), (50, 70), (68, 58)]
    for k, (x, end) in enumerate(spots):
        c, _ = drips[k % len(drips)]
        items.append(path(f"M{x - 6},40 V{end - 6} a6,6 0 0 0 12,0 V40 Z", fill=c,
                          stroke=OUTLINE, stroke_width=ow * 0.55, stroke_linejoin="round"))
    items += [circle(25, 83, 2.5, fill=GREY_DARK), circle(75, 83, 2.5, fill=GREY_DARK),
              shine("M76,50 V86", 4, 0.5)]
    return items


def gravel(ow):
    """A heap of small round pebbles."""
    heap = path("M8,88 Q14,52 36,40 Q50,30 64,40 Q86,52 92,88 Z", fill=HEAP_SAND)
    items = [outlined([heap], ow)]
    colours = [HEAP_SAND_DARK, "#b9a58c", WOOD_LIGHT, STONE, "#d9cdb8", HEAP_SAND_DARK,
               "#a08a72", WOOD_LIGHT, STONE, "#d9cdb8", "#b9a58c", HEAP_SAND_DARK]
    stones = [(24, 78, 7), (40, 80, 7.5), (58, 80, 7), (74, 78, 6.5), (32, 64, 6.5),
              (49, 66, 7), (66, 64, 6.5), (41, 51, 6), (57, 51, 6), (49, 40, 5.5),
              (17, 84, 5), (84, 84, 5)]
    for (x, y, r), c in zip(stones, colours):
        items.append(ellipse(x, y, r * 1.15, r, fill=c, stroke=OUTLINE, stroke_width=ow * 0.55))
        items.append(ellipse(x - r * 0.3, y - r * 0.4, r * 0.4, r * 0.22, fill=WHITE,
                             opacity=0.45))
    return items


def two_bricks(ow):
    low = group(brick(ow), transform="translate(0 14)")
    high = group(brick(ow, "#ec6a55", RED), transform="translate(6 -10) scale(0.86) "
                                                      "rotate(-6 50 50)")
    return [low, high]


def log(ow):
    bark = path("M28,28 H78 A14,30 0 0 1 78,88 H28 Z", fill=WOOD_DARK)
    end = ellipse(28, 58, 16, 30, fill=WOOD_LIGHT)
    return [outlined([bark, end], ow),
            line("M44,44 H70 M50,62 H80 M42,76 H64", 3, "#8c5527"),
            ellipse(28, 58, 16, 30, fill=WOOD_LIGHT, stroke=OUTLINE, stroke_width=ow * 0.8),
            ellipse(28, 58, 10, 20, fill="none", stroke=WOOD, stroke_width=3),
            ellipse(28, 58, 4, 9, fill=WOOD, opacity=0.9),
            shine("M40,34 H74", 4)]


def planks(ow):
    boards = [rect(6, 60, 88, 20, 5, fill=WOOD), rect(12, 40, 80, 20, 5, fill=WOOD_LIGHT),
              rect(8, 20, 84, 20, 5, fill=WOOD)]
    return [outlined(boards, ow),
            line("M7,60 H93 M12,40 H91", ow * 0.6),
            line("M20,30 Q40,26 60,30 M26,50 Q48,46 72,50 M30,70 Q54,66 80,70", 2.5,
                 "#9c6230"),
            ellipse(70, 29, 4, 3, fill="#9c6230"), ellipse(34, 70, 4, 3, fill="#9c6230"),
            shine("M16,25 H84", 3.5)]


def oil_can(ow):
    """The oiler: a round can with a long thin spout and a thumb pump."""
    spout = path("M58,50 L90,14", fill="none", stroke=GREEN, stroke_width=7,
                 stroke_linecap="round")
    spout_out = path("M58,50 L90,14", fill="none", stroke=OUTLINE, stroke_width=7 + 2 * ow * 0.7,
                     stroke_linecap="round")
    body = path("M14,64 Q14,44 42,40 Q70,44 70,64 V84 Q70,92 62,92 H22 Q14,92 14,84 Z",
                fill=GREEN)
    neck = rect(34, 28, 16, 16, 4, fill=GREEN)
    pump = rect(10, 42, 14, 10, 4, fill=GREY)
    return [spout_out, spout, outlined([body, neck, pump], ow),
            path("M42,58 Q52,70 52,76 A10,10 0 0 1 32,76 Q32,70 42,58 Z", fill=OUTLINE),
            ellipse(38, 74, 2.5, 4, fill=WHITE, opacity=0.6),
            shine("M22,62 Q24,52 36,48", 4.5)]


def stone(ow):
    rock = path("M12,74 Q8,48 26,34 Q40,20 60,26 Q84,30 90,56 Q94,80 74,88 H26 Q14,86 12,74 Z",
                fill=STONE)
    return [outlined([rock], ow),
            path("M60,26 Q84,30 90,56 Q94,80 74,88 H56 Q76,70 60,26 Z", fill=STONE_DARK,
                 opacity=0.7),
            line("M44,46 L52,56 L48,66", 3, STONE_DARK),
            circle(30, 66, 3, fill=STONE_DARK), circle(68, 50, 2.5, fill="#c3c9cf"),
            circle(38, 78, 2, fill=STONE_DARK),
            shine("M24,50 Q30,36 44,32", 5, 0.5)]


def brush_flat(ow, handle=RED, handle_dark=RED_DARK):
    grip = rect(40, 8, 20, 46, 10, fill=handle)
    ferrule = rect(34, 50, 32, 14, 3, fill=GREY)
    bristles = path("M34,62 H66 V84 Q66,92 58,92 H42 Q34,92 34,84 Z", fill=WOOD_LIGHT)
    return [turned(30, 50, 50, [outlined([grip, ferrule, bristles], ow),
                                 circle(50, 18, 3.5, fill=handle_dark),
                                 line("M34,57 H66", ow * 0.5, GREY_DARK),
                                 line("M42,70 V86 M50,70 V88 M58,70 V86", 2.5, WOOD),
                                 shine("M45,16 V44", 3.5)])]


def brush_wall(ow):
    block = rect(10, 44, 80, 22, 8, fill=SKY)
    grip = rect(40, 8, 20, 40, 10, fill=SKY)
    bristles = path("M14,64 H86 V80 Q86,90 76,90 H24 Q14,90 14,80 Z", fill=CREAM_DARK)
    return [outlined([grip, block, bristles], ow),
            rect(10, 44, 80, 22, 8, fill=SKY_DARK, opacity=0.6),
            line("M24,72 V84 M36,72 V86 M48,72 V86 M60,72 V86 M72,72 V84", 2.5, HEAP_SAND_DARK),
            shine("M46,14 V40", 3.5)]


def brush_round(ow):
    grip = rect(44, 6, 12, 56, 6, fill=GREEN)
    ferrule = rect(41, 58, 18, 10, 3, fill=GREY)
    tip = path("M41,66 H59 Q62,80 50,94 Q38,80 41,66 Z", fill=ORANGE)
    return [turned(-25, 50, 50, [outlined([grip, ferrule, tip], ow),
                                  shine("M48,12 V54", 3)])]


def paint_tin_colour(k):
    paint, dark = PAINTS[k]
    return lambda ow: paint_tin(ow, paint, dark)


def paint_tin_any(ow):
    return paint_tin(ow, drips=[(RED, RED_DARK), (SKY, SKY_DARK), (YELLOW, YELLOW_DARK)])


# File name, drawing, what it is; in the order of the game's picture tables.
SORT_OBJECTS = [
    ("sorting_object7_1", paint_tin_colour(0), "a tin of red paint"),
    ("sorting_object7_2", paint_tin_colour(1), "a tin of blue paint"),
    ("sorting_object7_3", paint_tin_colour(2), "a tin of yellow paint"),
    ("sorting_object7_4", paint_tin_colour(3), "a tin of purple paint"),
    ("sorting_object6_1", gravel, "a heap of gravel"),
    ("sorting_object2_1", brick, "a brick"),
    ("sorting_object2_2", two_bricks, "two bricks"),
    ("sorting_object1_1", log, "a log"),
    ("sorting_object1_2", planks, "a stack of planks"),
    ("sorting_object3_1", oil_can, "an oil can"),
    ("sorting_object4_8", stone, "a stone"),
    ("sorting_object5_1", brush_flat, "a flat paint brush"),
    ("sorting_object5_2", brush_wall, "a wall brush"),
    ("sorting_object5_3", brush_round, "a round brush"),
]

# The sign of each category that has a box (1 paint, 2 gravel, 3 bricks, 4 wood, 5 oil,
# 6 stone): the picture on the box's front and in the icon box.
SORT_SIGNS = [paint_tin_any, gravel, brick, log, oil_can, stone]
SORT_SIGN_NAMES = ["paint", "gravel", "bricks", "wood", "oil", "stones"]

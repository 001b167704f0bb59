"""The five buildings of the building level, floor by floor: each floor picture
"building%d_part%d.png" and its ghost "building%d_shadow%d.png".

A child tells the buildings apart by colour and by their tops: a cream house with a red roof, a
yellow school with a clock and a bell, a red fire station with garage doors and a siren, a
green shop with a striped awning and a roof garden, and a blue glass tower with an antenna.

Floors are drawn in world units (y up, x from the building's axis) between the floor lines of
building_layout.floor_lines, so they stack without gaps whatever the small x differences of the
floor points; each picture is PART_W x PART_H with the floor point at its centre. A floor is a
silhouette (the shapes one outline goes round) and details on it; the ghost is the same
silhouette 2 px smaller, so the floor always covers it.
"""

from building_layout import FLOOR_POINTS, PART_H, PART_W, axis, floor_lines
from road_parts import GLASS, rounded_poly
from svgkit import (CREAM, CREAM_DARK, GREEN, GREEN_DARK, GREY, GREY_DARK, ORANGE, ORANGE_DARK,
                    OUTLINE, RED, RED_DARK, SKY, SKY_DARK, WHITE, YELLOW, YELLOW_DARK, Doc,
                    circle, group, outlined, path, rect, strip_fills)

EDGE = 5                 # the floors' outline
OVERLAP = 2              # a floor reaches this far under the one above it, so no seam shows
LIT = "#ffe27a"          # a lit window
WOOD = "#a0703f"


class Floor:
    def __init__(self, silhouette, details):
        self.silhouette = silhouette
        self.details = details


# ---- shared pieces, in world units (y up) ----

def wall(hw, bottom, top, fill):
    return rect(-hw, bottom - OVERLAP, 2 * hw, top - bottom + OVERLAP, 6, fill=fill)


def light_band(hw, top, h=9):
    return rect(-hw + 8, top - h - 6, 2 * hw - 16, h, 4, fill=WHITE, opacity=0.32)


def trim(hw, y, h, fill):
    return rect(-hw, y, 2 * hw, h, 3, fill=fill, stroke=OUTLINE, stroke_width=3.5)


def window(cx, cy, w, h, frame=WHITE, glass=GLASS, bars=True, arch=False):
    r = w / 2 if arch else 7
    items = [rect(cx - w / 2, cy - h / 2, w, h, min(r, h / 2), fill=frame, stroke=OUTLINE,
                  stroke_width=4)]
    inset = 6
    gi = min(r, h / 2) - 3 if arch else 4
    items.append(rect(cx - w / 2 + inset, cy - h / 2 + inset, w - 2 * inset, h - 2 * inset,
                      max(gi, 3), fill=glass, stroke=OUTLINE, stroke_width=2.5))
    if bars:
        items.append(path(f"M{cx},{cy - h / 2 + inset} L{cx},{cy + h / 2 - inset}", stroke=frame,
                          stroke_width=5))
        items.append(path(f"M{cx - w / 2 + inset},{cy} L{cx + w / 2 - inset},{cy}", stroke=frame,
                          stroke_width=5))
    items.append(rect(cx - w / 2 + inset + 4, cy + h / 2 - inset - 14, 7, 10, 3, fill=WHITE,
                      opacity=0.7))
    return "".join(items)


def shutters(cx, cy, w, h, fill):
    return "".join(rect(x, cy - h / 2, 14, h, 4, fill=fill, stroke=OUTLINE, stroke_width=3)
                   for x in (cx - w / 2 - 16, cx + w / 2 + 2))


def flower_box(cx, y, w):
    items = [rect(cx - w / 2, y - 12, w, 14, 5, fill=WOOD, stroke=OUTLINE, stroke_width=3)]
    for k in range(4):
        x = cx - w / 2 + 9 + k * (w - 18) / 3
        items.append(circle(x, y + 6, 7, fill=(RED, "#ff9fd0", YELLOW, RED)[k], stroke=OUTLINE,
                            stroke_width=2.5))
    return "".join(items)


def door(cx, bottom, w, h, fill, double=False):
    items = [rect(cx - w / 2, bottom, w, h, w / 2 if not double else 10, fill=fill,
                  stroke=OUTLINE, stroke_width=4)]
    if double:
        items.append(path(f"M{cx},{bottom + 4} L{cx},{bottom + h - 4}", stroke=OUTLINE,
                          stroke_width=3))
        items += [rect(x, bottom + h * 0.45, 14, h * 0.4, 4, fill=GLASS, stroke=OUTLINE,
                       stroke_width=2.5) for x in (cx - w / 4 - 7, cx + w / 4 - 7)]
    else:
        items.append(rect(cx - w / 2 + 8, bottom + h * 0.5, w - 16, h * 0.3, 8, fill=GLASS,
                          stroke=OUTLINE, stroke_width=2.5))
        items.append(circle(cx + w / 2 - 10, bottom + h * 0.38, 4, fill=YELLOW, stroke=OUTLINE,
                            stroke_width=2))
    return "".join(items)


def windows_row(xs, cy, w, h, **kw):
    return "".join(window(x, cy, w, h, **kw) for x in xs)


# ---- building 1: the house ----

def house(lines):
    hw, wall_c = 140, CREAM
    g = lines
    f = []
    f.append(Floor([wall(hw, g[0], g[1], wall_c)], [
        rect(-hw, g[0], 2 * hw, 14, 4, fill=CREAM_DARK, stroke=OUTLINE, stroke_width=3),
        door(0, g[0] + 4, 54, 68, GREEN),
        rect(-34, g[0], 68, 8, 3, fill=GREY, stroke=OUTLINE, stroke_width=3),
        window(-88, g[0] + 46, 50, 44), shutters(-88, g[0] + 46, 50, 44, GREEN),
        window(88, g[0] + 46, 50, 44), shutters(88, g[0] + 46, 50, 44, GREEN),
        light_band(hw, g[1])]))
    mid = (g[1] + g[2]) / 2
    f.append(Floor([wall(hw, g[1], g[2], wall_c)], [
        window(-80, mid, 56, 60), flower_box(-80, mid - 34, 66),
        window(80, mid, 56, 60), flower_box(80, mid - 34, 66),
        circle(0, mid + 4, 22, fill=WHITE, stroke=OUTLINE, stroke_width=4),
        circle(0, mid + 4, 14, fill=GLASS, stroke=OUTLINE, stroke_width=2.5),
        light_band(hw, g[2])]))
    f.append(Floor([wall(hw, g[2], g[3], wall_c)], [
        window(0, g[2] + 66, 74, 104, bars=True, arch=True),
        rect(-62, g[2] + 8, 124, 12, 5, fill=GREEN, stroke=OUTLINE, stroke_width=3.5),
        *[rect(x - 3, g[2] + 18, 6, 32, 3, fill=WHITE, stroke=OUTLINE, stroke_width=2.5)
          for x in range(-54, 60, 18)],
        rect(-66, g[2] + 48, 132, 10, 5, fill=GREEN, stroke=OUTLINE, stroke_width=3.5),
        window(-98, g[2] + 80, 46, 64), shutters(-98, g[2] + 80, 46, 64, GREEN),
        window(98, g[2] + 80, 46, 64), shutters(98, g[2] + 80, 46, 64, GREEN),
        light_band(hw, g[3])]))
    mid = (g[3] + g[4]) / 2
    f.append(Floor([wall(hw, g[3], g[4], wall_c)], [
        windows_row((-90, 0, 90), mid, 50, 62), flower_box(0, mid - 36, 60),
        light_band(hw, g[4])]))
    eave, apex = g[4] + 16, g[5] + 38
    roof = rounded_poly([(-162, eave), (162, eave), (0, apex)], 16)
    chimney = rect(62, eave + 40, 32, apex - eave - 34, 5, fill=RED_DARK)
    f.append(Floor([wall(hw, g[4], eave + 6, wall_c), chimney, path(roof, fill=RED)], [
        rect(56, apex - 8, 44, 12, 5, fill=RED_DARK, stroke=OUTLINE, stroke_width=3),
        *[path(f"M{-130 + 26 * k},{eave + 14} q13,-10 26,0", fill="none", stroke=RED_DARK,
               stroke_width=4, stroke_linecap="round") for k in range(10)],
        *[path(f"M{-92 + 26 * k},{eave + 54} q13,-10 26,0", fill="none", stroke=RED_DARK,
               stroke_width=4, stroke_linecap="round") for k in range(7)],
        circle(0, eave + 62, 24, fill=CREAM, stroke=OUTLINE, stroke_width=4),
        circle(0, eave + 62, 15, fill=GLASS, stroke=OUTLINE, stroke_width=2.5),
        path(f"M{-120},{eave + 4} L{120},{eave + 4}", stroke=WHITE, stroke_width=5,
             opacity=0.35, stroke_linecap="round")]))
    return f


# ---- building 2: the school ----

def school(lines):
    hw, wall_c, trim_c = 160, YELLOW, ORANGE
    g = lines
    f = []
    f.append(Floor([wall(hw, g[0], g[1], wall_c)], [
        rect(-hw, g[0], 2 * hw, 12, 4, fill=ORANGE_DARK, stroke=OUTLINE, stroke_width=3),
        rect(-52, g[0], 104, 10, 3, fill=GREY, stroke=OUTLINE, stroke_width=3),
        door(0, g[0] + 8, 74, 62, SKY, double=True),
        window(-108, g[0] + 44, 62, 44), window(108, g[0] + 44, 62, 44),
        light_band(hw, g[1])]))
    mid = (g[1] + g[2]) / 2
    f.append(Floor([wall(hw, g[1], g[2], wall_c)], [
        windows_row((-104, 0, 104), mid - 6, 62, 76, arch=True),
        trim(hw, g[2] - 14, 14, trim_c)]))
    mid = (g[2] + g[3]) / 2
    blocks = []
    for k, (colour, dark) in enumerate(((RED, RED_DARK), (SKY, SKY_DARK), (GREEN, GREEN_DARK))):
        x = -56 + 56 * k
        blocks.append(rect(x - 24, mid - 20 + (12 if k == 1 else 0), 48, 48, 9, fill=colour,
                           stroke=OUTLINE, stroke_width=4))
        blocks.append(rect(x - 16, mid + 14 + (12 if k == 1 else 0), 32, 6, 3, fill=WHITE,
                           opacity=0.4))
    blocks += [circle(-56, mid + 4, 10, fill=WHITE, stroke=OUTLINE, stroke_width=2.5),
               rect(-9, mid + 7, 18, 18, 4, fill=WHITE, stroke=OUTLINE, stroke_width=2.5),
               path(rounded_poly([(56 - 12, mid - 6), (56 + 12, mid - 6), (56, mid + 16)], 4),
                    fill=WHITE, stroke=OUTLINE, stroke_width=2.5)]
    f.append(Floor([wall(hw, g[2], g[3], wall_c)], [
        window(-122, mid, 48, 120, arch=True), window(122, mid, 48, 120, arch=True), *blocks,
        trim(hw, g[3] - 14, 14, trim_c)]))
    mid = (g[3] + g[4]) / 2
    f.append(Floor([wall(hw, g[3], g[4], wall_c)], [
        windows_row((-114, -38, 38, 114), mid - 4, 52, 76, arch=True),
        trim(hw, g[4] - 14, 14, trim_c)]))
    top = g[5] - 5
    pediment = rounded_poly([(-96, top - 6), (96, top - 6), (0, top + 44)], 10)
    clock_y = (g[4] + top) / 2 - 2
    hands = (f"M0,{clock_y} L0,{clock_y + 24} M0,{clock_y} L17,{clock_y - 6}")
    f.append(Floor([wall(hw, g[4], top, wall_c), path(pediment, fill=ORANGE)], [
        window(-112, clock_y, 56, 60), window(112, clock_y, 56, 60),
        circle(0, clock_y, 40, fill=ORANGE, stroke=OUTLINE, stroke_width=4),
        circle(0, clock_y, 31, fill=WHITE, stroke=OUTLINE, stroke_width=3),
        *[circle(26 * (1 if k == 1 else -1 if k == 3 else 0) * 0.92,
                 clock_y + 26 * (1 if k == 0 else -1 if k == 2 else 0) * 0.92, 3, fill=OUTLINE)
          for k in range(4)],
        path(hands, stroke=OUTLINE, stroke_width=5, stroke_linecap="round"),
        circle(0, clock_y, 4, fill=RED),
        trim(hw, top - 12, 12, trim_c),
        path(f"M-14,{top + 4} Q-14,{top + 24} 0,{top + 24} Q14,{top + 24} 14,{top + 4} Z",
             fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        circle(0, top + 2, 5, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=2.5)]))
    return f


# ---- building 3: the fire station ----

def garage(cx, bottom, w, h):
    items = [rect(cx - w / 2, bottom, w, h, 12, fill=CREAM, stroke=OUTLINE, stroke_width=4)]
    for k in range(1, 5):
        y = bottom + k * h / 5
        items.append(path(f"M{cx - w / 2 + 4},{y} L{cx + w / 2 - 4},{y}", stroke=CREAM_DARK,
                          stroke_width=4))
    items += [rect(cx - w / 2 + 12 + k * (w - 24) / 3 + 3, bottom + h * 0.62, (w - 24) / 3 - 6,
                   h * 0.2, 5, fill=GLASS, stroke=OUTLINE, stroke_width=2.5) for k in range(3)]
    return "".join(items)


def fire_station(lines):
    hw, wall_c = 155, RED
    g = lines
    f = []
    badge_y = g[1] - 4
    f.append(Floor([wall(hw, g[0], g[1], wall_c), circle(0, badge_y, 28, fill=WHITE)], [
        rect(-hw, g[0], 2 * hw, 12, 4, fill=RED_DARK, stroke=OUTLINE, stroke_width=3),
        garage(-76, g[0] + 6, 124, 150), garage(76, g[0] + 6, 124, 150),
        trim(hw, g[1] - 26, 14, WHITE),
        circle(0, badge_y, 21, fill=RED, stroke=OUTLINE, stroke_width=3),
        path(f"M0,{badge_y - 13} Q13,{badge_y - 8} 10,{badge_y + 3} Q6,{badge_y + 14} 0,"
             f"{badge_y + 17} Q-2,{badge_y + 6} -7,{badge_y + 4} Q-12,{badge_y - 8} 0,"
             f"{badge_y - 13} Z", fill=YELLOW, stroke=OUTLINE, stroke_width=2.5,
             stroke_linejoin="round")]))
    mid = (g[1] + g[2]) / 2
    f.append(Floor([wall(hw, g[1], g[2], wall_c)], [
        windows_row((-100, 0, 100), mid, 58, 84),
        trim(hw, g[2] - 16, 16, WHITE), light_band(hw, g[2] - 16, 7)]))
    mid = (g[2] + g[3]) / 2
    f.append(Floor([wall(hw, g[2], g[3], wall_c)], [
        window(-98, mid, 58, 70), window(98, mid, 58, 70),
        path(f"M0,{mid + 44} L0,{mid + 30}", stroke=OUTLINE, stroke_width=4),
        path(f"M-30,{mid - 16} Q-30,{mid + 32} 0,{mid + 32} Q30,{mid + 32} 30,{mid - 16} Z",
             fill=YELLOW, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
        rect(-36, mid - 24, 72, 12, 6, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=3.5),
        circle(0, mid - 28, 7, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=3),
        trim(hw, g[3] - 16, 16, WHITE)]))
    top = g[4]
    mid = (g[3] + top) / 2 - 6
    siren = path(f"M-22,{top} Q-22,{top + 30} 0,{top + 30} Q22,{top + 30} 22,{top} Z",
                 fill=ORANGE)
    pole = rect(112, top, 6, 50, 3, fill=GREY)
    flag = path(rounded_poly([(118, top + 50), (152, top + 42), (118, top + 32)], 4), fill=YELLOW)
    f.append(Floor([wall(hw, g[3], top, wall_c), siren, pole, flag], [
        window(-100, mid, 58, 62), window(100, mid, 58, 62),
        window(0, mid, 40, 62, bars=False),
        trim(hw, top - 16, 16, WHITE),
        rect(-30, top - 2, 60, 10, 5, fill=GREY, stroke=OUTLINE, stroke_width=3),
        rect(-12, top + 12, 8, 12, 4, fill=WHITE, opacity=0.7)]))
    return f


# ---- building 4: the shop ----

def awning(hw, bottom, top, a, b):
    stripes = []
    n = 9
    w = 2 * hw / n
    for k in range(n):
        x0 = -hw + k * w
        stripes.append(path(f"M{x0},{top} L{x0 + w},{top} L{x0 + w},{bottom + 8} "
                            f"Q{x0 + w / 2},{bottom - 6} {x0},{bottom + 8} Z",
                            fill=a if k % 2 == 0 else b))
    return stripes


def shop(lines):
    hw, wall_c = 160, GREEN
    g = lines
    f = []
    f.append(Floor([wall(hw, g[0], g[1], wall_c)], [
        rect(-hw, g[0], 2 * hw, 10, 4, fill=GREEN_DARK, stroke=OUTLINE, stroke_width=3),
        rect(-138, g[0] + 12, 160, 48, 8, fill=GLASS, stroke=OUTLINE, stroke_width=4),
        *[circle(-118 + 24 * k, g[0] + 24, 10, fill=(RED, ORANGE, YELLOW, GREEN, RED, ORANGE)[k],
                 stroke=OUTLINE, stroke_width=2.5) for k in range(6)],
        rect(40, g[0] + 4, 64, 56, 8, fill=CREAM, stroke=OUTLINE, stroke_width=4),
        rect(48, g[0] + 26, 48, 26, 6, fill=GLASS, stroke=OUTLINE, stroke_width=2.5)]))
    aw_bottom, aw_top = g[1] - 22, g[1] + 18
    sign_y = (aw_top + g[2]) / 2 + 4
    f.append(Floor([wall(hw, g[1], g[2], wall_c),
                    rect(-hw - 10, aw_bottom - 6, 2 * hw + 20, aw_top - aw_bottom + 6, 8,
                         fill=WHITE)], [
        *awning(hw + 10, aw_bottom, aw_top, RED, WHITE),
        rect(-hw - 12, aw_top - 6, 2 * hw + 24, 12, 6, fill=RED_DARK, stroke=OUTLINE,
             stroke_width=3.5),
        rect(-84, sign_y - 28, 168, 56, 16, fill=CREAM, stroke=OUTLINE, stroke_width=4),
        path(f"M-30,{sign_y + 6} L30,{sign_y + 6} L22,{sign_y - 16} L-22,{sign_y - 16} Z",
             fill=ORANGE, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
        path(f"M-18,{sign_y + 6} Q0,{sign_y + 30} 18,{sign_y + 6}", fill="none",
             stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
        circle(-50, sign_y + 2, 9, fill=RED, stroke=OUTLINE, stroke_width=2.5),
        circle(52, sign_y + 2, 9, fill=YELLOW, stroke=OUTLINE, stroke_width=2.5),
        window(-128, sign_y, 40, 52), window(128, sign_y, 40, 52)]))
    mid = (g[2] + g[3]) / 2
    f.append(Floor([wall(hw, g[2], g[3], wall_c)], [
        window(-92, mid, 66, 82), flower_box(-92, mid - 46, 76),
        window(92, mid, 66, 82), flower_box(92, mid - 46, 76),
        circle(0, mid + 6, 20, fill=WHITE, stroke=OUTLINE, stroke_width=4),
        circle(0, mid + 6, 12, fill=GLASS, stroke=OUTLINE, stroke_width=2.5),
        light_band(hw, g[3])]))
    mid = (g[3] + g[4]) / 2
    f.append(Floor([wall(hw, g[3], g[4], wall_c)], [
        windows_row((-100, 0, 100), mid, 54, 70), light_band(hw, g[4])]))
    top = g[5]
    bushes = [circle(x, top + 8, r, fill=GREEN) for x, r in ((-124, 18), (-100, 14), (112, 16),
                                                           (132, 13))]
    post = rect(-4, top, 8, 12, 3, fill=GREY)
    sign = circle(0, top + 26, 20, fill=ORANGE)
    mid = (g[4] + top) / 2 - 4
    f.append(Floor([wall(hw, g[4], top, wall_c), *bushes, post, sign], [
        window(-100, mid, 56, 62), window(100, mid, 56, 62), window(0, mid, 56, 62),
        rect(-hw, top - 12, 2 * hw, 12, 4, fill=GREEN_DARK, stroke=OUTLINE, stroke_width=3),
        circle(0, top + 26, 14, fill=CREAM, stroke=OUTLINE, stroke_width=3),
        path(f"M-9,{top + 28} L9,{top + 28} L6,{top + 18} L-6,{top + 18} Z", fill=GREEN,
             stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
        circle(-3, top + 32, 3.5, fill=RED, stroke=OUTLINE, stroke_width=2),
        circle(4, top + 32, 3.5, fill=YELLOW, stroke=OUTLINE, stroke_width=2),
        *[circle(x, top + 12, 4, fill=RED) for x in (-118, 120)]]))
    return f


# ---- building 5: the glass tower ----

def glass_grid(hw, bottom, top, cols, lit=()):
    items = [rect(-hw + 10, bottom + 14, 2 * hw - 20, top - bottom - 24, 6, fill=SKY,
                  stroke=OUTLINE, stroke_width=3.5)]
    w = (2 * hw - 20) / cols
    rows = max(1, round((top - bottom - 24) / 62))
    h = (top - bottom - 24) / rows
    for c in range(cols):
        for r in range(rows):
            x, y = -hw + 10 + c * w, bottom + 14 + r * h
            fill = LIT if (c, r) in lit else GLASS
            items.append(rect(x + 6, y + 6, w - 12, h - 12, 5, fill=fill, stroke=OUTLINE,
                              stroke_width=2.5))
            items.append(path(f"M{x + 12},{y + h - 14} l12,-12", stroke=WHITE, stroke_width=4,
                              stroke_linecap="round", opacity=0.8))
    return items


def tower(lines):
    hw, frame = 125, GREY
    g = lines
    f = []
    f.append(Floor([wall(hw, g[0], g[1], frame)], [
        rect(-hw, g[0], 2 * hw, 12, 4, fill=GREY_DARK, stroke=OUTLINE, stroke_width=3),
        rect(-104, g[0] + 12, 56, 60, 6, fill=GLASS, stroke=OUTLINE, stroke_width=3.5),
        rect(48, g[0] + 12, 56, 60, 6, fill=GLASS, stroke=OUTLINE, stroke_width=3.5),
        door(0, g[0] + 8, 76, 66, SKY, double=True),
        rect(-56, g[0] + 74, 112, 12, 6, fill=SKY_DARK, stroke=OUTLINE, stroke_width=3.5),
        light_band(hw, g[1])]))
    for j, lit in ((1, {(0, 1), (2, 0)}), (2, {(1, 1), (0, 0)}), (3, {(2, 1)})):
        f.append(Floor([wall(hw, g[j], g[j + 1], frame)],
                       glass_grid(hw, g[j], g[j + 1], 3, lit) + [light_band(hw, g[j + 1], 6)]))
    top = g[5]
    crown = rect(-82, top - 4, 164, 26, 8, fill=SKY_DARK)
    mast = rect(-4, top + 20, 8, 26, 3, fill=GREY)
    ball = circle(0, top + 47, 7, fill=RED)
    f.append(Floor([wall(hw, g[4], top, frame), crown, mast, ball],
                   glass_grid(hw, g[4], top - 12, 3, {(1, 0)}) + [
        rect(-hw, top - 14, 2 * hw, 14, 4, fill=GREY_DARK, stroke=OUTLINE, stroke_width=3),
        rect(-60, top + 6, 120, 8, 4, fill=WHITE, opacity=0.35),
        circle(-2, top + 49, 2.5, fill=WHITE, opacity=0.8)]))
    return f


BUILDINGS = {1: house, 2: school, 3: fire_station, 4: shop, 5: tower}


def floors(building):
    return BUILDINGS[building](floor_lines(building))


def placed(building, j, items):
    """The world drawing of floor j (1-based) moved into its picture: the floor point at the
    picture's centre, y flipped once."""
    x, y = FLOOR_POINTS[building][j - 1]
    dx = PART_W / 2 + axis(building) - x
    return group(items, transform=f"translate({dx},{PART_H / 2 + y}) scale(1,-1)")


def ghost(doc, silhouette):
    """The floor's outline-to-come: its silhouette 2 px inside the floor's own outline, a pale
    see-through fill with a dashed rim. The rim is masked to the outside of the shapes, so
    where two shapes of one floor meet no seam shows."""
    shapes = strip_fills("".join(silhouette))
    fill = (f'<g fill="{WHITE}" stroke="{WHITE}" stroke-width="{(EDGE - 2) * 2}" '
            f'stroke-linejoin="round">{shapes}</g>')
    rim = (f'<g fill="none" stroke="{SKY_DARK}" stroke-width="5" stroke-dasharray="10 8" '
           f'stroke-linecap="round" mask="url(#outside)">{shapes}</g>')
    doc.define(f'<mask id="outside" maskUnits="userSpaceOnUse" x="-1000" y="-1000" '
               f'width="3000" height="3000"><rect x="-1000" y="-1000" width="3000" height="3000" '
               f'fill="{WHITE}"/><g fill="#000000">{shapes}</g></mask>')
    return group([fill], opacity=0.5) + group([rim], opacity=0.7)


def pictures():
    docs = []
    for b in BUILDINGS:
        for j, floor in enumerate(floors(b), 1):
            x, y = FLOOR_POINTS[b][j - 1]
            part = Doc(f"building{b}_part{j}", PART_W, PART_H,
                       f"Floor {j} of building {b}; centred at its floor point ({x}, {y}).")
            part.add(placed(b, j, [outlined(floor.silhouette, EDGE)] + floor.details))
            shadow = Doc(f"building{b}_shadow{j}", PART_W, PART_H,
                         f"Ghost of floor {j} of building {b}; the floor covers it exactly.")
            shadow.add(placed(b, j, [ghost(shadow, floor.silhouette)]))
            docs += [part, shadow]
    return docs

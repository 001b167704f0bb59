"""The building level's background "building_bg.png": the plot and the sky above it, 1024 x 1148,
centred at world (512, 574), so it reaches from the road (world y 0) to world y 1148, the top
of the screen when the world has scrolled down by 380.

In world units, y up: the trucks' road runs along the bottom (y 0 to 48), the plot the
buildings stand on is at y 96, far hills and a little town lie behind it, and the crane's mast
rises at x 940 from its foot on the plot to the top of the picture (the jib climbs it).
"""

import random

from building_layout import BG, GROUND
from building_machines import MAST_X, member
from road_scene import HILL, HILL_FAR, SKY_LIGHT, cloud, cone, flower, tree
from svgkit import (CREAM, GREEN, GREEN_DARK, GREY, ORANGE, OUTLINE, RED, WHITE,
                    YELLOW, YELLOW_DARK, Doc, circle, ellipse, group, path, rect)

W, H = BG
EARTH = "#e3b97e"
EARTH_DARK = "#c98f55"
ROAD = "#8f8a8c"
ROAD_DARK = "#77716f"
FAR_TOWN = "#c9d9e8"


def up(y):
    return H - y


def sky():
    items = [rect(0, 0, W, H, fill=SKY_LIGHT)]
    items.append(circle(120, up(1050), 52, fill="#ffe27a", stroke=YELLOW_DARK, stroke_width=5))
    items.append(circle(104, up(1064), 16, fill=WHITE, opacity=0.45))
    for cx, cy, s in [(330, 1080, 1.0), (760, 980, 0.8), (200, 860, 0.7), (880, 760, 0.9),
                      (120, 620, 0.8), (640, 1110, 0.6), (420, 930, 0.55), (80, 400, 0.6),
                      (980, 520, 0.6)]:
        items.append(cloud(cx, up(cy), s))
    for x, y in [(560, 900), (590, 915), (300, 760), (720, 1040)]:
        items.append(path(f"M{x - 12},{up(y) - 4} q6,-8 12,0 q6,-8 12,0", fill="none",
                          stroke=OUTLINE, stroke_width=3, stroke_linecap="round"))
    return items


def town():
    """Far houses on the hills: pale, outlined thinly, so the buildings in front stand out."""
    items = []
    for x, w, h in [(40, 60, 90), (110, 46, 130), (170, 70, 70), (830, 56, 110), (890, 64, 80),
                    (700, 50, 150), (980, 50, 120), (250, 40, 100)]:
        items.append(rect(x, up(190 + h), w, h + 10, 6, fill=FAR_TOWN, stroke="#9fb6cc",
                          stroke_width=3))
        for k in range(int(h // 34)):
            items.append(rect(x + 10, up(190 + h) + 12 + k * 30, w - 20, 10, 4, fill=WHITE,
                              opacity=0.6))
    return items


def hills():
    d = f"M0,{up(180)} "
    for i in range(5):
        x0 = i * 256
        d += f"Q{x0 + 128},{up(250 + 30 * (i % 2))} {x0 + 256},{up(180)} "
    return [path(d + f"L{W},{up(0)} L0,{up(0)} Z", fill=HILL_FAR),
            path(f"M0,{up(150)} Q256,{up(200)} 512,{up(160)} Q768,{up(125)} {W},{up(170)} "
                 f"L{W},{up(0)} L0,{up(0)} Z", fill=HILL, stroke=OUTLINE, stroke_width=0)]


def ground(rng):
    items = [rect(0, up(132), W, 132, fill=GREEN),
             path(f"M0,{up(132)} L{W},{up(132)}", stroke=GREEN_DARK, stroke_width=4, opacity=0.5)]
    # The plot: bare earth round the building's footprint.
    items.append(path(f"M250,{up(60)} Q260,{up(118)} 330,{up(122)} L700,{up(122)} "
                      f"Q770,{up(118)} 780,{up(60)} Z", fill=EARTH, stroke=OUTLINE,
                      stroke_width=4, stroke_linejoin="round"))
    for _ in range(26):
        items.append(ellipse(rng.uniform(280, 750), up(rng.uniform(66, 112)), rng.uniform(5, 11),
                             rng.uniform(2, 4), fill=EARTH_DARK, opacity=0.6))
    items.append(path(f"M300,{up(GROUND)} L730,{up(GROUND)}", stroke=EARTH_DARK, stroke_width=6,
                      stroke_linecap="round", opacity=0.6))
    # The road in front, where the trucks stand.
    items.append(rect(-10, up(50), W + 20, 64, fill=ROAD, stroke=OUTLINE, stroke_width=5))
    items.append(rect(-10, up(58), W + 20, 12, 4, fill=GREY, stroke=OUTLINE, stroke_width=4))
    for x in range(60, W, 150):
        items.append(rect(x, up(26), 70, 8, 4, fill=WHITE, opacity=0.8))
    for _ in range(30):
        items.append(ellipse(rng.uniform(0, W), up(rng.uniform(6, 44)), rng.uniform(3, 7), 2,
                             fill=ROAD_DARK, opacity=0.7))
    return items


def hut(x, base):
    """The site office, left of the plot."""
    return "".join([
        rect(x, up(base) - 100, 180, 100, 10, fill=ORANGE, stroke=OUTLINE, stroke_width=4),
        rect(x - 8, up(base) - 112, 196, 18, 8, fill=RED, stroke=OUTLINE, stroke_width=4),
        rect(x + 18, up(base) - 78, 56, 40, 8, fill="#cdeeff", stroke=OUTLINE, stroke_width=3.5),
        rect(x + 112, up(base) - 74, 44, 74, 8, fill=YELLOW, stroke=OUTLINE, stroke_width=3.5),
        circle(x + 148, up(base) - 36, 4, fill=OUTLINE),
        rect(x + 10, up(base) - 104, 160, 6, 3, fill=WHITE, opacity=0.35)])


def bricks(x, base):
    items = [rect(x, up(base) - 12, 90, 12, 3, fill="#a0703f", stroke=OUTLINE, stroke_width=3)]
    for row in range(3):
        for k in range(3 - row):
            bx = x + 6 + row * 13 + k * 27
            items.append(rect(bx, up(base) - 12 - (row + 1) * 16, 25, 15, 4, fill=RED,
                              stroke=OUTLINE, stroke_width=3))
    return "".join(items)


def fence(x0, x1, base):
    items = [rect(x0, up(base + 46), x1 - x0, 12, 5, fill=WHITE, stroke=OUTLINE, stroke_width=3),
             rect(x0, up(base + 24), x1 - x0, 12, 5, fill=WHITE, stroke=OUTLINE, stroke_width=3)]
    for x in range(x0 + 6, x1, 34):
        items.append(rect(x, up(base + 60), 12, 62, 5, fill=WHITE, stroke=OUTLINE,
                          stroke_width=3))
    return "".join(items)


def mast():
    """The crane's mast: a lattice tower on a concrete foot, up to the picture's top."""
    hw = 26
    x0, x1 = MAST_X - hw, MAST_X + hw
    foot = GROUND - 14
    items = []
    y = foot + 30
    while y < H + 40:
        items.append(member(f"M{x0 + 6},{up(y)} L{x1 - 6},{up(y + 44)}", 5))
        items.append(member(f"M{x1 - 6},{up(y + 44)} L{x0 + 6},{up(y + 88)}", 5))
        y += 88
    for x in (x0, x1 - 12):
        items.append(rect(x, -10, 12, up(foot) + 10, 6, fill=YELLOW_DARK, stroke=OUTLINE,
                          stroke_width=4))
    items.append(rect(x0 + 2, -10, 6, up(foot) + 10, 3, fill=WHITE, opacity=0.3))
    items.append(rect(MAST_X - 46, up(foot + 24), 92, 34, 8, fill=GREY, stroke=OUTLINE,
                      stroke_width=4))
    items.append(rect(MAST_X - 40, up(foot + 20), 80, 6, 3, fill=WHITE, opacity=0.4))
    return items


def background():
    rng = random.Random(17)
    doc = Doc("building_bg", W, H, f"The building plot and the sky, {W} x {H}, centred at world "
              f"(512, 574) and stretched with the screen: the road at world y 0 to 50, the plot "
              f"at y {GROUND}, the crane's mast at x {MAST_X}.")
    doc.add(*sky(), *town(), *hills(), *ground(rng))
    # The road level's trees, cones and flowers are drawn for a 768 px tall picture.
    kit = []
    kit += [tree(60, 130, 0.9), tree(812, 128, 0.8), tree(1000, 134, 1.0)]
    doc.add(hut(36, 124), bricks(216, 124), fence(700, 880, 122), fence(236, 300, 122))
    for x in range(20, W, 46):
        if 240 < x < 790:
            continue
        kit.append(flower(x + rng.uniform(-8, 8), rng.uniform(72, 118),
                          rng.choice([RED, WHITE, "#ffd84d", CREAM])))
    doc.add(group(kit, transform=f"translate(0,{H - 768})"))
    doc.add(*mast())
    doc.add(group([cone(280, 70, 0.8), cone(760, 70, 0.8), cone(990, 66, 0.8)],
                  transform=f"translate(0,{H - 768})"))
    return doc


def pictures():
    return [background()]

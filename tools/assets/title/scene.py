"""The title screen's scenery: the backdrop ("splash_bg.png") and the front frame drawn above
the play button ("splash_bg1.png"), both 1024 x 768, the design screen.

The backdrop is a sunny building site: sky and clouds, a small tower crane on the far left, a
house going up on the right, green hills and a dirt road that leads the eye to the play button.
The upper middle (where the title sign hangs) is open sky and the play button's place (476, 290)
is the plain end of the road, so both read clearly.

The front frame is transparent except along the bottom corners: a striped barrier, cones, grass
and bushes on the left, a site fence and more grass on the right (the builder stands in front of
it). The bottom buttons at (315, 20), (471, 55) and (645, 20) and the play button keep clear
ground, so nothing of the frame shows behind or over them.
"""

import math

from assets.core.palette import (GLOW_WARM, GREEN, GREEN_DARK, GREY, GREY_DARK, ORANGE,
                                 ORANGE_DARK, OUTLINE, RED, RED_DARK, SKY, SKY_LIGHT, WHITE,
                                 YELLOW, YELLOW_DARK)
from assets.core.svgkit import Doc, circle, ellipse, group, outlined, path, polygon, rect

W, H = 1024, 768
HILLS = "#8fdc7a"
HILLS_DARK = "#6cc25c"
DIRT = "#efc27c"
DIRT_DARK = "#d9a04f"
SAND_PILE = "#f5d08a"
WOOD = "#c98b52"
WOOD_DARK = "#a56a36"


def g(y):
    """SVG y of a game height (y up from the bottom of the screen)."""
    return H - y


def cloud(cx, cy, s):
    puffs = [circle(cx - 34 * s, cy + 4 * s, 22 * s, fill=WHITE),
             circle(cx - 8 * s, cy - 12 * s, 30 * s, fill=WHITE),
             circle(cx + 24 * s, cy - 4 * s, 24 * s, fill=WHITE),
             circle(cx + 44 * s, cy + 8 * s, 16 * s, fill=WHITE),
             rect(cx - 56 * s, cy + 4 * s, 116 * s, 20 * s, 10 * s, fill=WHITE)]
    return [outlined(puffs, 3.5),
            rect(cx - 44 * s, cy + 14 * s, 92 * s, 6 * s, 3 * s, fill="#d8eefc")]


def sun(doc, cx, cy):
    doc.define('<radialGradient id="sunglow"><stop offset="0" stop-color="#fff6c8" '
               'stop-opacity="0.9"/><stop offset="0.45" stop-color="#ffe58a" '
               'stop-opacity="0.45"/><stop offset="1" stop-color="#ffe58a" stop-opacity="0"/>'
               '</radialGradient>')
    rays = []
    for k in range(12):
        a = math.radians(k * 30 + 8)
        x0, y0 = cx + 56 * math.cos(a), cy + 56 * math.sin(a)
        x1, y1 = cx + 74 * math.cos(a), cy + 74 * math.sin(a)
        rays.append(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}")
    return [circle(cx, cy, 130, fill="url(#sunglow)"),
            path(" ".join(rays), stroke=GLOW_WARM, stroke_width=9, stroke_linecap="round"),
            circle(cx, cy, 44, fill=YELLOW, stroke=OUTLINE, stroke_width=5),
            ellipse(cx - 12, cy - 18, 16, 8, fill=WHITE, opacity=0.4)]


def crane(base_x, ground):
    """A small tower crane: lattice mast, cab, jib to the left with a hook and a red beam."""
    top = ground - 125
    mast = rect(base_x - 13, top, 26, ground - top, 3, fill=YELLOW, stroke=OUTLINE,
                stroke_width=4)
    lattice = " ".join(f"M{base_x - 11},{y} L{base_x + 11},{y + 18} M{base_x + 11},{y} "
                       f"L{base_x - 11},{y + 18}"
                       for y in range(int(top) + 4, int(ground) - 18, 20))
    jib_y = top - 6
    jib = rect(base_x - 170, jib_y - 8, 262, 16, 5, fill=YELLOW, stroke=OUTLINE, stroke_width=4)
    jib_lattice = " ".join(f"M{x},{jib_y - 6} L{x + 12},{jib_y + 6}"
                           for x in range(base_x - 164, base_x + 84, 18))
    apex = polygon([(base_x - 12, jib_y - 8), (base_x, jib_y - 34), (base_x + 12, jib_y - 8)],
                   fill=YELLOW, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    ties = path(f"M{base_x},{jib_y - 32} L{base_x - 150},{jib_y - 8} M{base_x},{jib_y - 32} "
                f"L{base_x + 80},{jib_y - 8}", fill="none", stroke=OUTLINE, stroke_width=3)
    weight = rect(base_x + 54, jib_y + 2, 34, 30, 5, fill=GREY, stroke=OUTLINE, stroke_width=4)
    cab = rect(base_x + 6, jib_y + 8, 34, 30, 7, fill=YELLOW, stroke=OUTLINE, stroke_width=4)
    window = rect(base_x + 14, jib_y + 14, 19, 14, 4, fill=SKY_LIGHT, stroke=OUTLINE,
                  stroke_width=3)
    hook_x = base_x - 96
    cable = path(f"M{hook_x},{jib_y + 8} V{jib_y + 58}", stroke=OUTLINE, stroke_width=3)
    trolley = rect(hook_x - 10, jib_y + 4, 20, 10, 3, fill=GREY_DARK, stroke=OUTLINE,
                   stroke_width=3)
    beam = rect(hook_x - 44, jib_y + 64, 88, 16, 4, fill=RED, stroke=OUTLINE, stroke_width=4)
    slings = path(f"M{hook_x},{jib_y + 56} L{hook_x - 30},{jib_y + 66} M{hook_x},{jib_y + 56} "
                  f"L{hook_x + 30},{jib_y + 66}", fill="none", stroke=OUTLINE, stroke_width=3)
    return [ties, jib, path(jib_lattice, stroke=YELLOW_DARK, stroke_width=3), apex, weight,
            mast, path(lattice, stroke=YELLOW_DARK, stroke_width=3), cab, window, cable,
            trolley, slings, beam]


def house(x0, ground):
    """A house going up: two brick floors with windows, scaffolding, a roof frame on top."""
    w, floor = 150, 78
    items = [rect(x0, ground - 2 * floor, w, 2 * floor, 6, fill=RED, stroke=OUTLINE,
                  stroke_width=4)]
    rows = " ".join(f"M{x0 + 4},{ground - k * 13} H{x0 + w - 4}" for k in range(1, 12))
    items.append(path(rows, stroke=RED_DARK, stroke_width=2.5))
    for fy in (ground - floor + 18, ground - 2 * floor + 18):
        for wx in (x0 + 22, x0 + 90):
            items.append(rect(wx, fy, 38, 34, 6, fill=SKY_LIGHT, stroke=OUTLINE,
                              stroke_width=4))
            items.append(path(f"M{wx + 19},{fy} V{fy + 34}", stroke=OUTLINE, stroke_width=3))
    roof_y = ground - 2 * floor
    items.append(path(f"M{x0 - 6},{roof_y} L{x0 + w / 2},{roof_y - 62} L{x0 + w + 6},{roof_y} "
                      f"M{x0 + w / 2},{roof_y} V{roof_y - 62} M{x0 + 30},{roof_y} "
                      f"L{x0 + w / 2},{roof_y - 34} L{x0 + w - 30},{roof_y}",
                      fill="none", stroke=OUTLINE, stroke_width=14, stroke_linecap="round",
                      stroke_linejoin="round"))
    items.append(path(f"M{x0 - 6},{roof_y} L{x0 + w / 2},{roof_y - 62} L{x0 + w + 6},{roof_y} "
                      f"M{x0 + w / 2},{roof_y} V{roof_y - 62} M{x0 + 30},{roof_y} "
                      f"L{x0 + w / 2},{roof_y - 34} L{x0 + w - 30},{roof_y}",
                      fill="none", stroke=WOOD, stroke_width=7, stroke_linecap="round",
                      stroke_linejoin="round"))
    # Scaffolding in front of the left side.
    sx = x0 - 22
    poles = f"M{sx},{ground} V{roof_y - 10} M{sx + 56},{ground} V{roof_y - 10}"
    boards = [rect(sx - 8, ground - k * floor - 6, 72, 10, 3, fill=WOOD, stroke=OUTLINE,
                   stroke_width=3) for k in (1, 2)]
    items += [path(poles, stroke=OUTLINE, stroke_width=9, stroke_linecap="round"),
              path(poles, stroke=GREY, stroke_width=4, stroke_linecap="round")] + boards
    return items


def landscape(doc):
    horizon = g(280)
    hills = (f"M-20,{horizon + 10} Q90,{horizon - 60} 220,{horizon - 24} "
             f"Q330,{horizon + 4} 430,{horizon - 30} Q560,{horizon - 66} 690,{horizon - 28} "
             f"Q820,{horizon + 6} 930,{horizon - 40} Q1000,{horizon - 60} 1044,{horizon - 30} "
             f"V{H + 20} H-20 Z")
    doc.add(path(hills, fill=HILLS, stroke=OUTLINE, stroke_width=4),
            path(f"M120,{horizon - 30} q20,-10 40,0 M470,{horizon - 44} q20,-10 40,0",
                 fill="none", stroke=HILLS_DARK, stroke_width=4, stroke_linecap="round"))
    meadow = (f"M-20,{horizon + 20} Q200,{horizon - 8} 420,{horizon + 10} "
              f"Q640,{horizon + 28} 820,{horizon + 6} Q960,{horizon - 8} 1044,{horizon + 8} "
              f"V{H + 20} H-20 Z")
    doc.add(path(meadow, fill=GREEN, stroke=OUTLINE, stroke_width=4))
    # The dirt road from the bottom middle up to the play button's place.
    road = (f"M300,{H + 10} C330,{g(150)} 390,{g(240)} 420,{horizon + 8} "
            f"Q476,{horizon - 6} 532,{horizon + 8} C560,{g(240)} 620,{g(150)} 650,{H + 10} Z")
    doc.add(path(road, fill=DIRT, stroke=OUTLINE, stroke_width=4))
    # The levelled ground under the play button.
    doc.add(ellipse(476, g(236), 120, 26, fill=DIRT_DARK, opacity=0.45))
    for x, y, rx in ((390, g(120), 10), (560, g(80), 8), (455, g(170), 7), (520, g(200), 6),
                     (350, g(40), 9), (600, g(30), 11)):
        doc.add(ellipse(x, y, rx, rx * 0.55, fill=DIRT_DARK, opacity=0.7))
    # Grass tufts and flowers on the meadow.
    for x, y in ((90, g(250)), (250, g(230)), (760, g(230)), (950, g(236)), (180, g(150)),
                 (860, g(170)), (700, g(250))):
        doc.add(path(f"M{x - 12},{y} q4,-14 8,0 q4,-18 8,0 q4,-14 8,0", fill="none",
                     stroke=GREEN_DARK, stroke_width=4, stroke_linecap="round",
                     stroke_linejoin="round"))
    for x, y, c in ((130, g(200), YELLOW), (220, g(110), WHITE), (820, g(120), YELLOW),
                    (900, g(210), WHITE), (60, g(120), ORANGE)):
        doc.add(circle(x, y, 7, fill=c, stroke=OUTLINE, stroke_width=3),
                circle(x, y, 2.5, fill=ORANGE if c != ORANGE else YELLOW))


def sand_pile(cx, base):
    mound = path(f"M{cx - 70},{base} Q{cx - 40},{base - 64} {cx},{base - 66} "
                 f"Q{cx + 40},{base - 64} {cx + 70},{base} Z", fill=SAND_PILE, stroke=OUTLINE,
                 stroke_width=4, stroke_linejoin="round")
    dots = [circle(cx + dx, base - dy, 3, fill=DIRT_DARK) for dx, dy in
            ((-30, 20), (-8, 42), (18, 26), (36, 12), (-46, 8), (4, 10))]
    shovel = [path(f"M{cx + 22},{base - 58} L{cx + 54},{base - 118}", stroke=OUTLINE,
                   stroke_width=11, stroke_linecap="round"),
              path(f"M{cx + 22},{base - 58} L{cx + 54},{base - 118}", stroke=WOOD,
                   stroke_width=5, stroke_linecap="round"),
              rect(cx + 44, base - 132, 22, 8, 4, fill=WOOD, stroke=OUTLINE, stroke_width=3,
                   transform=f"rotate(-28 {cx + 55} {base - 128})"),
              path(f"M{cx + 8},{base - 40} q6,-30 28,-22 q-2,26 -28,22 Z", fill=GREY,
                   stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")]
    return [mound] + dots + shovel


def bricks(x0, base):
    items = []
    for row in range(3):
        count = 3 - row
        for k in range(count):
            x = x0 + row * 17 + k * 34
            y = base - (row + 1) * 17
            items.append(rect(x, y, 32, 15, 3, fill=RED if (row + k) % 2 else RED_DARK,
                              stroke=OUTLINE, stroke_width=3))
    return [rect(x0 - 6, base - 4, 112, 10, 3, fill=WOOD, stroke=OUTLINE, stroke_width=3)] + items


def background():
    doc = Doc("splash_bg", W, H, "Title backdrop, the design screen: open sky in the upper "
              "middle for the title sign, the road ends at the play button (476, 290).")
    doc.add(rect(0, 0, W, H, fill=SKY))
    doc.add(*sun(doc, 830, g(650)))
    doc.add(*cloud(960, g(520), 0.8), *cloud(700, g(470), 0.55), *cloud(300, g(392), 0.5))
    doc.add(*crane(150, g(262)))
    landscape(doc)
    doc.add(*house(860, g(258)))
    doc.add(*sand_pile(210, g(150)), *bricks(870, g(236)))
    return doc


def cone(cx, base, s=1.0):
    body = polygon([(cx - 16 * s, base - 8 * s), (cx - 5 * s, base - 58 * s),
                    (cx + 5 * s, base - 58 * s), (cx + 16 * s, base - 8 * s)], fill=ORANGE,
                   stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    return [body,
            path(f"M{cx - 11 * s},{base - 26 * s} H{cx + 11 * s} M{cx - 7 * s},{base - 42 * s} "
                 f"H{cx + 7 * s}", stroke=WHITE, stroke_width=6 * s),
            rect(cx - 24 * s, base - 10 * s, 48 * s, 10 * s, 4 * s, fill=ORANGE_DARK,
                 stroke=OUTLINE, stroke_width=4)]


def barrier(x0, x1, base):
    """A red and white striped site barrier on two wooden trestles."""
    top = base - 78
    legs = " ".join(f"M{x},{top + 20} L{x - 16},{base} M{x},{top + 20} L{x + 16},{base}"
                    for x in (x0 + 30, x1 - 30))
    clip = f"barrier{x0}"
    bar = rect(x0, top, x1 - x0, 28, 10)
    stripes = [path(f"M{x},{top + 28} l20,-28 h20 l-20,28 Z", fill=RED)
               for x in range(int(x0) - 20, int(x1) + 20, 40)]
    return [path(legs, stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
            path(legs, stroke=WOOD, stroke_width=6, stroke_linecap="round"),
            rect(x0, top, x1 - x0, 28, 10, fill=WHITE),
            f'<clipPath id="{clip}">{bar}</clipPath>',
            group(stripes, clip_path=f"url(#{clip})"),
            rect(x0, top, x1 - x0, 28, 10, fill="none", stroke=OUTLINE, stroke_width=4),
            circle(x0 + 14, top - 8, 9, fill=YELLOW, stroke=OUTLINE, stroke_width=3),
            circle(x1 - 14, top - 8, 9, fill=YELLOW, stroke=OUTLINE, stroke_width=3)]


def fence(x0, x1, base):
    """A mesh site fence panel on feet, with an orange banner."""
    top = base - 108
    items = [rect(x0, top, x1 - x0, base - top - 14, 6, fill=WHITE, opacity=0.25,
                  stroke=OUTLINE, stroke_width=4)]
    mesh = " ".join(f"M{x},{top + 4} V{base - 18}" for x in range(int(x0) + 16, int(x1), 16))
    mesh += " " + " ".join(f"M{x0 + 4},{y} H{x1 - 4}" for y in range(int(top) + 16,
                                                                      int(base) - 16, 16))
    items.append(path(mesh, stroke=GREY_DARK, stroke_width=2.5))
    for x in range(int(x0), int(x1) + 1, int((x1 - x0) / 2)):
        items += [rect(x - 7, top - 6, 14, base - top - 2, 6, fill=GREY, stroke=OUTLINE,
                       stroke_width=4),
                  rect(x - 22, base - 14, 44, 16, 6, fill=GREY_DARK, stroke=OUTLINE,
                       stroke_width=4)]
    items += [rect(x0 + 26, top + 26, x1 - x0 - 52, 32, 10, fill=ORANGE, stroke=OUTLINE,
                   stroke_width=4),
              rect(x0 + 40, top + 31, x1 - x0 - 80, 7, 3.5, fill=WHITE, opacity=0.35)]
    return items


def bush(cx, base, s):
    puffs = [circle(cx - 40 * s, base - 30 * s, 34 * s, fill=GREEN),
             circle(cx, base - 56 * s, 44 * s, fill=GREEN),
             circle(cx + 42 * s, base - 32 * s, 34 * s, fill=GREEN),
             rect(cx - 72 * s, base - 34 * s, 144 * s, 34 * s, 14 * s, fill=GREEN)]
    return [outlined(puffs, 4.5),
            ellipse(cx - 8 * s, base - 78 * s, 20 * s, 9 * s, fill=WHITE, opacity=0.3),
            circle(cx - 30 * s, base - 40 * s, 6 * s, fill=RED, stroke=OUTLINE, stroke_width=3),
            circle(cx + 24 * s, base - 58 * s, 6 * s, fill=RED, stroke=OUTLINE, stroke_width=3)]


def grass_strip(x0, x1, height):
    """Foreground grass along the bottom edge: a tufted top that rounds down to the edge at
    both ends."""
    d = f"M{x0 - 30},{H + 10} Q{x0 - 24},{H - height} {x0},{H - height}"
    x, k = x0, 0
    while x < x1:
        step = 22
        peak = height + (14 if k % 2 else 6)
        d += f" Q{x + step / 2},{H - peak} {x + step},{H - height}"
        x += step
        k += 1
    d += f" Q{x + 24},{H - height} {x + 30},{H + 10} Z"
    return [path(d, fill=GREEN, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")]


def front_frame():
    doc = Doc("splash_bg1", W, H, "Front frame above the play button: transparent except the "
              "bottom corners; the play button (476, 290) and the bottom buttons at (315, 20), "
              "(471, 55) and (645, 20) stay clear.")
    # Left corner: a bush at the edge, a barrier, cones, grass.
    doc.add(*barrier(66, 226, H - 18))
    doc.add(*bush(-6, H - 8, 1.45))
    doc.add(*grass_strip(-40, 200, 20))
    doc.add(*cone(92, H - 10, 0.85), *cone(232, H - 8, 1.0))
    # Right corner: a fence panel behind the builder, a bush and a cone at the edge.
    doc.add(*fence(744, 944, H - 16))
    doc.add(*bush(1034, H - 8, 1.4))
    doc.add(*grass_strip(742, 1060, 18))
    doc.add(*cone(930, H - 8, 0.95))
    return doc


def pictures():
    return [background(), front_frame()]

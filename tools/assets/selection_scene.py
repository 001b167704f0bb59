"""The site selection's landscape: the backdrop, the two full-screen layers over it and every
moving piece the screen places on them.

The screen lays everything out in design units (1024 x 768, y up); the full-screen layers are
stretched to the screen and the pieces are placed by their centres. The two roads follow the
straight lines the trucks drive along, so the lines are written down once here (TRUCK_PATHS)
and both the roads and the trucks are drawn from them:
  - each truck picture has the truck's body at its centre, tilted to the slope of its road, with
    its wheels WHEEL_DROP px below the centre (measured across the road);
  - each road is the truck's path moved by that same offset, so the wheels always run along the
    middle of the road.
Pieces that must not cover a neighbour (the roller beside the building sign, the boat below the
road) are drawn off-centre inside larger, mostly transparent pictures.
"""

import math

from svgkit import (GREEN, GREEN_DARK, GREY, ORANGE, OUTLINE, RED, SKY, WHITE, YELLOW,
                    YELLOW_DARK, Doc, circle, ellipse, fmt, group, outlined, path, polygon, rect)

W, H = 1024, 768
# The three full-screen layers run on this far past both sides of the screen (design units):
# tilting slides the landscape up to 230 px one way and 200 px the other, and the screen must
# never show past the picture's edge.
BLEED = 256

# Landscape colours: the palette's greens and blues, lighter for what is further away.
SKY_LIGHT = "#8fd3ff"
HILL_FAR = "#a8e69a"
HILL_MID = "#84d873"
GRASS = GREEN
WATER = "#3aa6ee"
WATER_LIGHT = "#7fcaf7"
ROAD = "#6d6a70"
SAND = "#f2cf86"
SAND_DARK = "#d9ad5c"
TRUNK = "#b07a4a"
CLOUD = WHITE

# The trucks' paths (design units): start, turn, end.
TRUCK_PATHS = {
    "BG_selection11": [(-210, 422), (177, 161), (452, 10)],
    "BG_selection8": [(-142, 670), (311, 382), (883, 53)],
}
WHEEL_DROP = 34  # from a truck picture's centre down to where its wheels touch the road
ROAD_WIDTH = 62


def slope_angle(points):
    """The trucks' tilt in degrees (clockwise, nose down): the mean of the two legs' slopes."""
    angles = [math.degrees(math.atan2(y0 - y1, x1 - x0))
              for (x0, y0), (x1, y1) in zip(points, points[1:])]
    return sum(angles) / len(angles)


def road_points(name, extend=260):
    """The road under a truck's wheels, in design units, run on past both ends of the path."""
    pts = TRUCK_PATHS[name]
    a = math.radians(slope_angle(pts))
    dx, dy = -math.sin(a) * WHEEL_DROP, -math.cos(a) * WHEEL_DROP
    moved = [(x + dx, y + dy) for x, y in pts]

    def run_on(p, q):  # p moved further along the line from q to p
        length = math.hypot(p[0] - q[0], p[1] - q[1])
        return (p[0] + (p[0] - q[0]) / length * extend, p[1] + (p[1] - q[1]) / length * extend)

    return [run_on(moved[0], moved[1])] + moved + [run_on(moved[-1], moved[-2])]


def sy(y):
    """SVG y of a design y on a full-screen layer."""
    return H - y


def poly_d(points, close=False):
    d = " ".join(("M" if i == 0 else "L") + f"{fmt(float(x))},{fmt(float(sy(y)))}"
                 for i, (x, y) in enumerate(points))
    return d + (" Z" if close else "")


def smooth_d(points, close=True, bottom=None):
    """A soft curve through design points (quadratic joins at the midpoints); with `bottom`,
    the shape is closed down to that design y, for hills."""
    pts = [(x, sy(y)) for x, y in points]
    d = f"M{fmt(float(pts[0][0]))},{fmt(float(pts[0][1]))}"
    for i in range(1, len(pts) - 1):
        mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
        d += f" Q{fmt(float(pts[i][0]))},{fmt(float(pts[i][1]))} {fmt(mx)},{fmt(my)}"
    d += f" L{fmt(float(pts[-1][0]))},{fmt(float(pts[-1][1]))}"
    if bottom is not None:
        d += f" L{fmt(float(pts[-1][0]))},{fmt(float(sy(bottom)))}"
        d += f" L{fmt(float(pts[0][0]))},{fmt(float(sy(bottom)))} Z"
    elif close:
        d += " Z"
    return d


# ---------------------------------------------------------------------------------------------
# Shared scenery (also used by the loading screen's backdrop)


def sky(doc, horizon_band=None):
    x, w = doc.left, doc.width
    doc.add(rect(x, 0, w, H, fill=SKY))
    band = horizon_band if horizon_band is not None else 520
    # Two flat lighter bands towards the horizon: depth without a gradient.
    doc.add(rect(x, sy(band + 140), w, 160, fill="#6cc5ff"),
            rect(x, sy(band + 60), w, H, fill=SKY_LIGHT))


def sun(doc, x, y, r=38):
    doc.define('<radialGradient id="sunglow"><stop offset="0.45" stop-color="#fff3b0" '
               'stop-opacity="0.9"/><stop offset="1" stop-color="#fff3b0" stop-opacity="0"/>'
               '</radialGradient>')
    doc.add(circle(x, sy(y), r * 2.1, fill="url(#sunglow)"),
            circle(x, sy(y), r, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
            ellipse(x - r * 0.25, sy(y) - r * 0.4, r * 0.45, r * 0.22, fill=WHITE, opacity=0.35))


def cloud(x, y, s=1.0):
    """A puffy cloud centred near (x, y), design units."""
    bumps = [(-34, 0, 24), (-8, -14, 30), (22, -8, 26), (44, 4, 18)]
    shapes = [circle(x + bx * s, sy(y) + by * s, r * s, fill=CLOUD) for bx, by, r in bumps]
    shapes.append(rect(x - 52 * s, sy(y) - 2 * s, 112 * s, 24 * s, 12 * s, fill=CLOUD))
    return group([outlined(shapes, 3.5),
                  ellipse(x - 6 * s, sy(y) - 22 * s, 20 * s, 7 * s, fill=WHITE, opacity=0.6)])


def tree(x, y, s=1.0, color=GREEN, dark=GREEN_DARK):
    """A round tree standing at (x, y), design units."""
    top = sy(y) - 40 * s
    crown = [circle(x, top, 26 * s, fill=color),
             circle(x - 18 * s, top + 10 * s, 18 * s, fill=color),
             circle(x + 18 * s, top + 10 * s, 18 * s, fill=color)]
    return group([rect(x - 5 * s, top + 10 * s, 10 * s, 32 * s, 4 * s, fill=TRUNK, stroke=OUTLINE,
                       stroke_width=3),
                  outlined(crown, 3.5),
                  path(f"M{fmt(x - 16 * s)},{fmt(top + 18 * s)} q16,{fmt(10 * s)} 32,0",
                       fill="none", stroke=dark, stroke_width=4 * s, stroke_linecap="round"),
                  ellipse(x - 8 * s, top - 12 * s, 10 * s, 5 * s, fill=WHITE, opacity=0.3)])


def bush(x, y, s=1.0, color=GREEN):
    """A low round bush whose bottom is at (x, y), design units."""
    b = sy(y)
    shapes = [circle(x - 22 * s, b - 16 * s, 20 * s, fill=color),
              circle(x, b - 26 * s, 26 * s, fill=color),
              circle(x + 24 * s, b - 16 * s, 20 * s, fill=color),
              rect(x - 42 * s, b - 18 * s, 84 * s, 18 * s, 8 * s, fill=color)]
    return group([outlined(shapes, 3.5),
                  ellipse(x - 4 * s, b - 40 * s, 12 * s, 5 * s, fill=WHITE, opacity=0.3)])


def flower(x, y, color):
    b = sy(y)
    petals = [circle(x + 6 * math.cos(a), b - 18 + 6 * math.sin(a), 5, fill=color)
              for a in [k * math.pi * 2 / 5 for k in range(5)]]
    return group([path(f"M{x},{b} v-16", stroke=GREEN_DARK, stroke_width=3, stroke_linecap="round"),
                  outlined(petals, 2.5), circle(x, b - 18, 3.5, fill=YELLOW)])


def hills(doc, far, mid, near_shapes):
    doc.add(path(smooth_d(far, bottom=0), fill=HILL_FAR, stroke=OUTLINE, stroke_width=4,
                 stroke_linejoin="round"))
    doc.add(path(smooth_d(mid, bottom=0), fill=HILL_MID, stroke=OUTLINE, stroke_width=4,
                 stroke_linejoin="round"))
    for pts, color in near_shapes:
        doc.add(path(smooth_d(pts, bottom=-10), fill=color, stroke=OUTLINE, stroke_width=4,
                     stroke_linejoin="round"))


def lattice_mast(x, y0, y1, width=22, color=YELLOW):
    """A vertical crane mast from design y0 up to y1 centred on x, with cross bracing."""
    left, right = x - width / 2, x + width / 2
    items = [rect(left, sy(y1), width, y1 - y0, 3, fill=color, stroke=OUTLINE, stroke_width=3.5)]
    d = ""
    step = width
    yy = y0
    k = 0
    while yy + step <= y1 + 0.5:
        a, b = (left, right) if k % 2 == 0 else (right, left)
        d += f" M{fmt(float(a))},{fmt(float(sy(yy)))} L{fmt(float(b))},{fmt(float(sy(yy + step)))}"
        yy += step
        k += 1
    items.append(path(d, stroke=YELLOW_DARK, stroke_width=3, stroke_linecap="round"))
    items.append(rect(left, sy(y1), width, y1 - y0, 3, fill="none", stroke=OUTLINE,
                      stroke_width=3.5))
    return group(items)


# ---------------------------------------------------------------------------------------------
# The backdrop: sky, hills, the river, the roads


# The river's middle line, from off the bottom left corner (in the bleed) to the pond under the
# bridge sign, and its half-widths there: wide near the viewer, narrowing into the distance.
RIVER = [(-190, -66), (-60, -4), (40, 44), (120, 82), (195, 118), (250, 150), (290, 176)]
RIVER_HALF = [66, 62, 56, 48, 40, 34, 30]
POND = (300, 186, 78, 30)  # centre x, y, half-width, half-height (design units)
# The tower crane that turns at the top of the screen: its mast, in design units.
TOWER_X, TOWER_GROUND, TOWER_TOP = 313, 452, 640
# The big crane at the right, whose hook swings over the site.
RIGHT_X, RIGHT_GROUND, RIGHT_JIB = 872, 318, 728


def river_shape():
    """The river's outline: its two banks joined round the far end (design units)."""
    left, right = [], []
    for i, (x, y) in enumerate(RIVER):
        if i + 1 < len(RIVER):
            nx, ny = RIVER[i + 1]
        else:
            nx, ny = x + (x - RIVER[i - 1][0]), y + (y - RIVER[i - 1][1])
        length = math.hypot(nx - x, ny - y)
        px, py = -(ny - y) / length, (nx - x) / length
        h = RIVER_HALF[i]
        left.append((x + px * h, y + py * h))
        right.append((x - px * h, y - py * h))
    return left, right


def river(doc):
    left, right = river_shape()
    cx, cy, rx, ry = POND
    d = smooth_d(left, close=False)
    d += " " + smooth_d(list(reversed(right)), close=False).replace("M", "L", 1) + " Z"
    water = [path(d, fill=WATER), ellipse(cx, sy(cy), rx, ry, fill=WATER)]
    doc.add(outlined(water, 4))
    # Ripples.
    for (x, y), s in (((30, 30), 1.0), ((120, 70), 0.8), ((300, 186), 0.9), ((84, 40), 0.7),
                      ((270, 176), 0.6), ((20, 62), 0.6)):
        doc.add(path(f"M{fmt(x - 16 * s)},{fmt(float(sy(y)))} q{fmt(8 * s)},-5 {fmt(16 * s)},0 "
                     f"t{fmt(16 * s)},0", fill="none", stroke=WHITE, stroke_width=3,
                     stroke_linecap="round", opacity=0.75))
    # Reeds at the pond.
    for x, y in ((232, 204), (244, 210), (360, 206), (372, 200)):
        doc.add(path(f"M{x},{sy(y)} q-2,-14 2,-24", fill="none", stroke=GREEN_DARK,
                     stroke_width=3.5, stroke_linecap="round"),
                ellipse(x + 2, sy(y) - 24, 3.5, 7, fill=TRUNK, stroke=OUTLINE, stroke_width=2))


def road(doc, name):
    pts = road_points(name)
    d = poly_d(pts)
    doc.add(path(d, fill="none", stroke=OUTLINE, stroke_width=ROAD_WIDTH + 8,
                 stroke_linejoin="round"),
            path(d, fill="none", stroke=SAND, stroke_width=ROAD_WIDTH, stroke_linejoin="round"),
            path(d, fill="none", stroke=ROAD, stroke_width=ROAD_WIDTH - 14,
                 stroke_linejoin="round"),
            path(d, fill="none", stroke=WHITE, stroke_width=4, stroke_dasharray="18 16",
                 stroke_linecap="round", opacity=0.9))


def road_rail(doc, side):
    """One railing where the lower road crosses the river: side 1 is the far one (on the
    backdrop), side -1 the near one (on the middle ground, in front of the truck)."""
    pts = road_points("BG_selection11")
    (x0, y0), (x1, y1) = pts[2], pts[3]
    t = (205 - x0) / (x1 - x0)
    cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
    a = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    off = side * (ROAD_WIDTH / 2 + 2)
    ax, ay = cx + nx * off - ux * 56, cy + ny * off - uy * 56
    bx, by = cx + nx * off + ux * 56, cy + ny * off + uy * 56
    rail_y = 12
    doc.add(path(f"M{fmt(ax)},{fmt(sy(ay) - rail_y)} L{fmt(bx)},{fmt(sy(by) - rail_y)}",
                 stroke=OUTLINE, stroke_width=9, stroke_linecap="round"),
            path(f"M{fmt(ax)},{fmt(sy(ay) - rail_y)} L{fmt(bx)},{fmt(sy(by) - rail_y)}",
                 stroke=RED, stroke_width=5, stroke_linecap="round"))
    for k in range(5):
        f = k / 4
        px, py = ax + (bx - ax) * f, ay + (by - ay) * f
        doc.add(path(f"M{fmt(px)},{fmt(sy(py))} v-{rail_y}", stroke=OUTLINE, stroke_width=4,
                     stroke_linecap="round"))


def landscape_layer(name, note):
    """A full-screen layer of the landscape: 1024 x 768 design units plus BLEED on each side."""
    return Doc(name, W + 2 * BLEED, H, note + f" Runs on {BLEED} units past both sides.",
               left=-BLEED)


def backdrop():
    doc = landscape_layer(
        "BG_selection1",
        "Site selection backdrop, full screen: sky, hills, the river with its pond under the "
        "bridge sign, and the two roads the trucks BG_selection11 and BG_selection8 drive "
        "along (their paths are in tools/assets/selection_scene.py).")
    sky(doc)
    sun(doc, 548, 672)
    doc.add(cloud(640, 628, 0.8), cloud(790, 560, 0.65), cloud(200, 560, 0.55),
            cloud(950, 612, 0.6), cloud(-150, 640, 0.6), cloud(1160, 590, 0.7))
    # The hills run on into the bleed; on the left the near hill rises to carry the upper road.
    left, right = -BLEED - 20, W + BLEED + 20
    far = [(left, 500), (-120, 540), (-20, 520), (120, 560), (300, 540), (470, 500), (640, 532),
           (820, 500), (1044, 540), (1180, 510), (right, 530)]
    mid = [(left, 480), (-120, 450), (-20, 470), (200, 500), (420, 470), (600, 450), (760, 478),
           (900, 440), (1044, 470), (1160, 450), (right, 470)]
    near = [([(left, 780), (-140, 690), (-20, 640), (60, 636), (160, 590), (300, 520), (420, 470),
              (600, 420), (760, 390), (900, 400), (1044, 430), (1160, 440), (right, 450)],
             GRASS)]
    hills(doc, far, mid, near)
    # The right crane stands on the hill behind the building sign; its jib is in the front layer.
    doc.add(rect(RIGHT_X - 34, sy(RIGHT_GROUND) - 16, 68, 22, 6, fill=GREY, stroke=OUTLINE,
                 stroke_width=3.5),
            lattice_mast(RIGHT_X, RIGHT_GROUND + 4, RIGHT_JIB - 6, 24))
    # The turning tower crane's mast; its top is in the frame animation BG_selection6*.
    doc.add(rect(TOWER_X - 30, sy(TOWER_GROUND) - 18, 60, 24, 6, fill=GREY, stroke=OUTLINE,
                 stroke_width=3.5),
            lattice_mast(TOWER_X, TOWER_GROUND + 4, TOWER_TOP, 22))
    # A patch of fresh gravel the little roller is working on.
    doc.add(ellipse(672, sy(236), 76, 16, fill=SAND, stroke=OUTLINE, stroke_width=3.5),
            ellipse(650, sy(240), 30, 5, fill=SAND_DARK, opacity=0.7))
    river(doc)
    road(doc, "BG_selection11")
    road(doc, "BG_selection8")
    road_rail(doc, 1)
    # Tufts of grass here and there.
    for x, y in ((560, 360), (760, 340), (980, 360), (40, 470), (120, 300), (620, 150),
                 (980, 200), (300, 300), (520, 90), (700, 40), (-160, 200), (-60, 560),
                 (1120, 300), (1200, 120)):
        doc.add(path(f"M{x - 10},{sy(y)} q4,-12 8,0 q4,-14 8,0 q4,-10 8,0", fill="none",
                     stroke=GREEN_DARK, stroke_width=3, stroke_linecap="round",
                     stroke_linejoin="round"))
    return doc


def middle():
    doc = landscape_layer(
        "BG_selection2",
        "Site selection middle ground, full screen, mostly transparent: trees on the hills "
        "and the bushes the lower truck BG_selection11 drives behind at the bottom edge.")
    for x, y, s, c in ((250, 565, 0.7, GREEN), (560, 455, 0.7, GREEN),
                       (620, 440, 0.55, HILL_MID), (980, 452, 0.75, GREEN),
                       (700, 410, 0.6, GREEN), (20, 350, 0.7, GREEN),
                       (-190, 230, 0.75, GREEN), (-90, 120, 0.6, HILL_MID),
                       (1130, 400, 0.7, GREEN), (1210, 250, 0.6, HILL_MID)):
        doc.add(tree(x, y, s, c))
    # A little stack of bricks and a cone at the tower crane's foot.
    for row in range(3):
        for k in range(3 - row):
            doc.add(rect(262 + k * 20 + row * 10, sy(446 + row * 10) - 10, 18, 10, 2, fill=RED,
                         stroke=OUTLINE, stroke_width=2.5))
    doc.add(cone(362, 440, 0.8))
    road_rail(doc, -1)
    # The lower road disappears behind bushes at the bottom of the screen.
    doc.add(bush(330, -14, 1.1, HILL_MID), bush(404, -4, 1.6), bush(500, 0, 1.5),
            bush(586, -8, 1.2, HILL_MID))
    return doc


def cone(x, y, s=1.0):
    b = sy(y)
    return group([polygon([(x - 11 * s, b), (x - 4 * s, b - 32 * s), (x + 4 * s, b - 32 * s),
                           (x + 11 * s, b)], fill=ORANGE, stroke=OUTLINE, stroke_width=3,
                          stroke_linejoin="round"),
                  rect(x - 7 * s, b - 19 * s, 14 * s, 6 * s, fill=WHITE),
                  rect(x - 15 * s, b - 4 * s, 30 * s, 6 * s, 3 * s, fill=ORANGE, stroke=OUTLINE,
                       stroke_width=2.5)])


def front():
    doc = landscape_layer(
        "BG_selection3",
        "Site selection foreground, full screen, in front of the signs, mostly transparent: "
        "the right crane's jib along the top (the hook BG_selection5 hangs behind it), "
        "bushes at the bottom right that hide the upper truck at the end of its road, reeds "
        "and flowers. Clear of the signs at (430, 459), (106, 615), (211, 340), (819, 201) "
        "and of the corner buttons at (68, 710) and (956, 710).")
    jib_y0, jib_y1 = RIGHT_JIB, 770
    left, right = 560, 898
    d = ""
    k = 0
    x = left
    step = 22
    while x + step <= right - 40:
        a, b = (jib_y0 + 4, jib_y1 - 8) if k % 2 == 0 else (jib_y1 - 8, jib_y0 + 4)
        d += f" M{x},{sy(a)} L{x + step},{sy(b)}"
        x += step
        k += 1
    doc.add(rect(left, sy(jib_y1), right - left, jib_y1 - jib_y0, 6, fill=YELLOW, stroke=OUTLINE,
                 stroke_width=4),
            path(d, stroke=YELLOW_DARK, stroke_width=3.5, stroke_linecap="round"),
            rect(left, sy(jib_y1), right - left, jib_y1 - jib_y0, 6, fill="none", stroke=OUTLINE,
                 stroke_width=4),
            # The cab and the counterweight at the mast top.
            rect(RIGHT_X - 26, sy(RIGHT_JIB + 6), 34, 36, 8, fill=ORANGE, stroke=OUTLINE,
                 stroke_width=3.5),
            rect(RIGHT_X - 20, sy(RIGHT_JIB - 20) - 18, 20, 14, 4, fill=SKY_LIGHT, stroke=OUTLINE,
                 stroke_width=2.5),
            rect(right - 36, sy(jib_y1) + 4, 32, 34, 6, fill=GREY, stroke=OUTLINE,
                 stroke_width=3.5))
    # Bushes at the bottom right: the upper truck ends its drive behind them.
    doc.add(bush(796, -10, 1.3, HILL_MID), bush(874, -6, 1.9), bush(964, -8, 1.7, HILL_MID),
            bush(1030, -6, 1.4), bush(1110, -8, 1.6, HILL_MID), bush(1200, -6, 1.3))
    doc.add(bush(-200, -8, 1.4, HILL_MID))
    # Reeds and flowers at the river bank in front of the boat.
    for x in (8, 22, 150, 166):
        doc.add(path(f"M{x},{sy(-4)} q-3,-20 3,-36", fill="none", stroke=GREEN_DARK,
                     stroke_width=4, stroke_linecap="round"),
                ellipse(x + 3, sy(-4) - 36, 4, 9, fill=TRUNK, stroke=OUTLINE, stroke_width=2))
    for x, y, c in ((620, 12, RED), (646, 6, YELLOW), (672, 14, WHITE), (700, 4, ORANGE),
                    (240, 8, WHITE), (262, 14, YELLOW)):
        doc.add(flower(x, y, c))
    return doc

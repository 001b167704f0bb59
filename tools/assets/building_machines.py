"""The building level's machines: the tower crane's jib with its hook chain (trolley, cable,
block, clamp) and the flatbed truck, front and back layers.

Each picture is drawn in its own px, y up from the bottom-left corner, around the points the
level places its children on (building_layout); the crane's mast is part of the background, so
the jib seems to climb it when the crane rises and the world scrolls down.
"""

from building_layout import (BLOCK, CABLE, CLAMP, CRANE, HOOK_X, PART_AT, SUPPLY_LOAD,
                             SUPPLY_WHEELS, TROLLEY, TRUCK, clamp_ring_x, crane_left)
from road_parts import GLASS, band, cheek, eye, rounded_poly, smile
from svgkit import (GREY, GREY_DARK, ORANGE, ORANGE_DARK, OUTLINE, RED, TYRE, WHITE, YELLOW,
                    YELLOW_DARK, Doc, circle, group, path, rect)

STEEL = "#5b565c"
MAST_X = 940          # design x of the crane's mast (drawn in the background)
WELL = "#2a2628"


def y_up(doc, items):
    """Draws items given in y-up picture px."""
    doc.add(group(items, transform=f"translate(0,{doc.height}) scale(1,-1)"))


def member(d, width=7, fill=YELLOW):
    """A lattice bar: the outline under a narrower coloured stroke, round ends."""
    return (path(d, fill="none", stroke=OUTLINE, stroke_width=width + 7, stroke_linecap="round")
            + path(d, fill="none", stroke=fill, stroke_width=width, stroke_linecap="round"))


def sheave(cx, cy, r):
    return "".join([circle(cx, cy, r, fill=GREY, stroke=OUTLINE, stroke_width=3.5),
                    circle(cx, cy, r * 0.4, fill=GREY_DARK, stroke=OUTLINE, stroke_width=2.5)])


# ---- the crane's jib, cab and counter-jib ----

def crane():
    w, h = CRANE
    mast = MAST_X - crane_left()
    doc = Doc("crane", w, h, f"The crane's jib, {w} x {h}, placed at (570, 620) and stretched "
              f"with the screen. The trolley runs under its bottom edge from x 63 to 819; the "
              f"cab sits on the mast (background) at x {mast:.0f}.")
    items = []
    jib_end = mast - 30
    step = 56
    x = 34
    zig = []
    while x + step <= jib_end:
        zig.append(f"M{x},12 L{x + step / 2},{h - 18} L{x + step},12")
        x += step
    items += [member(d, 6) for d in zig]
    items += [member(f"M{mast + 40},{h - 36} L{w - 12},{h - 36}", 10),
              member(f"M{mast + 40},{h - 20} L{w - 40},{h - 36}", 5)]
    # Chords: the bottom one is the trolley's rail.
    items.append(rect(12, 2, jib_end - 4, 14, 7, fill=YELLOW_DARK, stroke=OUTLINE,
                      stroke_width=4))
    items.append(rect(26, h - 22, jib_end - 18, 14, 7, fill=YELLOW, stroke=OUTLINE,
                      stroke_width=4))
    items.append(band(34, h - 14, jib_end - 36, 4, 2))
    items.append(path(f"M12,9 L34,{h - 15}", stroke=OUTLINE, stroke_width=14,
                      stroke_linecap="round"))
    items.append(path(f"M12,9 L34,{h - 15}", stroke=YELLOW, stroke_width=7,
                      stroke_linecap="round"))
    items.append(circle(16, 9, 7, fill=RED, stroke=OUTLINE, stroke_width=3))
    # Counterweight blocks hanging under the counter-jib.
    for k, x0 in enumerate((mast + 46, mast + 80)):
        items.append(rect(x0, 4, 32, h - 44, 6, fill=GREY, stroke=OUTLINE, stroke_width=4))
        items.append(rect(x0 + 5, h - 50, 22, 5, 2, fill=WHITE, opacity=0.4))
    # The cab, with a friendly face looking along the jib.
    items.append(rect(mast - 34, 2, 68, h - 6, 16, fill=ORANGE, stroke=OUTLINE, stroke_width=5))
    items.append(rect(mast - 28, 14, 56, h - 30, 12, fill=GLASS, stroke=OUTLINE, stroke_width=4))
    items += [eye(mast - 14, h - 36, 10, (-0.4, -0.1)), eye(mast + 10, h - 36, 10, (-0.4, -0.1)),
              smile(mast - 16, mast + 8, 26, 8, 4), cheek(mast - 22, 24, 5),
              cheek(mast + 16, 24, 5)]
    items.append(band(mast - 26, h - 12, 52, 5, 2))
    y_up(doc, items)
    return doc


# ---- the hook chain ----

def trolley():
    w, h = TROLLEY
    doc = Doc("hook_front", w, h, "The crane's trolley (the hook head the child taps), "
              f"{w} x {h}: its wheels ride the jib's bottom edge, the cable leaves its sheave "
              "at (45, 4).")
    items = [rect(14, 52, 62, 26, 6, fill=GREY_DARK, stroke=OUTLINE, stroke_width=4)]
    for x in (25, 65):
        items += [circle(x, h - 12, 10, fill=TYRE, stroke=OUTLINE, stroke_width=3.5),
                  circle(x, h - 12, 4, fill=GREY, stroke=OUTLINE, stroke_width=2)]
    items.append(rect(3, 12, w - 6, 48, 14, fill=ORANGE, stroke=OUTLINE, stroke_width=5))
    items.append(rect(3, 24, w - 6, 10, 4, fill=YELLOW, stroke=OUTLINE, stroke_width=3))
    items += [eye(32, 45, 8, (0.0, -0.3)), eye(58, 45, 8, (0.0, -0.3)), band(14, 52, w - 28, 4, 2)]
    items.append(sheave(45, 11, 9))
    y_up(doc, items)
    return doc


def cable():
    w, h = CABLE
    doc = Doc("hook_middle", w, h, f"The hook's cable, {w} x {h}, anchored at its top centre; the "
              "level stretches it from y scale 0.05 (30 px) to 0.33.")
    doc.add(rect(3, 0, w - 6, h, 0, fill=GREY_DARK),
            rect(5.5, 0, 2.5, h, 0, fill=GREY, opacity=0.9),
            path(f"M3,0 L3,{h} M{w - 3},0 L{w - 3},{h}", stroke=OUTLINE, stroke_width=2.5))
    return doc


def block():
    w, h = BLOCK
    doc = Doc("hook_bottom", w, h, f"The hook block, {w} x {h}: the cable goes in at its top "
              "centre; the clamp's shackle hangs on the hook at its bottom.")
    hook = "M22,36 L22,18 Q22,3 12,3 Q4,3 4,12"
    items = [path(hook, fill="none", stroke=OUTLINE, stroke_width=13, stroke_linecap="round"),
             path(hook, fill="none", stroke=GREY, stroke_width=6, stroke_linecap="round"),
             rect(3, 30, w - 6, h - 32, 12, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
             sheave(22, 52, 11), band(8, h - 10, w - 16, 4, 2)]
    y_up(doc, items)
    return doc


def clamp():
    w, h = CLAMP
    ring = clamp_ring_x()
    part_x = PART_AT[0]
    doc = Doc("building_hook", w, h, f"The lifting chains, {w} x {h}: the shackle at ({ring:.0f}, "
              f"{h - 12}) hangs on the block's hook; the carried part hangs from ({part_x}, 10) "
              "and hides the chains' lower ends.")
    ends = (part_x - 40, part_x + 38)
    items = []
    for x in ends:
        d = f"M{ring},{h - 24} L{x},8"
        items += [path(d, stroke=OUTLINE, stroke_width=11, stroke_linecap="round"),
                  path(d, stroke=GREY, stroke_width=5, stroke_dasharray="9 5",
                       stroke_linecap="round")]
        items.append(rect(x - 6, 2, 12, 14, 4, fill=GREY_DARK, stroke=OUTLINE, stroke_width=3))
    items += [path(f"M{ring - 9},{h - 22} Q{ring - 12},{h - 2} {ring},{h - 2} Q{ring + 12},"
                   f"{h - 2} {ring + 9},{h - 22}", fill="none", stroke=OUTLINE,
                   stroke_width=11, stroke_linecap="round"),
              path(f"M{ring - 9},{h - 22} Q{ring - 12},{h - 2} {ring},{h - 2} Q{ring + 12},"
                   f"{h - 2} {ring + 9},{h - 22}", fill="none", stroke=RED, stroke_width=5,
                   stroke_linecap="round"),
              rect(ring - 14, h - 30, 28, 12, 5, fill=RED, stroke=OUTLINE, stroke_width=3.5)]
    y_up(doc, items)
    return doc


# ---- the flatbed truck ----

BOX = (256, 40, 592, 138)          # the bed's side wall: x0, y0, x1, y1


def truck_front():
    w, h = TRUCK
    doc = Doc("truck_front", w, h, f"The flatbed truck, {w} x {h}, facing left: wheels at "
              f"{SUPPLY_WHEELS}, the load at {SUPPLY_LOAD} sits in the bed behind this side "
              "wall (the level mirrors it for the return truck).")
    x0, y0, x1, y1 = BOX
    items = [rect(20, 20, 570, 30, 12, fill=STEEL, stroke=OUTLINE, stroke_width=5)]
    # The cab, far to the left (off screen while the truck stands at the site).
    cab = rounded_poly([(24, 30), (232, 30), (232, 236), (104, 236), (30, 150)], 26)
    items += [path(cab, fill=YELLOW, stroke=OUTLINE, stroke_width=6, stroke_linejoin="round"),
              path(rounded_poly([(62, 150), (118, 214), (212, 214), (212, 150)], 14), fill=GLASS,
                   stroke=OUTLINE, stroke_width=5),
              eye(128, 176, 20, (-0.4, -0.05)), eye(180, 176, 20, (-0.4, -0.05)),
              smile(92, 150, 112, 14, 6), cheek(80, 96, 11), cheek(196, 96, 11),
              rect(10, 28, 70, 26, 10, fill=GREY, stroke=OUTLINE, stroke_width=4),
              circle(44, 76, 12, fill="#fff4dc", stroke=OUTLINE, stroke_width=4),
              band(120, 224, 100, 7, 3),
              rect(150, 236, 40, 14, 6, fill=ORANGE, stroke=OUTLINE, stroke_width=4),
              circle(116, 12, 42, fill=TYRE, stroke=OUTLINE, stroke_width=5),
              circle(116, 12, 18, fill=YELLOW, stroke=OUTLINE, stroke_width=4)]
    # The bed's side wall with its ribs, the wheel wells, the tail lights and the bumper.
    items.append(rect(x0, y0, x1 - x0, y1 - y0, 12, fill=ORANGE, stroke=OUTLINE, stroke_width=6))
    for x in range(x0 + 40, x1 - 20, 46):
        items.append(path(f"M{x},{y0 + 14} L{x},{y1 - 20}", stroke=ORANGE_DARK, stroke_width=8,
                          stroke_linecap="round"))
    items.append(rect(x0 - 4, y1 - 16, x1 - x0 + 8, 18, 8, fill=YELLOW, stroke=OUTLINE,
                      stroke_width=5))
    items.append(band(x0 + 6, y1 - 6, x1 - x0 - 12, 5, 2))
    # Wheel wells: dark arches round the wheels (drawn on top of this picture), cut off at
    # the chassis' bottom edge.
    for wx, wy in SUPPLY_WHEELS:
        cy, r = wy + 2, 54
        dx = (r * r - (20 - cy) ** 2) ** 0.5
        items.append(path(f"M{wx - dx:.1f},20 A{r},{r} 0 1 0 {wx + dx:.1f},20 Z", fill=WELL,
                          stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    items += [rect(x1 - 22, 62, 18, 26, 7, fill=RED, stroke=OUTLINE, stroke_width=3.5),
              rect(x1 - 22, 92, 18, 16, 6, fill=ORANGE, stroke=OUTLINE, stroke_width=3.5),
              rect(x1 - 70, 8, 76, 24, 9, fill=YELLOW, stroke=OUTLINE, stroke_width=4)]
    for k in range(4):
        items.append(path(f"M{x1 - 62 + 18 * k},{12} l10,16", stroke=OUTLINE, stroke_width=5,
                          stroke_linecap="round"))
    y_up(doc, items)
    return doc


def truck_back():
    w, h = TRUCK
    doc = Doc("truck_back", w, h, f"The far side of the truck's bed, {w} x {h}, drawn behind "
              "the load; the same frame as truck_front.")
    x0, y0, x1, y1 = BOX
    items = [rect(x0 + 6, y0, x1 - x0 - 10, y1 - y0 + 12, 12, fill=ORANGE_DARK, stroke=OUTLINE,
                  stroke_width=5),
             rect(x0 - 12, y0, 26, 200, 10, fill=GREY, stroke=OUTLINE, stroke_width=5)]
    for y in (120, 170, 215):
        items.append(rect(x0 - 8, y, 18, 8, 4, fill=GREY_DARK))
    items.append(rect(x1 - 18, y0, 16, y1 - y0 + 24, 7, fill=YELLOW_DARK, stroke=OUTLINE,
                      stroke_width=4))
    y_up(doc, items)
    return doc


def pictures():
    return [crane(), trolley(), cable(), block(), clamp(), truck_front(), truck_back()]


# The trolley's positions along the jib, for the content check.
TROLLEY_SPAN = (min(HOOK_X.values()) - TROLLEY[0] / 2, max(HOOK_X.values()) + TROLLEY[0] / 2)

"""The bridge level's crane as a skeleton source (assets/src/skeletons/crane_animation/): a
flat-top tower crane on a wheeled carrier with a friendly cab. Its trolley runs along the jib,
the hook hangs on a cable from the trolley, and it carries the pillars and deck segments from
the right bank to their places.

Units. The level puts the skeleton at holder local (-390, -140) with node scale 0.8, so the
root bone sits on the holder's bottom-left corner at skeleton (487.5, 175) and every other bone
and part here is in crane units: holder units / 0.8, y up from the holder's corner. With the
holder at plain (hx, 501) on a 4:3 screen a crane point (cx, cy) shows at world
(hx - 50 + 0.8 cx, 451 + 0.8 cy).

Bones: root > body (the engine's shiver) > jib (turns up at the very end) > trolley (runs along
the jib) > cable (hangs straight down whatever the jib does; its length is its y scale) > hook
(keeps its own size at the cable's end) > load (the carried piece; its scale grows from the
load's 0.6 on the right bank to the placed piece's 1.0 while it flies over the river).

Each delivery plays P1 (trolley to the pick point), P2 (hook down to the load's ring), P3 (never
seen: the level starts the set swing at once), S1 (lift the piece and carry it over its place),
S2 (lower it onto its place), S3 (hook up again). S1 starts from P2's last pose with the piece
on the hook, exactly where the level hides its own picture of it; S2 ends with the piece exactly
where the level shows the placed one. Every animation starts from the pose the one before it
ends in, so the chain has no jumps.
"""

import os
import pprint

import draw_bridge as lay
import bridge_scene as scene
from builder_skeleton import eased, eased_xy
from road_parts import GLASS, Part, band, cheek, eye, rounded_poly, smile, write_if_changed
from svgkit import (CREAM, GREY, GREY_DARK, ORANGE, ORANGE_DARK, OUTLINE, RED, WHITE, YELLOW,
                    YELLOW_DARK, circle, group, path, rect)

NAME = "crane_animation"
NODE_AT = (-390, -140)
NODE_SCALE = 0.8
HOLDER_HALF = 50
STEEL = "#5b565c"

# Crane-unit geometry.
JIB_PIVOT = (-20, 243)
JIB_HALF = 23          # the chords' outer edges, above and below the pivot
JIB_TIP = 1130
TROLLEY_DROP = 24      # from the jib's bottom chord to where the cable leaves the trolley
HOOK_POINT = 70        # from the cable's end down to the hook's inner bend
CABLE_SETUP = 15       # the hook's resting length of cable, also the carrying height
REST_X = 560           # the trolley's place while the crane waits for its first tap
LUFF = 78              # how far the jib turns up when the crane drives away
CABLE_TOP = JIB_PIVOT[1] - JIB_HALF - TROLLEY_DROP
LOAD_SCALE = 1 / NODE_SCALE    # load parts are drawn at the placed pieces' size / 0.8

# The five deliveries, in the level's order: the piece, where it is set (its name in the
# level), the holder's x while it is set, and the names of the six animations.
DELIVERIES = [
    ("pillar", "pillarRight", 255,
     ["19_crane_right_move_2", "20_crane_down_move_2", "21_crane_up_move_2",
      "22_crane_left_move_2", "23_crane_down_move_3", "24_crane_move_up_3"]),
    ("pillar", "pillarLeft", 255,
     ["25_crane_right_move_3", "26_crane_down_move_4", "27_crane_move_up_4",
      "28_crane_left_move_4", "29_crane_down_move_7", "30_crane_up_move_8"]),
    ("deck", "deckRight", 340,
     ["01_crane_right_move_1", "02_crane_down_move_1", "03_crane_up_move_1",
      "04_crane_left_move_1", "05_crane_down_move_2", "06_crane_move_up_2"]),
    ("deck", "deckMiddle", 255,
     ["07_crane_right_move_2", "08_crane_down_move_3", "09_crane_move_up_3",
      "10_crane_left_move_2", "11_crane_down_move_4", "12_crane_up_move_4"]),
    ("deck", "deckLeft", 190,
     ["13_crane_right_move_3", "14_crane_down_move_5", "15_crane_move_up_5",
      "16_crane_left_move_3", "17_crane_down_move_6", "18_crane_up_move_7"]),
]
IDLE = "crane_vibrate_ani"


# ---- where the hook must be ----

def to_crane(world, hx):
    """A world point (4:3 design units) in crane units, with the holder at plain (hx, 501)."""
    corner = (hx - HOLDER_HALF, lay.CRANE_HOLDER_Y - HOLDER_HALF)
    return (world[0] - corner[0]) / NODE_SCALE, (world[1] - corner[1]) / NODE_SCALE


def to_world(point, hx):
    corner = (hx - HOLDER_HALF, lay.CRANE_HOLDER_Y - HOLDER_HALF)
    return corner[0] + NODE_SCALE * point[0], corner[1] + NODE_SCALE * point[1]


def ring_point(kind, centre, scale):
    """Where the hook goes through a piece's ring, for a piece centred at `centre`."""
    name = "bridge_piller" if kind == "pillar" else "bridge_cement"
    w, h = lay.SIZES[name]
    rx, ry = lay.PILLAR_RING if kind == "pillar" else lay.DECK_RING
    return centre[0] + scale * (rx - w / 2), centre[1] + scale * (ry - h / 2)


def hook_pose(point):
    """Trolley x and cable length that put the hook point on a crane-unit point."""
    x, y = point
    return x, CABLE_TOP - HOOK_POINT - y


def set_place(target):
    if target in lay.PILLAR_AT:
        return lay.PILLAR_AT[target]
    return lay.DECK_AT[target]


def targets(kind, target, hx):
    """(trolley x, cable) at the pick point and over the piece's place."""
    pick = to_crane(ring_point(kind, lay.PICK[kind], lay.LOAD_SCALE), lay.CRANE_AT)
    place = to_crane(ring_point(kind, set_place(target), 1.0), hx)
    return hook_pose(pick), hook_pose(place)


# ---- poses and timelines ----

class Pose:
    def __init__(self, x=REST_X, cable=CABLE_SETUP, swing=0.0, load=None, scale=1.0, luff=0.0):
        self.x, self.cable, self.swing = x, cable, swing
        self.load, self.scale, self.luff = load, scale, luff

    def but(self, **kw):
        p = Pose(self.x, self.cable, self.swing, self.load, self.scale, self.luff)
        for k, v in kw.items():
            setattr(p, k, v)
        return p


def r3(v):
    return round(v, 3)


def through(keys):
    """Drops the keys a channel passes straight through (values strictly between their
    neighbours, or equal to both), so a run eases once from start to end instead of stopping
    at every key."""
    kept = [keys[0]]
    for i in range(1, len(keys) - 1):
        a, b, c = kept[-1][1], keys[i][1], keys[i + 1][1]
        if not (a < b < c or a > b > c or a == b == c):
            kept.append(keys[i])
    return kept + [keys[-1]] if len(keys) > 1 else kept


def channel(keys, value):
    return through([(t, r3(value(p))) for t, p in keys])


def animation(keys):
    """Timelines from [(time, Pose), ...]; every animation keys every moving bone, so each
    starts from a known pose whatever played before."""
    times = [t for t, _ in keys]
    assert times == sorted(times) and len(set(times)) == len(times)
    trolley = eased_xy([(t, v, 0) for t, v in channel(keys, lambda p: p.x - REST_X)])
    cable = eased_xy([(t, 1, v) for t, v in channel(keys, lambda p: p.cable / CABLE_SETUP)])
    swing = eased(channel(keys, lambda p: p.swing))
    scale = eased_xy([(t, v, v) for t, v in channel(keys, lambda p: p.scale)])
    luff = eased(channel(keys, lambda p: p.luff))
    shown, last = [], object()
    for t, p in keys:
        if p.load != last:
            shown.append({"time": r3(t), "name": f"load_{p.load}" if p.load else None})
            last = p.load
    return {"bones": {"trolley": {"translate": trolley},
                      "cable": {"scale": cable, "rotate": swing},
                      "load": {"scale": scale},
                      "jib": {"rotate": luff}},
            "slots": {"load": {"attachment": shown}}}


def move_keys(t0, start, end, seconds, lean=5.0):
    """A trolley run: the hook lags behind as it starts and swings past as it stops."""
    direction = 1 if end.x > start.x else -1
    return [(t0 + seconds * 0.3, start.but(x=start.x + (end.x - start.x) * 0.22,
                                           swing=-direction * lean, cable=end.cable,
                                           scale=start.scale + (end.scale - start.scale) * 0.3)),
            (t0 + seconds * 0.8, start.but(x=start.x + (end.x - start.x) * 0.9,
                                           swing=direction * lean * 0.4, cable=end.cable,
                                           scale=start.scale + (end.scale - start.scale) * 0.85)),
            (t0 + seconds, end)]


def run_time(start_x, end_x, speed, base):
    return round(base + abs(end_x - start_x) / speed, 2)


def delivery(before, kind, target, hx, last):
    """The six animations of one delivery, starting from the pose `before`; returns them and
    the pose the crane is left in."""
    (pick_x, pick_cable), (set_x, set_cable) = targets(kind, target, hx)
    up = CABLE_SETUP
    anims = []
    # P1: the trolley runs out to the pick point, the hook up.
    at_pick = Pose(pick_x, up)
    p1 = run_time(before.x, pick_x, 600, 0.5)
    anims.append([(0, before)] + move_keys(0, before, at_pick, p1))
    # P2: down to the load's ring; the last sway settles on the way.
    hooked = at_pick.but(cable=pick_cable)
    anims.append([(0, at_pick), (0.45, at_pick.but(cable=pick_cable * 0.8, swing=-1.2)),
                  (0.7, hooked)])
    # P3: the empty hook would rise again; the level starts the set swing before it shows.
    anims.append([(0, hooked), (0.5, hooked.but(cable=up))])
    # S1: lift the piece off the road, then carry it left over its place; it grows from the
    # load's size to the placed piece's size on the way.
    carried = hooked.but(load=kind, scale=lay.LOAD_SCALE)
    lifted = carried.but(cable=up, scale=lay.LOAD_SCALE + 0.08)
    over = lifted.but(x=set_x, scale=1.0)
    s1 = run_time(pick_x, set_x, 450, 0.4)
    anims.append([(0, carried), (0.4, lifted)] + move_keys(0.4, lifted, over, s1 - 0.4))
    # S2: lower it onto its place.
    placed = over.but(cable=set_cable)
    anims.append([(0, over), (0.55, over.but(cable=set_cable * 0.92)), (0.8, placed)])
    # S3: the piece is the level's now; the empty hook goes up.
    empty = placed.but(load=None)
    rest = empty.but(cable=up)
    if not last:
        anims.append([(0, empty), (0.6, rest)])
        return anims, rest
    # The last one also pulls the trolley in and turns the jib up to drive away.
    tucked = rest.but(x=80, cable=6)
    anims.append([(0, empty), (0.5, rest), (1.1, tucked), (2.2, tucked.but(luff=LUFF))])
    return anims, tucked


def animations():
    anims = {IDLE: animation([(0, Pose()), (0.4, Pose())])}
    # The engine's shiver while the crane waits.
    anims[IDLE]["bones"]["body"] = {"translate": [{"time": 0, "y": 0}, {"time": 0.2, "y": 1.5},
                                                  {"time": 0.4, "y": 0}]}
    pose = Pose()
    for i, (kind, target, hx, names) in enumerate(DELIVERIES):
        steps, pose = delivery(pose, kind, target, hx, i == len(DELIVERIES) - 1)
        for name, keys in zip(names, steps):
            anims[name] = animation(keys)
    return anims


# ---- parts ----

def outlined_shape(d, fill, width=5):
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round")


def beam(x0, x1, y_lo, y_hi, panel, chord=8):
    """A yellow lattice beam: two chords and zig-zag diagonals, one outline around it all."""
    lo, hi = y_lo + chord / 2, y_hi - chord / 2
    lines = [((x0, lo), (x1, lo)), ((x0, hi), (x1, hi)), ((x0, lo), (x0, hi)),
             ((x1, lo), (x1, hi))]
    n = max(1, int(round((x1 - x0) / panel)))
    step = (x1 - x0) / n
    for i in range(n):
        a = (x0 + step * i, lo if i % 2 == 0 else hi)
        b = (x0 + step * (i + 1), hi if i % 2 == 0 else lo)
        lines.append((a, b))

    def strokes(colour, width):
        return [path(f"M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f}", stroke=colour,
                     stroke_width=width, stroke_linecap="round") for a, b in lines]

    return strokes(OUTLINE, chord + 8) + strokes(YELLOW, chord) + [
        path(f"M{x0 + 6:.1f},{hi + 1:.1f} L{x1 - 6:.1f},{hi + 1:.1f}", stroke=WHITE,
             stroke_width=2.5, opacity=0.45, stroke_linecap="round")]


def tower(x0, x1, y0, y1, panel):
    """The mast: the same lattice standing up."""
    lines = [((x0, y0), (x0, y1)), ((x1, y0), (x1, y1))]
    n = max(1, int(round((y1 - y0) / panel)))
    step = (y1 - y0) / n
    for i in range(n):
        lines.append(((x0, y0 + step * i), (x1, y0 + step * (i + 1))))
        lines.append(((x1, y0 + step * (i + 1)), (x0, y0 + step * (i + 1))))

    def strokes(colour, width):
        return [path(f"M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f}", stroke=colour,
                     stroke_width=width, stroke_linecap="round") for a, b in lines]

    return strokes(OUTLINE, 17) + strokes(YELLOW, 9)


WHEELS = [(-262 / NODE_SCALE, -69 / NODE_SCALE), (-146 / NODE_SCALE, -70 / NODE_SCALE),
          (74 / NODE_SCALE, -72 / NODE_SCALE)]


def carrier_part():
    items = [rect(-400, -72, 570, 30, 12, fill=STEEL, stroke=OUTLINE, stroke_width=5),
             outlined_shape(rounded_poly([(-412, -50), (178, -50), (178, 12), (-412, 12)], 16),
                            YELLOW, 6)]
    for cx, cy in WHEELS:  # wheel arches; the level puts the wheels over them
        items.append(path(f"M{cx - 60:.1f},{cy + 20:.1f} A60,60 0 0 1 {cx + 60:.1f},"
                          f"{cy + 20:.1f}", fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5))
    items += [band(-396, 2, 560, 6, 3),
              rect(-404, -2, 40, 14, 5, fill=RED, stroke=OUTLINE, stroke_width=3),
              # ballast blocks at the back and the turntable under the mast
              rect(-392, 10, 70, 58, 10, fill=GREY, stroke=OUTLINE, stroke_width=4),
              rect(-316, 10, 70, 58, 10, fill=GREY, stroke=OUTLINE, stroke_width=4),
              rect(-384, 52, 54, 8, 4, fill=WHITE, opacity=0.35),
              rect(-308, 52, 54, 8, 4, fill=WHITE, opacity=0.35),
              # the slewing ring the mast turns on
              outlined_shape(rounded_poly([(-104, 8), (44, 8), (30, 40), (-90, 40)], 10),
                             YELLOW_DARK, 4),
              rect(-92, 18, 120, 7, 3.5, fill=GREY, stroke=OUTLINE, stroke_width=2.5),
              circle(-70, 32, 3.5, fill=CREAM), circle(-20, 32, 3.5, fill=CREAM),
              circle(10, 32, 3.5, fill=CREAM)]
    for k in range(6):  # warning stripes on the back
        x = -230 + k * 22
        items.append(path(f"M{x},-44 L{x + 14},6", stroke=ORANGE_DARK, stroke_width=7,
                          stroke_linecap="round", opacity=0.55))
    return Part("carrier", (-420, -80, 186, 76), items)


def cab_part():
    cab = rounded_poly([(52, -20), (206, -20), (206, 78), (176, 126), (52, 126)], 24)
    window = rounded_poly([(72, 56), (186, 56), (168, 110), (72, 110)], 14)
    return Part("cab", (40, -28, 216, 148), [
        outlined_shape(cab, YELLOW, 6),
        outlined_shape(window, GLASS, 5),
        eye(100, 83, 20, (0.4, -0.1)), eye(146, 83, 20, (0.4, -0.1)),
        smile(96, 150, 36, 12, 6), cheek(80, 18, 9), cheek(176, 18, 9),
        band(70, 114, 100, 7, 3),
        rect(196, -12, 18, 24, 8, fill=GREY, stroke=OUTLINE, stroke_width=4),
        circle(198, 42, 10, fill=CREAM, stroke=OUTLINE, stroke_width=4),
        rect(112, 124, 28, 18, 8, fill=ORANGE, stroke=OUTLINE, stroke_width=4),
        rect(118, 131, 8, 6, 3, fill=WHITE, opacity=0.7)])


def mast_part():
    top = JIB_PIVOT[1] - JIB_HALF
    return Part("mast", (-78, 20, 38, top + 14), tower(-50, 10, 34, top - 14, 46) + [
        rect(-72, top - 16, 104, 24, 10, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5),
        rect(-64, top - 4, 88, 5, 2.5, fill=WHITE, opacity=0.35)])


def operator_part():
    top = JIB_PIVOT[1] - JIB_HALF - 6
    return Part("operator", (8, top - 66, 100, top + 4), [
        outlined_shape(rounded_poly([(14, top - 60), (94, top - 60), (94, top), (14, top)], 12),
                       YELLOW, 5),
        outlined_shape(rounded_poly([(30, top - 48), (84, top - 48), (84, top - 12),
                                     (30, top - 12)], 9), GLASS, 4),
        rect(36, top - 22, 20, 6, 3, fill=WHITE, opacity=0.6)])


def counterjib_part():
    y_lo, y_hi = JIB_PIVOT[1] - 17, JIB_PIVOT[1] + 13
    return Part("counterjib", (-446, y_lo - 74, -32, y_hi + 10), beam(-430, -40, y_lo, y_hi, 42)
                + [rect(-428, y_lo - 66, 44, 62, 9, fill=GREY, stroke=OUTLINE, stroke_width=4),
                   rect(-380, y_lo - 66, 44, 62, 9, fill=GREY, stroke=OUTLINE, stroke_width=4),
                   rect(-422, y_lo - 20, 32, 6, 3, fill=WHITE, opacity=0.35),
                   rect(-374, y_lo - 20, 32, 6, 3, fill=WHITE, opacity=0.35)])


def jib_parts():
    """The jib in two pieces (so the atlas page stays small), in the jib bone's frame: each
    draws the whole jib clipped to its half, so the two meet without a seam."""
    h = JIB_HALF
    split, tip = 560, JIB_TIP - JIB_PIVOT[0]
    whole = beam(-26, tip, -h, h, 46) + [
        circle(tip, 0, 12, fill=RED, stroke=OUTLINE, stroke_width=4),
        circle(tip - 3, 3, 4, fill=WHITE, opacity=0.7)]
    pieces = []
    for name, x0, x1 in (("jib_a", -40, split), ("jib_b", split, tip + 20)):
        clip = f'<clipPath id="{name}"><rect x="{x0}" y="{-h - 20}" width="{x1 - x0}" ' \
               f'height="{2 * h + 40}"/></clipPath>'
        pieces.append(Part(name, (x0, -h - 6, x1, h + 6),
                           [clip, group(whole, clip_path=f"url(#{name})")]))
    return pieces


def trolley_part():
    return Part("trolley", (-32, -TROLLEY_DROP - 4, 32, 12), [
        circle(-14, 2, 7, fill=GREY, stroke=OUTLINE, stroke_width=3.5),
        circle(14, 2, 7, fill=GREY, stroke=OUTLINE, stroke_width=3.5),
        rect(-26, -TROLLEY_DROP, 52, TROLLEY_DROP - 2, 8, fill=ORANGE, stroke=OUTLINE,
             stroke_width=4),
        rect(-19, -8, 38, 5, 2.5, fill=WHITE, opacity=0.4),
        circle(0, -TROLLEY_DROP + 2, 6, fill=GREY_DARK, stroke=OUTLINE, stroke_width=3)])


def cable_part():
    return Part("cable", (-4, -100, 4, 0), [rect(-2.5, -100, 5, 100, 2.5, fill=OUTLINE)])


def hook_part():
    tip = -HOOK_POINT
    hook = (f"M-15,-42 L-15,{tip + 12} Q-15,{tip - 9} 0,{tip - 9} Q14,{tip - 9} 14,{tip + 6} "
            f"L14,{tip + 12}")
    return Part("hook", (-28, tip - 18, 30, 4), [
        rect(-22, -44, 44, 44, 12, fill=YELLOW, stroke=OUTLINE, stroke_width=4.5),
        circle(0, -20, 10, fill=GREY, stroke=OUTLINE, stroke_width=3.5),
        circle(0, -20, 3.5, fill=OUTLINE),
        rect(-16, -8, 32, 4, 2, fill=WHITE, opacity=0.4),
        path(hook, fill="none", stroke=OUTLINE, stroke_width=14, stroke_linecap="round",
             stroke_linejoin="round"),
        path(hook, fill="none", stroke=GREY, stroke_width=7, stroke_linecap="round",
             stroke_linejoin="round")])


def load_part(name, items, ring, size, top):
    """A carried piece drawn as its picture at 1/0.8 the pixels, hanging from its ring (the
    bone's origin)."""
    s = LOAD_SCALE
    w = size[0]
    box = (-ring[0] * s, -ring[1] * s, (w - ring[0]) * s, (top - ring[1]) * s)
    return Part(name, box, [group(items, transform=f"scale({s}) "
                                                   f"translate({-ring[0]},{-ring[1]})")])


def parts():
    jib_a, jib_b = jib_parts()
    return [
        ("counterjib", "body", counterjib_part()), ("mast", "body", mast_part()),
        ("operator", "body", operator_part()), ("jib_a", "jib", jib_a), ("jib_b", "jib", jib_b),
        ("carrier", "body", carrier_part()), ("cab", "body", cab_part()),
        ("trolley", "trolley", trolley_part()), ("cable", "cable", cable_part()),
        ("load", "load", load_part("load_pillar", scene.pillar_items(None), lay.PILLAR_RING,
                                   lay.SIZES["bridge_piller"], lay.PILLAR_TOP + 1)),
        ("load", "load", load_part("load_deck", scene.deck_items(), lay.DECK_RING,
                                   lay.SIZES["bridge_cement"], 168)),
        ("hook", "hook", hook_part()),
    ]


def bones():
    pivot = JIB_PIVOT
    return [
        {"name": "root", "x": -NODE_AT[0] / NODE_SCALE, "y": -NODE_AT[1] / NODE_SCALE},
        {"name": "body", "parent": "root"},
        {"name": "jib", "parent": "body", "x": pivot[0], "y": pivot[1]},
        {"name": "trolley", "parent": "jib", "x": REST_X - pivot[0], "y": -JIB_HALF},
        {"name": "cable", "parent": "trolley", "y": -TROLLEY_DROP,
         "scaleY": CABLE_SETUP / 100, "inherit": "noRotationOrReflection"},
        {"name": "hook", "parent": "cable", "y": -100, "inherit": "noScale"},
        {"name": "load", "parent": "hook", "y": -HOOK_POINT},
    ]


HEADER = ("# The bridge level's crane: a tower crane on a wheeled carrier; its trolley, cable\n"
          "# and hook carry the pillars and deck segments. Written by tools/assets/draw_bridge.py\n"
          "# (bridge_crane.py): edit the drawing code there and run it again. Bones and parts are\n"
          "# in crane units (holder units / 0.8), y up from the holder's bottom-left corner.\n")


def crane(root):
    folder = os.path.join(root, "assets", "src", "skeletons", NAME)
    parts_dir = os.path.join(folder, "parts")
    os.makedirs(parts_dir, exist_ok=True)
    slots, skin, wanted = [], {}, set()
    for slot, bone, part in parts():
        if slot not in skin:
            setup = None if slot == "load" else part.name
            entry = {"name": slot, "bone": bone}
            if setup:
                entry["attachment"] = setup
            slots.append(entry)
            skin[slot] = {}
        cx, cy = part.centre
        skin[slot][part.name] = {"x": round(cx, 2), "y": round(cy, 2)}
        wanted.add(part.name)
        write_if_changed(os.path.join(parts_dir, part.name + ".svg"),
                         part.svg(f"Part of {NAME}; drawn in crane units, y up."))
    for old in os.listdir(parts_dir):
        if old.endswith(".svg") and old[:-4] not in wanted:
            os.remove(os.path.join(parts_dir, old))
    skeleton = {"bones": bones(), "slots": slots, "skin": skin, "animations": animations()}
    text = HEADER + "SKELETON = " + pprint.pformat(skeleton, width=100, sort_dicts=False) + "\n"
    write_if_changed(os.path.join(folder, "skeleton.py"), text)

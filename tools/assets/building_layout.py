"""The building level's geometry: every size and point the pictures are drawn to, and the
numbers they are derived from (the level's positions, scales and lowering depths).

All values are design units at 1024 x 768, y up. Pictures in the world layer and on the trucks
take the scale `minscale`, the crane and the background (`scaleX`, `scaleY`); on every screen
the level runs on `minscale` equals `scaleY`, so heights in this file hold on all of them.

How the numbers hang together:
- The hook chain (crane, trolley, cable, block, clamp, carried part) is one column of pictures
  placed from each other's bottom-left corners. With the sizes below the carried part hangs
  SUSPEND below the crane's centre at rest, plus the lowering depth; at the supply truck
  (lowered 100) and the return truck (lowered 90) that is where the truck's load point puts the
  load, so the picked part and the dropped part do not jump.
- Over the building (lowered 150) the part hangs at crane point - world offset - DROP_REACH.
  The plans' crane points and world offsets do not give one distance for every floor, so
  DROP_REACH is the most common one (every first floor of a 147 plan lands exactly); the other
  floors settle a little up or down when they are set.
- Every floor picture has the same height PART_H, so every part hangs from the clamp and rides
  on a truck the same way. Where a floor is drawn inside its picture follows from the floor
  points: its top must lie where the clamp's chains reach (HUNG_TOP band) and its bottom where
  the trucks' side walls hide it (LOAD_BOTTOM band); the two bands together just fit the
  thinnest (75) and the thickest (189) floor spacing of the plans.
"""

# ---- the plans, as the level places them ----

FLOOR_POINTS = {
    1: [(512, 147), (512, 239), (512, 391), (512, 540), (512, 651)],
    2: [(512, 147), (514, 232), (517, 421), (515, 603), (516, 705)],
    3: [(515, 219), (515, 403), (515, 572), (515, 711)],
    4: [(512, 147), (515, 222), (515, 406), (515, 579), (515, 696)],
    5: [(512, 147), (515, 251), (515, 429), (514, 599), (515, 726)],
}
# (picture, belongs, crane point y, world offset y) for items 0..6 of each plan.
PLANS = {
    1: [("1_1", 1, 620, 0), ("2_2", 0, 720, -30), ("1_2", 1, 720, -50), ("3_2", 0, 740, -125),
        ("1_3", 1, 740, -150), ("1_4", 1, 740, -280), ("1_5", 1, 780, -340)],
    2: [("3_3", 0, 620, 0), ("2_1", 1, 620, 0), ("2_2", 1, 720, -50), ("2_3", 1, 740, -125),
        ("1_5", 0, 740, -280), ("2_4", 1, 740, -320), ("2_5", 1, 780, -380)],
    3: [("3_1", 1, 620, -30), ("3_2", 1, 720, -125), ("1_2", 0, 740, -280), ("3_3", 1, 740, -280),
        ("2_2", 0, 780, -380), ("4_2", 0, 780, -380), ("3_4", 1, 780, -380)],
    4: [("4_1", 1, 620, 0), ("2_1", 0, 620, 0), ("4_2", 1, 720, -50), ("1_3", 0, 740, -125),
        ("4_3", 1, 740, -200), ("4_4", 1, 740, -270), ("4_5", 1, 780, -320)],
    5: [("5_1", 1, 620, 0), ("3_1", 0, 720, -50), ("5_2", 1, 720, -50), ("5_3", 1, 740, -125),
        ("4_3", 0, 740, -280), ("5_4", 1, 740, -280), ("5_5", 1, 780, -380)],
}
CRANE_AT = (570, 620)              # the crane's rest position; x never changes
HOOK_X = {"supply": 108, "building": 449, "rest": 751, "return": 774}   # trolley, crane local
HOOK_Y = {"supply": -28, "building": -30, "rest": -29, "return": -31}
LOWER = {"supply": 100, "building": 150, "return": 90}
CABLE_SCALE = {"rest": 0.05, "supply": 0.31, "building": 0.33, "return": 0.30}
SUPPLY_AT = (2, 165)               # supply truck, standing
RETURN_AT = (1021, 178)            # return truck, standing (mirrored)
SUPPLY_WHEELS = [(362, 10), (508, 8)]
RETURN_WHEELS = [(88, 8), (234, 14)]
SUPPLY_LOAD = (438, 169)
RETURN_LOAD = (154, 160)

# ---- picture sizes (px) ----

BG = (1024, 1148)                  # centred at world (512, 574): world y 0 to 1148
CRANE = (996, 82)
TROLLEY = (90, 88)                 # "hook_front.png"
CABLE = (14, 600)                  # "hook_middle.png", anchor (0.5, 1)
BLOCK = (44, 72)                   # "hook_bottom.png"
CLAMP = (112, 104)                 # "building_hook.png"
TRUCK = (596, 264)                 # "truck_front.png" and "truck_back.png"
PART_W, PART_H = 340, 254          # every "building%d_part%d.png" and its shadow

# ---- points inside pictures the level relies on (picture px, y up from the bottom) ----

CABLE_TOP = (45, 4)                # in the trolley: where the cable leaves its sheave
BLOCK_AT = (46, -58)               # in the trolley: the block's centre
CLAMP_AT = (2, -45)                # in the block: the clamp's centre
PART_AT = (66, 10)                 # in the clamp: the carried part's anchor (0.5, 0.6)
PART_ANCHOR_Y = 0.6


def clamp_ring_x():
    """The clamp's ring, in clamp px: right under the block's centre, where it hangs."""
    return CLAMP[0] / 2 + BLOCK[0] / 2 - CLAMP_AT[0]


def crane_left():
    """Design x of the crane picture's left edge."""
    return CRANE_AT[0] - CRANE[0] / 2


def part_x(hook):
    """Design x (at 4:3) of the carried part's centre with the trolley at HOOK_X[hook]."""
    in_trolley = BLOCK_AT[0] - BLOCK[0] / 2 + CLAMP_AT[0] - CLAMP[0] / 2 + PART_AT[0]
    return crane_left() + HOOK_X[hook] - TROLLEY[0] / 2 + in_trolley


def part_drop(hook):
    """How far the carried part's centre hangs below the crane's centre at HOOK_Y[hook], with
    the hook up (add the lowering depth when it is down)."""
    anchor = (CRANE[1] / 2 - HOOK_Y[hook] + TROLLEY[1] / 2 - BLOCK_AT[1] + BLOCK[1] / 2
              - CLAMP_AT[1] + CLAMP[1] / 2 - PART_AT[1])
    return anchor + PART_H * (PART_ANCHOR_Y - 0.5)


DROP_REACH = part_drop("building") + LOWER["building"]


def load_centre(which):
    """Design (x, y) at 4:3 of a truck's load centre, standing."""
    if which == "supply":
        (x, y), (lx, ly) = SUPPLY_AT, SUPPLY_LOAD
    else:
        (x, y), (lx, ly) = RETURN_AT, RETURN_LOAD
    return x - TRUCK[0] / 2 + lx, y - TRUCK[1] / 2 + ly


# ---- where each floor is drawn ----

GROUND = 96                        # world y of the plot the buildings stand on
CLAMP_BOTTOM = PART_H * (PART_ANCHOR_Y - 0.5) - PART_AT[1]   # above a part's centre
# A floor's top (above its picture's centre) must hide the clamp's chain ends by 12 to 62 px.
HUNG_TOP = (CLAMP_BOTTOM + 12, CLAMP_BOTTOM + 62)
# Its bottom (below the centre) sits in the trucks' beds: the side walls hide 65 px of play.
LOAD_BOTTOM = (HUNG_TOP[0] - 140, HUNG_TOP[0] - 75)


def floor_lines(building):
    """World y of the lines between the floors of a building, ground first, roof line last:
    each top in the middle of the range both bands allow."""
    points = [y for _, y in FLOOR_POINTS[building]]
    lines = [GROUND]
    for j, y in enumerate(points):
        if j + 1 < len(points):
            gap = points[j + 1] - y
            lo = max(HUNG_TOP[0], LOAD_BOTTOM[0] + gap)
            hi = min(HUNG_TOP[1], LOAD_BOTTOM[1] + gap)
        else:
            lo, hi = HUNG_TOP
        lines.append(round(y + (lo + hi) / 2))
    return lines


def axis(building):
    """The world x the building's walls are drawn around (the middle of its floor points): the
    points differ by a few units, the walls do not."""
    xs = sorted(x for x, _ in FLOOR_POINTS[building])
    return xs[len(xs) // 2]

"""The moving pieces of the site selection's landscape (see scene.py for the layers).

  BG_selection11   a dump truck driving down the lower road
  BG_selection8    a cement mixer driving down the upper road
  BG_selection5    the right crane's hook with a pallet of bricks, swinging under its jib
  BG_selection6, BG_selection6_1 .. 6_4   the tower crane's top turning, five poses
  BG_selection7    a little tugboat on the river
  BG_selection4    a road roller working on its gravel patch (the screen shakes it)
  BG_selection4_1  the puff of smoke from the roller's chimney (the screen shrinks and grows it)

Each picture is placed by its centre at the design point the screen gives (scale 1 on a
1024 x 768 screen), so every offset below is in design pixels from that point.
"""

import math

from assets.core.palette import (CREAM, GREY, GREY_DARK, ORANGE, ORANGE_DARK, OUTLINE, RED,
                                 RED_DARK, SIGNPOST, SKY, TYRE, WHITE, YELLOW, YELLOW_DARK)
from assets.core.svgkit import Doc, circle, ellipse, fmt, group, outlined, path, rect
from assets.selection.scene import (SAND, SKY_LIGHT, TRUCK_PATHS, TOWER_TOP, TOWER_X, WHEEL_DROP,
                                    slope_angle)

TRUCK_SIZE = 190


def wheel(x, y, r):
    return group([circle(x, y, r, fill=TYRE, stroke=OUTLINE, stroke_width=3.5),
                  circle(x, y, r * 0.5, fill=GREY, stroke=OUTLINE, stroke_width=2.5),
                  circle(x, y, r * 0.18, fill=YELLOW)])


def cab(x, y, color, dark):
    """A rounded truck cab whose back-bottom corner is at (x, y), facing right (SVG y down)."""
    body = [path(f"M{x},{y} V{y - 44} Q{x},{y - 50} {x + 6},{y - 50} H{x + 24} "
                 f"Q{x + 30},{y - 50} {x + 33},{y - 44} L{x + 42},{y - 22} Q{x + 44},{y - 18} "
                 f"{x + 44},{y - 12} V{y} Z", fill=color)]
    return group([outlined(body, 3.5),
                  path(f"M{x + 8},{y - 42} H{x + 25} L{x + 33},{y - 24} H{x + 8} Z", fill=SKY_LIGHT,
                       stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
                  rect(x + 36, y - 12, 10, 6, 3, fill=YELLOW, stroke=OUTLINE, stroke_width=2),
                  rect(x + 2, y - 8, 40, 5, 2, fill=dark),
                  ellipse(x + 14, y - 46, 8, 2.5, fill=WHITE, opacity=0.45)])


def dump_truck():
    """Yellow dump truck with an orange bed of sand, facing right, wheels on y = 0."""
    items = [rect(-62, -18, 118, 10, 4, fill=GREY_DARK, stroke=OUTLINE, stroke_width=3)]
    bed = [path("M-66,-52 H14 L8,-16 H-60 Z", fill=ORANGE)]
    items += [path("M-60,-52 Q-40,-72 -20,-62 Q-2,-74 12,-52 Z", fill=SAND, stroke=OUTLINE,
                   stroke_width=3.5, stroke_linejoin="round"),
              outlined(bed, 3.5),
              path("M-58,-44 H6", stroke=ORANGE_DARK, stroke_width=4, stroke_linecap="round"),
              path("M-50,-30 H0", stroke=ORANGE_DARK, stroke_width=4, stroke_linecap="round"),
              cab(16, -12, YELLOW, YELLOW_DARK)]
    items += [wheel(-42, -15, 15), wheel(38, -15, 15)]
    return items


def mixer_truck():
    """Red cement mixer with a striped drum, facing right, wheels on y = 0."""
    items = [rect(-64, -18, 122, 10, 4, fill=GREY_DARK, stroke=OUTLINE, stroke_width=3),
             rect(-50, -30, 10, 14, 2, fill=GREY, stroke=OUTLINE, stroke_width=2.5),
             rect(-6, -30, 10, 14, 2, fill=GREY, stroke=OUTLINE, stroke_width=2.5)]
    drum = [ellipse(-24, -50, 44, 28, fill=CREAM)]
    items += [outlined(drum, 3.5)]
    items.append(f'<clipPath id="drumclip">{ellipse(-24, -50, 44, 28)}</clipPath>')
    stripes = "".join(path(f"M{-74 + k * 26},-12 L{-50 + k * 26},-88", stroke=ORANGE,
                           stroke_width=11) for k in range(5))
    items.append(f'<g clip-path="url(#drumclip)">{stripes}</g>')
    items += [ellipse(-24, -50, 44, 28, fill="none", stroke=OUTLINE, stroke_width=3.5),
              ellipse(-34, -68, 16, 5, fill=WHITE, opacity=0.45),
              path("M-70,-60 l-6,10", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
              cab(18, -12, RED, RED_DARK)]
    items += [wheel(-42, -15, 15), wheel(40, -15, 15)]
    return items


def truck(name, drawing, note):
    doc = Doc(name, TRUCK_SIZE, TRUCK_SIZE, note)
    angle = slope_angle(TRUCK_PATHS[name])
    c = TRUCK_SIZE / 2
    # The truck's own drawing has its wheels on y = 0; lift it so its body sits at the centre.
    doc.add(f'<g transform="translate({c},{c}) rotate({fmt(angle)}) translate(0,{WHEEL_DROP})">'
            + "".join(drawing()) + "</g>")
    return doc


def trucks():
    return [truck("BG_selection11", dump_truck,
                  "The dump truck on the lower road, tilted to its slope; its wheels touch the "
                  "road drawn on BG_selection1."),
            truck("BG_selection8", mixer_truck,
                  "The cement mixer on the upper road, tilted to its slope; its wheels touch the "
                  "road drawn on BG_selection1.")]


# ---------------------------------------------------------------------------------------------


HOOK_W, HOOK_H = 130, 470


def hook():
    """The pallet of bricks at the picture's centre, its rope running up past the top of the
    screen: the jib in front (BG_selection3) hides where the rope meets it."""
    doc = Doc("BG_selection5", HOOK_W, HOOK_H,
              "The right crane's hook with a pallet of bricks, at the centre; the rope runs up "
              "behind the crane's jib on BG_selection3 and off the top of the screen.")
    cx, cy = HOOK_W / 2, HOOK_H / 2
    doc.add(path(f"M{cx},0 V{cy - 52}", stroke=OUTLINE, stroke_width=5, stroke_linecap="round"),
            rect(cx - 10, cy - 66, 20, 18, 5, fill=YELLOW, stroke=OUTLINE, stroke_width=3),
            path(f"M{cx},{cy - 48} v8 q0,8 -7,8", fill="none", stroke=OUTLINE, stroke_width=5,
                 stroke_linecap="round"),
            path(f"M{cx - 7},{cy - 40} L{cx - 42},{cy - 8} M{cx - 7},{cy - 40} L{cx + 42},{cy - 8}",
                 stroke=OUTLINE, stroke_width=3, stroke_linecap="round"))
    bricks = []
    for row in range(3):
        for k in range(4 - (row % 2)):
            x = cx - 44 + k * 22 + (11 if row % 2 else 0)
            y = cy - 8 + row * 13
            bricks.append(rect(x, y, 21, 12, 2.5, fill=RED if (row + k) % 3 else RED_DARK,
                               stroke=OUTLINE, stroke_width=2.5))
    doc.add(*bricks)
    doc.add(rect(cx - 50, cy + 31, 100, 10, 3, fill=SIGNPOST, stroke=OUTLINE, stroke_width=3))
    return doc


# ---------------------------------------------------------------------------------------------
# The tower crane's top, turning: five poses of one slewing movement. All share one frame; the
# mast below the picture continues on the backdrop at the same x.

CRANE_W, CRANE_H = 400, 200
CRANE_CENTRE = (313, 725)  # where the screen places it
JIB, COUNTER = 175, 70


def crane_pose(name, turn):
    """`turn` in degrees: 0 points the jib to the right across the screen; positive turns it
    towards the viewer (it dips and is drawn in front of the mast)."""
    doc = Doc(name, CRANE_W, CRANE_H,
              f"The tower crane's top, turned {turn} degrees; the poses BG_selection6 and "
              "_1 to _4 share one frame so the turn is smooth. The mast continues on "
              "BG_selection1 below the picture.")
    px = CRANE_W / 2 + (TOWER_X - CRANE_CENTRE[0])

    def y_of(design_y):
        return CRANE_CENTRE[1] + CRANE_H / 2 - design_y

    top_y = y_of(TOWER_TOP)
    pivot_y = y_of(738)
    a = math.radians(turn)
    reach = math.cos(a)
    dip = math.sin(a) * 14  # seen from a little above: the side nearer the viewer is lower
    tip = (px + JIB * reach, pivot_y + dip)
    tail = (px - COUNTER * reach, pivot_y - dip * COUNTER / JIB)
    mast = [rect(px - 11, pivot_y + 4, 22, top_y - pivot_y + 2, 3, fill=YELLOW, stroke=OUTLINE,
                 stroke_width=3.5),
            path(f"M{px - 11},{pivot_y + 14} L{px + 11},{pivot_y + 36} M{px + 11},{pivot_y + 36} "
                 f"L{px - 11},{pivot_y + 58}", stroke=YELLOW_DARK, stroke_width=3,
                 stroke_linecap="round"),
            rect(px - 11, pivot_y + 4, 22, top_y - pivot_y + 2, 3, fill="none", stroke=OUTLINE,
                 stroke_width=3.5)]
    apex = (px, pivot_y - 26)

    def beam(p, q, thick):
        return [path(f"M{fmt(p[0])},{fmt(p[1])} L{fmt(q[0])},{fmt(q[1])}", stroke=OUTLINE,
                     stroke_width=thick + 7, stroke_linecap="round"),
                path(f"M{fmt(p[0])},{fmt(p[1])} L{fmt(q[0])},{fmt(q[1])}", stroke=YELLOW,
                     stroke_width=thick, stroke_linecap="round")]

    arm = []
    arm += beam(tail, tip, 12)
    # Lattice marks along the jib, fewer as it turns away.
    marks = ""
    for k in range(1, 8):
        f = k / 8
        x = px + (tip[0] - px) * f
        y = pivot_y + (tip[1] - pivot_y) * f
        marks += f" M{fmt(x - 4)},{fmt(y - 4)} L{fmt(x + 4)},{fmt(y + 4)}"
    arm.append(path(marks, stroke=YELLOW_DARK, stroke_width=3, stroke_linecap="round"))
    # Tie ropes from the apex to the tip and the tail.
    arm.append(path(f"M{fmt(apex[0])},{fmt(apex[1])} L{fmt(tip[0] - 6 * reach)},{fmt(tip[1] - 5)} "
                    f"M{fmt(apex[0])},{fmt(apex[1])} L{fmt(tail[0])},{fmt(tail[1] - 5)}",
                    stroke=OUTLINE, stroke_width=2.5))
    # Counterweight on the tail, trolley, rope and hook on the jib.
    arm.append(rect(tail[0] - 15, tail[1] - 2, 30, 26, 5, fill=GREY, stroke=OUTLINE,
                    stroke_width=3.5))
    trolley = (px + (tip[0] - px) * 0.72, pivot_y + (tip[1] - pivot_y) * 0.72)
    hook_y = trolley[1] + 74
    arm += [rect(trolley[0] - 9, trolley[1] + 3, 18, 9, 3, fill=GREY_DARK, stroke=OUTLINE,
                 stroke_width=2.5),
            path(f"M{fmt(trolley[0])},{fmt(trolley[1] + 10)} V{fmt(hook_y)}", stroke=OUTLINE,
                 stroke_width=3),
            rect(trolley[0] - 8, hook_y - 2, 16, 12, 4, fill=RED, stroke=OUTLINE,
                 stroke_width=2.5),
            path(f"M{fmt(trolley[0])},{fmt(hook_y + 10)} v6 q0,6 -6,6", fill="none",
                 stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round")]
    head = [path(f"M{px - 11},{pivot_y + 2} L{px},{apex[1]} L{px + 11},{pivot_y + 2} Z",
                 fill=YELLOW, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
            rect(px + 8, pivot_y + 6, 30, 26, 7, fill=ORANGE, stroke=OUTLINE, stroke_width=3.5),
            rect(px + 22, pivot_y + 11, 12, 11, 3, fill=SKY_LIGHT, stroke=OUTLINE,
                 stroke_width=2.5)]
    if turn < 0:  # turned away: the jib is behind the mast top
        doc.add(*arm, *mast, *head)
    else:
        doc.add(*mast, *head, *arm)
    return doc


CRANE_TURNS = [("BG_selection6", -56), ("BG_selection6_1", -28), ("BG_selection6_2", 0),
               ("BG_selection6_3", 28), ("BG_selection6_4", 56)]


def crane_frames():
    return [crane_pose(name, turn) for name, turn in CRANE_TURNS]


# ---------------------------------------------------------------------------------------------

BOAT_OFFSET = (25, -212)  # the boat's middle from the picture's centre (design units, y up)
BOAT_W, BOAT_H = 170, 470


def boat():
    """A little tugboat. The screen moves the picture's centre along a line that crosses the
    lower road, so the boat is drawn below and right of the centre, on the river's lower reach."""
    doc = Doc("BG_selection7", BOAT_W, BOAT_H,
              f"A tugboat on the river, drawn {BOAT_OFFSET[0]} px right and {-BOAT_OFFSET[1]} px "
              "below the picture's centre so that it sails on the river below the lower road.")
    bx = BOAT_W / 2 + BOAT_OFFSET[0]
    by = BOAT_H / 2 - BOAT_OFFSET[1]  # the waterline, SVG y
    hull = [path(f"M{bx - 46},{by - 14} H{bx + 50} Q{bx + 44},{by + 10} {bx + 24},{by + 10} "
                 f"H{bx - 34} Q{bx - 46},{by + 6} {bx - 46},{by - 14} Z", fill=RED)]
    doc.add(ellipse(bx, by + 10, 52, 6, fill=WHITE, opacity=0.5),
            rect(bx - 8, by - 54, 12, 22, 3, fill=ORANGE, stroke=OUTLINE, stroke_width=3),
            rect(bx - 10, by - 58, 16, 6, 2, fill=OUTLINE),
            rect(bx - 26, by - 36, 44, 26, 7, fill=CREAM, stroke=OUTLINE, stroke_width=3.5),
            rect(bx - 18, by - 30, 12, 10, 3, fill=SKY, stroke=OUTLINE, stroke_width=2.5),
            rect(bx + 2, by - 30, 12, 10, 3, fill=SKY, stroke=OUTLINE, stroke_width=2.5),
            outlined(hull, 3.5),
            rect(bx - 40, by - 8, 86, 5, 2, fill=WHITE, opacity=0.8),
            circle(bx - 30, by - 2, 5, fill="none", stroke=OUTLINE, stroke_width=3))
    return doc


# ---------------------------------------------------------------------------------------------

ROLLER_W, ROLLER_H = 200, 120
ROLLER_AT = (716, 297)  # where the screen places the roller
PUFF_AT = (644, 332)  # and its puff
ROLLER_RIGHT = 725  # the building sign starts just right of this (design x)
ROLLER_GROUND = 234  # design y of the gravel patch it stands on


def roller():
    """A little road roller facing right, its chimney under the puff; drawn left of the
    picture's centre so that it stays clear of the building sign to its right."""
    doc = Doc("BG_selection4", ROLLER_W, ROLLER_H,
              "A road roller on its gravel patch, facing right; drawn left of the centre so that "
              "it stays clear of the building sign, its chimney under the puff BG_selection4_1.")

    def at(x, y):  # design point to this picture's SVG pixels
        return x - ROLLER_AT[0] + ROLLER_W / 2, ROLLER_AT[1] - y + ROLLER_H / 2

    _, gy = at(0, ROLLER_GROUND)  # the ground line
    body_x, _ = at(622, 0)
    cab_x, _ = at(662, 0)
    drum_x, _ = at(ROLLER_RIGHT - 22, 0)
    back_x, _ = at(640, 0)
    chim_x, chim_top = at(PUFF_AT[0] + 4, 312)
    body = [rect(body_x, gy - 50, 78, 26, 8, fill=YELLOW),
            rect(cab_x, gy - 74, 34, 30, 7, fill=YELLOW)]
    doc.add(rect(chim_x - 6, chim_top, 12, gy - 44 - chim_top, 3, fill=GREY_DARK, stroke=OUTLINE,
                 stroke_width=3),
            rect(chim_x - 8, chim_top - 2, 16, 6, 3, fill=OUTLINE),
            outlined(body, 3.5),
            rect(cab_x + 7, gy - 68, 20, 15, 4, fill=SKY_LIGHT, stroke=OUTLINE, stroke_width=2.5),
            ellipse(body_x + 30, gy - 46, 26, 4, fill=WHITE, opacity=0.35),
            rect(drum_x - 30, gy - 46, 10, 24, 3, fill=YELLOW_DARK, stroke=OUTLINE,
                 stroke_width=3),
            circle(drum_x, gy - 21, 21, fill=GREY, stroke=OUTLINE, stroke_width=3.5),
            circle(drum_x, gy - 21, 7, fill=YELLOW, stroke=OUTLINE, stroke_width=2.5),
            wheel(back_x, gy - 14, 14))
    return doc


def puff():
    doc = Doc("BG_selection4_1", 64, 52,
              "A puff of smoke from the roller's chimney; the screen shrinks it to nothing and "
              "grows it back around its centre.")
    shapes = [circle(22, 30, 15, fill=WHITE), circle(36, 22, 17, fill=WHITE),
              circle(46, 32, 12, fill=WHITE), rect(14, 30, 42, 14, 7, fill=WHITE)]
    doc.add(outlined(shapes, 3), ellipse(32, 14, 8, 3.5, fill=SKY_LIGHT, opacity=0.7))
    return doc


def pieces():
    return trucks() + [hook()] + crane_frames() + [boat(), roller(), puff()]

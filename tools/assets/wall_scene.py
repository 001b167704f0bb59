"""The wall level's scenery: the backdrop, the two wall halves (the right one finished, the left
one in eight states as its top is laid brick by brick) and the layers that cover a half once it
is plastered and once it is painted.

Every wall picture (half or layer) is 1024 x 644 and the game draws it at design (512, 322)
stretched by (scaleX, scaleY), so a picture pixel is a design unit: pixel (x, y up) is design
point (x, y). The backdrop is the 1024 x 768 design screen. That is what keeps the halves, the
layers and the brick slots on top of each other on every screen shape.

The wall (design units, y up) stands on a concrete footing along the back of the site:
x 72.5 to 965, y 283.75 to 575.75, eight courses of 80 x 32 bricks in running bond, 85 apart
across and 36.5 up. The halves meet on a straight joint at x 667.5 (half bricks on both sides
in every other course). The left half misses the seven bricks of the slots at the start: one in
the sixth course, two in the seventh and four in the top course, a stepped notch that the
player fills in slot order; each filled slot's brick is drawn on its slot point.
"""

import random

from svgkit import (GREEN, GREY, GREY_DARK, OUTLINE, RED, RED_DARK, WHITE,
                    YELLOW, Doc, circle, ellipse, group, path, rect)

LAYER_W, LAYER_H = 1024, 644
BRICK_W, BRICK_H = 80, 32
PITCH_X, PITCH_Y = 85, 36.5
WALL_L, WALL_R = 72.5, 965.0
WALL_BASE = 283.75
WALL_TOP = WALL_BASE + 8 * PITCH_Y          # 575.75
SEAM = WALL_L + 7 * PITCH_X                 # 667.5
EDGE = 5                                    # the wall's outline, drawn outside its cells

# The seven slots of the left half, in filling order (the level's own table).
SLOTS = [(202, 485), (241, 520), (158, 520), (370, 560), (284, 557), (199, 556), (115, 558)]
# The grid cells those slots fill: (course from the bottom, brick centre x on the grid).
SLOT_CELLS = [(5, 200), (6, 242.5), (6, 157.5), (7, 370), (7, 285), (7, 200), (7, 115)]

# The five paint colours, in the order of the colour pictures 1 to 5: (fill, darker stroke).
PAINTS = [("#4db8ff", "#2f8fd6"), ("#5cc94a", "#3d9d31"), ("#ffc83d", "#e8a317"),
          ("#ff8c2b", "#d96a12"), ("#9b6bd6", "#7649b0")]

SKY_LIGHT = "#bfe6ff"
HILL = "#8fd67c"
HILL_FAR = "#b3e3a4"
EARTH = "#e3b97e"
EARTH_DARK = "#c98f55"
EARTH_BACK = "#ebc991"
MORTAR = "#efe0c2"
PLASTER = "#b9bdc3"
PLASTER_DARK = "#9aa0a8"
BRICK_SHADES = (RED, "#e8634a", "#d9493a")


def up(doc, y):
    return doc.height - y


def course_joints(row):
    """The x of every vertical joint of a course. Odd courses (counted from 0 at the bottom)
    start with a whole brick at the left end, even ones with a half brick."""
    if row % 2:
        joints = [WALL_L + PITCH_X * k for k in range(11)] + [WALL_R]
    else:
        joints = [WALL_L] + [WALL_L + PITCH_X / 2 + PITCH_X * k for k in range(11)]
    # The halves meet on a straight joint: a brick across it is two half bricks.
    return sorted(set(joints) | {SEAM})


def cells():
    """Every brick cell of the wall: (row, x0, x1) between joints."""
    out = []
    for row in range(8):
        j = course_joints(row)
        out += [(row, a, b) for a, b in zip(j, j[1:])]
    return out


def row_y(row):
    return WALL_BASE + PITCH_Y * (row + 0.5)


def in_slot_cell(row, x0, x1):
    return any(r == row and x0 < cx < x1 for r, cx in SLOT_CELLS)


def brick(doc, cx, cy, w, seed):
    """One brick centred at design (cx, cy): a rounded red block, a dark outline and a light
    band along its top."""
    rng = random.Random(seed)
    x, y = cx - w / 2, up(doc, cy) - BRICK_H / 2
    return "".join([
        rect(x, y, w, BRICK_H, 6, fill=rng.choice(BRICK_SHADES), stroke=OUTLINE, stroke_width=3),
        rect(x + 6, y + 4, max(4, w - 12), 5, 2.5, fill=WHITE, opacity=0.3),
        circle(x + w * rng.uniform(0.3, 0.8), y + BRICK_H * rng.uniform(0.55, 0.75), 2.5,
               fill=RED_DARK, opacity=0.7)])


def half_cells(left, laid):
    """The cells of one half with the first `laid` slots of the left half filled."""
    out = []
    for row, x0, x1 in cells():
        if (x1 <= SEAM) != left:
            continue
        if left and in_slot_cell(row, x0, x1):
            k = next(i for i, (r, cx) in enumerate(SLOT_CELLS) if r == row and x0 < cx < x1)
            if k >= laid:
                continue
            out.append((row, x0, x1, k))
        else:
            out.append((row, x0, x1, None))
    return out


def clip_half(doc, left):
    """A clip that keeps one half's side of the seam, so its outline never crosses onto the
    other half: together the halves show one wall with one outline."""
    cid = f"half{len(doc.defs)}"
    # One pixel column of overlap at the seam (667 to 668), so no light shows between them.
    x0, x1 = (0, SEAM + 0.5) if left else (SEAM - 0.5, LAYER_W)
    doc.define(f'<clipPath id="{cid}">{rect(x0, 0, x1 - x0, doc.height)}</clipPath>')
    return f"url(#{cid})"


def wall_half(name, left, laid, note):
    doc = Doc(name, LAYER_W, LAYER_H, note)
    cs = half_cells(left, laid)
    # Mortar behind the bricks: one silhouette with the wall's outline around it.
    mortar = [rect(x0, up(doc, WALL_BASE + PITCH_Y * (row + 1)), x1 - x0, PITCH_Y)
              for row, x0, x1, _ in cs]
    shape = "".join(mortar)
    items = [group([shape], fill=OUTLINE, stroke=OUTLINE, stroke_width=2 * EDGE,
                   stroke_linejoin="round"),
             group([shape], fill=MORTAR, stroke=MORTAR, stroke_width=1)]
    for row, x0, x1, slot in cs:
        if slot is not None:
            items.append(brick(doc, SLOTS[slot][0], SLOTS[slot][1], BRICK_W, 1000 + slot))
        else:
            items.append(brick(doc, (x0 + x1) / 2, row_y(row), x1 - x0 - 5, row * 100 + int(x0)))
    doc.add(group(items, clip_path=clip_half(doc, left)))
    return doc


def halves():
    docs = [wall_half("wall2_right6", False, 0,
                      "The finished right half of the wall (x 667.5 to 965, y 283.75 to 575.75), "
                      "drawn at (512, 322) scaled (sx, sy): a pixel is a design unit.")]
    for k in range(1, 9):
        docs.append(wall_half(f"wall2_left{k}", True, k - 1,
                              f"The left half (x 72.5 to 667.5) with {k - 1} of its seven slot "
                              "bricks laid, each on its slot point; drawn at (512, 322) scaled "
                              "(sx, sy)."))
    return docs


def covering(name, left, fill, dark, note, seed, streaks):
    """A layer over one whole half: the half's rectangle with an outline a little wider than the
    wall's own, so nothing of the bricks shows round its edge when the layer is full."""
    doc = Doc(name, LAYER_W, LAYER_H, note)
    x0, x1 = (WALL_L, SEAM) if left else (SEAM, WALL_R)
    # Reach past the seam so the two layers meet without a gap; the clip cuts them there.
    if left:
        x1 += 20
    else:
        x0 -= 20
    y0 = up(doc, WALL_TOP)
    h = WALL_TOP - WALL_BASE
    rng = random.Random(seed)
    # Square corners under a round join: the outline's corners round off a little wider than
    # the wall's own, so they hide them.
    items = [rect(x0, y0, x1 - x0, h, fill=fill, stroke=OUTLINE, stroke_width=2 * EDGE + 2,
                  stroke_linejoin="round")]
    # The marks stay inside the outline, whatever their length.
    inner = f"inner{len(doc.defs)}"
    doc.define(f'<clipPath id="{inner}">{rect(x0, y0, x1 - x0, h)}</clipPath>')
    items.append(group(streaks(doc, x0, x1, y0, h, rng, dark), clip_path=f"url(#{inner})"))
    items.append(rect(x0 + 10, y0 + 7, x1 - x0 - 20, 9, 4.5, fill=WHITE, opacity=0.3))
    doc.add(group(items, clip_path=clip_half(doc, left)))
    return doc


def trowel_marks(doc, x0, x1, y0, h, rng, dark):
    """Plaster: broad flat sweeps left by the trowel, a little darker or lighter than the
    plaster, overlapping like fans."""
    marks = []
    for _ in range(int((x1 - x0) / 14)):
        x = rng.uniform(x0 + 10, x1 - 90)
        y = rng.uniform(y0 + 30, y0 + h - 10)
        w = rng.uniform(70, 120)
        colour = rng.choice((dark, dark, WHITE))
        marks.append(path(f"M{x:.1f},{y:.1f} q{w / 2:.1f},{-rng.uniform(14, 24):.1f} {w:.1f},0",
                          fill="none", stroke=colour, stroke_width=rng.uniform(7, 11),
                          stroke_linecap="round", opacity=0.16 if colour == WHITE else 0.2))
    return marks


def roller_streaks(doc, x0, x1, y0, h, rng, dark):
    """Paint: soft upright bands where the roller went, and a few darker edges."""
    marks = []
    x = x0 + 6
    while x < x1 - 20:
        w = rng.uniform(36, 52)
        marks.append(rect(x, y0 + 4, w - 10, h - 8, 8, fill=WHITE, opacity=0.1))
        marks.append(path(f"M{x + w - 6:.1f},{y0 + 14:.1f} V{y0 + h - 12:.1f}", fill="none",
                          stroke=dark, stroke_width=3, stroke_linecap="round", opacity=0.35))
        x += w
    return marks


def layers():
    docs = [covering("wall2_cement1_1", False, PLASTER, PLASTER_DARK,
                     "Plaster over the whole right half, drawn at (512, 322) scaled (sx, sy); "
                     "the game fades it in.", 11, trowel_marks),
            covering("wall2_cement1_2", True, PLASTER, PLASTER_DARK,
                     "Plaster over the whole left half, drawn at (512, 322) scaled (sx, sy).", 12,
                     trowel_marks)]
    for k, (fill, dark) in enumerate(PAINTS, 1):
        docs.append(covering(f"wall2_color{k}_1", False, fill, dark,
                             f"Paint colour {k} over the right half, at (512, 322) scaled (sx, sy).",
                             20 + k, roller_streaks))
        docs.append(covering(f"wall2_color{k}_2", True, fill, dark,
                             f"Paint colour {k} over the left half, at (512, 322) scaled (sx, sy).",
                             30 + k, roller_streaks))
    return docs


# ---- the backdrop ----

GROUND_TOP = 300  # where the site's ground meets the grass behind the wall


def bg_cloud(cx, cy, s):
    return group([ellipse(cx, cy, 70 * s, 28 * s), circle(cx - 28 * s, cy - 16 * s, 30 * s),
                  circle(cx + 20 * s, cy - 24 * s, 38 * s)], fill=WHITE, opacity=0.95)


def bg_tree(doc, x, base, s):
    return "".join([
        rect(x - 8 * s, up(doc, base) - 44 * s, 16 * s, 46 * s, 5 * s, fill="#a0703f",
             stroke=OUTLINE, stroke_width=3),
        circle(x, up(doc, base) - 70 * s, 36 * s, fill=GREEN, stroke=OUTLINE, stroke_width=4),
        circle(x - 12 * s, up(doc, base) - 82 * s, 12 * s, fill=WHITE, opacity=0.3)])


def tuft(doc, x, y):
    y = up(doc, y)
    return path(f"M{x - 9},{y} Q{x - 8},{y - 12} {x - 3},{y - 16} Q{x},{y - 6} {x + 2},{y - 18} "
                f"Q{x + 4},{y - 6} {x + 9},{y - 13} Q{x + 9},{y - 4} {x + 10},{y} Z",
                fill=GREEN, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")


def backdrop():
    doc = Doc("wall2_bg", 1024, 768,
              "The wall site, the design screen, drawn at (512, 384) scaled (sx, sy). The wall "
              "stands on the footing (x 58 to 980, y 266 to 286); the site's ground runs from "
              "the bottom up to y 300, so every prop standing below that stands on it.")
    rng = random.Random(7)
    doc.add(rect(0, 0, 1024, 768, fill=SKY_LIGHT),
            circle(250, up(doc, 690), 44, fill="#ffe27a", stroke=YELLOW, stroke_width=6))
    for cx, cy, s in [(470, 700, 0.8), (700, 650, 0.6), (860, 720, 0.7), (110, 620, 0.55)]:
        doc.add(bg_cloud(cx, up(doc, cy), s))
    hills = f"M0,{up(doc, 330)} "
    for i in range(5):
        x0 = i * 256
        hills += f"Q{x0 + 128},{up(doc, 470 + 30 * (i % 2))} {x0 + 256},{up(doc, 330)} "
    doc.add(path(hills + "L1024,768 L0,768 Z", fill=HILL_FAR))
    doc.add(rect(0, up(doc, 345), 1024, 60, fill=HILL))
    for x, s in [(30, 0.95), (1000, 1.05), (560, 0.8), (310, 0.7), (820, 0.75)]:
        doc.add(bg_tree(doc, x, 330, s))
    # The site's ground, with a lighter strip at the back where the wall stands.
    doc.add(rect(-10, up(doc, GROUND_TOP), 1044, GROUND_TOP + 10, fill=EARTH, stroke=OUTLINE,
                 stroke_width=5),
            rect(-10, up(doc, GROUND_TOP) + 3, 1044, 40, fill=EARTH_BACK))
    for _ in range(70):
        x, y = rng.uniform(10, 1014), rng.uniform(10, 250)
        doc.add(ellipse(x, up(doc, y), rng.uniform(4, 10), rng.uniform(2.5, 5), fill=EARTH_DARK,
                        opacity=0.55))
    for x, y in [(120, 40), (470, 30), (820, 60), (960, 190), (560, 110), (40, 150), (880, 250)]:
        doc.add(tuft(doc, x, y))
    # The footing the wall stands on.
    doc.add(rect(58, up(doc, 286), 922, 20, 6, fill=GREY, stroke=OUTLINE, stroke_width=4),
            rect(66, up(doc, 286) + 4, 906, 4, 2, fill=WHITE, opacity=0.35))
    for x in range(120, 980, 140):
        doc.add(path(f"M{x},{up(doc, 284)} v16", stroke=GREY_DARK, stroke_width=3, opacity=0.7))
    return doc


def pictures():
    return [backdrop()] + halves() + layers()


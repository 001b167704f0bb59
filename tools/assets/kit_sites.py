"""The four site buttons of the site selection and their lights.

Each site is a sign on two posts showing a picture of the work: road, wall, bridge, building.
Its light ("_1") is a ring of glowing bulbs drawn exactly on the sign's frame; the screen blinks
it, so the signs twinkle like a fairground board. All are 180 x 180 px, sign and light in the
same frame, because the game puts both at the same position.
"""

from svgkit import (CREAM, GREEN, GREY, GREY_DARK, ORANGE, OUTLINE, RED, RED_DARK,
                    SKY, WHITE, YELLOW, Doc, circle, ellipse, group, path, polygon, rect)

SIZE = 180
BOARD = (14, 12, 152, 112)  # x, y, w, h of the sign's frame
# The wall's sign stands at the top left, just below the home button in the corner: its board
# is lower and shorter, on short posts, so that the button leaves the whole board in view.
LOW_BOARD = (14, 52, 152, 92)


def inner_clip(doc, clip_id, board):
    x, y, w, h = board
    doc.define(f'<clipPath id="{clip_id}">{rect(x + 12, y + 12, w - 24, h - 24, 10)}</clipPath>')
    return x + 12, y + 12, w - 24, h - 24


def sign(name, picture, note, board):
    doc = Doc(name, SIZE, SIZE, note)
    x, y, w, h = board
    doc.add(ellipse(90, 168, 62, 9, fill=OUTLINE, opacity=0.2))
    for px in (52, 116):
        doc.add(rect(px, y + h - 6, 13, 188 - (y + h), 5, fill="#b07a4a", stroke=OUTLINE,
                     stroke_width=4))
    doc.add(path("M30,172 q8,-18 14,0 q6,-16 12,0 M124,172 q8,-18 14,0 q6,-16 12,0",
                 fill=GREEN, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"))
    doc.add(rect(x + 3, y + 7, w, h, 20, fill=OUTLINE, opacity=0.22),
            rect(x, y, w, h, 20, fill=YELLOW, stroke=OUTLINE, stroke_width=5))
    ix, iy, iw, ih = inner_clip(doc, "inner", board)
    doc.add(rect(ix, iy, iw, ih, 10, fill=SKY))
    doc.add(group(picture(ix, iy, iw, ih), clip_path="url(#inner)"))
    doc.add(rect(ix, iy, iw, ih, 10, fill="none", stroke=OUTLINE, stroke_width=4))
    return doc


def road(x, y, w, h):
    ground = y + h * 0.45
    return [rect(x, ground, w, h, fill=GREEN),
            polygon([(x + w * 0.42, ground), (x + w * 0.58, ground), (x + w * 0.95, y + h),
                     (x + w * 0.05, y + h)], fill="#6d6a70", stroke=OUTLINE, stroke_width=3),
            polygon([(x + w * 0.49, ground + 4), (x + w * 0.51, ground + 4), (x + w * 0.52, ground + 14),
                     (x + w * 0.48, ground + 14)], fill=WHITE),
            polygon([(x + w * 0.475, ground + 22), (x + w * 0.525, ground + 22),
                     (x + w * 0.535, ground + 38), (x + w * 0.465, ground + 38)], fill=WHITE),
            circle(x + w * 0.8, y + 16, 10, fill=YELLOW, stroke=OUTLINE, stroke_width=3),
            cone(x + w * 0.18, y + h - 6)]


def cone(cx, base):
    return group([polygon([(cx - 9, base), (cx - 3, base - 26), (cx + 3, base - 26), (cx + 9, base)],
                          fill=ORANGE, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
                  rect(cx - 6, base - 15, 12, 5, fill=WHITE),
                  rect(cx - 12, base - 3, 24, 5, 2, fill=ORANGE, stroke=OUTLINE, stroke_width=2.5)])


def wall(x, y, w, h):
    items = [rect(x, y + h - 14, w, 14, fill=GREEN)]
    bw, bh = 26, 13
    for row in range(5):
        yy = y + h - 14 - (row + 1) * bh
        offset = 0 if row % 2 == 0 else -bw / 2
        count = 6 if row < 4 else 3  # the top row is still being laid
        for k in range(count):
            xx = x + 6 + offset + k * bw
            items.append(rect(xx, yy, bw - 2, bh - 2, 2.5, fill=RED if (row + k) % 3 else RED_DARK,
                              stroke=OUTLINE, stroke_width=2))
    return items


def bridge(x, y, w, h):
    """A stone viaduct with two arches over a river, green banks at both ends."""
    deck = y + h * 0.42
    r = w * 0.16
    block = f"M{x + w * 0.06},{deck} H{x + w * 0.94} V{y + h} H{x + w * 0.06} Z"
    for c in (0.31, 0.69):
        cx = x + w * c
        block += (f" M{cx - r},{y + h} V{deck + 14 + r} A{r},{r} 0 0 1 {cx + r},{deck + 14 + r} "
                  f"V{y + h} Z")
    rail = " ".join(f"M{x + w * k / 10},{deck - 9} v9" for k in range(1, 10))
    return [rect(x, y + h * 0.72, w, h, fill="#2f8fd6"),
            path(f"M{x + 4},{y + h * 0.86} q8,-5 16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0",
                 fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.7),
            polygon([(x - 2, deck + 4), (x + w * 0.12, deck + 4), (x + w * 0.2, y + h + 2),
                     (x - 2, y + h + 2)], fill=GREEN, stroke=OUTLINE, stroke_width=3),
            polygon([(x + w + 2, deck + 4), (x + w * 0.88, deck + 4), (x + w * 0.8, y + h + 2),
                     (x + w + 2, y + h + 2)], fill=GREEN, stroke=OUTLINE, stroke_width=3),
            path(block, fill=GREY, stroke=OUTLINE, stroke_width=3, fill_rule="evenodd"),
            path(rail, stroke=OUTLINE, stroke_width=2.5),
            rect(x + w * 0.04, deck - 11, w * 0.92, 4, 2, fill=GREY_DARK),
            rect(x + w * 0.02, deck, w * 0.96, 12, 3, fill="#6d6a70", stroke=OUTLINE,
                 stroke_width=3),
            path(f"M{x + w * 0.1},{deck + 6} H{x + w * 0.9}", stroke=WHITE, stroke_width=2.5,
                 stroke_dasharray="8 6")]


def building(x, y, w, h):
    items = [rect(x, y + h - 12, w, 12, fill=GREEN),
             rect(x + 26, y + 22, 58, h - 30, 4, fill=ORANGE, stroke=OUTLINE, stroke_width=3)]
    for row in range(4):
        for col in range(3):
            items.append(rect(x + 33 + col * 17, y + 30 + row * 14, 11, 9, 2, fill=CREAM,
                              stroke=OUTLINE, stroke_width=2))
    # A little crane beside the building.
    items += [rect(x + 96, y + 12, 6, h - 20, fill=YELLOW, stroke=OUTLINE, stroke_width=2.5),
              rect(x + 60, y + 10, 60, 6, 2, fill=YELLOW, stroke=OUTLINE, stroke_width=2.5),
              path(f"M{x + 68},{y + 16} v16", stroke=OUTLINE, stroke_width=2.5),
              rect(x + 63, y + 32, 10, 7, 2, fill=RED, stroke=OUTLINE, stroke_width=2)]
    return items


def light(name, note, board):
    doc = Doc(name, SIZE, SIZE, note)
    doc.define('<radialGradient id="bulb"><stop offset="0" stop-color="#fffbe0"/>'
               '<stop offset="0.45" stop-color="#ffe066" stop-opacity="0.95"/>'
               '<stop offset="1" stop-color="#ffd34d" stop-opacity="0"/></radialGradient>')
    x, y, w, h = board
    points = []
    for k in range(6):
        points.append((x + 10 + k * (w - 20) / 5, y + 6))
        points.append((x + 10 + k * (w - 20) / 5, y + h - 6))
    for k in range(1, 4):
        points.append((x + 6, y + 6 + k * (h - 12) / 4))
        points.append((x + w - 6, y + 6 + k * (h - 12) / 4))
    for bx, by in points:
        doc.add(circle(bx, by, 10, fill="url(#bulb)"),
                circle(bx, by, 4, fill="#fffbe0", stroke=ORANGE, stroke_width=1.5))
    return doc


def sites():
    table = [("BT_selection3", road, "road", BOARD), ("BT_selection2", wall, "wall", LOW_BOARD),
             ("BT_selection1", bridge, "bridge", BOARD),
             ("BT_selection4", building, "building", BOARD)]
    docs = []
    for name, picture, site, board in table:
        docs.append(sign(name, picture, f"Site button: the {site}.", board))
        docs.append(light(name + "_1", f"Blinking light of the {site} site, drawn on its frame.",
                          board))
    return docs


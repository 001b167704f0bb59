"""The little builder of the loading cut-scene, drawn as skeleton parts
(assets/src/skeletons/loading_animation/parts), and the props he works with: a wooden post he
knocks into the ground and a stack of eight bricks he tosses away.

He faces the player: hard hat, orange safety vest, blue sleeves and trousers. Sizes below are in
base units; every part is drawn K times larger (skeleton units are screen pixels at scale 1).
Each part's pivot is its picture's centre; loading_skeleton.py places them on the bones with the
same numbers (the GEOMETRY table).
"""

from assets.core.palette import (BOOT, CREAM, DENIM, DENIM_DARK, GREY, HAIR, ORANGE, ORANGE_DARK,
                                 OUTLINE, RED, RED_DARK, SKIN, WHITE, YELLOW, YELLOW_DARK)
from assets.core.svgkit import Doc, circle, ellipse, fmt, outlined, path, rect

K = 1.4
WOOD = "#c98a52"
WOOD_DARK = "#9c6434"
DIRT = "#b98a5a"
DIRT_DARK = "#94683f"

# Base-unit geometry shared with the skeleton description: bone offsets, part sizes and where
# each part's centre sits on its bone.
GEOMETRY = {
    "hip_y": 40,  # hips above the soles
    "leg_x": 13,
    "shoulder": (30, 58),  # from the hips
    "neck_y": 64,  # from the hips
    "hand": 46,  # shoulder to the middle of the hand, along the arm
    "hammer_reach": 88,  # shoulder to the middle of the hammer's head
    "hammer_face": 24,  # the head's middle to its striking face
    "post_x": 118,  # the post, from the builder's feet
    "post_top": 74,  # its top above the ground before the first knock
    "post_sink": 3,  # how far each knock drives it in
    "stack_x": -64,
}


def part(name, w, h, note, items):
    """A part drawn in base units, written K times larger."""
    doc = Doc(name, round(w * K), round(h * K), f"{note} Pivot: the picture's centre.")
    doc.add(f'<g transform="scale({fmt(K)})">' + "".join(items) + "</g>")
    return doc


def head():
    face = [circle(48, 62, 38, fill=SKIN), circle(11, 64, 8, fill=SKIN),
            circle(85, 64, 8, fill=SKIN)]
    hat = [path("M16,44 Q16,8 48,8 Q80,8 80,44 Z", fill=YELLOW),
           rect(6, 38, 84, 11, 5.5, fill=YELLOW)]
    return part("head", 96, 104, "The builder's head with his hard hat.", [
        outlined(face, 3.5),
        path("M24,50 Q30,40 40,46 Q46,38 54,46", fill=HAIR, stroke=OUTLINE, stroke_width=3,
             stroke_linejoin="round"),
        ellipse(24, 74, 7, 4.5, fill=RED, opacity=0.3), ellipse(72, 74, 7, 4.5, fill=RED,
                                                                opacity=0.3),
        outlined(hat, 3.5),
        path("M48,10 V38", stroke=YELLOW_DARK, stroke_width=6, stroke_linecap="round"),
        ellipse(34, 20, 10, 4, fill=WHITE, opacity=0.4),
        rect(6, 38, 84, 11, 5.5, fill="none", stroke=OUTLINE, stroke_width=3.5)])


def eyes(closed):
    if closed:
        items = [path("M4,9 Q9,4 14,9 M26,9 Q31,4 36,9", fill="none", stroke=OUTLINE,
                      stroke_width=3, stroke_linecap="round")]
    else:
        items = [ellipse(9, 8, 4.5, 6, fill=OUTLINE), ellipse(31, 8, 4.5, 6, fill=OUTLINE),
                 circle(10.5, 5.5, 1.6, fill=WHITE), circle(32.5, 5.5, 1.6, fill=WHITE)]
    name = "eyes_closed" if closed else "eyes_open"
    return part(name, 40, 16, "Eyes, " + ("shut for a blink." if closed else "open."), items)


def mouth(open_):
    if open_:
        items = [ellipse(12, 7, 6, 5.5, fill=RED_DARK, stroke=OUTLINE, stroke_width=2.5)]
    else:
        items = [path("M4,4 Q12,14 20,4 Z", fill=RED_DARK, stroke=OUTLINE, stroke_width=2.5,
                      stroke_linejoin="round")]
    return part("mouth_open" if open_ else "mouth", 24, 14,
                "Mouth, " + ("open in a cheer." if open_ else "smiling."), items)


def body():
    torso = [rect(6, 4, 52, 70, 20, fill=DENIM)]
    return part("body", 64, 76, "The builder's body: blue shirt under an orange safety vest.", [
        outlined(torso, 3.5),
        path("M10,28 Q10,8 24,6 L30,40 H34 L40,6 Q54,8 54,28 V62 Q54,72 44,72 H20 Q10,72 10,62 Z",
             fill=ORANGE, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        rect(11, 46, 42, 6, 2, fill=CREAM, opacity=0.9), rect(11, 58, 42, 6, 2, fill=CREAM,
                                                          opacity=0.9),
        path("M13,36 V66", stroke=ORANGE_DARK, stroke_width=2, opacity=0.6),
        circle(32, 48, 2.5, fill=OUTLINE, opacity=0.5)])


def arm():
    sleeve = [rect(2, 2, 18, 42, 9, fill=DENIM)]
    return part("arm", 22, 62, "An arm hanging from the shoulder (top) to the hand (bottom).", [
        outlined(sleeve, 3), circle(11, 52, 9.5, fill=SKIN, stroke=OUTLINE, stroke_width=3),
        path("M5,38 H17", stroke=DENIM_DARK, stroke_width=3, stroke_linecap="round")])


def leg():
    trouser = [rect(4, 0, 18, 36, 6, fill=DENIM)]
    return part("leg", 26, 46, "A leg from the hip (top) to the boot (bottom).", [
        outlined(trouser, 3),
        path("M2,44 V38 Q2,32 10,32 H18 Q26,32 26,40 V44 Z", fill=BOOT, stroke=OUTLINE,
             stroke_width=3, stroke_linejoin="round")])


def hammer():
    return part("hammer", 48, 56, "The hammer, its handle up from the hand, its head at the "
                "bottom.", [
                    rect(19, 0, 10, 40, 4, fill=WOOD, stroke=OUTLINE, stroke_width=3),
                    rect(2, 36, 44, 20, 6, fill=GREY, stroke=OUTLINE, stroke_width=3.5),
                    rect(6, 39, 36, 5, 2.5, fill=WHITE, opacity=0.35)])


def brick():
    return part("brick", 26, 13, "A brick.", [
        rect(1.5, 1.5, 23, 10, 2.5, fill=RED, stroke=OUTLINE, stroke_width=2.5),
        rect(4, 3.5, 14, 2.5, 1.2, fill=WHITE, opacity=0.3)])


def post():
    return part("post", 24, 72, "The wooden post the builder knocks into the ground.", [
        rect(2, 2, 20, 68, 6, fill=WOOD, stroke=OUTLINE, stroke_width=3),
        path("M8,14 V60 M15,24 V52", stroke=WOOD_DARK, stroke_width=2.5, stroke_linecap="round"),
        rect(2, 2, 20, 8, 4, fill=WOOD_DARK, opacity=0.6)])


def mound():
    heap = [path("M4,26 Q18,4 45,4 Q72,4 86,26 Q90,34 80,36 H10 Q0,34 4,26 Z", fill=DIRT)]
    return part("mound", 90, 50, "Dug earth round the foot of the post; the post sinks behind "
                "it.", [
                    ellipse(45, 38, 44, 11, fill=DIRT_DARK, opacity=0.5),
                    outlined(heap, 3),
                    circle(28, 20, 3, fill=DIRT_DARK), circle(58, 16, 2.5, fill=DIRT_DARK),
                    circle(70, 26, 2, fill=DIRT_DARK),
                    ellipse(40, 10, 14, 3, fill=WHITE, opacity=0.25)])


def shadow():
    return part("shadow", 90, 18, "The builder's shadow on the ground.", [
        ellipse(45, 9, 43, 8, fill=OUTLINE, opacity=0.22)])


def parts():
    return [head(), eyes(False), eyes(True), mouth(False), mouth(True), body(), arm(), leg(),
            hammer(), brick(), post(), mound(), shadow()]


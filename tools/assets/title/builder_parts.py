"""The builder of the title screen: a friendly construction worker in a yellow hard hat and an
orange safety vest, drawn as skeleton parts (assets/src/skeletons/builder_animation/parts).

Skeleton units are pixels, y up, with the soles on the origin; the game stands him at the bottom
right of the screen at scale 1 (he is about 390 px tall). Each part's pivot is its picture's
centre; PLACES says where it sits on its bone. The animations are written by
builder_skeleton.py from the same numbers.
"""

from assets.core.palette import (BOOT, BOOT_DARK, CREAM, DENIM, DENIM_DARK, GREY, HAIR, ORANGE,
                                 ORANGE_DARK, OUTLINE, RED, SKIN, SKIN_DARK, SKY, SKY_DARK, WHITE,
                                 YELLOW, YELLOW_DARK)
from assets.core.svgkit import Doc, circle, ellipse, group, outlined, path, rect


# Bone layout (setup pose), in skeleton units.
HIP_Y = 112  # hips above the soles
NECK_Y = 126  # neck above the hips
SHOULDER = (56, 114)  # shoulders from the hips, x mirrored for the two arms
ELBOW_Y = -48  # elbow below the shoulder


def part(name, w, h, note):
    return Doc(name, w, h, note)


def legs():
    doc = part("legs", 104, 116, "Trousers and boots; the soles touch the picture's bottom.")
    trousers = [rect(16, 2, 34, 96, 12, fill=DENIM), rect(54, 2, 34, 96, 12, fill=DENIM),
                rect(16, 2, 72, 30, 10, fill=DENIM)]
    doc.add(outlined(trousers, 4.5),
            path("M52,34 V92", stroke=DENIM_DARK, stroke_width=4, stroke_linecap="round"))
    for x0, toe in ((6, -1), (54, 1)):
        boot = [rect(x0, 84, 44, 28, 12, fill=BOOT)]
        doc.add(outlined(boot, 4.5), rect(x0 + 4, 102, 36, 8, 4, fill=BOOT_DARK),
                ellipse(x0 + 22 + toe * 6, 91, 9, 3.5, fill=WHITE, opacity=0.3))
    return doc


def torso():
    doc = part("torso", 140, 140, "Shirt and safety vest; the hips are at the bottom.")
    body = ("M22,30 Q22,10 46,10 H94 Q118,10 118,30 L124,118 Q124,134 108,134 H32 "
            "Q16,134 16,118 Z")
    doc.add(outlined([path(body, fill=SKY)], 5))
    doc.define(f'<clipPath id="body">{path(body)}</clipPath>')
    vest = [path("M8,8 H58 L70,62 L82,8 H132 V140 H8 Z", fill=ORANGE)]
    stripes = [rect(8, 84, 124, 12, fill=CREAM), rect(8, 110, 124, 10, fill=CREAM),
               path("M8,88 H132 M8,114 H132", stroke=GREY, stroke_width=2)]
    doc.add(group(vest + stripes + [
        path("M58,8 L70,62 L82,8", fill="none", stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round"),
        path("M70,62 V134", stroke=ORANGE_DARK, stroke_width=4),
        rect(84, 62, 22, 16, 4, fill=ORANGE_DARK, stroke=OUTLINE, stroke_width=3),
        rect(40, 20, 40, 8, 4, fill=WHITE, opacity=0.3)], clip_path="url(#body)"))
    doc.add(path(body, fill="none", stroke=OUTLINE, stroke_width=5),
            rect(18, 124, 104, 10, 5, fill=BOOT_DARK, opacity=0.9),
            rect(62, 122, 16, 13, 3, fill=YELLOW, stroke=OUTLINE, stroke_width=3))
    return doc


def head():
    doc = part("head", 132, 124, "Face with ears and hair; eyes and mouth are their own slots.")
    shapes = [circle(66, 64, 54, fill=SKIN), circle(14, 70, 13, fill=SKIN),
              circle(118, 70, 13, fill=SKIN)]
    doc.add(outlined(shapes, 4.5),
            path("M18,66 q-4,4 0,9 M114,66 q4,4 0,9", fill="none", stroke=SKIN_DARK,
                 stroke_width=3.5, stroke_linecap="round"),
            path("M22,48 Q26,28 44,22 L40,46 Z M110,48 Q106,28 88,22 L92,46 Z", fill=HAIR,
                 stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
            ellipse(36, 86, 11, 7, fill=RED, opacity=0.3),
            ellipse(96, 86, 11, 7, fill=RED, opacity=0.3),
            ellipse(66, 80, 8, 6, fill=SKIN_DARK, stroke=OUTLINE, stroke_width=3))
    return doc


def hat():
    doc = part("hat", 148, 88, "Hard hat: dome, ridge and brim; the brim's underside is 12 px "
               "above the picture's bottom.")
    dome = path("M24,62 Q24,8 74,8 Q124,8 124,62 Z", fill=YELLOW)
    brim = rect(6, 56, 136, 18, 9, fill=YELLOW_DARK)
    doc.add(outlined([dome, brim], 5),
            path("M24,62 Q24,8 74,8 Q124,8 124,62", fill=YELLOW, stroke=OUTLINE,
                 stroke_width=5, stroke_linejoin="round"),
            rect(64, 10, 20, 50, 8, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=3.5),
            rect(6, 56, 136, 18, 9, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5),
            rect(20, 59, 108, 5, 2.5, fill=WHITE, opacity=0.35),
            ellipse(46, 28, 10, 7, fill=WHITE, opacity=0.45),
            circle(100, 40, 8, fill=ORANGE, stroke=OUTLINE, stroke_width=3))
    return doc


def eyes(closed):
    name = "eyes_closed" if closed else "eyes_open"
    doc = part(name, 68, 32, "Closed eyes: happy arcs." if closed else "Open eyes.")
    if closed:
        doc.add(path("M8,18 Q17,8 26,18 M42,18 Q51,8 60,18", fill="none", stroke=OUTLINE,
                     stroke_width=5, stroke_linecap="round"))
    else:
        for cx in (17, 51):
            doc.add(ellipse(cx, 16, 8, 11, fill=OUTLINE), circle(cx + 3, 11, 3.2, fill=WHITE))
    return doc


def mouth(kind):
    doc = part(f"mouth_{kind}", 48, 34, {"smile": "Closed smile.", "open": "Open, talking.",
                                          "o": "Round, talking."}[kind])
    if kind == "smile":
        doc.add(path("M10,12 Q24,28 38,12", fill="none", stroke=OUTLINE, stroke_width=5,
                     stroke_linecap="round"))
    elif kind == "open":
        doc.add(path("M8,8 Q24,12 40,8 Q40,30 24,30 Q8,30 8,8 Z", fill="#9c3a2e",
                     stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
                ellipse(24, 25, 9, 4.5, fill="#f08a7a"))
    else:
        doc.add(ellipse(24, 18, 10, 12, fill="#9c3a2e", stroke=OUTLINE, stroke_width=4),
                ellipse(24, 24, 6, 3.5, fill="#f08a7a"))
    return doc


def hand(cx, cy):
    """A mitten-like open hand with a thumb, palm towards the viewer."""
    return [rect(cx - 15, cy - 14, 30, 32, 13, fill=SKIN),
            rect(cx + 8, cy - 12, 13, 22, 6.5, fill=SKIN, transform=f"rotate(-24 {cx + 14} {cy})")]


def arm_back():
    doc = part("arm_back", 40, 112, "The arm at the screen's left, hanging; the shoulder is 8 px "
               "below the top.")
    skin = [rect(8, 50, 24, 40, 12, fill=SKIN), rect(5, 80, 30, 28, 13, fill=SKIN)]
    doc.add(outlined(skin, 4.5),
            path("M14,96 h12", stroke=SKIN_DARK, stroke_width=3, stroke_linecap="round"))
    doc.add(outlined([rect(4, 4, 32, 56, 14, fill=SKY)], 4.5),
            path("M10,50 H30", stroke=SKY_DARK, stroke_width=4, stroke_linecap="round"))
    return doc


def arm_upper():
    doc = part("arm_upper", 40, 64, "Upper arm of the waving arm: the shoulder 8 px below the "
               "top, the elbow 8 px above the bottom.")
    doc.add(outlined([rect(4, 4, 32, 56, 14, fill=SKY)], 4.5),
            path("M10,50 H30", stroke=SKY_DARK, stroke_width=4, stroke_linecap="round"))
    return doc


def arm_fore():
    doc = part("arm_fore", 44, 76, "Forearm and hand of the waving arm; the elbow 10 px below "
               "the top.")
    doc.add(outlined([rect(10, 4, 24, 44, 12, fill=SKIN)] + hand(21, 54), 4.5),
            path("M14,60 h12", stroke=SKIN_DARK, stroke_width=3, stroke_linecap="round"))
    return doc


def shadow():
    doc = part("shadow", 150, 28, "Soft ground shadow under the boots.")
    doc.add(ellipse(75, 14, 72, 12, fill=OUTLINE, opacity=0.22))
    return doc


def parts():
    return [legs(), torso(), head(), hat(), eyes(False), eyes(True), mouth("smile"),
            mouth("open"), mouth("o"), arm_back(), arm_upper(), arm_fore(), shadow()]


# Where each part sits on its bone (skeleton units, y up): the picture's centre.
PLACES = {
    "shadow": {"y": 2},
    "legs": {"y": 58},
    "torso": {"y": 64},
    "head": {"y": 58},
    "hat": {"y": 108},
    "eyes_open": {"y": 60},
    "eyes_closed": {"y": 60},
    "mouth_smile": {"y": 22},
    "mouth_open": {"y": 22},
    "mouth_o": {"y": 22},
    "arm_back": {"y": -48},
    "arm_upper": {"y": -24},
    "arm_fore": {"y": -28},
}

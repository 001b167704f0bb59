"""The rest of the shared kit: link icons of the information board, the hint hands, the wheels,
the machines' transparent holder and the particle textures.
"""

import math

from assets.core.palette import (GREEN, GREEN_DARK, GREY, GREY_DARK, HOLE, ORANGE, OUTLINE, RED,
                                 RED_DARK, SKY, SKY_DARK, TYRE, WHITE, YELLOW)
from assets.core.svgkit import (Doc, circle, ellipse, group, outlined, path, polygon, rect,
                                rounded_star_path, text)
from assets.kit import icons as ic


def link_icon(name, color, dark, symbol, note):
    doc = Doc(name, 100, 100, note)
    doc.add(circle(50, 52, 41, fill=dark, stroke=OUTLINE, stroke_width=5),
            circle(50, 46, 41, fill=color, stroke=OUTLINE, stroke_width=5),
            ellipse(50, 22, 24, 8, fill=WHITE, opacity=0.3), ic.at(50, 47, symbol))
    return doc


def bird():
    body = [ellipse(0, 4, 19, 15, fill=WHITE), circle(11, -8, 10, fill=WHITE),
            polygon([(19, -10), (29, -6), (19, -3)], fill=WHITE, stroke_linejoin="round"),
            path("M-18,2 Q-30,-6 -26,-18 Q-14,-8 -6,-4 Z", fill=WHITE)]
    return [outlined(body, 3.5), circle(13, -10, 2.6, fill=OUTLINE),
            path("M-8,2 Q0,12 10,4", fill="none", stroke=OUTLINE, stroke_width=3,
                 stroke_linecap="round")]


def video():
    screen = [rect(-25, -17, 50, 34, 11, fill=WHITE)]
    return [outlined(screen, 3.5), polygon([(-7, -9), (10, 0), (-7, 9)], fill=RED,
                                           stroke=OUTLINE, stroke_width=2.5,
                                           stroke_linejoin="round")]


def letter_f():
    return [text(2, 19, "f", 54, stroke_width=7)]


def privacy(shine):
    name = "privacy1" if shine else "privacy"
    doc = Doc(name, 200, 70, "Privacy button; privacy1 is its blink, drawn on top of it.")
    if not shine:
        doc.add(rect(6, 12, 188, 52, 26, fill=GREEN_DARK, stroke=OUTLINE, stroke_width=5),
                rect(6, 6, 188, 52, 26, fill=GREEN, stroke=OUTLINE, stroke_width=5),
                ic.at(36, 32, shield(), 0.8), text(114, 42, "Privacy", 26))
    else:
        doc.add(rect(9, 9, 182, 46, 23, fill=WHITE, opacity=0.28),
                rect(8, 8, 184, 48, 24, fill="none", stroke=WHITE, stroke_width=4, opacity=0.9),
                ic.at(170, 14, ic.small_sparkle(12)), ic.at(22, 54, ic.small_sparkle(8)),
                ic.at(150, 50, ic.small_sparkle(6)))
    return doc


def shield():
    d = "M0,-24 L20,-16 Q20,12 0,24 Q-20,12 -20,-16 Z"
    return [outlined([path(d, fill=WHITE)], 3.5),
            rect(-8, -3, 16, 13, 3, fill=GREEN, stroke=OUTLINE, stroke_width=2.5),
            path("M-5,-3 v-4 a5,5 0 0 1 10,0 v4", fill="none", stroke=OUTLINE, stroke_width=2.5)]


def glove(dx=0.0, dy=0.0, scale=1.0):
    """A white cartoon glove with an orange cuff, the index finger pointing up from the thumb
    side of the fist and the thumb folded across the curled fingers, so it reads plainly as
    "look here". Fingertip at (41, 4) before the shift."""
    shapes = [
        rect(28, 4, 27, 80, 13.5, fill=WHITE),
        rect(22, 58, 74, 64, 24, fill=WHITE),
        circle(64, 64, 12, fill=WHITE), circle(80, 66, 12, fill=WHITE),
        circle(92, 74, 10, fill=WHITE),
        rect(32, 120, 56, 20, 8, fill=ORANGE),
    ]
    thumb = rect(20, 84, 54, 20, 10, fill=WHITE, stroke=OUTLINE, stroke_width=4)
    creases = [path(d, fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round")
               for d in ("M56,60 Q58,70 62,76", "M73,62 Q74,70 77,76", "M88,68 Q89,74 90,80",
                         "M34,126 H86")]
    t = f"translate({dx:.1f},{dy:.1f}) scale({scale})"
    return group([outlined(shapes, 4.5), thumb] + creases, transform=t)


def hands():
    still = Doc("Indication_Hand", 120, 144,
                "Hint hand, finger up; the game turns it 180 degrees to point down.")
    still.add(glove(1, 2))
    up = Doc("Indication_Hand_Anim_1", 120, 160, "Tap hint, frame 1: finger raised.")
    up.add(glove(4, 18))
    down = Doc("Indication_Hand_Anim_2", 120, 160, "Tap hint, frame 2: finger pressed, ripples.")
    for d in ("M25,16 Q45,4 65,16", "M15,30 Q45,-2 75,30"):
        down.add(ic.stroke(d, 5, WHITE, 3))
    down.add(glove(6.5, 28, 0.94))  # fingertip right below frame 1's
    return [still, up, down]


def tyre(doc, cx, cy, r, hub_r, bolts):
    doc.add(circle(cx, cy, r, fill=TYRE, stroke=OUTLINE, stroke_width=5))
    for i in range(12):
        doc.add(group([rect(-4, -r + 1, 8, 9, 3, fill=HOLE)],
                      transform=f"translate({cx},{cy}) rotate({i * 30})"))
    doc.add(circle(cx, cy, hub_r + 5, fill=GREY_DARK, stroke=OUTLINE, stroke_width=3),
            circle(cx, cy, hub_r, fill=YELLOW, stroke=OUTLINE, stroke_width=4),
            path(f"M{cx - hub_r * 0.7},{cy - hub_r * 0.35} A{hub_r * 0.78},{hub_r * 0.78} 0 0 1 "
                 f"{cx + hub_r * 0.35},{cy - hub_r * 0.7}", fill="none", stroke=WHITE,
                 stroke_width=hub_r * 0.18, stroke_linecap="round", opacity=0.6))
    for i in range(bolts):
        a = math.radians(i * 360 / bolts - 90)
        doc.add(circle(cx + hub_r * 0.58 * math.cos(a), cy + hub_r * 0.58 * math.sin(a),
                       max(3.0, hub_r * 0.13), fill=GREY, stroke=OUTLINE, stroke_width=2.5))
    doc.add(circle(cx, cy, hub_r * 0.25, fill=ORANGE, stroke=OUTLINE, stroke_width=3))


def wheels():
    w1 = Doc("wheel_1", 96, 96, "Truck, mixer, crane and excavator wheel; neighbours are 116 px apart.")
    tyre(w1, 48, 48, 43, 22, 5)
    back = Doc("wheel_back", 120, 120, "Roller back wheel; its centre sits 25 px lower than the drum's.")
    tyre(back, 60, 60, 55, 28, 6)
    drum = Doc("wheel_front", 170, 170, "Roller front drum, 170 px across.")
    drum.add(circle(85, 85, 80, fill=GREY, stroke=OUTLINE, stroke_width=6),
             circle(85, 85, 66, fill="none", stroke=GREY_DARK, stroke_width=5),
             circle(85, 85, 38, fill=YELLOW, stroke=OUTLINE, stroke_width=5))
    for i in range(6):
        a = math.radians(i * 60)
        drum.add(path(f"M{85 + 38 * math.cos(a):.1f},{85 + 38 * math.sin(a):.1f} "
                      f"L{85 + 64 * math.cos(a):.1f},{85 + 64 * math.sin(a):.1f}",
                      stroke=GREY_DARK, stroke_width=9, stroke_linecap="round"),
                 circle(85 + 24 * math.cos(a), 85 + 24 * math.sin(a), 4.5, fill=GREY,
                        stroke=OUTLINE, stroke_width=2.5))
    drum.add(circle(85, 85, 11, fill=ORANGE, stroke=OUTLINE, stroke_width=3),
             path("M40,60 A52,52 0 0 1 70,34", fill="none", stroke=WHITE, stroke_width=7,
                  stroke_linecap="round", opacity=0.55))
    return [w1, back, drum]


def holder():
    doc = Doc("BT_camera", 100, 100,
              "Fully transparent machine holder. The machines' local positions (wheels, "
              "skeletons) are measured from its bottom-left corner, so its centre is (50, 50).")
    doc.add(rect(0, 0, 100, 100, fill=WHITE, fill_opacity=0))
    return doc


def particle_textures():
    """A white star with a thin dark outline: the emitter tints the white, the outline stays
    dark, so the sparkles read on light and dark scenes alike."""
    star = Doc("particle_star", 64, 64, "Star for the sparkles; the emitter tints it.")
    star.add(path(rounded_star_path(32, 34, 28, 14), fill=WHITE, stroke=OUTLINE, stroke_width=3.5,
                  stroke_linejoin="round"),
             path(rounded_star_path(28, 29, 10, 5), fill=WHITE))
    return [star]


def misc():
    return ([link_icon("BT_facebook", "#3b6fd6", "#2a52a8", letter_f(), "Link: social page."),
             link_icon("BT_twitter", SKY, SKY_DARK, bird(), "Link: short messages profile."),
             link_icon("BT_youtube", RED, RED_DARK, video(), "Link: video channel."),
             privacy(False), privacy(True)]
            + hands() + wheels() + [holder()] + particle_textures())


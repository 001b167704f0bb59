"""The shared kit's buttons: round corner buttons and wide pill buttons.

Round buttons are 96 x 96 px: the in-level panel folds its home and sound buttons out at 100 px
steps from the menu button, so 96 px leaves a small gap between neighbours. Pill buttons are
150 x 96 px: on the boards their centres are 180 px apart (144 and 324).
"""

import kit_icons as ic
from svgkit import (GREEN, GREEN_DARK, GREY, GREY_DARK, ORANGE, ORANGE_DARK, OUTLINE,
                    PURPLE, PURPLE_DARK, RED, RED_DARK, SKY, SKY_DARK, WHITE, YELLOW, YELLOW_DARK,
                    Doc, circle, ellipse, rect, text)

ROUND = 96
PILL_W, PILL_H = 150, 96


def round_button(name, color, dark, symbol, note):
    doc = Doc(name, ROUND, ROUND, note)
    cx, cy, r = 48, 44, 39
    doc.add(circle(cx, cy + 6, r, fill=dark, stroke=OUTLINE, stroke_width=5),
            circle(cx, cy, r, fill=color, stroke=OUTLINE, stroke_width=5),
            ellipse(cx, cy - 22, 23, 8, fill=WHITE, opacity=0.35),
            ic.at(cx, cy + 1, symbol))
    return doc


def pill_button(name, color, dark, symbol, note, width=PILL_W, height=PILL_H, label=None):
    doc = Doc(name, width, height, note)
    x, w, h = 7, width - 14, height - 24
    doc.add(rect(x, 14, w, h, h / 2, fill=dark, stroke=OUTLINE, stroke_width=5),
            rect(x, 7, w, h, h / 2, fill=color, stroke=OUTLINE, stroke_width=5),
            rect(x + 22, 13, w - 44, 10, 5, fill=WHITE, opacity=0.35))
    if label:
        doc.add(ic.at(36, 7 + h / 2, symbol, 0.8),
                text(36 + (width - 36) / 2 - 2, 7 + h / 2 + 9, label, 27))
    else:
        doc.add(ic.at(width / 2, 7 + h / 2, symbol))
    return doc


def rate_stars_button():
    """The title screen's wide rate button: three stars and a word on a yellow pill."""
    doc = Doc("BT_Splash_Rateus", 190, 96, "Wide: it sits between the sound and more-apps buttons.")
    x, w, h = 7, 176, 72
    doc.add(rect(x, 14, w, h, 36, fill=ORANGE_DARK, stroke=OUTLINE, stroke_width=5),
            rect(x, 7, w, h, 36, fill=ORANGE, stroke=OUTLINE, stroke_width=5),
            rect(x + 26, 13, w - 52, 10, 5, fill=WHITE, opacity=0.35),
            ic.at(40, 43, ic.gold_star(17)), ic.at(150, 43, ic.gold_star(17)),
            text(95, 55, "RATE", 28))
    return doc


def buttons():
    docs = [
        round_button("BT_Menu", ORANGE, ORANGE_DARK, ic.gear(ORANGE), "Panel menu: folds out."),
        round_button("BT_sound", SKY, SKY_DARK, ic.sound_on(), "Music on."),
        round_button("BT_mute", GREY, GREY_DARK, ic.sound_off(), "Music off."),
        round_button("BT_Home", GREEN, GREEN_DARK, ic.home(GREEN), "Back to the sites."),
        round_button("BT_Level_MoreApps", PURPLE, PURPLE_DARK, ic.app_grid(), "More games."),
        round_button("BT_Level_Next", GREEN, GREEN_DARK, ic.arrow_right(), "Next level."),
        round_button("BT_Pause", YELLOW, YELLOW_DARK, ic.pause(), "Pause the game."),
        round_button("BT_Play", GREEN, GREEN_DARK, ic.play(), "Go on playing."),
        round_button("BT_info", SKY, SKY_DARK, ic.info(), "Information board."),
        round_button("BT_Replay", ORANGE, ORANGE_DARK, ic.replay(), "Play the mini game again."),
        pill_button("BT_Yes", GREEN, GREEN_DARK, ic.tick(), "Yes."),
        pill_button("BT_No", RED, RED_DARK, ic.cross(15, 9), "No."),
        pill_button("BT_No_now", ORANGE, ORANGE_DARK, ic.exit_door(ORANGE),
                    "Leave the level.", label="EXIT"),
        pill_button("BT_Rateus", YELLOW, YELLOW_DARK, ic.gold_star(20), "Rate the game.",
                    label="RATE"),
        rate_stars_button(),
    ]
    key = Doc("grownup_key", 64, 64, "A key of the grown-up check; the game writes its digit on it.")
    key.add(circle(32, 35, 27, fill=SKY_DARK, stroke=OUTLINE, stroke_width=4),
            circle(32, 30, 27, fill=SKY, stroke=OUTLINE, stroke_width=4),
            ellipse(32, 14, 14, 5, fill=WHITE, opacity=0.35))
    docs.append(key)
    close = Doc("BT_Close", 72, 72, "Close: sits on the close socket of the boards.")
    close.add(circle(36, 39, 29, fill=RED_DARK, stroke=OUTLINE, stroke_width=5),
              circle(36, 34, 29, fill=RED, stroke=OUTLINE, stroke_width=5),
              ellipse(36, 18, 16, 5.5, fill=WHITE, opacity=0.35),
              ic.at(36, 35, ic.cross(10, 7)))
    docs.append(close)
    return docs


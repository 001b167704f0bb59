"""The shared kit's boards and popups: alert boards, the information board, the mini-game offer,
the completion frame with its rays and notes, and the dimmer.

The game places buttons inside these pictures in the picture's own pixels, y up from the bottom
edge. Each board draws a socket (a well or a ring) exactly where its button lands, so a button
sits on its drawing: the close button at (438, 337), yes/no at (144, 114) and (324, 114), the
offer's yes/no at (140, 105) and (324, 105), the information icons at y 166 and the privacy
button at (234, 78).
"""

import kit_icons as ic
import math

from svgkit import (CREAM, CREAM_DARK, GREEN, GREEN_DARK, GREY, OUTLINE, RED, SKY, SKY_DARK,
                    WHITE, YELLOW, YELLOW_DARK, ORANGE, ORANGE_DARK, Doc, circle, ellipse, group,
                    path, rect, text)

BOARD_W, BOARD_H = 480, 380
CLOSE_AT = (438, 337)


def frame(doc, x0, x1, top_up, bottom_up):
    """The board itself: a yellow site sign with bolts and a cream panel inside."""
    y0, y1 = doc.up(top_up), doc.up(bottom_up)
    w, h = x1 - x0, y1 - y0
    doc.add(rect(x0 + 4, y0 + 9, w, h, 34, fill=OUTLINE, opacity=0.22),
            rect(x0, y0, w, h, 34, fill=YELLOW, stroke=OUTLINE, stroke_width=6),
            rect(x0 + 16, y0 + 16, w - 32, h - 32, 22, fill=CREAM, stroke=OUTLINE, stroke_width=4))
    for bx, by in ((x0 + 16, y0 + 16), (x1 - 16, y0 + 16), (x0 + 16, y1 - 16), (x1 - 16, y1 - 16)):
        doc.add(circle(bx, by, 6, fill=GREY, stroke=OUTLINE, stroke_width=3))
    return x0 + 16, y0 + 16, x1 - 16, y1 - 16


def header(doc, x0, x1, y, label=None, color=ORANGE, dark=ORANGE_DARK, h=48):
    """A plate across the top of the panel; without a label it carries site-barrier stripes."""
    w = x1 - x0
    doc.add(rect(x0, y + 5, w, h, h / 2, fill=dark, stroke=OUTLINE, stroke_width=4),
            rect(x0, y, w, h, h / 2, fill=color, stroke=OUTLINE, stroke_width=4))
    if label:
        doc.add(text((x0 + x1) / 2, y + h / 2 + 11, label, 30))
    else:
        clip_id = f"stripes{len(doc.defs)}"
        doc.define(f'<clipPath id="{clip_id}">{rect(x0 + 2, y + 2, w - 4, h - 4, h / 2 - 2)}</clipPath>')
        bars = [path(f"M{x},{y + h} l24,{-h} h22 l-24,{h} Z", fill=YELLOW)
                for x in range(int(x0) - 30, int(x1) + 30, 60)]
        doc.add(group(bars, clip_path=f"url(#{clip_id})"),
                rect(x0, y, w, h, h / 2, fill="none", stroke=OUTLINE, stroke_width=4))


def pill_well(doc, cx, cy_up, w=158, h=92):
    cy = doc.up(cy_up)
    doc.add(rect(cx - w / 2, cy - h / 2, w, h, h / 2, fill=CREAM_DARK))


def round_well(doc, cx, cy_up, r):
    doc.add(circle(cx, doc.up(cy_up), r, fill=CREAM_DARK))


def close_socket(doc):
    x, y = CLOSE_AT[0], doc.up(CLOSE_AT[1])
    doc.add(circle(x, y + 3, 39, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5),
            circle(x, y, 38, fill=YELLOW, stroke=OUTLINE, stroke_width=5),
            circle(x, y + 1, 30, fill=CREAM_DARK, stroke=OUTLINE, stroke_width=3))


def exit_board(name, question, with_close, note):
    doc = Doc(name, BOARD_W, BOARD_H, note)
    ix0, iy0, ix1, _ = frame(doc, 18, 450, 322, 14)
    header(doc, ix0 + 18, ix1 - 18, iy0 + 12)
    doc.add(text(234, doc.up(196), question, 34, fill=OUTLINE, stroke="none", stroke_width=0))
    pill_well(doc, 144, 114)
    pill_well(doc, 324, 114)
    if with_close:
        close_socket(doc)
    return doc


def social_board():
    doc = Doc("social_media_alert", BOARD_W, BOARD_H,
              "Icons at (114,166), (234,166), (354,166); privacy at (234,78); close at (438,337).")
    ix0, iy0, ix1, _ = frame(doc, 18, 450, 322, 14)
    header(doc, ix0 + 18, ix1 - 18, iy0 + 10, "Follow us!", SKY, SKY_DARK)
    for x in (114, 234, 354):
        round_well(doc, x, 166, 50)
    pill_well(doc, 234, 78, 196, 64)
    close_socket(doc)
    return doc


def offer_board():
    doc = Doc("Alert_mini_game", BOARD_W, BOARD_H, "Yes at (140,105), no at (324,105).")
    ix0, iy0, ix1, _ = frame(doc, 16, 448, 322, 14)
    header(doc, ix0 + 18, ix1 - 18, iy0 + 10, "Mini game!", RED, "#b43a2b")
    doc.add(text(232, doc.up(190), "Want to play?", 36, fill=OUTLINE, stroke="none", stroke_width=0))
    for x, y, r in ((54, 202, 14), (410, 202, 14)):
        doc.add(ic.at(x, doc.up(y), ic.gold_star(r)))
    pill_well(doc, 140, 105)
    pill_well(doc, 324, 105)
    return doc


GATE_W, GATE_H = 480, 460
GATE_CLOSE_AT = (438, 417)
GATE_SLOTS_Y = 290
GATE_SLOT_XS = (150, 206, 262, 318)
GATE_KEY_XS = (162, 234, 306)
GATE_KEY_YS = (214, 142, 70)


def grownup_board():
    """The grown-up check: four slots under the header show the digits to tap, a keypad of nine
    wells takes the keys, and the close socket sits at the top right."""
    doc = Doc("grownup_board", GATE_W, GATE_H,
              "Slots at y 290, x 150/206/262/318; keys at x 162/234/306, y 214/142/70; "
              "close at (438,417).")
    ix0, iy0, ix1, _ = frame(doc, 18, 450, 402, 14)
    header(doc, ix0 + 18, ix1 - 60, iy0 + 10, "Grown-ups", GREEN, GREEN_DARK)
    for x in GATE_SLOT_XS:
        y = doc.up(GATE_SLOTS_Y)
        doc.add(rect(x - 24, y - 28, 48, 56, 12, fill=WHITE, stroke=OUTLINE, stroke_width=4))
    for x in GATE_KEY_XS:
        for y in GATE_KEY_YS:
            round_well(doc, x, y, 36)
    x, y = GATE_CLOSE_AT[0], doc.up(GATE_CLOSE_AT[1])
    doc.add(circle(x, y + 3, 39, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5),
            circle(x, y, 38, fill=YELLOW, stroke=OUTLINE, stroke_width=5),
            circle(x, y + 1, 30, fill=CREAM_DARK, stroke=OUTLINE, stroke_width=3))
    return doc


def dimmer():
    doc = Doc("black_screen", 1024, 768, "Full design screen; the game sets its opacity.")
    doc.add(rect(0, 0, 1024, 768, fill="#000000"))
    return doc


def rays():
    """A soft golden sunburst, transparent towards its edge so it blends into any scene."""
    doc = Doc("complete_rays", 580, 580,
              "Completion frame: note at (290,356), home (215,211), replay (358,211).")
    doc.define('<radialGradient id="fade" cx="290" cy="290" r="290" gradientUnits="userSpaceOnUse">'
               '<stop offset="0" stop-color="#fff3b0" stop-opacity="1"/>'
               '<stop offset="0.45" stop-color="#ffd34d" stop-opacity="0.85"/>'
               '<stop offset="1" stop-color="#ffb52e" stop-opacity="0"/></radialGradient>')
    wedges = []
    n = 16
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians(i * 360 / n + 360 / n * 0.55)
        r = 300
        wedges.append(f"M290,290 L{290 + r * math.cos(a0):.1f},{290 + r * math.sin(a0):.1f} "
                      f"L{290 + r * math.cos(a1):.1f},{290 + r * math.sin(a1):.1f} Z")
    doc.add(path(" ".join(wedges), fill="url(#fade)"),
            circle(290, 290, 120, fill="url(#fade)", opacity=0.8))
    return doc


def note(name, label, color, dark, success):
    doc = Doc(name, 400, 200, "Note on the completion frame, centred at (290,356) there.")
    doc.add(rect(34, 66, 340, 122, 34, fill=OUTLINE, opacity=0.22),
            rect(30, 58, 340, 122, 34, fill=color, stroke=OUTLINE, stroke_width=6),
            rect(46, 74, 308, 90, 22, fill=CREAM, stroke=OUTLINE, stroke_width=4),
            text(200, 134, label, 40, fill=dark, stroke="none", stroke_width=0))
    if success:
        doc.add(ic.at(112, 54, ic.gold_star(30)), ic.at(288, 54, ic.gold_star(30)),
                ic.at(200, 38, ic.gold_star(38)))
    else:
        doc.add(ic.at(200, 40, smiley()))
    return doc


def smiley():
    """A cheerful sun face: a lost game is met with encouragement, never with a frown."""
    return [circle(0, 0, 34, fill=YELLOW, stroke=OUTLINE, stroke_width=5),
            ellipse(-11, -6, 4.5, 6.5, fill=OUTLINE), ellipse(11, -6, 4.5, 6.5, fill=OUTLINE),
            path("M-15,8 Q0,22 15,8", fill="none", stroke=OUTLINE, stroke_width=5,
                 stroke_linecap="round"),
            circle(-20, 8, 5, fill=RED, opacity=0.35), circle(20, 8, 5, fill=RED, opacity=0.35)]


def boards():
    return [
        exit_board("Alert_Exit", "Stop building?", True,
                   "In-level exit question: close at (438,337), exit at (144,114), rate at (324,114)."),
        exit_board("Alert_Exit2", "Leave the game?", False,
                   "Title exit question: yes at (144,114), no at (324,114)."),
        social_board(),
        offer_board(),
        grownup_board(),
        dimmer(),
        rays(),
        note("complete_note1", "Well done!", YELLOW, ORANGE_DARK, True),
        note("complete_note2", "Try again!", SKY, SKY_DARK, False),
    ]


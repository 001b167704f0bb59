"""The loading cut-scene's two full-screen pictures.

"bg_landscape.png" is the scene: sky, hills with a crane in the distance and the sandy yard the
little builder works in (he stands about 76 px above the bottom edge, in the middle). The screen
draws "loading_bg.png" over it: a frame of yellow-and-brown safety stripes with rounded inner
corners and a string of bunting across the top, so the cut-scene reads as a short break while
the next screen gets ready. Both are 1024 x 768, stretched to the screen.
"""

from assets.core.palette import GREEN, GREEN_DARK, ORANGE, OUTLINE, PURPLE, RED, SKY, WHITE, YELLOW
from assets.core.svgkit import Doc, ellipse, fmt, path, rect
from assets.selection.scene import (GRASS, HILL_MID, SAND, SAND_DARK, H, W, bush, cloud, hills,
                                    lattice_mast, sky, sun, sy, tree)

YARD_TOP = 150  # design y where the yard meets the grass


def landscape():
    doc = Doc("bg_landscape", W, H,
              "Loading cut-scene backdrop, full screen: sky, hills, a crane far away and the sandy "
              "yard where the little builder stands (his feet about 76 px above the bottom, in the "
              "middle).")
    sky(doc, horizon_band=380)
    sun(doc, 820, 600, 44)
    doc.add(cloud(230, 560, 0.9), cloud(560, 640, 0.7), cloud(960, 500, 0.6))
    far = [(-20, 360), (160, 420), (360, 380), (560, 430), (760, 390), (940, 420), (1044, 400)]
    mid = [(-20, 300), (220, 340), (440, 300), (660, 330), (880, 290), (1044, 310)]
    hills(doc, far, mid, [])
    # A crane far away on the hills.
    doc.add(lattice_mast(180, 330, 520, 14),
            rect(120, sy(528), 190, 12, 4, fill=YELLOW, stroke=OUTLINE, stroke_width=3),
            path(f"M270,{sy(516)} V{sy(470)}", stroke=OUTLINE, stroke_width=2.5),
            rect(262, sy(470), 16, 10, 3, fill=RED, stroke=OUTLINE, stroke_width=2))
    for x, y, s, c in ((420, 300, 0.7, GREEN), (470, 290, 0.55, HILL_MID), (900, 292, 0.75, GREEN),
                       (60, 300, 0.6, GREEN)):
        doc.add(tree(x, y, s, c))
    # The grass and the yard.
    doc.add(path(f"M-10,{sy(250)} Q300,{sy(280)} 520,{sy(250)} T1034,{sy(245)} V{sy(-10)} "
                 f"H-10 Z", fill=GRASS, stroke=OUTLINE, stroke_width=4),
            path(f"M-10,{sy(YARD_TOP)} Q260,{sy(YARD_TOP + 40)} 512,{sy(YARD_TOP + 30)} "
                 f"T1034,{sy(YARD_TOP + 10)} V{sy(-10)} H-10 Z", fill=SAND, stroke=OUTLINE,
                 stroke_width=4))
    for x, y, rx in ((180, 110, 40), (820, 96, 54), (330, 40, 30), (700, 30, 36), (960, 60, 26)):
        doc.add(ellipse(x, sy(y), rx, rx * 0.22, fill=SAND_DARK, opacity=0.7))
    for x, y in ((90, 230), (300, 210), (640, 220), (930, 215)):
        doc.add(path(f"M{x - 10},{sy(y)} q4,-12 8,0 q4,-14 8,0 q4,-10 8,0", fill="none",
                     stroke=GREEN_DARK, stroke_width=3, stroke_linecap="round"))
    doc.add(bush(60, 150, 1.0), bush(968, 160, 1.1, HILL_MID))
    return doc


def frame():
    doc = Doc("loading_bg", W, H,
              "Loading cut-scene frame, full screen, drawn over bg_landscape: safety stripes round "
              "the edge and bunting across the top; the middle is transparent.")
    band = 30
    # The frame: the screen minus a rounded window, filled with diagonal stripes.
    window = (f"M{band},{band + 40} Q{band},{band} {band + 40},{band} H{W - band - 40} "
              f"Q{W - band},{band} {W - band},{band + 40} V{H - band - 40} "
              f"Q{W - band},{H - band} {W - band - 40},{H - band} H{band + 40} "
              f"Q{band},{H - band} {band},{H - band - 40} Z")
    outer = f"M0,0 H{W} V{H} H0 Z"
    doc.define(f'<clipPath id="frame"><path d="{outer} {window}" clip-rule="evenodd"/></clipPath>')
    stripes = "".join(
        path(f"M{x},0 l-{H},{H}", stroke=OUTLINE, stroke_width=16) for x in range(0, W + H, 52))
    doc.add(f'<g clip-path="url(#frame)">{rect(0, 0, W, H, fill=YELLOW)}{stripes}</g>',
            path(window, fill="none", stroke=OUTLINE, stroke_width=6),
            rect(3, 3, W - 6, H - 6, 0, fill="none", stroke=OUTLINE, stroke_width=6))
    # Bunting: a rope sagging across the top with rounded flags in the palette's colours.
    x0, x1, top, sag = band + 40, W - band - 40, band + 18, 46
    doc.add(path(f"M{x0},{top} Q{W / 2},{top + 2 * sag} {x1},{top}", fill="none", stroke=OUTLINE,
                 stroke_width=4))
    colours = [RED, YELLOW, SKY, GREEN, ORANGE, PURPLE]
    n = 13
    for k in range(n):
        t = (k + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * (W / 2) + t * t * x1
        y = (1 - t) ** 2 * top + 2 * t * (1 - t) * (top + 2 * sag) + t * t * top
        c = colours[k % len(colours)]
        flag = (f"M{fmt(x - 20)},{fmt(y)} H{fmt(x + 20)} L{fmt(x + 4)},{fmt(y + 40)} "
                f"Q{fmt(x)},{fmt(y + 46)} {fmt(x - 4)},{fmt(y + 40)} Z")
        doc.add(path(flag, fill=c, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
                path(f"M{fmt(x - 13)},{fmt(y + 6)} H{fmt(x + 13)}", stroke=WHITE, stroke_width=4,
                     stroke_linecap="round", opacity=0.35))
    return doc


def pictures():
    return [landscape(), frame()]

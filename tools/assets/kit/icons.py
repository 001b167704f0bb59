"""White outlined symbols that sit on the game's buttons and boards.

Each function returns SVG fragments drawn around (0, 0), about 48 px across, so a caller places
them with a translate. Symbols are white with the house outline, readable on any button colour.
"""

import math

from assets.core.palette import OUTLINE, WHITE, YELLOW
from assets.core.svgkit import (circle, fmt, gear_path, group, outlined, path, polygon, rect,
                                rounded_star_path)


def stroke(d, width, color=WHITE, outline=4.0):
    """A thick rounded line with the house outline around it."""
    return (
        path(d, fill="none", stroke=OUTLINE, stroke_width=width + 2 * outline,
             stroke_linecap="round", stroke_linejoin="round")
        + path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round")
    )


def at(x, y, items, scale=1.0):
    t = f"translate({fmt(float(x))},{fmt(float(y))})"
    if scale != 1.0:
        t += f" scale({fmt(scale)})"
    return group(items, transform=t)


def gear(hole_color):
    return [outlined([path(gear_path(0, 0, 25, 18, 8), fill=WHITE)], 3.5),
            circle(0, 0, 8, fill=hole_color, stroke=OUTLINE, stroke_width=3.5)]


def speaker():
    body = polygon([(-22, -9), (-11, -9), (2, -21), (2, 21), (-11, 9), (-22, 9)], fill=WHITE,
                   stroke_linejoin="round")
    return [outlined([body], 3.5)]


def sound_on():
    waves = stroke("M10,-9 Q16,0 10,9", 5) + stroke("M17,-17 Q28,0 17,17", 5)
    return [at(-3, 0, speaker() + [waves])]


def sound_off():
    cross = stroke("M11,-9 L25,9 M25,-9 L11,9", 6)
    return [at(-3, 0, speaker() + [cross])]


def home(door_color):
    house = [polygon([(-24, -2), (0, -24), (24, -2)], fill=WHITE),
             rect(-17, -6, 34, 28, 4, fill=WHITE)]
    return [outlined(house, 3.5), rect(-6, 6, 12, 16, 3, fill=door_color, stroke=OUTLINE,
                                       stroke_width=3)]


def app_grid():
    tiles = [rect(x, y, 19, 19, 5, fill=WHITE) for x in (-21, 2) for y in (-21, 2)]
    return [outlined(tiles, 3.5)]


def arrow_right():
    pts = [(-20, -8), (2, -8), (2, -20), (24, 0), (2, 20), (2, 8), (-20, 8)]
    return [outlined([polygon(pts, fill=WHITE, stroke_linejoin="round")], 3.5)]


def pause():
    return [outlined([rect(-16, -19, 12, 38, 5, fill=WHITE), rect(4, -19, 12, 38, 5, fill=WHITE)],
                     3.5)]


def play():
    d = "M-12,-18 Q-12,-24 -6,-21 L19,-4 Q24,0 19,4 L-6,21 Q-12,24 -12,18 Z"
    return [outlined([path(d, fill=WHITE)], 3.5)]


def info():
    return [outlined([circle(0, -16, 6.5, fill=WHITE), rect(-6, -5, 12, 27, 6, fill=WHITE)], 3.5)]


def replay():
    r = 17
    a0, a1 = math.radians(-60), math.radians(230)
    x0, y0 = r * math.cos(a0), r * math.sin(a0)
    x1, y1 = r * math.cos(a1), r * math.sin(a1)
    arc = f"M{x0:.1f},{y0:.1f} A{r},{r} 0 1 1 {x1:.1f},{y1:.1f}"
    head = polygon([(x0 - 13, y0 - 9), (x0 + 11, y0 - 12), (x0 + 3, y0 + 11)], fill=WHITE,
                   stroke_linejoin="round")
    return [stroke(arc, 7), outlined([head], 3.5)]


def cross(size=18, width=8):
    s = size
    return [stroke(f"M{-s},{-s} L{s},{s} M{s},{-s} L{-s},{s}", width)]


def tick():
    return [stroke("M-20,1 L-6,15 L20,-14", 9)]


def exit_door(door_color):
    frame = rect(-22, -22, 24, 44, 4, fill=WHITE)
    arrow = [polygon([(0, -6), (12, -6), (12, -15), (26, 0), (12, 15), (12, 6), (0, 6)],
                     fill=WHITE, stroke_linejoin="round")]
    return [outlined([frame], 3.5), rect(-15, -14, 12, 30, 3, fill=door_color, stroke=OUTLINE,
                                         stroke_width=3), outlined(arrow, 3.5)]


def gold_star(r=22):
    """A yellow star with a soft highlight, for rating and praise."""
    return [path(rounded_star_path(0, 0, r, r * 0.5), fill=YELLOW, stroke=OUTLINE,
                 stroke_width=max(3.0, r * 0.16), stroke_linejoin="round"),
            path(rounded_star_path(-r * 0.12, -r * 0.14, r * 0.45, r * 0.22), fill=WHITE,
                 opacity=0.45)]


def small_sparkle(r, color=WHITE):
    d = (f"M0,{-r} Q{r * 0.18},{-r * 0.18} {r},0 Q{r * 0.18},{r * 0.18} 0,{r} "
         f"Q{-r * 0.18},{r * 0.18} {-r},0 Q{-r * 0.18},{-r * 0.18} 0,{-r} Z")
    return [path(d, fill=color)]


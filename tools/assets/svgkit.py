"""Drawing helpers for the game's pictures: the palette, outlined shapes and SVG documents.

Every picture is written as a small SVG document in the house style (see assets/STYLE.md):
flat bright fills, one soft dark outline, rounded corners, a light band on top and a darker lip
below for a friendly, touchable look. Coordinates here are SVG pixels (y grows downwards); the
game's own positions inside a picture are y-up from the bottom-left corner, so `Doc.up(y)`
converts them.
"""

import math
import os

# The palette. Names are what the colour is for; STYLE.md lists the same values.
OUTLINE = "#4a3a33"
YELLOW = "#ffc83d"
YELLOW_DARK = "#e8a317"
ORANGE = "#ff8c2b"
ORANGE_DARK = "#d96a12"
SKY = "#4db8ff"
SKY_DARK = "#2f8fd6"
GREEN = "#5cc94a"
GREEN_DARK = "#3d9d31"
RED = "#e0523f"
RED_DARK = "#b43a2b"
GREY = "#a9b0b8"
GREY_DARK = "#7c848e"
CREAM = "#fff4dc"
CREAM_DARK = "#f0dcb4"
WHITE = "#ffffff"
TYRE = "#3f3a3d"
PURPLE = "#9b6bd6"
PURPLE_DARK = "#7649b0"

FONT = "Comfortaa"


def fmt(v):
    """Short number text for SVG attributes."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(value)}"')
    return " ".join(out)


def circle(cx, cy, r, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>"


def rect(x, y, w, h, r=0, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=r, ry=r, **kw)}/>"


def path(d, **kw):
    return f"<path {attrs(d=d, **kw)}/>"


def polygon(points, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f"<polygon {attrs(points=pts, **kw)}/>"


def group(items, **kw):
    head = f"<g {attrs(**kw)}>" if kw else "<g>"
    return head + "".join(items) + "</g>"


def text(x, y, s, size, fill=WHITE, stroke=OUTLINE, stroke_width=None, anchor="middle", **kw):
    """Bold rounded lettering with an outline painted under the fill."""
    sw = stroke_width if stroke_width is not None else max(2.0, size * 0.16)
    safe = s.replace("&", "&amp;").replace("<", "&lt;")
    return (
        f'<text {attrs(x=x, y=y, font_family=FONT, font_weight="bold", font_size=size)} '
        f'text-anchor="{anchor}" {attrs(fill=fill, stroke=stroke, stroke_width=sw)} '
        f'stroke-linejoin="round" paint-order="stroke" {attrs(**kw)}>{safe}</text>'
    )


def outlined(items, width=5.0, color=OUTLINE):
    """Draws shapes with one clean silhouette outline: the whole group is first painted as a
    thick outline, then the fills go on top, so overlapping parts show no inner seams."""
    inner = "".join(items)
    return (
        f'<g fill="{color}" stroke="{color}" stroke-width="{fmt(width * 2)}" '
        f'stroke-linejoin="round" stroke-linecap="round">{strip_fills(inner)}</g>' + inner
    )


def strip_fills(svg):
    """The same shapes without their own fill/stroke, so a parent group's outline paint wins."""
    import re

    svg = re.sub(r'\s(fill|stroke|stroke-width|opacity|fill-opacity)="[^"]*"', "", svg)
    return svg


def star_points(cx, cy, r_out, r_in, n=5, rotation=-90.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, r_out, r_in, n=5, rotation=-90.0, round_frac=0.28):
    """A star whose tips and notches are rounded (quadratic corners), friendlier than sharp
    points for small children."""
    pts = star_points(cx, cy, r_out, r_in, n, rotation)
    m = len(pts)
    d = []
    for i in range(m):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_frac, p1[1] + (p0[1] - p1[1]) * round_frac)
        b = (p1[0] + (p2[0] - p1[0]) * round_frac, p1[1] + (p2[1] - p1[1]) * round_frac)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.2f},{a[1]:.2f}")
        d.append(f"Q{p1[0]:.2f},{p1[1]:.2f} {b[0]:.2f},{b[1]:.2f}")
    return " ".join(d) + " Z"


def gear_path(cx, cy, r_out, r_in, teeth=8):
    d = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for frac, r in ((0.0, r_in), (0.18, r_out), (0.5, r_out), (0.68, r_in)):
            ang = a + frac * step
            d.append(("M" if not d else "L") + f"{cx + r * math.cos(ang):.2f},{cy + r * math.sin(ang):.2f}")
    return " ".join(d) + " Z"


class Doc:
    """One picture: a fixed pixel size and a list of SVG fragments."""

    def __init__(self, name, width, height, note="", left=0):
        self.name = name
        self.width = width
        self.height = height
        self.note = note
        # The x of the picture's left edge in the drawing's own units: a picture that bleeds
        # past its layout keeps drawing in layout units, with the bleed at negative x.
        self.left = left
        self.items = []
        self.defs = []

    def up(self, y):
        """SVG y for a game position measured upwards from the picture's bottom edge."""
        return self.height - y

    def add(self, *items):
        self.items.extend(items)

    def define(self, item):
        self.defs.append(item)

    def svg(self):
        head = (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f"<!-- {self.name}: {self.width} x {self.height} px. {self.note} -->\n"
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="{self.left} 0 {self.width} {self.height}">\n'
        )
        defs = "<defs>" + "".join(self.defs) + "</defs>\n" if self.defs else ""
        body = "\n".join(self.items)
        return head + defs + body + "\n</svg>\n"


# ---- writing the sources ----

def source_root():
    """Where the drawing scripts write assets/src: the repository's top folder (this file is in
    tools/assets/), or TINYCREW_SOURCE_ROOT when set (the check that the committed sources are
    what the scripts draw writes into a scratch folder)."""
    override = os.environ.get("TINYCREW_SOURCE_ROOT")
    if override:
        return override
    return os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def write_if_changed(target, content):
    """Writes a source file unless it already holds exactly this, so the asset build (which
    hashes its inputs) stays incremental. True when the file was written."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if os.path.exists(target):
        with open(target, encoding="utf-8") as f:
            if f.read() == content:
                return False
    with open(target, "w", encoding="utf-8") as f:
        f.write(content)
    return True


def write_pictures(docs):
    """Writes every picture document into assets/src/pictures; returns that folder."""
    out = os.path.join(source_root(), "assets", "src", "pictures")
    for doc in docs:
        write_if_changed(os.path.join(out, doc.name + ".svg"), doc.svg())
    return out

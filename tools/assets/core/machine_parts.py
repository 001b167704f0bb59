"""Shared pieces for the road level's machines: part pictures drawn in y-up machine units, the
friendly faces, and the writer that turns a machine (bones, parts, animations) into a skeleton
source folder (skeleton.py plus parts/*.svg) for the asset build.

A machine is drawn in the local units of its holder (the transparent 100 x 100 "BT_camera.png"
the game moves around), measured from the holder's bottom-left corner, y up: the wheels the game
places there are the reference every part is drawn against. The skeleton's root bone sits at the
holder's corner, so bone and part positions are plain holder units too.
"""

import math
import os
import pprint

from assets.core import svgkit
from assets.core.palette import CHEEK, EYE_WHITE, OUTLINE, PUPIL, WHITE
from assets.core.svgkit import circle, fmt, group, path, rect



class Part:
    """One part picture: a box in the frame of its bone (x0, y0, x1, y1, y up) and the SVG
    fragments drawn in those same units."""

    def __init__(self, name, box, items):
        self.name = name
        self.box = box
        self.items = items

    @property
    def size(self):
        x0, y0, x1, y1 = self.box
        return int(round(x1 - x0)), int(round(y1 - y0))

    @property
    def centre(self):
        x0, y0, x1, y1 = self.box
        return (x0 + x1) / 2, (y0 + y1) / 2

    def svg(self, note):
        x0, y0, x1, y1 = self.box
        w, h = self.size
        # Flip once so the drawing code can stay in y-up machine units.
        body = group(self.items, transform=f"translate({fmt(-x0)},{fmt(y1)}) scale(1,-1)")
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f"<!-- {self.name}: {w} x {h} px. {note} -->\n"
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def band(x, y, w, h, r):
    """The light band across the top of a shape (white at about a third)."""
    return rect(x, y, w, h, r, fill=WHITE, opacity=0.32)


def eye(cx, cy, r, look=(0.3, 0.0)):
    """A big round cartoon eye: white, soft outline, a dark pupil looking the way the machine
    drives, and a shine."""
    px, py = cx + look[0] * r, cy + look[1] * r
    return "".join([
        circle(cx, cy, r, fill=EYE_WHITE, stroke=OUTLINE, stroke_width=4),
        circle(px, py, r * 0.52, fill=PUPIL),
        circle(px - r * 0.18, py + r * 0.2, r * 0.18, fill=WHITE),
    ])


def smile(x0, x1, y, depth, width=5):
    xm = (x0 + x1) / 2
    return path(f"M{fmt(x0)},{fmt(y)} Q{fmt(xm)},{fmt(y - depth)} {fmt(x1)},{fmt(y)}",
                fill="none", stroke=OUTLINE, stroke_width=width, stroke_linecap="round")


def cheek(cx, cy, r):
    return circle(cx, cy, r, fill=CHEEK, opacity=0.55)


def rounded_poly(points, radius):
    """A closed path through the points with every corner rounded (quadratic corners)."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        def toward(a, b):
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy) or 1.0
            k = min(radius, length / 2) / length
            return a[0] + dx * k, a[1] + dy * k
        a = toward(p1, p0)
        b = toward(p1, p2)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.1f},{a[1]:.1f}")
        d.append(f"Q{p1[0]:.1f},{p1[1]:.1f} {b[0]:.1f},{b[1]:.1f}")
    return " ".join(d) + " Z"


def mound(cx, base, w, h, bumps=3):
    """A soft heap (sand, concrete) standing on y = base: a rounded dome with a few gentle lumps
    on top."""
    hw = w / 2
    pts = [(cx - hw, base)]
    steps = 26
    for i in range(1, steps):
        u = -1 + 2 * i / steps
        lump = 0.05 * math.sin(u * math.pi * bumps) * (1 - abs(u))
        pts.append((cx + u * hw, base + h * ((1 - u * u) ** 0.7 + lump)))
    pts.append((cx + hw, base))
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in pts[1:])
    return d + " Z"


def two_link(pivot, l1, l2, target):
    """Absolute angles (degrees) of an elbow-up two-bone arm reaching target from pivot."""
    dx, dy = target[0] - pivot[0], target[1] - pivot[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 1e-6)
    a = math.degrees(math.atan2(dy, dx))
    alpha = math.degrees(math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))
    t1 = a - alpha
    ex = pivot[0] + l1 * math.cos(math.radians(t1))
    ey = pivot[1] + l1 * math.sin(math.radians(t1))
    t2 = math.degrees(math.atan2(target[1] - ey, target[0] - ex))
    while t2 - t1 > 180:
        t2 -= 360
    while t2 - t1 < -180:
        t2 += 360
    return t1, t2


def key_list(times_values, field="value"):
    return [{"time": round(t, 3), field: round(v, 2)} for t, v in times_values]


def bob(seconds, height, bone="body"):
    """A short engine shiver: the bone rises and settles once per loop."""
    return {bone: {"translate": [{"time": 0, "y": 0}, {"time": round(seconds / 2, 3), "y": height},
                                 {"time": round(seconds, 3), "y": 0}]}}


def show(slot, keys):
    """An attachment timeline: [(time, attachment name or None), ...]."""
    return {slot: {"attachment": [{"time": round(t, 3), "name": n} for t, n in keys]}}


def merge(*dicts):
    out = {}
    for d in dicts:
        for k, v in d.items():
            if k in out and isinstance(v, dict):
                out[k] = merge(out[k], v)
            else:
                out[k] = v
    return out


def write_machine(root, name, header, root_at, bones, slots, parts, animations):
    """Writes assets/src/skeletons/NAME/: skeleton.py (data only) and parts/*.svg.

    bones: [(name, parent, (x, y) relative to the parent, rotation)], root first;
    slots: [(slot, bone, setup attachment or None, [part, ...])], back to front;
    parts: {part name: (Part, placement dict relative to the bone, or None for the centre)}.
    """
    folder = os.path.join(root, "assets", "src", "skeletons", name)
    parts_dir = os.path.join(folder, "parts")
    os.makedirs(parts_dir, exist_ok=True)
    skeleton = {"bones": [], "slots": [], "skin": {}, "animations": animations}
    for bone, parent, (x, y), rot in bones:
        entry = {"name": bone}
        if parent:
            entry["parent"] = parent
        if x:
            entry["x"] = round(x, 2)
        if y:
            entry["y"] = round(y, 2)
        if rot:
            entry["rotation"] = round(rot, 2)
        skeleton["bones"].append(entry)
    skeleton["bones"][0].update(x=round(-root_at[0], 2), y=round(-root_at[1], 2))
    wanted = set()
    for slot, bone, setup, names in slots:
        entry = {"name": slot, "bone": bone}
        if setup:
            entry["attachment"] = setup
        skeleton["slots"].append(entry)
        skeleton["skin"][slot] = {}
        for n in names:
            part, place = parts[n]
            if place is None:
                cx, cy = part.centre
                place = {"x": round(cx, 2), "y": round(cy, 2)}
            skeleton["skin"][slot][n] = place
            wanted.add(n)
    for n in sorted(wanted):
        part = parts[n][0]
        write_if_changed(os.path.join(parts_dir, n + ".svg"),
                         part.svg(f"Part of {name}; drawn in holder units, y up."))
    for old in os.listdir(parts_dir):
        if old.endswith(".svg") and old[:-4] not in wanted:
            os.remove(os.path.join(parts_dir, old))
    text = header + "SKELETON = " + pprint.pformat(skeleton, width=100, sort_dicts=False) + "\n"
    write_if_changed(os.path.join(folder, "skeleton.py"), text)


write_if_changed = svgkit.write_if_changed  # the draw scripts' one way of writing sources



"""Poses a built JSON skeleton (the 4.x shape our build writes) at a time of one animation, in
plain Python, for the content checks: bone world transforms, slot attachments and the corners
of every region drawn. Only what our skeleton sources use is read: translate, rotate and scale
timelines with linear, stepped or 4.x Bezier curves, attachment timelines and the bone
inheritance modes.
"""

import json
import math


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def duration(anim):
    """The last key's time over every timeline."""
    last = 0.0
    for group in ("bones", "slots"):
        for timelines in anim.get(group, {}).values():
            for keys in timelines.values():
                last = max(last, max(k.get("time", 0) for k in keys))
    return last


def _bezier_value(t, t0, v0, t1, v1, handles):
    cx1, cy1, cx2, cy2 = handles
    lo, hi = 0.0, 1.0
    for _ in range(40):  # x(s) is monotone for sane handles: bisection is enough
        s = (lo + hi) / 2
        x = ((1 - s) ** 3) * t0 + 3 * ((1 - s) ** 2) * s * cx1 + 3 * (1 - s) * s * s * cx2 \
            + s ** 3 * t1
        lo, hi = (s, hi) if x < t else (lo, s)
    s = (lo + hi) / 2
    return ((1 - s) ** 3) * v0 + 3 * ((1 - s) ** 2) * s * cy1 + 3 * (1 - s) * s * s * cy2 \
        + s ** 3 * v1


def value_at(keys, t, field, index=0, default=0.0):
    """A channel's value at time t; `index` picks the channel's four curve numbers."""
    if t <= keys[0].get("time", 0):
        return keys[0].get(field, default)
    for k0, k1 in zip(keys, keys[1:]):
        t0, t1 = k0.get("time", 0), k1.get("time", 0)
        if t0 <= t < t1:
            v0, v1 = k0.get(field, default), k1.get(field, default)
            curve = k0.get("curve")
            if curve == "stepped":
                return v0
            if isinstance(curve, list):
                return _bezier_value(t, t0, v0, t1, v1, curve[4 * index:4 * index + 4])
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return keys[-1].get(field, default)


class Pose:
    """Bone world matrices (a, b, c, d, x, y) and slot attachments of one moment."""

    def __init__(self, data, anim_name=None, t=0.0):
        self.data = data
        anim = data["animations"].get(anim_name, {}) if anim_name else {}
        tracks = anim.get("bones", {})
        self.bones = {}
        for bone in data["bones"]:
            name = bone["name"]
            x, y = bone.get("x", 0.0), bone.get("y", 0.0)
            rot = bone.get("rotation", 0.0)
            sx, sy = bone.get("scaleX", 1.0), bone.get("scaleY", 1.0)
            tl = tracks.get(name, {})
            if "translate" in tl:
                x += value_at(tl["translate"], t, "x", 0)
                y += value_at(tl["translate"], t, "y", 1)
            if "rotate" in tl:
                rot += value_at(tl["rotate"], t, "value")
            if "scale" in tl:
                sx *= value_at(tl["scale"], t, "x", 0, 1.0)
                sy *= value_at(tl["scale"], t, "y", 1, 1.0)
            self.bones[name] = self._world(bone, x, y, rot, sx, sy)
        self.attachments = {}
        slot_tracks = anim.get("slots", {})
        for slot in data["slots"]:
            name = slot.get("attachment")
            keys = slot_tracks.get(slot["name"], {}).get("attachment")
            if keys:
                for key in keys:
                    if key.get("time", 0) <= t + 1e-9:
                        name = key.get("name")
            self.attachments[slot["name"]] = name

    def _world(self, bone, x, y, rot, sx, sy):
        ra, rb = math.radians(rot), math.radians(rot + 90)
        la, lb = math.cos(ra) * sx, math.cos(rb) * sy
        lc, ld = math.sin(ra) * sx, math.sin(rb) * sy
        parent = bone.get("parent")
        if parent is None:
            return (la, lb, lc, ld, x, y)
        pa, pb, pc, pd, px, py = self.bones[parent]
        wx, wy = pa * x + pb * y + px, pc * x + pd * y + py
        mode = bone.get("inherit", "normal")
        m = (pa, pb, pc, pd)
        if mode == "onlyTranslation":
            m = (1, 0, 0, 1)
        elif mode == "noRotationOrReflection":
            s = math.hypot(pa, pc)
            m = (s, 0, 0, abs(pa * pd - pb * pc) / s if s > 1e-5 else math.hypot(pb, pd))
        elif mode in ("noScale", "noScaleOrReflection"):
            angle = math.atan2(pc, pa)
            m = (math.cos(angle), -math.sin(angle), math.sin(angle), math.cos(angle))
        a = m[0] * la + m[1] * lc
        b = m[0] * lb + m[1] * ld
        c = m[2] * la + m[3] * lc
        d = m[2] * lb + m[3] * ld
        return (a, b, c, d, wx, wy)

    def point(self, bone, local=(0.0, 0.0)):
        a, b, c, d, x, y = self.bones[bone]
        return (a * local[0] + b * local[1] + x, c * local[0] + d * local[1] + y)

    def regions(self):
        """(slot, attachment, its 2x3 matrix from the picture's centre-based pixels, w, h) in
        draw order."""
        skin = self.data["skins"][0]["attachments"]
        out = []
        for slot in self.data["slots"]:
            att = self.attachments.get(slot["name"])
            if not att:
                continue
            place = skin[slot["name"]][att]
            a, b, c, d, x, y = self.bones[slot["bone"]]
            r = math.radians(place.get("rotation", 0.0))
            sx, sy = place.get("scaleX", 1.0), place.get("scaleY", 1.0)
            ka, kb = math.cos(r) * sx, -math.sin(r) * sy
            kc, kd = math.sin(r) * sx, math.cos(r) * sy
            ox, oy = place.get("x", 0.0), place.get("y", 0.0)
            m = (a * ka + b * kc, a * kb + b * kd, c * ka + d * kc, c * kb + d * kd,
                 a * ox + b * oy + x, c * ox + d * oy + y)
            out.append((slot["name"], att, m, place["width"], place["height"]))
        return out

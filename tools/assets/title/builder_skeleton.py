"""The builder's skeleton description: bones, slots, skin and the two animations the title
screen plays, written out as the data-only skeleton.py the asset build reads.

"builder_static" (2.4 s, looped): he breathes (the body swells by 2 % and settles), his head
and arms follow a little, and he blinks once near the end of the loop. Every timeline starts and
ends on the setup pose, so the loop has no seam.

"builder_speak" (2.1 s, once, with the greeting): he raises the arm at the screen's right and
waves three times while his mouth shapes the words and his head tilts towards the player, then
lowers the arm. It ends on the setup pose, which is where the idle loop starts.
"""

from assets.title.builder_parts import ELBOW_Y, HIP_Y, NECK_Y, PLACES, SHOULDER


def eased(keys, channel="value"):
    """Keys [(time, value), ...] with a smooth ease-in-out into each next key (the 4.x absolute
    Bezier curve form: handle times one third into the segment, values held flat)."""
    out = []
    for i, (t, v) in enumerate(keys):
        key = {"time": round(t, 3), channel: v}
        if i + 1 < len(keys):
            t1, v1 = keys[i + 1]
            dt = t1 - t
            key["curve"] = [round(t + dt / 3, 3), v, round(t1 - dt / 3, 3), v1]
        out.append(key)
    return out


def eased_xy(keys):
    """Like eased, for two-channel (x, y) timelines: [(time, x, y), ...]."""
    out = []
    for i, (t, x, y) in enumerate(keys):
        key = {"time": round(t, 3), "x": x, "y": y}
        if i + 1 < len(keys):
            t1, x1, y1 = keys[i + 1]
            a, b = round(t + (t1 - t) / 3, 3), round(t1 - (t1 - t) / 3, 3)
            key["curve"] = [a, x, b, x1, a, y, b, y1]
        out.append(key)
    return out


LOOP = 2.4
SPEAK = 2.1


def idle():
    return {
        "bones": {
            "body": {"scale": eased_xy([(0, 1, 1), (1.2, 1.01, 1.02), (LOOP, 1, 1)])},
            "head": {"rotate": eased([(0, 0), (1.2, -1.5), (LOOP, 0)])},
            "arm_back": {"rotate": eased([(0, 0), (1.2, -3), (LOOP, 0)])},
            "arm_upper": {"rotate": eased([(0, 0), (1.2, 3), (LOOP, 0)])},
        },
        "slots": {
            "eyes": {"attachment": [{"time": 0, "name": "eyes_open"},
                                    {"time": 1.95, "name": "eyes_closed"},
                                    {"time": 2.1, "name": "eyes_open"},
                                    {"time": LOOP, "name": "eyes_open"}]},
        },
    }


# The greeting's syllables ("Wel-come to the buil-ding site"): mouth shapes and their times.
MOUTH = [(0.0, "mouth_open"), (0.14, "mouth_smile"), (0.24, "mouth_o"), (0.42, "mouth_smile"),
         (0.5, "mouth_open"), (0.62, "mouth_smile"), (0.72, "mouth_open"), (0.84, "mouth_smile"),
         (0.98, "mouth_open"), (1.14, "mouth_o"), (1.26, "mouth_smile"), (1.36, "mouth_open"),
         (1.5, "mouth_smile"), (1.6, "mouth_open"), (1.82, "mouth_smile"),
         (SPEAK, "mouth_smile")]


def speak():
    raise_end, lower_start = 0.35, 1.75
    waves = [(0, 0), (raise_end, -12)]
    t, up = raise_end, True
    while t + 0.23 <= lower_start:
        t += 0.23
        waves.append((round(t, 3), 22 if up else -12))
        up = not up
    waves.append((SPEAK, 0))
    return {
        "bones": {
            "arm_upper": {"rotate": eased([(0, 0), (raise_end, 150), (lower_start, 150),
                                           (SPEAK, 0)])},
            "arm_fore": {"rotate": eased(waves)},
            "head": {"rotate": eased([(0, 0), (0.4, 5), (1.6, 4), (SPEAK, 0)])},
            "body": {"translate": eased_xy([(0, 0, 0), (0.18, 0, 6), (0.4, 0, 0), (SPEAK, 0, 0)]),
                     "scale": eased_xy([(0, 1, 1), (0.4, 1, 1.02), (SPEAK, 1, 1)])},
            "arm_back": {"rotate": eased([(0, 0), (0.4, -6), (1.7, -4), (SPEAK, 0)])},
        },
        "slots": {
            "mouth": {"attachment": [{"time": t, "name": n} for t, n in MOUTH]},
            "eyes": {"attachment": [{"time": 0, "name": "eyes_open"},
                                    {"time": 1.2, "name": "eyes_closed"},
                                    {"time": 1.32, "name": "eyes_open"},
                                    {"time": SPEAK, "name": "eyes_open"}]},
        },
    }


def description():
    sx, sy = SHOULDER
    bones = [
        {"name": "root"},
        {"name": "hips", "parent": "root", "y": HIP_Y},
        {"name": "body", "parent": "hips"},
        {"name": "head", "parent": "body", "y": NECK_Y},
        {"name": "arm_back", "parent": "body", "x": -sx, "y": sy, "rotation": -5},
        {"name": "arm_upper", "parent": "body", "x": sx, "y": sy, "rotation": 5},
        {"name": "arm_fore", "parent": "arm_upper", "y": ELBOW_Y},
    ]
    slot_list = [("shadow", "root", "shadow"), ("legs", "hips", "legs"),
                 ("torso", "body", "torso"), ("arm_back", "arm_back", "arm_back"),
                 ("arm_fore", "arm_fore", "arm_fore"), ("arm_upper", "arm_upper", "arm_upper"),
                 ("head", "head", "head"), ("eyes", "head", "eyes_open"),
                 ("mouth", "head", "mouth_smile"), ("hat", "head", "hat")]
    slots = [{"name": n, "bone": b, "attachment": a} for n, b, a in slot_list]
    skin = {n: {a: PLACES[a]} for n, _, a in slot_list}
    skin["eyes"]["eyes_closed"] = PLACES["eyes_closed"]
    skin["mouth"].update({m: PLACES[m] for m in ("mouth_open", "mouth_o")})
    # The hips bone holds the legs; shift them so the soles stay on the origin.
    skin["legs"]["legs"] = {"y": PLACES["legs"]["y"] - HIP_Y}
    return {"bones": bones, "slots": slots, "skin": skin,
            "animations": {"builder_static": idle(), "builder_speak": speak()}}


HEADER = """# The title screen's builder: a construction worker in a hard hat and a safety vest who
# breathes and blinks ("builder_static", a 2.4 s loop) and waves while he greets the player
# ("builder_speak", 2.1 s, ending on the idle pose). Skeleton units are pixels, y up, the
# soles on the origin. Written by tools/assets/draw.py title (title/builder_skeleton.py): edit
# there.
"""


def literal(value, indent=0):
    """A readable Python literal: one key per line, short lists and small dicts on one line."""
    pad = " " * (indent + 4)
    if isinstance(value, dict):
        flat = "{" + ", ".join(f"{k!r}: {literal(v)}" for k, v in value.items()) + "}"
        if len(flat) + indent <= 90 and not any(isinstance(v, (dict, list)) and len(v) > 4
                                                 for v in value.values()):
            return flat
        items = ",\n".join(f"{pad}{k!r}: {literal(v, indent + 4)}" for k, v in value.items())
        return "{\n" + items + ",\n" + " " * indent + "}"
    if isinstance(value, list):
        flat = "[" + ", ".join(literal(v) for v in value) + "]"
        if len(flat) + indent <= 90:
            return flat
        items = ",\n".join(pad + literal(v, indent + 4) for v in value)
        return "[\n" + items + ",\n" + " " * indent + "]"
    return repr(value)


def source():
    return HEADER + "SKELETON = " + literal(description()) + "\n"

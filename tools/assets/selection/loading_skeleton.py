"""The loading cut-scene's skeleton description: bones, slots, skin and its one animation,
written out as the data-only skeleton.py the asset build reads.

"animation1" (about 8.7 s, played once), in time with the screen's sound cues:
  0.00  the builder jumps in from the left with his hammer (the jump sound), lands with a squash;
  1.50  he knocks the post into the ground, eight knocks 0.41 s apart (1.50, 1.91, ... 4.37 s):
        the hammer's face meets the post's top at each cue and the post sinks a little;
  4.78  he tosses the eight bricks of his stack away, one every 0.5 s (4.78, 5.28, ... 8.28 s):
        he reaches down for a brick, swings it up and lets go on the cue, and it flies off the
        top of the screen.
The skeleton's origin is on the screen's bottom edge (20 px below it, where the screen places
it); the builder stands GROUND px above the origin, in the middle.
"""

import math
import pprint

from assets.selection.loading_parts import GEOMETRY as G
from assets.selection.loading_parts import K

GROUND = 96
KNOCKS = [round(1.5 + 0.41 * k, 2) for k in range(8)]
TOSSES = [round(4.78 + 0.5 * k, 2) for k in range(8)]
RAISED = 150  # the hammer arm held up, ready to knock
FLIGHT = 0.45  # how long a tossed brick is seen flying


def s(v):
    return round(v * K, 2)


def key(t, **values):
    return {"time": round(t, 3), **{k: round(v, 2) for k, v in values.items()}}


def hit_angle(k):
    """The hammer arm's angle (degrees from hanging down, counter-clockwise) at which the
    hammer's face meets the post's top before knock k."""
    sx, sy = G["shoulder"]
    drop = (G["hip_y"] + sy - G["hammer_face"]) - (G["post_top"] - G["post_sink"] * k)
    return math.degrees(math.acos(max(-1.0, min(1.0, drop / G["hammer_reach"]))))


def hand_at_release(arm_angle, body_angle):
    """Where the tossing hand is (skeleton units) for the given arm and body angles."""
    sx, sy = G["shoulder"]
    b = math.radians(body_angle)
    shoulder = (-sx * math.cos(b) - sy * math.sin(b), -sx * math.sin(b) + sy * math.cos(b))
    a = math.radians(body_angle + arm_angle)
    hand = (shoulder[0] + G["hand"] * math.sin(a), shoulder[1] - G["hand"] * math.cos(a))
    return s(hand[0]), GROUND + s(G["hip_y"] + hand[1])


def jump():
    """The hop in: a parabola sampled into straight keys, then the landing squash."""
    translate, shadow_t, shadow_s = [], [], []
    for i in range(11):
        f = i / 10
        t = 0.9 * f
        x = -620 * (1 - f)
        y = 4 * 160 * f * (1 - f)
        translate.append(key(t, x=x, y=y))
        shadow_t.append(key(t, x=x))
        shadow_s.append(key(t, x=1 - 0.5 * y / 160, y=1 - 0.5 * y / 160))
    scale = [key(0.88, x=1, y=1), key(0.95, x=1.14, y=0.86), key(1.1, x=0.96, y=1.05),
             key(1.25, x=1, y=1)]
    return translate, scale, shadow_t, shadow_s


def hammer_arm():
    keys = [key(0, value=140), key(0.9, value=140), key(1.1, value=30), key(1.32, value=RAISED)]
    for k, t in enumerate(KNOCKS):
        keys += [key(t - 0.12, value=RAISED), key(t, value=hit_angle(k)),
                 key(t + 0.06, value=hit_angle(k + 1)), key(t + 0.24, value=RAISED)]
    keys[-1] = key(KNOCKS[-1] + 0.38, value=20)
    return keys


def post_sinks():
    keys = [key(0, y=0)]
    for k, t in enumerate(KNOCKS):
        keys += [key(t, y=-s(G["post_sink"] * k)), key(t + 0.05, y=-s(G["post_sink"] * (k + 1)))]
    return keys


def head_nods():
    keys = [key(0, value=0), key(0.9, value=0), key(1.0, value=-6), key(1.3, value=0)]
    for t in KNOCKS:
        keys += [key(t, value=-5), key(t + 0.2, value=0)]
    for t in TOSSES:
        keys += [key(t - 0.3, value=8), key(t, value=-4), key(t + 0.2, value=2)]
    keys.append(key(TOSSES[-1] + 0.4, value=0))
    # The last knock's nod runs into the first reach for a brick: keep the keys in time order.
    keys.sort(key=lambda k: k["time"])
    return [k for i, k in enumerate(keys) if i == 0 or k["time"] - keys[i - 1]["time"] > 0.05]


def tossing():
    """The free arm, the body's lean, the brick in the hand, the stack and the flying brick."""
    arm = [key(0, value=-140), key(0.9, value=-140), key(1.1, value=-20), key(1.4, value=-12),
           key(TOSSES[0] - 0.5, value=-12)]
    # The body stays upright until the last knock is over, so the hammer stays on the post.
    lean = [key(0, value=0), key(KNOCKS[-1] + 0.06, value=0)]
    held = [{"time": 0, "name": None}]
    stack = {}
    fly_t, fly_r = [], []
    fly_show = [{"time": 0, "name": None}]
    for j, t in enumerate(TOSSES):
        pick = t - 0.3
        reach = -40 - 2 * j  # the stack gets lower, so he reaches further down
        arm += [key(pick, value=reach), key(t, value=-140), key(t + 0.06, value=-146)]
        lean += [key(max(pick, KNOCKS[-1] + 0.2), value=10 + j), key(t, value=-4),
                 key(t + 0.12, value=0)]
        held += [{"time": round(pick, 3), "name": "brick"}, {"time": round(t, 3), "name": None}]
        stack[f"brick{8 - j}"] = {"attachment": [{"time": 0, "name": "brick"},
                                                 {"time": round(pick, 3), "name": None}]}
        hx, hy = hand_at_release(-140, -4)
        tx, ty = -380 - 20 * (j % 4), 900
        fly_t += [key(t, x=hx, y=hy), key(t + 0.2, x=(hx + tx) / 2 - 60, y=(hy + ty) / 2 + 40),
                  dict(key(t + FLIGHT, x=tx, y=ty), curve="stepped")]
        fly_r += [key(t, value=0), dict(key(t + FLIGHT, value=300 + 40 * j), curve="stepped")]
        fly_show += [{"time": round(t, 3), "name": "brick"},
                     {"time": round(t + FLIGHT, 3), "name": None}]
    arm.append(key(TOSSES[-1] + 0.32, value=-20))
    return arm, lean, held, stack, fly_t, fly_r, fly_show


def description():
    hip, (sx, sy), neck = G["hip_y"], G["shoulder"], G["neck_y"]
    bones = [
        {"name": "root"},
        {"name": "shadow", "parent": "root", "y": GROUND},
        {"name": "post", "parent": "root", "x": s(G["post_x"]), "y": GROUND},
        {"name": "mound", "parent": "root", "x": s(G["post_x"]), "y": GROUND},
        {"name": "stack", "parent": "root", "x": s(G["stack_x"]), "y": GROUND},
        {"name": "hop", "parent": "root", "y": GROUND},
        {"name": "hip", "parent": "hop", "y": s(hip)},
        {"name": "leg_l", "parent": "hip", "x": -s(G["leg_x"])},
        {"name": "leg_r", "parent": "hip", "x": s(G["leg_x"])},
        {"name": "body", "parent": "hip"},
        {"name": "head", "parent": "body", "y": s(neck)},
        {"name": "arm_l", "parent": "body", "x": -s(sx), "y": s(sy)},
        {"name": "arm_r", "parent": "body", "x": s(sx), "y": s(sy)},
        {"name": "fly", "parent": "root"},
    ]
    bricks = [f"brick{i + 1}" for i in range(8)]
    slots = ([{"name": "shadow", "bone": "shadow", "attachment": "shadow"},
              {"name": "post", "bone": "post", "attachment": "post"},
              {"name": "mound", "bone": "mound", "attachment": "mound"}]
             + [{"name": b, "bone": "stack", "attachment": "brick"} for b in bricks]
             + [{"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
                {"name": "held", "bone": "arm_l"},
                {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
                {"name": "hammer", "bone": "arm_r", "attachment": "hammer"},
                {"name": "leg_l", "bone": "leg_l", "attachment": "leg"},
                {"name": "leg_r", "bone": "leg_r", "attachment": "leg"},
                {"name": "body", "bone": "body", "attachment": "body"},
                {"name": "head", "bone": "head", "attachment": "head"},
                {"name": "eyes", "bone": "head", "attachment": "eyes_open"},
                {"name": "mouth", "bone": "head", "attachment": "mouth"},
                {"name": "fly", "bone": "fly"}])
    skin = {"shadow": {"shadow": {}}, "post": {"post": {"y": s(38)}},
            "mound": {"mound": {"y": s(-4)}}}
    for i, b in enumerate(bricks):
        row, col = divmod(i, 2)
        skin[b] = {"brick": {"x": s(-13 if col == 0 else 13), "y": s(6.5 + 13 * row)}}
    skin.update({
        "arm_l": {"arm": {"y": s(-25)}}, "held": {"brick": {"y": s(-50)}},
        "arm_r": {"arm": {"y": s(-25)}}, "hammer": {"hammer": {"y": s(-70)}},
        "leg_l": {"leg": {"y": s(-17)}}, "leg_r": {"leg": {"y": s(-17)}},
        "body": {"body": {"y": s(32)}}, "head": {"head": {"y": s(44)}},
        "eyes": {"eyes_open": {"y": s(38)}, "eyes_closed": {"y": s(38)}},
        "mouth": {"mouth": {"y": s(18)}, "mouth_open": {"y": s(18)}},
        "fly": {"brick": {}},
    })
    hop_t, hop_s, shadow_t, shadow_s = jump()
    arm_l, lean, held, stack, fly_t, fly_r, fly_show = tossing()
    blinks = [{"time": 0, "name": "eyes_open"}]
    for t in (2.8, 6.05):
        blinks += [{"time": t, "name": "eyes_closed"}, {"time": round(t + 0.12, 2),
                                                         "name": "eyes_open"}]
    mouths = [{"time": 0, "name": "mouth_open"}, {"time": 1.1, "name": "mouth"},
              {"time": 8.3, "name": "mouth_open"}]
    animation = {
        "bones": {
            "hop": {"translate": hop_t, "scale": hop_s},
            "shadow": {"translate": shadow_t, "scale": shadow_s},
            "arm_r": {"rotate": hammer_arm()},
            "arm_l": {"rotate": arm_l},
            "body": {"rotate": lean},
            "head": {"rotate": head_nods()},
            "post": {"translate": post_sinks()},
            "fly": {"translate": fly_t, "rotate": fly_r},
        },
        "slots": {"held": {"attachment": held}, "fly": {"attachment": fly_show},
                  "eyes": {"attachment": blinks}, "mouth": {"attachment": mouths}, **stack},
    }
    return {"bones": bones, "slots": slots, "skin": skin, "animations": {"animation1": animation}}


def source():
    header = ("# The loading cut-scene's little builder, written by tools/assets/draw.py selection\n"
              "# from selection/loading_skeleton.py (edit those and run it again). Skeleton units\n"
              "# are pixels, y up; the builder stands 96 px above the origin.\n")
    return header + "SKELETON = " + pprint.pformat(description(), width=99, sort_dicts=False) + "\n"

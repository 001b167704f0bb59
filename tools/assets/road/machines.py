"""The road level's four machines as skeleton sources: the dumper truck, the excavator, the road
roller and the mixer truck. Each machine is drawn in its holder's units (see core/machine_parts.py)
around the wheel positions the level places on the holder, with big eyes on the cab, and
animated through bones: the truck's bed fills in steps and tips up, the excavator digs and
pours, the roller shivers, the mixer's drum turns.

    python3 tools/assets/draw.py road     # rewrites the skeleton folders from this code
"""

from assets.core.machine_parts import (Part, band, bob, cheek, eye, key_list, merge, mound,
                                       rounded_poly, show, smile, two_link, write_machine)
from assets.core.palette import (CONCRETE, CONCRETE_DARK, CREAM, CREAM_DARK, GLASS, GREY,
                                 GREY_DARK, ORANGE, ORANGE_DARK, OUTLINE, RED, SAND, SAND_DARK,
                                 SKY, SKY_DARK, STEEL, WHITE, YELLOW, YELLOW_DARK)
from assets.core.svgkit import circle, ellipse, group, path, polygon, rect

HEADER = ("# {title}\n# Written by tools/assets/draw.py road (road/machines.py): edit the drawing\n"
          "# code there and run it again. Bones and parts are in holder units, y up: the root bone\n"
          "# sits on the holder's bottom-left corner.\n")

VIBRATE = 0.4


def outlined_shape(d, fill, width=5):
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round")


def beacon(cx, base):
    return "".join([rect(cx - 14, base - 2, 28, 20, 8, fill=ORANGE, stroke=OUTLINE, stroke_width=4),
                    rect(cx - 7, base + 6, 8, 7, 3, fill=WHITE, opacity=0.7)])


def place(part, bone_at):
    cx, cy = part.centre
    return (part, {"x": round(cx - bone_at[0], 2), "y": round(cy - bone_at[1], 2)})


# ---- dumper truck: faces left, one front axle, a tandem under the bed ----

BED_PIVOT = (386, 16)


def load_part(name, top, fill, dark):
    items = [outlined_shape(mound(180, 120, 400, top - 120, 4), fill, 4)]
    for i, (x, y) in enumerate([(60, 136), (130, 150), (215, 142), (290, 134), (170, 128)]):
        if y < top - 12:
            items.append(circle(x, y, 6 + i % 2 * 2, fill=dark, opacity=0.7))
    items.append(path(f"M40,{top - 24} Q120,{top + 2} 200,{top - 10}", fill="none", stroke=WHITE,
                      stroke_width=7, stroke_linecap="round", opacity=0.45))
    return Part(name, (-28, 110, 388, top + 8), items)


def stream_part(name, fill, dark):
    d = ("M392,96 Q430,118 470,104 Q486,60 478,10 Q500,-30 530,-58 L400,-58 Q420,-20 420,20 "
         "Q414,60 392,96 Z")
    items = [outlined_shape(d, fill, 4)]
    for x, y in [(450, 70), (440, 20), (470, -20), (430, -40)]:
        items.append(circle(x, y, 6, fill=dark, opacity=0.7))
    return Part(name, (380, -64, 538, 126), items)


def truck_parts():
    chassis = Part("chassis", (-268, -30, 396, 14), [
        rect(-262, -24, 652, 34, 14, fill=STEEL, stroke=OUTLINE, stroke_width=5),
        rect(370, -18, 18, 18, 5, fill=RED, stroke=OUTLINE, stroke_width=3)])
    cab_d = rounded_poly([(-272, -14), (-46, -14), (-46, 184), (-196, 184), (-262, 112),
                          (-272, 60)], 26)
    win_d = rounded_poly([(-236, 104), (-190, 164), (-66, 164), (-66, 104)], 14)
    cab = Part("cab", (-292, -26, -36, 210), [
        outlined_shape(cab_d, YELLOW, 6),
        path("M-212,-14 A56,56 0 0 0 -100,-14 Z", fill=STEEL, stroke=OUTLINE, stroke_width=4),
        outlined_shape(win_d, GLASS, 5),
        eye(-172, 134, 23, (-0.38, -0.05)), eye(-110, 134, 23, (-0.38, -0.05)),
        smile(-196, -118, 74, 16, 6), cheek(-214, 70, 11), cheek(-100, 70, 11),
        band(-180, 168, 120, 9, 4),
        rect(-286, -20, 72, 26, 10, fill=GREY, stroke=OUTLINE, stroke_width=4),
        circle(-258, 32, 13, fill=CREAM, stroke=OUTLINE, stroke_width=4),
        beacon(-120, 184)])
    bed_d = rounded_poly([(-26, 16), (388, 16), (402, 150), (-40, 150)], 14)
    ribs = [path(f"M{x},32 L{x + 2},130", stroke=ORANGE_DARK, stroke_width=9, stroke_linecap="round")
            for x in (40, 112, 184, 256, 328)]
    bed = Part("bed", (-58, 8, 410, 166), [
        outlined_shape(bed_d, ORANGE, 6), *ribs,
        rect(-50, 138, 456, 22, 9, fill=ORANGE_DARK, stroke=OUTLINE, stroke_width=5),
        band(-40, 150, 436, 6, 3)])
    parts = {"chassis": (chassis, None), "cab": (cab, None), "bed": place(bed, BED_PIVOT)}
    for level, top in ((1, 170), (2, 192), (3, 216)):
        parts[f"sand_{level}"] = place(load_part(f"sand_{level}", top, SAND, SAND_DARK), BED_PIVOT)
        parts[f"concrete_{level}"] = place(
            load_part(f"concrete_{level}", top, CONCRETE, CONCRETE_DARK), BED_PIVOT)
    parts["stream_sand"] = (stream_part("stream_sand", SAND, SAND_DARK), None)
    parts["stream_concrete"] = (stream_part("stream_concrete", CONCRETE, CONCRETE_DARK), None)
    return parts


def truck_animations():
    anims = {"dumper_vibrate_ani": {"bones": bob(VIBRATE, 2.5)}}
    for kind, material in (("sand", "sand"), ("concreate", "concrete")):
        for level in (1, 2, 3):
            before = f"{material}_{level - 1}" if level > 1 else None
            # The load lands: the bed sinks a little under it and springs back.
            anims[f"dumper_vibrate_{kind}_{level}"] = {
                "bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 0.12, "y": -5},
                                                 {"time": 0.3, "y": 2}, {"time": 0.6, "y": 0}]}},
                "slots": show("load", [(0, before), (0.08, f"{material}_{level}")])}
        anims[f"dumper_vibrate_{kind}_4"] = {"bones": bob(VIBRATE, 2.5),
                                             "slots": show("load", [(0, f"{material}_3")])}
    # Tipping: the bed rises about its back hinge, the load slides out of the back, the bed
    # comes down again. The concrete is poured along the road, so its bed stays up longer.
    for kind, material, hold in (("sand", "sand", 1.2), ("concreate", "concrete", 3.4)):
        up, down = 0.8, hold + 0.8
        anims[f"dumper_{kind}_up_ani"] = {
            "bones": {"bed": {"rotate": key_list([(0, 0), (up, -36), (hold, -36), (down, 0)])},
                      "body": bob(VIBRATE, 2)["body"]},
            "slots": merge(
                show("load", [(0, f"{material}_3"), (up * 0.7, f"{material}_2"),
                              (up + (hold - up) * 0.3, f"{material}_1"),
                              (up + (hold - up) * 0.6, None)]),
                show("stream", [(0, None), (up * 0.55, f"stream_{material}"),
                                (hold + 0.2, None)]))}
    return anims


def dumper_truck(root):
    bones = [("root", None, (0, 0), 0), ("body", "root", (0, 0), 0),
             ("bed", "body", BED_PIVOT, 0)]
    slots = [("chassis", "root", "chassis", ["chassis"]),
             ("stream", "body", None, ["stream_sand", "stream_concrete"]),
             ("load", "bed", None, [f"{m}_{n}" for m in ("sand", "concrete") for n in (1, 2, 3)]),
             ("bed", "bed", "bed", ["bed"]),
             ("cab", "body", "cab", ["cab"])]
    write_machine(root, "dumper_truck_animation",
                  HEADER.format(title="The dumper truck: faces left, its bed tips up at the back."),
                  (-468, -254), bones, slots, truck_parts(), truck_animations())


# ---- excavator: faces left, the arm reaches the pile and the truck's bed ----

PIVOT = (150, 150)
BOOM, STICK = 230, 175
# Poses: where the bucket's hinge is and how far the bucket is turned (0 = drawn upright, mouth
# up and left; positive opens it downwards).
POSES = {
    "rest": ((-175, 200), 55),
    "dig": ((-178, 58), 40),
    "scoop": ((-190, 72), -40),
    "full": ((-170, 208), -30),
}


def arm_angles(pose):
    target, bucket = POSES[pose]
    t1, t2 = two_link(PIVOT, BOOM, STICK, target)
    return t1, t2 - t1, bucket - t2


def excavator_parts():
    # The wheels are drawn under the machine, so the frame stays above their hubs.
    chassis = Part("chassis", (-34, -6, 334, 30), [
        rect(-28, 0, 356, 24, 10, fill=STEEL, stroke=OUTLINE, stroke_width=5),
        rect(-16, 6, 332, 8, 4, fill=YELLOW_DARK)])
    house_d = rounded_poly([(118, 4), (326, 4), (326, 108), (150, 118), (118, 100)], 18)
    house = Part("house", (110, -4, 336, 160), [
        rect(262, 100, 16, 52, 6, fill=GREY_DARK, stroke=OUTLINE, stroke_width=4),
        outlined_shape(house_d, YELLOW, 6),
        *[path(f"M{x},24 L{x},84", stroke=YELLOW_DARK, stroke_width=8, stroke_linecap="round")
          for x in (220, 242, 264)],
        rect(292, 4, 34, 90, 12, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=5),
        band(150, 100, 130, 8, 4)])
    cab_d = rounded_poly([(8, 4), (146, 4), (146, 184), (8, 184)], 22)
    cab = Part("cab", (-4, -6, 160, 212), [
        outlined_shape(cab_d, YELLOW, 6),
        outlined_shape(rounded_poly([(22, 94), (22, 168), (132, 168), (132, 94)], 14), GLASS, 5),
        eye(52, 131, 21, (-0.4, -0.1)), eye(104, 131, 21, (-0.4, -0.1)),
        smile(50, 108, 66, 14, 6), cheek(34, 62, 10), cheek(122, 62, 10),
        rect(0, 178, 154, 14, 7, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=4),
        beacon(110, 190)])
    boom = Part("boom", (-26, -30, BOOM + 26, 40), [
        rect(20, 14, BOOM - 70, 16, 8, fill=GREY, stroke=OUTLINE, stroke_width=4),
        outlined_shape(rounded_poly([(-20, -22), (BOOM + 18, -16), (BOOM + 18, 16), (-20, 22)], 16),
                       YELLOW, 5),
        band(0, 8, BOOM - 20, 7, 3),
        circle(0, 0, 11, fill=GREY, stroke=OUTLINE, stroke_width=4),
        circle(BOOM, 0, 10, fill=GREY, stroke=OUTLINE, stroke_width=4)])
    stick = Part("stick", (-22, -22, STICK + 22, 34), [
        rect(14, 10, STICK - 50, 14, 7, fill=GREY, stroke=OUTLINE, stroke_width=4),
        outlined_shape(rounded_poly([(-16, -16), (STICK + 14, -12), (STICK + 14, 12),
                                     (-16, 16)], 12), YELLOW, 5),
        band(0, 6, STICK - 20, 6, 3),
        circle(STICK, 0, 9, fill=GREY, stroke=OUTLINE, stroke_width=4)])
    scoop_d = rounded_poly([(-6, 10), (20, 6), (34, -26), (18, -62), (-30, -78), (-62, -66),
                            (-40, -46), (-20, -22)], 12)
    bucket = Part("bucket", (-74, -88, 44, 22), [
        outlined_shape(scoop_d, GREY_DARK, 5),
        path("M-48,-62 L-60,-72 M-36,-70 L-44,-82", stroke=OUTLINE, stroke_width=6,
             stroke_linecap="round"),
        circle(0, 0, 9, fill=GREY, stroke=OUTLINE, stroke_width=4)])
    parts = {"chassis": (chassis, None), "house": (house, None), "cab": (cab, None),
             "boom": (boom, None), "stick": (stick, None), "bucket": (bucket, None)}
    for name, fill, dark in (("scoop_sand", SAND, SAND_DARK),
                             ("scoop_concrete", CONCRETE, CONCRETE_DARK)):
        load = Part(name, (-78, -62, 6, 12), [
            ellipse(-34, -24, 36, 20, fill=fill, stroke=OUTLINE, stroke_width=4,
                    transform="rotate(40 -34 -24)"),
            circle(-42, -18, 5, fill=dark, opacity=0.7), circle(-24, -30, 4, fill=dark,
                                                                 opacity=0.7)])
        parts[name] = (load, None)
    return parts


def arm_keys(frames):
    """Rotate timelines for the three arm bones from [(time, pose), ...], relative to the rest
    pose the bones are set up in."""
    rest = arm_angles("rest")
    out = {"boom": [], "stick": [], "bucket": []}
    for t, pose in frames:
        angles = arm_angles(pose)
        for bone, a, r in zip(("boom", "stick", "bucket"), angles, rest):
            out[bone].append((t, a - r))
    return {bone: {"rotate": key_list(keys)} for bone, keys in out.items()}


def excavator_animations():
    anims = {"excavator_vibration_1": {"bones": bob(0.45, 2.5)}}
    for kind, material in (("sand", "sand"), ("concreate", "concrete")):
        scoop = f"scoop_{material}"
        anims[f"excavator_{kind}_ani1"] = {
            "bones": merge(arm_keys([(0, "rest"), (0.55, "dig"), (0.95, "scoop"), (1.4, "full")]),
                           {"body": {"translate": [{"time": 0, "y": 0}, {"time": 0.6, "y": -4},
                                                   {"time": 0.9, "y": 0}]}}),
            "slots": show("load", [(0, None), (0.75, scoop)])}
        anims[f"excavator_{kind}_ani2"] = {
            "bones": arm_keys([(0, "full"), (0.8, "rest")]),
            "slots": show("load", [(0, scoop), (0.6, None)])}
    return anims


def excavator(root):
    rest = arm_angles("rest")
    bones = [("root", None, (0, 0), 0), ("body", "root", (0, 0), 0),
             ("boom", "body", PIVOT, rest[0]), ("stick", "boom", (BOOM, 0), rest[1]),
             ("bucket", "stick", (STICK, 0), rest[2])]
    slots = [("chassis", "root", "chassis", ["chassis"]),
             ("house", "body", "house", ["house"]),
             ("boom", "boom", "boom", ["boom"]),
             ("stick", "stick", "stick", ["stick"]),
             ("load", "bucket", None, ["scoop_sand", "scoop_concrete"]),
             ("bucket", "bucket", "bucket", ["bucket"]),
             ("cab", "body", "cab", ["cab"])]
    write_machine(root, "excavator_animation",
                  HEADER.format(title="The excavator: faces left, digs the pile, pours into the truck."),
                  (-468, -159), bones, slots, excavator_parts(), excavator_animations())


# ---- road roller: faces right, the big drum in front ----

def arch(cx, cy, r_in, r_out, a0, a1, steps=18):
    import math
    outer = [(cx + r_out * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
              cy + r_out * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
             for i in range(steps + 1)]
    inner = [(cx + r_in * math.cos(math.radians(a1 - (a1 - a0) * i / steps)),
              cy + r_in * math.sin(math.radians(a1 - (a1 - a0) * i / steps)))
             for i in range(steps + 1)]
    return outer + inner


def roller(root):
    body_d = rounded_poly([(-42, -34), (226, -34), (238, 70), (206, 96), (-34, 96)], 22)
    body = Part("body", (-52, -44, 250, 108), [
        rect(-20, 92, 16, 50, 6, fill=GREY_DARK, stroke=OUTLINE, stroke_width=4),
        outlined_shape(body_d, ORANGE, 6),
        *[path(f"M{x},-10 L{x},60", stroke=ORANGE_DARK, stroke_width=8, stroke_linecap="round")
          for x in (-14, 6)],
        rect(190, 24, 120, 34, 14, fill=ORANGE_DARK, stroke=OUTLINE, stroke_width=5),
        band(-20, 84, 220, 7, 3)])
    guard = Part("guard", (196, -12, 410, 112), [
        outlined_shape(rounded_poly(arch(302, -8, 92, 114, 12, 168), 8), ORANGE, 5),
        band(250, 92, 100, 6, 3)])
    cab_d = rounded_poly([(24, 92), (204, 92), (204, 168), (176, 226), (24, 226)], 20)
    cab = Part("cab", (10, 84, 216, 236), [
        outlined_shape(cab_d, YELLOW, 6),
        outlined_shape(rounded_poly([(64, 130), (188, 130), (170, 208), (64, 208)], 14), GLASS, 5),
        eye(100, 168, 21, (0.4, -0.1)), eye(148, 168, 21, (0.4, -0.1)),
        smile(96, 152, 112, 12, 6), cheek(80, 110, 9), cheek(172, 110, 9),
        rect(16, 218, 170, 14, 7, fill=YELLOW_DARK, stroke=OUTLINE, stroke_width=4)])
    parts = {"body": (body, None), "guard": (guard, None), "cab": (cab, None)}
    bones = [("root", None, (0, 0), 0), ("body", "root", (0, 0), 0), ("cab", "body", (0, 0), 0)]
    slots = [("body", "body", "body", ["body"]), ("guard", "body", "guard", ["guard"]),
             ("cab", "cab", "cab", ["cab"])]
    # The roller shakes harder than the others: it is the machine that vibrates the ground.
    anims = {"road_rollder_vibration": {"bones": merge(bob(VIBRATE, 3.5), {"cab": {"translate": [
        {"time": 0, "y": 0}, {"time": 0.1, "y": 2.5}, {"time": 0.3, "y": -1.5},
        {"time": 0.4, "y": 0}]}})}}
    write_machine(root, "road_roller_animation",
                  HEADER.format(title="The road roller: faces right, the drum rolls in front."),
                  (-60, -89), bones, slots, parts, anims)


# ---- mixer truck: faces right, the drum turns, asphalt goes in at the back ----

DRUM_C = (-30, 150)
DRUM_TILT = -11


def drum_path():
    cx, cy = DRUM_C
    pts = [(-190, -74), (150, -74), (198, -28), (198, 28), (150, 74), (-190, 74), (-214, 36),
           (-214, -36)]
    return rounded_poly([(cx + x, cy + y) for x, y in pts], 40)


def mixer_stripes(phase):
    spacing = 120
    items = []
    for i in range(-3, 6):
        x = -260 + i * spacing + phase * spacing
        items.append(polygon([(x, 40), (x + 44, 40), (x + 104, 260), (x + 60, 260)], fill=RED))
    clip = f'<clipPath id="drum"><path d="{drum_path()}"/></clipPath>'
    tilt = f"rotate({DRUM_TILT} {DRUM_C[0]} {DRUM_C[1]})"
    return [group([clip, group(items, clip_path="url(#drum)"),
                   path(drum_path(), fill="none", stroke=OUTLINE, stroke_width=6,
                        stroke_linejoin="round")], transform=tilt)]


def mixer(root):
    chassis = Part("chassis", (-258, 0, 342, 46), [
        rect(-252, 6, 586, 34, 14, fill=STEEL, stroke=OUTLINE, stroke_width=5),
        rect(112, 30, 60, 70, 12, fill=GREY_DARK, stroke=OUTLINE, stroke_width=4),
        rect(-186, 30, 44, 56, 12, fill=GREY_DARK, stroke=OUTLINE, stroke_width=4)])
    # The chute at the back lets the asphalt out onto the road.
    chute = Part("chute", (-270, 80, -196, 150), [
        outlined_shape(rounded_poly([(-206, 140), (-218, 146), (-262, 96), (-240, 86)], 8), GREY, 4)])
    tilt = f"rotate({DRUM_TILT} {DRUM_C[0]} {DRUM_C[1]})"
    drum = Part("drum", (-262, 40, 188, 252), [group([
        outlined_shape(drum_path(), CREAM, 6),
        path(f"M{DRUM_C[0] - 180},{DRUM_C[1] - 50} L{DRUM_C[0] + 150},{DRUM_C[1] - 50}",
             stroke=CREAM_DARK, stroke_width=26, stroke_linecap="round"),
        band(DRUM_C[0] - 150, DRUM_C[1] + 52, 280, 12, 6)], transform=tilt)])
    stripes = {f"stripes_{i}": (Part(f"stripes_{i}", (-262, 40, 188, 252), mixer_stripes(i / 3)),
                                None) for i in range(3)}
    hopper = Part("hopper", (-272, 188, -184, 244), [
        outlined_shape(rounded_poly([(-264, 236), (-192, 236), (-212, 196), (-242, 196)], 8),
                       GREY, 5),
        ellipse(-228, 232, 28, 5, fill=STEEL)])
    cab_d = rounded_poly([(190, 16), (336, 16), (336, 118), (300, 196), (190, 196)], 24)
    cab = Part("cab", (178, 2, 352, 208), [
        outlined_shape(cab_d, SKY, 6),
        outlined_shape(rounded_poly([(212, 104), (320, 104), (294, 182), (212, 182)], 14), GLASS, 5),
        eye(240, 143, 19, (0.4, -0.1)), eye(282, 143, 19, (0.4, -0.1)),
        smile(238, 290, 78, 12, 6), cheek(222, 70, 9), cheek(306, 70, 9),
        band(206, 186, 80, 7, 3),
        rect(322, 10, 28, 28, 9, fill=GREY, stroke=OUTLINE, stroke_width=4),
        circle(328, 62, 11, fill=CREAM, stroke=OUTLINE, stroke_width=4),
        rect(200, 40, 8, 40, 4, fill=SKY_DARK)])
    parts = {"chassis": (chassis, None), "chute": (chute, None), "drum": (drum, None),
             "hopper": (hopper, None), "cab": (cab, None), **stripes}
    bones = [("root", None, (0, 0), 0), ("body", "root", (0, 0), 0)]
    slots = [("chassis", "root", "chassis", ["chassis"]), ("chute", "body", "chute", ["chute"]),
             ("drum", "body", "drum", ["drum"]),
             ("stripes", "body", "stripes_0", list(stripes)),
             ("hopper", "body", "hopper", ["hopper"]), ("cab", "body", "cab", ["cab"])]
    turn = 0.45
    anims = {
        "concreate_vibrate": {"bones": bob(VIBRATE, 2.5)},
        "concreate_vibrate_ani": {"bones": bob(turn / 3, 2),
                                  "slots": show("stripes", [(0, "stripes_0"), (turn / 3, "stripes_1"),
                                                            (2 * turn / 3, "stripes_2"),
                                                            (turn, "stripes_2")])},
    }
    write_machine(root, "concreat mixer_animation",
                  HEADER.format(title="The mixer truck: faces right, asphalt goes into the hopper."),
                  (10, 25), bones, slots, parts, anims)


def machines(root):
    dumper_truck(root)
    excavator(root)
    roller(root)
    mixer(root)

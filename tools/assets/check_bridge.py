#!/usr/bin/env python3
"""Checks the built content of the bridge level where the level relies on it (a CTest test):

    python3 tools/assets/check_bridge.py --out build/default/assets

The level places every piece at fixed design points (the tables of draw_bridge.py), so the
pictures must line up when drawn there: the road layers and the white line lie on the three
deck segments, the railings and the truss tiers stand on the deck's edges, the pillars' tops
hide under the deck, the crane's loads stand on the right bank's road. The crane must reach
into each load's ring at the end of every pick swing and hold each piece exactly over its place
at the end of every set swing, and every swing must start from the pose the one before it ends
in. Positions are 4:3 world units (design units before the world layer's shift).
"""

import argparse
import os
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bridge_crane as crane  # noqa: E402
import check_outputs  # noqa: E402
import draw_bridge as lay  # noqa: E402
import skeleton_pose  # noqa: E402
import synth  # noqa: E402
import synth_bridge  # noqa: E402

OUT = None
_cache = {}
TOLERANCE = 1.5   # design units; a piece that jumps by more shows on a tablet
# The deck's near edge: its height and where it starts on the left (design units).
NEAR = lay.DECK_AT["deckMiddle"][1] - lay.SIZES["bridge_cement"][1] / 2 + lay.FACE
LEFT = lay.DECK_AT["deckLeft"][0] - lay.SIZES["bridge_cement"][0] / 2
BOTTOM = NEAR - lay.FACE


def picture(name):
    if name not in _cache:
        _cache[name] = check_outputs.png_rgba(os.path.join(OUT, name + ".png"))
    return _cache[name]


class Placed:
    """A picture centred at a design point with a scale: its alpha at world points."""

    def __init__(self, name, centre, scale=1.0):
        self.name, self.centre, self.scale = name, centre, scale
        self.w, self.h, self.rows = picture(name)

    def alpha(self, x, y):
        px = (x - self.centre[0]) / self.scale + self.w / 2
        py = (y - self.centre[1]) / self.scale + self.h / 2
        if not (0 <= px < self.w and 0 <= py < self.h):
            return 0
        return check_outputs.alpha_at(self.rows, self.h, px, py)

    def opaque_box(self, threshold=200):
        """World box (x0, y0, x1, y1) of the pixels with more alpha than the threshold."""
        xs, ys = [], []
        for row in range(self.h):
            line = self.rows[row]
            cols = [c for c in range(self.w) if line[c * 4 + 3] > threshold]
            if cols:
                ys.append(self.h - 1 - row)
                xs += [cols[0], cols[-1] + 1]
        x0 = self.centre[0] + (min(xs) - self.w / 2) * self.scale
        x1 = self.centre[0] + (max(xs) - self.w / 2) * self.scale
        y0 = self.centre[1] + (min(ys) - self.h / 2) * self.scale
        y1 = self.centre[1] + (max(ys) + 1 - self.h / 2) * self.scale
        return x0, y0, x1, y1


def deck():
    return [Placed("bridge_cement", at) for at in lay.DECK_AT.values()]


def covered(pieces, x, y):
    return any(p.alpha(x, y) > 240 for p in pieces)


class Sizes(unittest.TestCase):
    def test_pictures_have_the_sizes_the_layout_is_drawn_for(self):
        for name, size in lay.SIZES.items():
            with self.subTest(picture=name):
                _, w, h, _, _ = check_outputs.png_info(os.path.join(OUT, name + ".png"))
                self.assertEqual((w, h), size)

    def test_background_covers_the_screen_behind_the_shifted_world(self):
        # The world layer sits 130 design units left, so the screen shows world x 130 to 1154.
        w, _ = lay.SIZES["bridge_bg"]
        self.assertLessEqual(512 - w / 2, lay.WORLD_SHIFT - 130)
        self.assertGreaterEqual(512 + w / 2, 1024 + lay.WORLD_SHIFT)


class Deck(unittest.TestCase):
    """The layers lie on the segments, the pieces around them stand on its edges."""

    def sample_surface(self, inset=6, step=9):
        near, far, left = int(NEAR), int(NEAR + lay.DEPTH), LEFT
        k = lay.SLANT / lay.DEPTH
        for y in range(near + inset, far - inset, step):
            for x in range(int(left + k * (y - near)) + inset,
                           int(left + lay.DECK_LENGTH + k * (y - near)) - inset, step):
                yield x, y

    def test_segments_and_each_layer_cover_the_same_road_surface(self):
        segments = deck()
        bars = [Placed(f"bridge_cement_{k}", lay.BAR_AT) for k in (1, 2, 3)]
        for x, y in self.sample_surface():
            self.assertTrue(covered(segments, x, y), f"no deck under ({x}, {y})")
            for bar in bars:
                self.assertGreater(bar.alpha(x, y), 240, f"{bar.name} leaves ({x}, {y}) bare")
        for bar in bars:  # and no layer spills past the deck
            x0, y0, x1, y1 = bar.opaque_box()
            with self.subTest(bar=bar.name):
                self.assertGreaterEqual(x0, LEFT - 4)
                self.assertLessEqual(x1, LEFT + lay.DECK_LENGTH + lay.SLANT + 4)
                self.assertGreaterEqual(y0, BOTTOM)

    def test_white_line_lies_on_the_rolled_layer(self):
        line = Placed("bridge_white_line", lay.WHITE_LINE_AT)
        rolled = Placed("bridge_cement_3", lay.BAR_AT)
        x0, y0, x1, y1 = line.opaque_box()
        for x in range(int(x0), int(x1), 5):
            for y in (y0 + 1, y1 - 1):
                self.assertGreater(rolled.alpha(x, y), 240, f"line off the road at ({x}, {y})")

    def test_railings_stand_on_the_near_and_far_edges(self):
        for side, edge_y, x_from in (("near", NEAR, LEFT),
                                     ("far", NEAR + lay.DEPTH, LEFT + lay.SLANT)):
            x0, _, x1, _ = Placed("bridge_line", lay.RAILING_AT[side]).opaque_box()
            base = lay.RAILING_AT[side][1] - lay.SIZES["bridge_line"][1] / 2 + lay.RAILING_BASE
            with self.subTest(railing=side):
                self.assertAlmostEqual(x0, x_from, delta=3)
                self.assertAlmostEqual(x1, x_from + lay.DECK_LENGTH, delta=3)
                self.assertAlmostEqual(base, edge_y, delta=1)

    def test_truss_tiers_stack_on_the_near_edge(self):
        lower = Placed("bridge_angle_front", lay.ANGLE_AT["lower"])
        upper = Placed("bridge_angle_front", lay.ANGLE_AT["upper"])
        box = lower.opaque_box()
        self.assertAlmostEqual(box[0], LEFT, delta=6)  # the outline goes round the end posts
        self.assertAlmostEqual(box[2], LEFT + lay.DECK_LENGTH, delta=6)
        x = LEFT + 37  # between two joints, where only the chords reach the tier's edges
        rows = [y / 2 for y in range(540, 1200)]
        lower_rows = [y for y in rows if lower.alpha(x, y) > 200]
        upper_rows = [y for y in rows if upper.alpha(x, y) > 200]
        self.assertAlmostEqual(min(lower_rows), NEAR, delta=3)
        # The upper tier's bottom chord lies on the lower tier's top chord: they touch and
        # overlap by less than a chord, so they read as one beam.
        self.assertLessEqual(min(upper_rows), max(lower_rows))
        self.assertLess(max(lower_rows) - min(upper_rows), 10)
        # Waiting above the bridge the piece must not touch its first outline yet (any overlap
        # of the two pictures drops it).
        h = lay.SIZES["bridge_angle_front"][1]
        self.assertGreater(lay.ANGLE_WAIT[1] - h / 2, lay.ANGLE_AT["upper"][1] + h / 2)

    def test_pillar_tops_hide_under_the_deck_and_their_feet_in_the_river(self):
        segments = deck()
        for name, at in lay.PILLAR_AT.items():
            pillar = Placed("bridge_piller1", at)
            bottom = at[1] - pillar.h / 2
            with self.subTest(pillar=name):
                # (from just above the deck's bottom, whose rounded corners meet at the joints)
                for y in range(int(BOTTOM) + 6, int(at[1] + pillar.h / 2), 4):
                    for x in range(int(at[0] - pillar.w / 2), int(at[0] + pillar.w / 2), 4):
                        if pillar.alpha(x, y) > 0:
                            self.assertTrue(covered(segments, x, y), f"shows at ({x}, {y})")
                self.assertGreater(pillar.alpha(at[0], bottom + 60), 240)  # below the deck
                self.assertLess(bottom + lay.PILLAR_FOOT, BOTTOM - 100)

    def test_loads_stand_on_the_right_bank_road(self):
        for name, kind in (("bridge_piller", "pillar"), ("bridge_cement", "deck")):
            box = Placed(name, lay.PICK[kind], lay.LOAD_SCALE).opaque_box(40)  # with shadow
            with self.subTest(load=name):
                self.assertAlmostEqual(box[1], lay.GROUND, delta=2.5)

    def test_machines_roll_on_the_road_surface(self):
        # Holder y and scale, the lowest wheel's local centre y and its radius in the holder:
        # the crane, the dumper truck, the mixer, the roller's drum and back wheel.
        machines = [("crane", 501, 1.0, -72, 48 * 0.8), ("truck", 400, lay.MACHINE_SCALE, -13, 48),
                    ("mixer", 382, lay.MACHINE_SCALE, 13, 48),
                    ("roller drum", 421, lay.MACHINE_SCALE, -8, 85),
                    ("roller back", 421, lay.MACHINE_SCALE, -33, 60)]
        near, far = NEAR, NEAR + lay.DEPTH
        for name, y, scale, wheel_y, radius in machines:
            ground = y + scale * (wheel_y - radius - 50)
            with self.subTest(machine=name):
                self.assertGreater(ground, near + 10)  # inside the road, not on its kerb
                self.assertLess(ground, far - 60)      # in the near lane, in front of the line
                if name != "crane":
                    self.assertAlmostEqual(ground, lay.GROUND, delta=3)

    def test_painter_nozzle_runs_along_the_white_line(self):
        line = Placed("bridge_white_line", lay.WHITE_LINE_AT).opaque_box()
        w, h = 300, 260
        for at in lay.PAINTER_PATH:
            y = at[1] + lay.PAINTER_SCALE * (lay.PAINTER_NOZZLE[1] - h / 2)
            with self.subTest(painter=at):
                self.assertGreater(y, line[1] - 3)
                self.assertLess(y, line[3] + 3)
        start = lay.PAINTER_PATH[0][0] + lay.PAINTER_SCALE * (lay.PAINTER_NOZZLE[0] - w / 2)
        self.assertAlmostEqual(start, line[0], delta=30)  # the line starts under the nozzle


class Crane(unittest.TestCase):
    """Every swing reaches the piece it should, and the swings join without jumps."""

    @classmethod
    def setUpClass(cls):
        cls.data = skeleton_pose.load(os.path.join(OUT, "crane_animation.json"))

    def pose(self, name, at_end):
        anim = self.data["animations"][name]
        return skeleton_pose.Pose(self.data, name, skeleton_pose.duration(anim) if at_end else 0)

    def world(self, point, hx):
        """A skeleton point in world units with the holder at plain (hx, 501)."""
        root = self.data["bones"][0]
        return crane.to_world((point[0] - root["x"], point[1] - root["y"]), hx)

    def hook(self, pose, hx):
        return self.world(pose.point("load"), hx)

    def load_region(self, pose, hx):
        """The carried piece: its attachment, its ring (the load bone) in world units and its
        size against the level's pictures (1 = the placed piece)."""
        for slot, att, m, w, h in pose.regions():
            if slot == "load":
                scale = (m[0] ** 2 + m[2] ** 2) ** 0.5 * crane.NODE_SCALE * crane.LOAD_SCALE
                return att, self.world(pose.point("load"), hx), scale
        return None, None, None

    def assertNear(self, a, b, what):
        self.assertLess(max(abs(a[0] - b[0]), abs(a[1] - b[1])), TOLERANCE,
                        f"{what}: {a[0]:.1f}, {a[1]:.1f} instead of {b[0]:.1f}, {b[1]:.1f}")

    def test_every_animation_is_there_with_time_ordered_keys_and_a_lively_length(self):
        names = [crane.IDLE] + [n for d in crane.DELIVERIES for n in d[3]]
        self.assertEqual(len(set(names)), 31)
        for name in names:
            anim = self.data["animations"][name]
            with self.subTest(animation=name):
                for group in ("bones", "slots"):
                    for timelines in anim.get(group, {}).values():
                        for keys in timelines.values():
                            times = [k.get("time", 0) for k in keys]
                            self.assertEqual(times, sorted(set(times)))
                self.assertGreaterEqual(skeleton_pose.duration(anim), 0.4)
                self.assertLessEqual(skeleton_pose.duration(anim), 2.5)

    def test_pick_swings_reach_the_load_ring_and_set_swings_hold_the_piece_on_its_place(self):
        for kind, target, hx, names in crane.DELIVERIES:
            p2, s1, s2, s3 = names[1], names[3], names[4], names[5]
            ring = crane.ring_point(kind, lay.PICK[kind], lay.LOAD_SCALE)
            place = crane.set_place(target)
            with self.subTest(delivery=target):
                self.assertNear(self.hook(self.pose(p2, True), lay.CRANE_AT), ring, f"{p2} hook")
                # The crane takes over the level's load picture where it stands...
                att, at, scale = self.load_region(self.pose(s1, False), lay.CRANE_AT)
                self.assertEqual(att, f"load_{kind}")
                self.assertNear(at, ring, f"{s1} load")
                self.assertAlmostEqual(scale, lay.LOAD_SCALE, places=2)
                # ...and leaves it where the level shows the placed piece.
                att, at, scale = self.load_region(self.pose(s2, True), hx)
                self.assertEqual(att, f"load_{kind}")
                self.assertNear(at, crane.ring_point(kind, place, 1.0), f"{s2} piece")
                self.assertAlmostEqual(scale, 1.0, places=2)
                self.assertIsNone(self.load_region(self.pose(s3, False), hx)[0])
                self.assertIsNone(self.load_region(self.pose(names[0], True), hx)[0])

    def test_swings_start_where_the_one_before_ends(self):
        chain = [crane.IDLE]
        for _, _, _, names in crane.DELIVERIES:
            chain += [names[0], names[1], names[3], names[4], names[5]]  # P3 is cut off at once
        for before, after in zip(chain, chain[1:]):
            a = self.pose(before, True).point("load")
            b = self.pose(after, False).point("load")
            with self.subTest(after=after):
                self.assertLess(max(abs(a[0] - b[0]), abs(a[1] - b[1])), 0.5)

    def test_hint_point_lies_on_the_crane_whenever_it_waits_for_a_tap(self):
        waits = [(crane.IDLE, False, lay.CRANE_AT)]
        waits += [(d[3][5], True, lay.CRANE_AT) for d in crane.DELIVERIES[:-1]]
        hint = (515, 600)
        for name, at_end, hx in waits:
            pose = self.pose(name, at_end)
            xs, ys = [], []
            for _, _, m, w, h in pose.regions():
                for u, v in ((-w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2), (w / 2, -h / 2)):
                    x, y = self.world((m[0] * u + m[1] * v + m[4], m[2] * u + m[3] * v + m[5]),
                                      hx)
                    xs.append(x)
                    ys.append(y)
            with self.subTest(waiting_after=name):
                self.assertTrue(min(xs) < hint[0] < max(xs) and min(ys) < hint[1] < max(ys))

    def test_crane_is_off_screen_when_it_has_driven_away(self):
        pose = self.pose(crane.DELIVERIES[-1][3][5], True)
        for _, att, m, w, h in pose.regions():
            for u, v in ((-w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2), (w / 2, -h / 2)):
                x, _ = self.world((m[0] * u + m[1] * v + m[4], m[2] * u + m[3] * v + m[5]),
                                  -455)
                self.assertLess(x, lay.WORLD_SHIFT, f"{att} still shows at x {x:.0f}")


class Sounds(unittest.TestCase):
    def test_pour_loops_without_a_click(self):
        pour = synth_bridge.effect_pour()
        self.assertAlmostEqual(len(pour) / synth.RATE, 2.0, places=2)
        edge = int(0.005 * synth.RATE)
        peak = max(abs(s) for s in pour)
        self.assertLess(max(abs(s) for s in pour[:edge]), 0.01 * peak)
        self.assertLess(max(abs(s) for s in pour[-edge:]), 0.01 * peak)


def main():
    global OUT
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the built content folder")
    args, rest = parser.parse_known_args()
    OUT = args.out
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)


if __name__ == "__main__":
    main()

"""Checks the built pictures and sounds of the wall level where the level relies on them.

    python3 tools/assets/check.py wall --out build/default/assets

The level draws the wall halves and the plaster and paint layers on one point stretched with the
screen, so one picture pixel is one design unit; it swaps the left half's picture as each brick
settles on its slot, fades the layers in over the halves, tests the roller's top-left corner
against the paint zones and stands its props on the site's ground. Each test looks at the pixels
that must agree, so a redrawn picture that shifts a layer, misses a slot or floats a prop fails.
"""

import unittest

from assets.checks import common
from assets.checks.common import picture, pixel
from assets.core.palette import CREAM, EARTH, GREY, GREY_DARK, RED
from assets.sound import synth
from assets.sound import wall as synth_wall
from assets.wall import draw as draw_wall
from assets.wall.scene import (EARTH_BACK, LAYER_H, PAINTS, SEAM, SLOTS, WALL_BASE, WALL_L,
                               WALL_R, WALL_TOP)

WALL_AT = (512, 322)  # where the level draws every half and layer
PILE_AT = (334, 233)
SPLASHES_RIGHT = [(801, 402), (931, 320)]
SPLASHES_LEFT = [(153, 468), (340, 478), (570, 460)]
# Props drawn at min scale (1 at 1024 x 768): picture, design centre.
PROPS = [("wall_cement.png", (670, 226)), ("wall_sand.png", (227, 92)),
         ("wall_cart2.png", (43, 278))]


def at_design(name, x, y, centre, scale=1.0):
    """RGBA of a picture drawn centred at `centre` (design units) under design point (x, y)."""
    w, h, _ = picture(name)
    return pixel(name, (x - centre[0]) / scale + w / 2, (y - centre[1]) / scale + h / 2)


def wall(name, x, y):
    return at_design(name, x, y, WALL_AT)


def hex_rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def near(rgba, colour, tolerance=40):
    return rgba[3] > 240 and all(abs(a - b) <= tolerance for a, b in zip(rgba, hex_rgb(colour)))


def opaque_box(name):
    """x0, y0, x1, y1 (y up) of the picture's clearly opaque pixels."""
    w, h, rows = picture(name)
    xs, ys = [], []
    for r in range(h):
        line = rows[r]
        for c in range(w):
            if line[c * 4 + 3] > 128:
                xs.append(c)
                ys.append(h - 1 - r)
    return min(xs), min(ys), max(xs), max(ys)


def wall_points(step=3):
    for y in range(int(WALL_BASE) - 12, int(WALL_TOP) + 12, step):
        for x in range(int(WALL_L) - 12, int(WALL_R) + 12, step):
            yield x, y


class Sizes(unittest.TestCase):
    def test_every_picture_has_the_size_in_the_drawing_table(self):
        for name, size in draw_wall.SIZES.items():
            with self.subTest(picture=name):
                self.assertEqual(picture(name + ".png")[:2], size)


class Layers(unittest.TestCase):
    """The plaster and paint of a half cover exactly that half, and the halves make one wall."""

    def test_each_layer_covers_its_half_and_stays_off_the_other(self):
        halves = {"right": ("wall2_right6.png", "_1", lambda x: x > SEAM + 2),
                  "left": ("wall2_left8.png", "_2", lambda x: x < SEAM - 2)}
        for side, (half, suffix, inside) in halves.items():
            layers = [f"wall2_cement1{suffix}.png"] + [f"wall2_color{k}{suffix}.png"
                                                      for k in range(1, 6)]
            for layer in layers:
                with self.subTest(layer=layer):
                    bare = [(x, y) for x, y in wall_points()
                            if wall(half, x, y)[3] > 16 and wall(layer, x, y)[3] < 240]
                    self.assertEqual(bare[:3], [], "the half shows round the layer")
                    stray = [(x, y) for x, y in wall_points()
                             if wall(layer, x, y)[3] > 0 and not inside(x) and abs(x - SEAM) > 2]
                    self.assertEqual(stray[:3], [], "the layer spills onto the other half")
                    far = [(x, y) for x, y in wall_points(2)
                           if (x < WALL_L - 8 or x > WALL_R + 8 or y < WALL_BASE - 8
                               or y > WALL_TOP + 8) and wall(layer, x, y)[3] > 0]
                    self.assertEqual(far, [], "the layer reaches past the wall")

    def test_the_halves_meet_without_a_gap_or_an_overlap(self):
        for y in range(int(WALL_BASE) + 2, int(WALL_TOP) - 2, 2):
            for x in range(int(SEAM) - 6, int(SEAM) + 7):
                a = wall("wall2_left8.png", x, y)[3] / 255
                b = wall("wall2_right6.png", x, y)[3] / 255
                with self.subTest(x=x, y=y):
                    self.assertGreater(1 - (1 - a) * (1 - b), 0.97)
                    if abs(x - SEAM) > 1:
                        self.assertFalse(a > 0 and b > 0)


class Bricks(unittest.TestCase):
    def test_each_slot_is_a_hole_until_its_brick_is_laid_on_the_slot_point(self):
        _, _, bw, bh = opaque_box("wall1_right_brick.png")
        for i, (x, y) in enumerate(SLOTS):
            before, after = f"wall2_left{i + 1}.png", f"wall2_left{i + 2}.png"
            with self.subTest(slot=i):
                self.assertEqual(wall(before, x, y)[3], 0)
                # The carried brick settles on the slot point; the new picture's brick must lie
                # under all of it, so swapping the pictures does not move the brick.
                for dx in (-bw / 2 + 5, 0, bw / 2 - 5):
                    for dy in (-bh / 2 + 5, 0, bh / 2 - 5):
                        self.assertTrue(near(wall(after, x + dx, y + dy), RED, 60))

    def test_laying_a_brick_changes_only_its_own_cell(self):
        for i, (x, y) in enumerate(SLOTS):
            before, after = f"wall2_left{i + 1}.png", f"wall2_left{i + 2}.png"
            changed = [(px, py) for px, py in wall_points(4)
                       if wall(before, px, py) != wall(after, px, py)
                       and (abs(px - x) > 50 or abs(py - y) > 25)]
            with self.subTest(slot=i):
                self.assertEqual(changed[:3], [])

    def test_the_marker_frames_the_slot(self):
        x0, y0, x1, y1 = opaque_box("wall2_left_brick_indi.png")
        self.assertAlmostEqual((x1 - x0 + 1) * 0.95, 85, delta=6)
        self.assertAlmostEqual((y1 - y0 + 1) * 0.95, 36.5, delta=4)

    def test_pile_bricks_lie_apart_with_brick_1_on_top_under_the_hint(self):
        names = [f"wall_brick_{k}.png" for k in range(1, 11)]
        centres = []
        for name in names:
            x0, y0, x1, y1 = opaque_box(name)
            w, h, _ = picture(name)
            centres.append((PILE_AT[0] + (x0 + x1) / 2 - w / 2, PILE_AT[1] + (y0 + y1) / 2 - h / 2))
        for k, (cx, cy) in enumerate(centres):
            with self.subTest(brick=k + 1):
                holders = [n for n in names if at_design(n, cx, cy, PILE_AT)[3] > 0]
                self.assertEqual(holders, [names[k]])
        self.assertEqual(max(range(10), key=lambda k: centres[k][1]), 0)
        # The hint hand points down at (348, 352): scaled 0.7, its fingertip is 46 below and
        # 13 right of that point, and the hint nudges it 10 further down.
        self.assertGreater(at_design(names[0], 348 + 13, 352 - 46 - 10, PILE_AT)[3], 240)
        # Bricks 1 to 7 are taken; the three left over sit below the wall's foot.
        for name in names[7:]:
            self.assertLess(PILE_AT[1] + opaque_box(name)[3] - picture(name)[1] / 2, WALL_BASE)


class Tools(unittest.TestCase):
    def test_the_lump_sits_on_the_blade(self):
        lw, lh, _ = picture("wall_cement_applier2.png")
        x, y = 88, 60  # the lump's place on the trowel
        self.assertGreater(pixel("wall_cement_applier1.png", x, y - lh / 2 + 4)[3], 240)
        self.assertGreater(pixel("wall_cement_applier2.png", lw / 2, 4)[3], 240)

    def test_the_roller_paints_with_its_top_left_corner_in_its_colour(self):
        for k, (fill, _) in enumerate(PAINTS, 1):
            name = f"wall_roller_color{k}.png"
            w, h, _ = picture(name)
            with self.subTest(roller=k):
                for x, y in ((10, h - 25), (26, h - 42), (8, h - 10)):
                    self.assertTrue(near(pixel(name, x, y), fill))
                self.assertTrue(near(wall(f"wall2_color{k}_1.png", 850, 420), fill))
                self.assertTrue(near(wall(f"wall2_color{k}_2.png", 300, 420), fill))
                thumb = f"color_thumb{k}.png"
                tw, th, _ = picture(thumb)
                self.assertTrue(near(pixel(thumb, tw / 2 + 10, th / 2), fill))

    def test_colour_tins_leave_board_between_them(self):
        tw, th, _ = picture("color_thumb1.png")
        self.assertLess(tw, 92 - 8)
        for k in range(4):  # the board between two sockets is not a socket
            x = 92 * (k + 1) + 46
            self.assertTrue(near(pixel("grid.png", x, 67), CREAM, 12))

    def test_splash_points_lie_on_their_halves(self):
        for half, points in (("wall2_right6.png", SPLASHES_RIGHT),
                             ("wall2_left8.png", SPLASHES_LEFT)):
            for x, y in points:
                with self.subTest(splash=(x, y)):
                    self.assertGreater(wall(half, x, y)[3], 240)


class Ground(unittest.TestCase):
    """Nothing floats: every prop's foot is on the site's ground, and the props stay below the
    wall's foot, where the plaster layers (drawn over them) never reach."""

    def test_props_stand_on_the_ground_below_the_wall(self):
        for name, (cx, cy) in PROPS + [("wall_brick_10.png", PILE_AT)]:
            w, h, _ = picture(name)
            x0, y0, x1, y1 = opaque_box(name)
            foot_y = cy + y0 - h / 2
            foot_x = cx + (x0 + x1) / 2 - w / 2
            with self.subTest(prop=name):
                ground = at_design("wall2_bg.png", max(foot_x, 8), foot_y + 2, (512, 384))
                self.assertTrue(near(ground, EARTH, 30) or near(ground, EARTH_BACK, 30), ground)
                if name != "wall_cart2.png":  # the barrow is drawn over the layers
                    self.assertLess(cy + y1 - h / 2, WALL_BASE - 6)

    def test_the_wall_stands_on_the_footing(self):
        for x in range(int(WALL_L) + 10, int(WALL_R) - 10, 37):
            with self.subTest(x=x):
                footing = at_design("wall2_bg.png", x, 276, (512, 384))
                self.assertTrue(near(footing, GREY, 30) or near(footing, GREY_DARK, 30))
        self.assertEqual(LAYER_H, 2 * WALL_AT[1])


class Sounds(unittest.TestCase):
    def test_the_scrape_ends_before_the_next_may_start(self):
        samples = synth_wall.effect_scrape()
        self.assertTrue(0.45 <= len(samples) / synth.RATE <= 0.65)
        self.assertLess(max(abs(s) for s in samples[-200:]), 0.01 * max(map(abs, samples)))

    def test_pick_and_splash_are_short(self):
        for effect in (synth_wall.effect_pick, synth_wall.effect_splash):
            with self.subTest(effect=effect.__name__):
                self.assertLess(len(effect()) / synth.RATE, 0.7)


def main():
    common.run_tests(__name__)

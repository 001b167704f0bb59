"""Checks the built pictures and sounds of the two mini games where the game relies on them.

    python3 tools/assets/check.py minis --out build/default/assets

The game writes white labels onto the bars and boards, places icons, caught things and box
items at fixed points inside pictures, reveals the time bar's fill from the left and plays the
belt's frames in the order 4, 3, 2, 1. Each test looks at the pixels under those points, so a
redrawn picture that moves a plate, hides the caught things or runs the belt backwards fails.
"""

import unittest

from assets.checks import common
from assets.checks.common import picture, pixel
from assets.sound import minis as synth_minis


def dark(rgba):
    r, g, b, a = rgba
    return a > 240 and 0.3 * r + 0.59 * g + 0.11 * b < 90


class Labels(unittest.TestCase):
    """The white labels sit on dark, opaque plates wide enough for their longest text."""

    def test_label_plates_are_dark_under_the_whole_text(self):
        # picture, label centre, half width and half height of its longest text
        cases = [("progressbar.png", (146, 33), 58, 14),  # "39/39", 40 pt
                 ("sort_icon_box.png", (100, 31), 36, 10),  # "10/10", 30 pt
                 ("sort_time_box.png", (162, 30), 34, 10)]  # "03:01", 30 pt
        for name, (cx, cy), hw, hh in cases:
            for dx in (-hw, 0, hw):
                for dy in (-hh, 0, hh):
                    with self.subTest(picture=name, x=cx + dx, y=cy + dy):
                        self.assertTrue(dark(pixel(name, cx + dx, cy + dy)))

    def test_time_bar_fill_leaves_the_count_free_and_shows_from_the_start(self):
        fw, fh, _ = picture("progressbar_1.png")
        self.assertEqual((fw, fh), picture("progressbar.png")[:2])
        self.assertEqual(pixel("progressbar_1.png", 146, 33)[3], 0)  # the count stays readable
        # The first few percent of the 60 s already show, left of the plate and the icon.
        self.assertGreater(pixel("progressbar_1.png", 62, 45)[3], 240)
        self.assertGreater(pixel("progressbar_1.png", 400, 33)[3], 240)


class Boxes(unittest.TestCase):
    """Caught things and sorted things show above the front wall and inside the back."""

    def check_items(self, back, front, points, half):
        w, h, _ = picture(back)
        self.assertEqual(picture(front)[:2], (w, h))
        for x, y in points:
            with self.subTest(picture=front, x=x, y=y):
                self.assertEqual(pixel(front, x, y + half * 0.6)[3], 0)  # top part shows
                self.assertGreater(pixel(back, x, y + half * 0.6)[3], 240)  # on the inside
                self.assertGreater(pixel(front, x, y - half)[3], 240)  # the front hides the rest

    def test_catch_box_items(self):
        points = [(64, 78), (134, 84), (72, 86), (130, 90), (196, 86), (110, 86), (144, 86),
                  (84, 88), (166, 88), (80, 86), (140, 90)]
        self.check_items("catch_box_back.png", "catch_box_front.png", points, 20)

    def test_sorting_box_items(self):
        points = [(78, 127), (115, 125), (216, 126), (123, 125), (192, 120), (159, 126),
                  (173, 120), (147, 123), (184, 125)]
        for k in range(1, 7):
            self.check_items("sorting_box_back.png", f"sorting_box_front{k}.png", points, 22)


class Belt(unittest.TestCase):
    def test_frames_move_the_belt_left_in_the_order_the_game_plays_them(self):
        period = 88
        w, h, _ = picture("sorting_belt4_1.png")
        y = h // 2
        for shown, after in ((4, 3), (3, 2), (2, 1), (1, 4)):
            a, b = f"sorting_belt4_{shown}.png", f"sorting_belt4_{after}.png"
            with self.subTest(frames=(shown, after)):
                moved = [pixel(b, x, y) == pixel(a, x + period // 4, y)
                         for x in range(40, w - 80, 3)]
                self.assertGreater(sum(moved) / len(moved), 0.97)

    def test_cover_has_windows_over_the_wheels(self):
        for x, y in ((179, 184), (347, 184), (511, 184), (677, 182), (839, 182)):
            self.assertEqual(pixel("sorting_belt2.png", x + 30, y)[3], 0)
            self.assertGreater(pixel("sorting_belt2.png", x + 83, y)[3], 240)

    def test_belt_sound_loops_without_a_click(self):
        common.assert_loops_without_click(self, synth_minis.effect_belt())


def main():
    common.run_tests(__name__)

#!/usr/bin/env python3
"""Checks the built content of the building level where the level relies on it (a CTest test):

    python3 tools/assets/check_building.py --out build/default/assets

The level places the crane's hook chain, the trucks' loads and the floors by fixed local
positions and scales; these tests put the built pictures together the same way and look at the
pixels: every floor covers its ghost and the floors of a building stack without gaps, the cable
always ends behind the block, the chains hang on the hook and hide behind the carried part, the
part picked from a truck or dropped on it hangs where the truck carries it, the loads sit in
the truck's bed, and the jib's rail runs over every trolley position.
"""

import argparse
import os
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import building_layout as plan  # noqa: E402
import check_outputs  # noqa: E402
import check_sounds  # noqa: E402
import synth  # noqa: E402
import synth_building  # noqa: E402

OUT = None
_cache = {}
OPAQUE = 240


def picture(name):
    if name not in _cache:
        _cache[name] = check_outputs.png_rgba(os.path.join(OUT, name))
    return _cache[name]


def size(name):
    return picture(name)[:2]


def alpha(name, x, y_up):
    """Alpha at a position in the picture's own px (y up); 0 outside it."""
    _, h, rows = picture(name)
    if x < 0 or y_up < 0:
        return 0
    return check_outputs.alpha_at(rows, h, x, y_up)


def floor_names(b):
    return [f"building{b}_part{j}.png" for j in range(1, len(plan.FLOOR_POINTS[b]) + 1)]


def part_alpha_in_world(b, j, x, y):
    """Alpha of floor j of building b at a world point (scale 1, at its floor point)."""
    name = f"building{b}_part{j}.png"
    w, h = size(name)
    fx, fy = plan.FLOOR_POINTS[b][j - 1]
    return alpha(name, x - fx + w / 2, y - fy + h / 2)


class Chain:
    """The hook chain's pictures put together as the level does, in trolley px (y up, origin
    at the trolley's bottom-left corner)."""

    def __init__(self):
        self.trolley = size("hook_front.png")
        self.cable = size("hook_middle.png")
        self.block = size("hook_bottom.png")
        self.clamp = size("building_hook.png")

    def block_origin(self, down):
        bw, bh = self.block
        return 46 - bw / 2, -58 - down - bh / 2

    def clamp_origin(self, down):
        bx, by = self.block_origin(down)
        cw, ch = self.clamp
        return bx + 2 - cw / 2, by - 45 - ch / 2

    def part_centre(self, down, part=(340, 254)):
        cx, cy = self.clamp_origin(down)
        return cx + 66, cy + 10 - part[1] * 0.1

    def below_crane_centre(self, hook_y, down):
        """How far a part's centre hangs below the crane picture's centre."""
        crane_h = size("crane.png")[1]
        _, py = self.part_centre(down)
        return crane_h / 2 - hook_y + self.trolley[1] / 2 - py


class Floors(unittest.TestCase):
    def test_every_picture_of_a_building_has_the_same_size(self):
        sizes = {size(n) for b in plan.FLOOR_POINTS for n in floor_names(b)}
        sizes |= {size(n.replace("part", "shadow")) for b in plan.FLOOR_POINTS
                  for n in floor_names(b)}
        self.assertEqual(len(sizes), 1, sizes)

    def test_each_floor_covers_its_ghost_exactly(self):
        for b in plan.FLOOR_POINTS:
            for name in floor_names(b):
                ghost = name.replace("part", "shadow")
                w, h = size(name)
                shown = 0
                for y in range(0, h, 2):
                    for x in range(0, w, 2):
                        if alpha(ghost, x, y) == 0:
                            continue
                        shown += 1
                        if alpha(name, x, y) < 250:
                            self.fail(f"{name} leaves its ghost visible at ({x}, {y})")
                with self.subTest(ghost=ghost):
                    self.assertGreater(shown, 500)

    def test_floors_stack_without_gaps_from_the_plot_to_the_top_floor(self):
        for b, points in plan.FLOOR_POINTS.items():
            lines = plan.floor_lines(b)
            ax = plan.axis(b)
            for x in (ax - 110, ax - 40, ax + 40, ax + 110):
                for y in range(lines[0] + 1, lines[-2] + 20, 2):
                    covered = any(part_alpha_in_world(b, j, x, y) >= 250
                                  for j in range(1, len(points) + 1))
                    if not covered:
                        self.fail(f"building {b}: a gap between its floors at world ({x}, {y})")

    def test_a_floor_does_not_reach_past_its_neighbours(self):
        # Drawn overlaps are only where the z-orders put the overlapping floor on top: part 2
        # (z 2) over parts 1 and 3, and in building 3 part 1 (z 3) over part 2.
        for b, points in plan.FLOOR_POINTS.items():
            lines = plan.floor_lines(b)
            ax = plan.axis(b)
            for j in range(1, len(points) + 1):
                above = j + 1 <= len(points)
                may_reach_up = j == 2 or (b == 3 and j == 1)
                may_reach_down = j == 2
                for x in range(ax - 150, ax + 151, 6):
                    if above and not may_reach_up:
                        with self.subTest(building=b, floor=j, x=x, side="up"):
                            self.assertLess(part_alpha_in_world(b, j, x, lines[j] + 12), 20)
                    if j > 1 and not may_reach_down:
                        with self.subTest(building=b, floor=j, x=x, side="down"):
                            self.assertLess(part_alpha_in_world(b, j, x, lines[j - 1] - 12), 20)

    def test_the_building_fits_under_the_sky_of_the_background(self):
        _, bg_w, bg_h, _, _ = check_outputs.png_info(os.path.join(OUT, "building_bg.png"))
        self.assertEqual((bg_w, bg_h), (1024, 1148))
        for b in plan.FLOOR_POINTS:
            self.assertLess(plan.floor_lines(b)[-1] + 80, bg_h)


class Hook(unittest.TestCase):
    def setUp(self):
        self.chain = Chain()

    def test_the_cable_always_ends_behind_the_block(self):
        cable_w, cable_h = self.chain.cable
        for where, scale in plan.CABLE_SCALE.items():
            down = plan.LOWER.get(where, 0)
            bottom = 4 - cable_h * scale
            bx, by = self.chain.block_origin(down)
            with self.subTest(where=where):
                self.assertGreater(alpha("hook_bottom.png", 45 - bx, bottom - by + 1), OPAQUE)
                # ... and leaves the trolley's sheave above the block.
                self.assertLess(by + self.chain.block[1], 4)

    def test_the_chains_hang_on_the_hook(self):
        bx, by = self.chain.block_origin(0)
        cx, cy = self.chain.clamp_origin(0)
        touching = [(x, y) for x in range(int(bx), int(bx + self.chain.block[0]))
                    for y in range(int(by), int(by + 12))
                    if alpha("hook_bottom.png", x - bx, y - by) > OPAQUE
                    and alpha("building_hook.png", x - cx, y - cy) > OPAQUE]
        self.assertTrue(touching, "the chains' shackle does not reach the block's hook")

    def test_every_carried_part_hides_the_chain_ends_and_leaves_the_hook_free(self):
        cw, ch = self.chain.clamp
        ring = cw / 2 + self.chain.block[0] / 2 - 2
        ends = [(x, 8) for x in range(0, cw) if alpha("building_hook.png", x, 8) > OPAQUE]
        self.assertTrue(ends)
        for b in plan.FLOOR_POINTS:
            for name in floor_names(b):
                pw, ph = size(name)
                ox, oy = 66 - pw / 2, 10 - ph * 0.6     # the part's corner in clamp px
                with self.subTest(part=name):
                    for x, y in ends:
                        self.assertGreater(alpha(name, x - ox, y - oy), OPAQUE)
                    # The shackle and the block above it stay in sight.
                    self.assertLess(alpha(name, ring - ox, ch - 6 - oy), 20)

    def test_a_picked_or_dropped_part_hangs_where_the_truck_carries_it(self):
        truck_w, truck_h = size("truck_front.png")
        for where, (tx, ty), (lx, ly) in (("supply", plan.SUPPLY_AT, plan.SUPPLY_LOAD),
                                          ("return", plan.RETURN_AT, plan.RETURN_LOAD)):
            hung = (plan.CRANE_AT[1] - self.chain.below_crane_centre(plan.HOOK_Y[where], 0)
                    - plan.LOWER[where])
            load = ty - truck_h / 2 + ly
            with self.subTest(truck=where):
                self.assertAlmostEqual(hung, load, delta=2.5)

    def test_set_floors_land_near_where_the_hook_lowers_them(self):
        # The plans' crane points and world offsets are not one distance from every floor;
        # the hook's reach is the most common one, so most floors land within a few units and
        # none settles by more than 80.
        reach = self.chain.below_crane_centre(plan.HOOK_Y["building"], plan.LOWER["building"])
        exact = 0
        for b, items in plan.PLANS.items():
            placed = 0
            for _, belongs, crane_y, world_y in items:
                if not belongs:
                    continue
                target = plan.FLOOR_POINTS[b][placed][1] + world_y
                miss = crane_y - reach - target
                exact += abs(miss) <= 3
                with self.subTest(building=b, floor=placed + 1):
                    self.assertLess(abs(miss), 80)
                placed += 1
        self.assertGreaterEqual(exact, 4)

    def test_the_jib_rail_runs_over_every_trolley_position(self):
        tw = self.chain.trolley[0]
        lo = min(plan.HOOK_X.values()) - tw / 2
        hi = max(plan.HOOK_X.values()) + tw / 2
        for x in range(int(lo), int(hi) + 1, 3):
            self.assertGreater(alpha("crane.png", x, 6), OPAQUE, f"no rail at crane x {x}")

    def test_the_hint_fingertip_lands_on_the_trolley(self):
        # The hint is placed 50 right of and 20 below the trolley's centre; the finger of
        # "Indication_Hand_Anim_1.png" is 15 left of and 58 above the hand's centre.
        tw, th = self.chain.trolley
        self.assertLessEqual(35, tw / 2)
        self.assertLessEqual(38, th / 2)


class Trucks(unittest.TestCase):
    def test_front_and_back_share_one_frame(self):
        self.assertEqual(size("truck_front.png"), size("truck_back.png"))

    def test_wheels_stand_on_the_road(self):
        _, truck_h = size("truck_front.png")
        radius = size("wheel_1.png")[1] / 2 - 2
        for (tx, ty), wheels in ((plan.SUPPLY_AT, plan.SUPPLY_WHEELS),
                                 (plan.RETURN_AT, plan.RETURN_WHEELS)):
            for _, wy in wheels:
                bottom = ty - truck_h / 2 + wy - radius
                self.assertGreater(bottom, -8)
                self.assertLess(bottom, 40)

    def test_every_load_sits_in_the_bed_and_shows_above_its_wall(self):
        truck_w, truck_h = size("truck_front.png")
        for flip, (lx, ly) in ((False, plan.SUPPLY_LOAD), (True, plan.RETURN_LOAD)):
            for b in plan.FLOOR_POINTS:
                for name in floor_names(b):
                    pw, ph = size(name)
                    for dx in (-60, 0, 60):
                        col = pw / 2 + dx
                        ys = [y for y in range(ph) if alpha(name, col, y) > OPAQUE]
                        low, high = ly - ph / 2 + ys[0], ly - ph / 2 + ys[-1]
                        tx = lx + dx
                        front_x = truck_w - 1 - tx if flip else tx
                        with self.subTest(part=name, mirrored=flip, dx=dx):
                            # its lowest drawn row is behind the bed's wall ...
                            self.assertGreater(alpha("truck_front.png", front_x, low), OPAQUE)
                            # ... and at least 40 px of it shows above the wall.
                            self.assertEqual(alpha("truck_front.png", front_x, high - 40), 0)


class Sound(unittest.TestCase):
    def test_crane_sound_loops_without_a_click(self):
        samples = synth_building.effect_crane()
        self.assertAlmostEqual(len(samples) / synth.RATE, 2.0, places=2)
        # The hum runs on through the loop point: joined to itself, no gap and no click.
        self.assertEqual(check_sounds.seam_faults(synth.view(samples), synth.RATE), [])


def main():
    global OUT
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the built content folder")
    args, rest = parser.parse_known_args()
    OUT = args.out
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)


if __name__ == "__main__":
    main()

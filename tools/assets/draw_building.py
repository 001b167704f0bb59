#!/usr/bin/env python3
"""Writes the building level's pictures as SVG sources in assets/src/pictures/:

    python3 tools/assets/draw_building.py

Sizes and the points inside them the level relies on (px, y up from the picture's bottom-left
corner, the engine's local coordinates; the numbers live in building_layout.py):

  building_bg.png          1024 x 1148  at (512, 574), scale (scaleX, scaleY): world y 0 to 1148;
                                        road y 0-50, plot y 96, the crane's mast at x 940
  crane.png                 996 x 82    at (570, 620..780), scale (scaleX, scaleY); its bottom
                                        edge is the trolley's rail (x 12 to 838), cab at x 868
  hook_front.png             90 x 88    the trolley, crane local (108/449/751/774, -28..-31);
                                        the cable leaves at (45, 4); the hint's fingertip
                                        (+35, +38 from the trolley's centre) lies on it
  hook_middle.png            14 x 600   the cable, anchor (0.5, 1) at trolley (45, 4); y scale
                                        0.05 is 30 px; at 0.05, 0.30, 0.31, 0.33 it always ends
                                        behind the block
  hook_bottom.png            44 x 72    the block at trolley (46, -58); the cable enters at its
                                        top centre, the hook's bottom is its bottom edge
  building_hook.png         112 x 104   the chains at block (2, -45); the shackle at (76, 92)
                                        hangs on the hook; the carried part's anchor (0.5, 0.6)
                                        at (66, 10); the chain ends (x 26, 104) hide behind it
  truck_front.png           596 x 264   scale minscale; wheels (362, 10), (508, 8); load centre
                                        (438, 169) in the bed behind the side wall x 256-592,
                                        y 40-138. The return truck is the same picture with
                                        flipped X (children unflipped): wheels (88, 8),
                                        (234, 14), load (154, 160)
  truck_back.png            596 x 264   z -1 at the front's centre: the same frame, the far
                                        wall and headboard behind the load
  building%d_part%d.png     340 x 254   centred on the floor point, scale minscale
  building%d_shadow%d.png   340 x 254   the same point; 2 px inside its floor's outline

Floor lines (world y, ground first): floor k is drawn from line k to line k+1, its walls
around x 512 (building 1) or 515 (the others) whatever its floor point's x.

  1  96 183 297 448 585 703   cream house, red roof (peak 741), chimney
  2  96 179 309 494 644 757   yellow school, clock; bell gable up to 796
  3  96 293 470 624 763       red fire station, garage doors; siren, flag up to 813;
                              floor 1's badge reaches 24 up over floor 2 (floor 1 has z 3)
  4  96 174 296 475 627 748   green shop, roof garden and sign up to 792; floor 2's
                              awning reaches 28 down over floor 1 (floor 2 has z 2)
  5  96 189 322 496 651 778   blue glass tower, antenna up to 832

The hung part: at rest its centre is 320.4 below the crane's centre; lowered it is where the
trucks' load points put the load (within 2). Over the building it hangs 471.4 below (crane
point minus world offset); the plans' points put each floor within -69 to +75 of that, so
set floors settle into place (see building_layout.py).
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import building_floors  # noqa: E402
import building_machines  # noqa: E402
import building_scene  # noqa: E402
import svgkit  # noqa: E402


def pictures():
    return building_scene.pictures() + building_machines.pictures() + building_floors.pictures()


def main():
    docs = pictures()
    out = svgkit.write_pictures(docs)
    print(f"draw_building: {len(docs)} pictures in {out}")


if __name__ == "__main__":
    main()

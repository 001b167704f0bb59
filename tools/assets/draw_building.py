#!/usr/bin/env python3
"""Writes the building level's pictures as SVG sources in assets/src/pictures/:

    python3 tools/assets/draw_building.py

Sizes and the points inside them the level relies on (px, y up from the picture's bottom-left
corner, the engine's local coordinates; numbers live in building_layout.py):

| picture | px | what the level places where |
|---|---|---|
| building_bg.png | 1024 x 1148 | at (512, 574), scale (scaleX, scaleY): world y 0 to 1148; road y 0-50, plot y 96, the crane's mast at x 940 (the jib's cab sits on it) |
| crane.png | 996 x 82 | at (570, 620..780), scale (scaleX, scaleY); bottom edge = the trolley's rail, jib from x 12 to 838, cab at x 868 |
| hook_front.png (trolley) | 90 x 88 | crane local (108 / 449 / 751 / 774, -28..-31); cable leaves at (45, 4); the hint's fingertip (+35, +38 from its centre) lies on it |
| hook_middle.png (cable) | 14 x 600 | anchor (0.5, 1) at trolley (45, 4); y scale 0.05 = 30 px at rest, 0.30 / 0.31 / 0.33 lowered: always ends behind the block |
| hook_bottom.png (block) | 44 x 72 | trolley (46, -58); cable enters at its top centre, the hook's bottom at its bottom edge, x 12-22 |
| building_hook.png (chains) | 112 x 104 | block (2, -45); shackle at (76, 92) hangs on the hook; carried part's anchor (0.5, 0.6) at (66, 10); chain ends at x 26 and 104 hide behind the part |
| truck_front.png | 596 x 264 | truck, scale minscale; wheels (362, 10), (508, 8); load centre (438, 169); bed wall x 256-592, y 40-138 (mirrored for the return truck with flipped X: wheels (88, 8), (234, 14), load (154, 160)) |
| truck_back.png | 596 x 264 | z -1 at the front picture's centre: the same frame, the far wall behind the load |
| building%d_part%d.png | 340 x 254 | centred on the floor point, scale minscale; the floor drawn between the lines below |
| building%d_shadow%d.png | 340 x 254 | the same point; 2 px inside its floor's outline |

Floor lines (world y, ground first; floor k is drawn from line k to line k+1, the walls around
x 512 for building 1 and 515 for the others, whatever the floor point's x):

| building | lines | looks like |
|---|---|---|
| 1 | 96, 183, 297, 448, 585, 703 (roof peak 741) | cream house, red roof, chimney |
| 2 | 96, 179, 309, 494, 644, 757 (bell gable 796) | yellow school, clock and bell |
| 3 | 96, 293, 470, 624, 763 (siren, flag 813) | red fire station, garage doors; floor 1's badge reaches 24 up over floor 2 (it has z 3) |
| 4 | 96, 174, 296, 475, 627, 748 (roof sign 792) | green shop; floor 2's awning reaches 28 down over floor 1 (it has z 2) |
| 5 | 96, 189, 322, 496, 651, 778 (antenna 832) | blue glass tower |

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

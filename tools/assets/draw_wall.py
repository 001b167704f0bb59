#!/usr/bin/env python3
"""Writes the wall level's pictures as SVG sources into assets/src/pictures/.

    python3 tools/assets/draw_wall.py

How the level places them, and what each picture's size is made to fit. "(sx, sy)" pictures are
stretched with the screen and drawn in design units (one pixel is one design unit); "min"
pictures keep their shape at the uniform scale. Points inside a picture are its own pixels,
y up from its bottom edge.

| picture                                   | px         | placed at    | scale    | what lines up |
|-------------------------------------------|------------|--------------|----------|---------------|
| wall2_bg                                  | 1024 x 768 | (512, 384)   | (sx, sy) | ground y 0-300, footing y 266-286 |
| wall2_right6, wall2_left1..8              | 1024 x 644 | (512, 322)   | (sx, sy) | wall x 72.5-965, y 283.75-575.75, seam x 667.5 |
| wall2_cement1_1 / _2, wall2_color1..5_1 / _2 | 1024 x 644 | (512, 322) | (sx, sy) | _1 covers the right half, _2 the left |
| wall_brick_1..10                          | 380 x 160  | (334, 233)   | (sx, sy) | brick k at PILE_BRICKS[k-1] (design); 1 on top |
| wall1_right_brick                         | 86 x 38    | the finger   | (sx, sy) | an 80 x 32 brick, as in the wall |
| wall2_left_brick_indi                     | 88 x 38    | a slot       | 0.95 (sx, sy) | frames the 85 x 36.5 cell |
| wall_cement_applier1 (trowel)             | 200 x 130  | (690, 290)   | min      | lump at (88, 60); grip under the hint's fingertip |
| wall_cement_applier2 (lump)               | 72 x 42    | (88, 60) on the trowel | - | sits on the blade |
| wall_cement_splash1 / splash3             | 92 x 84 / 104 x 80 | the splash points | min | on the wall |
| wall_cement (tub)                         | 190 x 120  | (670, 226)   | min      | foot y 166, heap top y 278 |
| wall_sand                                 | 220 x 120  | (227, 92)    | min      | top y 152, under the pile's foot |
| wall_cart2 (mirrored)                     | 230 x 160  | (43, 278)    | min      | wheel foot y 205 |
| grid                                      | 552 x 134  | (509, 169)   | min      | sockets at (92 + 92 k, 67), k = 0..4 |
| color_thumb1..5                           | 80 x 80    | on the sockets | -      | 12 px of board between tins |
| wall_roller_color1..5                     | 170 x 220  | (512, 231)   | min      | the roll fills the top-left corner (ROLL) |
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402
import wall_props  # noqa: E402
import wall_scene  # noqa: E402

# Every picture's pixel size, for the content check and the level's code.
SIZES = {
    "wall2_bg": (1024, 768),
    **{n: (wall_scene.LAYER_W, wall_scene.LAYER_H) for n in
       ["wall2_right6", "wall2_cement1_1", "wall2_cement1_2"]
       + [f"wall2_left{k}" for k in range(1, 9)]
       + [f"wall2_color{k}_{h}" for k in range(1, 6) for h in (1, 2)]},
    **{f"wall_brick_{k}": (wall_props.PILE_W, wall_props.PILE_H) for k in range(1, 11)},
    "wall1_right_brick": (86, 38),
    "wall2_left_brick_indi": (88, 38),
    "wall_cement_applier1": (wall_props.TROWEL_W, wall_props.TROWEL_H),
    "wall_cement_applier2": (wall_props.LOAD_W, wall_props.LOAD_H),
    "wall_cement_splash1": (92, 84),
    "wall_cement_splash3": (104, 80),
    "wall_cement": (190, 120),
    "wall_sand": (220, 120),
    "wall_cart2": (230, 160),
    "grid": (wall_props.GRID_W, wall_props.GRID_H),
    **{f"color_thumb{k}": (wall_props.THUMB, wall_props.THUMB) for k in range(1, 6)},
    **{f"wall_roller_color{k}": (wall_props.ROLLER_W, wall_props.ROLLER_H) for k in range(1, 6)},
}


def pictures():
    return wall_scene.pictures() + wall_props.pictures()


def main():
    docs = pictures()
    wrong = [(d.name, (d.width, d.height)) for d in docs if SIZES.get(d.name) != (d.width, d.height)]
    if wrong or len(docs) != len(SIZES):
        raise SystemExit(f"draw_wall: the size table and the drawings differ: {wrong}")
    out = svgkit.write_pictures(docs)
    print(f"draw_wall: {len(docs)} pictures in {out}")


if __name__ == "__main__":
    main()

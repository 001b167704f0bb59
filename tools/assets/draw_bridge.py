#!/usr/bin/env python3
"""Writes the bridge level's content sources: its pictures as SVG files in assets/src/pictures/
and the crane as a skeleton folder in assets/src/skeletons/crane_animation/.

    python3 tools/assets/draw_bridge.py

The level places every picture with its centre at a fixed design point (y up, 1024 x 768,
before the world layer's shift of 130 to the left). The tables below are the pictures' pixel
sizes and the points inside them that the level relies on, so the level's code and the content
check (check_bridge.py) read the same numbers as the drawing code.

Picture sizes, px (width, height), and where each is placed:

| picture                   | px        | placed at (design units)                              |
|---------------------------|-----------|-------------------------------------------------------|
| bridge_bg.png             | 1284x768  | (512, 384): world x -130 to 1154, the whole screen    |
| bridge_piller1.png        | 140x304   | (562, 295) and R (780, 296): pillars in the river     |
| bridge_piller.png         | 140x304   | crane load at (1034, 419), scale 0.6: stands on road  |
| bridge_cement.png         | 208x204   | (518, 377), (684, 378), (848, 378); load at (1034,389)|
| bridge_cement_1/2/3.png   | 538x204   | (683, 378): layers on the deck's road surface         |
| bridge_white_line.png     | 400x24    | (676, 393): the dashes on the finished road           |
| bridge_line.png           | 624x80    | (726, 325) near railing, (768, 445) far railing       |
| bridge_angle_front.png    | 584x146   | (706, 377) lower truss tier, (706, 500) upper tier    |
| road_color.png (road's)   | 300x260   | painter at (525..921, 473), scale 0.65: its nozzle    |
|                           |           | (31, 13) runs along the white line                    |

Points inside pictures, px from the bottom-left corner (y up):
- bridge_cement.png: road surface near edge y 30 from x 0 to 166, far edge y 150 from x 42 to
  208 (the oblique view slants 0.35 px right per px of depth); front face y 0 to 30; lifting
  ring on the middle of the far edge, hook point (125, 157); y 168 to 204 is clear.
- bridge_cement_1/2/3.png: the same surface over the whole deck: near edge y 30, x 0 to 496;
  far edge y 150, x 42 to 538; a lip of the layer from y 22 to 30 along the near edge.
- bridge_piller1.png / bridge_piller.png: column x 30 to 110 from y 8, cap up to y 195, lifting
  ring with the hook point (70, 206); y 215 to 304 is clear (hidden under the deck).
- bridge_line.png: railing x 0 to 496 (right 128 px clear), standing on y 21 (the deck's edge),
  kerb beam y 4 to 28, top rail up to y 76.
- bridge_angle_front.png: truss x 0 to 496 (right 88 px clear), chords along y 9 and y 118
  (with their outlines y 0 to 129); the lower tier's bottom chord lies on the deck's near
  edge, the upper tier's on the lower one's top chord.

The crane skeleton (crane_animation): holder local (-390, -140), node scale 0.8; its root bone
sits on the holder's bottom-left corner, so crane units are holder units / 0.8. See
bridge_crane.py for its bones and the table of its 31 animations.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# ---- the level's placements (design units, 4:3, world layer coordinates, y up) ----

DECK_AT = {"deckLeft": (518, 377), "deckMiddle": (684, 378), "deckRight": (848, 378)}
PILLAR_AT = {"pillarLeft": (562, 295), "pillarRight": (780, 296)}
BAR_AT = (683, 378)
WHITE_LINE_AT = (676, 393)
RAILING_AT = {"near": (726, 325), "far": (768, 445)}
ANGLE_AT = {"lower": (706, 377), "upper": (706, 500)}
ANGLE_WAIT = (666, 654)
PAINTER_PATH = ((525, 473), (921, 471))
PAINTER_SCALE = 0.65
PICK = {"pillar": (1034, 419), "deck": (1034, 389)}
LOAD_SCALE = 0.6
CRANE_HOLDER_Y = 501
CRANE_AT = 255
MACHINE_SCALE = 0.65
WORLD_SHIFT = 130

# ---- picture sizes and inner points (px, y up from the bottom-left corner) ----

SIZES = {
    "bridge_bg": (1284, 768),
    "bridge_piller1": (140, 304),
    "bridge_piller": (140, 304),
    "bridge_cement": (208, 204),
    "bridge_cement_1": (538, 204),
    "bridge_cement_2": (538, 204),
    "bridge_cement_3": (538, 204),
    "bridge_white_line": (400, 24),
    "bridge_line": (624, 80),
    "bridge_angle_front": (584, 146),
}

# The deck seen from a little above: its road surface runs from the near edge up to the far
# edge, which sits DEPTH higher and SLANT further right.
DEPTH = 120
SLANT = 42
FACE = 30            # the deck's front face, below the near edge
SEGMENT = 166        # one segment's near edge; three of them span the deck
DECK_LENGTH = 496    # the whole deck's near edge
DECK_RING = (125, 157)      # hook point on a segment's lifting ring, on its far edge
PILLAR_RING = (70, 206)     # hook point on a pillar's lifting ring
PILLAR_COLUMN = (30, 110)   # the column's x range
PILLAR_FOOT = 8
PILLAR_TOP = 215            # above this the picture is clear
RAILING_BASE = 21
ANGLE_TIER = (2, 125)       # bottom of the lower chord to top of the upper chord
PAINTER_NOZZLE = (31, 13)   # in road_color.png (300 x 260)
GROUND = 328                # where the machines' wheels meet the road (design y)


def main():
    import bridge_crane
    import bridge_scene
    import svgkit

    root = svgkit.source_root()
    docs = bridge_scene.pictures()
    out = svgkit.write_pictures(docs)
    bridge_crane.crane(root)
    print(f"draw_bridge: {len(docs)} pictures in {out}, the crane skeleton")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the road level's content sources: its pictures as SVG files in assets/src/pictures/
and its four machines as skeleton folders in assets/src/skeletons/.

The SVG files and skeleton folders are the committed sources the asset build renders; this
script is how they are made:
    python3 tools/assets/draw_road.py
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from road_machines import machines  # noqa: E402
import svgkit  # noqa: E402
from road_scene import pictures  # noqa: E402


def main():
    root = svgkit.source_root()
    docs = pictures()
    out = svgkit.write_pictures(docs)
    machines(root)
    print(f"draw_road: {len(docs)} pictures in {out}, 4 machines")


if __name__ == "__main__":
    main()

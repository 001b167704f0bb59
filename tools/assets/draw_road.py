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
from road_parts import write_if_changed  # noqa: E402
from road_scene import pictures  # noqa: E402


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "assets", "src", "pictures")
    os.makedirs(out, exist_ok=True)
    docs = pictures()
    for doc in docs:
        write_if_changed(os.path.join(out, doc.name + ".svg"), doc.svg())
    machines(root)
    print(f"draw_road: {len(docs)} pictures in {out}, 4 machines")


if __name__ == "__main__":
    main()

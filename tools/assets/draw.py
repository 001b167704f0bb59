#!/usr/bin/env python3
"""Draws the content sources: the SVG pictures and skeleton sources under assets/src.

    python3 tools/assets/draw.py [FAMILY ...]

FAMILY is one of kit, title, selection, road, wall, bridge, building, minis (the subpackages
holding each family's drawing code); with none named, every family is drawn. The written files
are the committed sources the asset build renders: run this after changing the drawing code and
commit what changed. Unchanged files are left alone, so the build stays incremental.
"""

import importlib
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

FAMILIES = ("kit", "title", "selection", "road", "wall", "bridge", "building", "minis")


def main(argv):
    names = argv or list(FAMILIES)
    unknown = [n for n in names if n not in FAMILIES]
    if unknown:
        print(f"draw: no family {', '.join(unknown)} (one of {', '.join(FAMILIES)})",
              file=sys.stderr)
        return 2
    for name in names:
        importlib.import_module(f"assets.{name}.draw").main()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

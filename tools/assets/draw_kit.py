#!/usr/bin/env python3
"""Writes the shared kit's pictures as SVG sources into assets/src/pictures/.

The SVG files are the committed sources the asset build renders; this script is how they are
made, so a change of style is one edit here and one run:
    python3 tools/assets/draw_kit.py
Each SVG records its pixel size (width, height) and, in a comment, what the game places on it.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit_boards import boards  # noqa: E402
from kit_buttons import buttons  # noqa: E402
from kit_misc import misc  # noqa: E402
from kit_sites import sites  # noqa: E402
import svgkit  # noqa: E402


def main():
    docs = buttons() + boards() + misc() + sites()
    out = svgkit.write_pictures(docs)
    print(f"draw_kit: {len(docs)} pictures in {out}")


if __name__ == "__main__":
    main()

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


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "assets", "src", "pictures")
    os.makedirs(out, exist_ok=True)
    docs = buttons() + boards() + misc() + sites()
    for doc in docs:
        target = os.path.join(out, doc.name + ".svg")
        content = doc.svg()
        old = None
        if os.path.exists(target):
            with open(target, encoding="utf-8") as f:
                old = f.read()
        if old != content:  # leave unchanged files alone so the build stays incremental
            with open(target, "w", encoding="utf-8") as f:
                f.write(content)
    print(f"draw_kit: {len(docs)} pictures in {out}")


if __name__ == "__main__":
    main()

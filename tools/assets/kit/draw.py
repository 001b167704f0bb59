"""Writes the shared kit's pictures as SVG sources into assets/src/pictures/.

The SVG files are the committed sources the asset build renders; this script is how they are
made, so a change of style is one edit here and one run:
    python3 tools/assets/draw.py kit
Each SVG records its pixel size (width, height) and, in a comment, what the game places on it.
"""

from assets.core import svgkit
from assets.kit.boards import boards
from assets.kit.buttons import buttons
from assets.kit.misc import misc
from assets.kit.sites import sites


def main():
    docs = buttons() + boards() + misc() + sites()
    out = svgkit.write_pictures(docs)
    print(f"draw kit: {len(docs)} pictures in {out}")

"""Writes the road level's content sources: its pictures as SVG files in assets/src/pictures/
and its four machines as skeleton folders in assets/src/skeletons/.

The SVG files and skeleton folders are the committed sources the asset build renders; this
script is how they are made:
    python3 tools/assets/draw.py road
"""

from assets.core import svgkit
from assets.road.machines import machines
from assets.road.scene import pictures


def main():
    root = svgkit.source_root()
    docs = pictures()
    out = svgkit.write_pictures(docs)
    machines(root)
    print(f"draw road: {len(docs)} pictures in {out}, 4 machines")

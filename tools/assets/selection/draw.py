"""Writes the sources of the site selection's landscape and of the loading cut-scene:
    assets/src/pictures/   BG_selection1 .. 3 (scene.py), the moving pieces
                           BG_selection4 .. 11 (pieces.py), bg_landscape and
                           loading_bg (loading_scene.py)
    assets/src/skeletons/loading_animation/   parts/*.svg (loading_parts.py) and skeleton.py
                           (loading_skeleton.py)
The written files are the committed sources the asset build renders; run this after changing
the drawing code:
    python3 tools/assets/draw.py selection
Unchanged files are left alone, so the build stays incremental.
"""

import os

from assets.core import svgkit
from assets.selection import loading_parts
from assets.selection import loading_scene
from assets.selection import loading_skeleton
from assets.selection import pieces as selection_pieces
from assets.selection import scene as selection_scene


def main():
    root = svgkit.source_root()
    pictures = os.path.join(root, "assets", "src", "pictures")
    skeleton = os.path.join(root, "assets", "src", "skeletons", "loading_animation")
    docs = ([selection_scene.backdrop(), selection_scene.middle(), selection_scene.front()]
            + selection_pieces.pieces() + loading_scene.pictures())
    changed = 0
    for doc in docs:
        changed += svgkit.write_if_changed(os.path.join(pictures, doc.name + ".svg"), doc.svg())
    parts = loading_parts.parts()
    for doc in parts:
        changed += svgkit.write_if_changed(os.path.join(skeleton, "parts", doc.name + ".svg"), doc.svg())
    changed += svgkit.write_if_changed(os.path.join(skeleton, "skeleton.py"), loading_skeleton.source())
    print(f"draw selection: {len(docs)} pictures and {len(parts)} skeleton parts, "
          f"{changed} changed")

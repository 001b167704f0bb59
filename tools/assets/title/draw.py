"""Writes the title screen's sources from their drawing code:
    assets/src/pictures/   splash_bg, splash_bg1 (scene.py), title, play, play_1
                           (art.py)
    assets/src/skeletons/builder_animation/   parts/*.svg (builder_parts.py) and skeleton.py
                           (builder_skeleton.py)
The written files are the committed sources the asset build renders; run this after changing
the drawing code:
    python3 tools/assets/draw.py title
Unchanged files are left alone, so the build stays incremental.
"""

import os

from assets.core import svgkit
from assets.title import art as title_art
from assets.title import builder_parts
from assets.title import builder_skeleton
from assets.title import scene as title_scene


def main():
    root = svgkit.source_root()
    pictures = os.path.join(root, "assets", "src", "pictures")
    skeleton = os.path.join(root, "assets", "src", "skeletons", "builder_animation")
    changed = 0
    docs = title_scene.pictures() + title_art.pictures()
    for doc in docs:
        changed += svgkit.write_if_changed(os.path.join(pictures, doc.name + ".svg"), doc.svg())
    parts = builder_parts.parts()
    for doc in parts:
        changed += svgkit.write_if_changed(os.path.join(skeleton, "parts", doc.name + ".svg"), doc.svg())
    changed += svgkit.write_if_changed(os.path.join(skeleton, "skeleton.py"), builder_skeleton.source())
    print(f"draw title: {len(docs)} pictures and {len(parts)} builder parts, {changed} changed")

#!/usr/bin/env python3
"""Renders docs/contact-sheet.png: the popups put together as the game places their parts, and
every kit picture on its own, each labelled with its file name and pixel size.

    python3 tools/assets/contact_sheet.py --assets build/default/assets --out docs/contact-sheet.png
(or: cmake --build <build dir> --target contact-sheet)

The sheet is an SVG written into the built assets folder that refers to the built PNG files by
plain name, so it shows exactly what the game loads; rsvg-convert renders it.
"""

import argparse
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(HERE))  # tools/, so the modules import as assets.*

from assets.core.palette import CREAM, OUTLINE, SKY
from assets.core.svgkit import FONT, fmt

# Popups as the game builds them: (board, [(child picture, x, y up, scale, rotation)]).
POPUPS = [
    ("Alert_Exit2.png", [("BT_Yes.png", 144, 114), ("BT_No.png", 324, 114)]),
    ("Alert_Exit.png", [("BT_Close.png", 438, 337), ("BT_No_now.png", 144, 114),
                        ("BT_Rateus.png", 324, 114)]),
    ("social_media_alert.png", [("BT_facebook.png", 114, 166), ("BT_twitter.png", 234, 166),
                                ("BT_youtube.png", 354, 166), ("privacy.png", 234, 78),
                                ("privacy1.png", 234, 78), ("BT_Close.png", 438, 337)]),
    ("Alert_mini_game.png", [("BT_Yes.png", 140, 105), ("BT_No.png", 324, 105)]),
]
# The completion popup: the frame is invisible; a second rays picture sits 50 above its centre.
DONE = [("complete_rays.png", 290, 340), ("complete_note1.png", 290, 356),
        ("BT_Home.png", 215, 211), ("BT_Replay.png", 358, 211)]

CELL = 190
COLUMNS = 8


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])


def image(name, x, y, w, h, extra=""):
    href = name.replace("&", "&amp;").replace('"', "&quot;")
    return (f'<image href="{href}" x="{fmt(float(x))}" y="{fmt(float(y))}" '
            f'width="{fmt(float(w))}" height="{fmt(float(h))}" {extra}/>')


def label(x, y, s, size=13, weight="bold", color=OUTLINE):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'fill="{color}" text-anchor="middle">{s}</text>')


def placed_group(assets, board, children, x0, y0, scale):
    """A board with its children at the game's positions (y up inside the board)."""
    bw, bh = png_size(os.path.join(assets, board))
    out = [image(board, x0, y0, bw * scale, bh * scale)]
    for name, cx, cy in children:
        w, h = png_size(os.path.join(assets, name))
        x = x0 + (cx - w / 2) * scale
        y = y0 + (bh - cy - h / 2) * scale
        out.append(image(name, x, y, w * scale, h * scale))
    return out, bw * scale, bh * scale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--manifest", default=os.path.join(HERE, "..", "..", "assets",
                                                           "manifest.txt"))
    args = parser.parse_args()

    pictures = []
    with open(args.manifest, encoding="utf-8") as f:
        for line in f:
            if line.startswith("picture "):
                pictures.append(line.rstrip("\n").split(" ", 1)[1])

    width = CELL * COLUMNS + 40
    items = []
    y = 70
    items.append(label(width / 2, 44, "Tiny Crew: shared content kit", 30))
    items.append(label(width / 2, y + 10, "Popups as the game assembles them (over a dimmed scene)",
                       18, "normal"))
    y += 30
    scale = 0.62
    x = 20
    row_h = 0
    scene_w = width - 40
    scene_h = 380 * scale + 40
    items.append(f'<rect x="20" y="{y}" width="{scene_w}" height="{scene_h}" rx="18" fill="{SKY}"/>')
    items.append(image("black_screen.png", 20, y, scene_w, scene_h, 'opacity="0.45" '
                       'preserveAspectRatio="none"'))
    x = 40
    for board, children in POPUPS:
        group, w, h = placed_group(args.assets, board, children, x, y + 20, scale)
        items += group
        x += w + 14
        row_h = max(row_h, h)
    y += scene_h + 20
    # Completion popups (success, then a lost game), the hint hands and the wheels at real size.
    items.append(f'<clipPath id="scene2"><rect x="20" y="{y}" width="{scene_w}" height="400" '
                 f'rx="18"/></clipPath>')
    section = [f'<rect x="20" y="{y}" width="{scene_w}" height="400" rx="18" fill="{SKY}"/>',
               image("black_screen.png", 20, y, scene_w, 400, 'opacity="0.45" '
                     'preserveAspectRatio="none"')]
    done_scale = 0.6
    group, w, h = placed_group(args.assets, "complete_rays.png", DONE, 30, y + 16, done_scale)
    section += group[1:]  # the frame itself is fully transparent in the game
    group, _, _ = placed_group(args.assets, "complete_rays.png",
                               [(n, cx, cy) for n, cx, cy in DONE if n != "complete_note1.png"]
                               + [("complete_note2.png", 290, 356)], 400, y + 16, done_scale)
    section += group[1:]
    hx = 740
    for name in ("Indication_Hand.png", "Indication_Hand_Anim_1.png", "Indication_Hand_Anim_2.png",
                 "wheel_1.png", "wheel_back.png", "wheel_front.png"):
        w, h = png_size(os.path.join(args.assets, name))
        section.append(image(name, hx, y + 200 - h / 2, w, h))
        hx += w + 6
    items.append('<g clip-path="url(#scene2)">' + "".join(section) + "</g>")
    y += 420

    # Site buttons with their lights on, on a meadow.
    items.append(f'<rect x="20" y="{y}" width="{scene_w}" height="220" rx="18" fill="#8fd46f"/>')
    sx = (width - 4 * 240) / 2 + 30
    for site in ("BT_selection3", "BT_selection2", "BT_selection1", "BT_selection4"):
        for suffix in ("", "_1"):
            items.append(image(site + suffix + ".png", sx, y + 20, 180, 180))
        sx += 240
    y += 240

    items.append(label(width / 2, y + 10, "Every kit picture (checkerboard = transparent)", 18,
                       "normal"))
    y += 26
    for i, name in enumerate(pictures):
        col, row = i % COLUMNS, i // COLUMNS
        cx = 20 + col * CELL
        cy = y + row * (CELL + 10)
        w, h = png_size(os.path.join(args.assets, name))
        fit = min(1.0, (CELL - 24) / w, (CELL - 44) / h)
        items.append(f'<rect x="{cx + 4}" y="{cy}" width="{CELL - 8}" height="{CELL}" rx="12" '
                     f'fill="url(#checker)" stroke="#d8cdb8" stroke-width="2"/>')
        if name == "BT_camera.png":
            items.append(f'<rect x="{cx + CELL / 2 - w * fit / 2}" y="{cy + (CELL - 26) / 2 - h * fit / 2}" '
                         f'width="{w * fit}" height="{h * fit}" fill="none" stroke="{OUTLINE}" '
                         f'stroke-dasharray="6 5" stroke-width="2"/>')
        items.append(image(name, cx + CELL / 2 - w * fit / 2, cy + (CELL - 26) / 2 - h * fit / 2,
                           w * fit, h * fit))
        items.append(label(cx + CELL / 2, cy + CELL - 18, name, 12))
        items.append(label(cx + CELL / 2, cy + CELL - 5, f"{w} x {h}", 11, "normal"))
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    height = int(y + rows * (CELL + 10) + 20)

    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}"><defs>'
           '<pattern id="checker" width="20" height="20" patternUnits="userSpaceOnUse">'
           '<rect width="20" height="20" fill="#ffffff"/><rect width="10" height="10" '
           'fill="#ece6da"/><rect x="10" y="10" width="10" height="10" fill="#ece6da"/>'
           f'</pattern></defs><rect width="{width}" height="{height}" fill="{CREAM}"/>'
           + "".join(items) + "</svg>")
    sheet = os.path.join(args.assets, ".contact-sheet.svg")
    with open(sheet, "w", encoding="utf-8") as f:
        f.write(svg)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    subprocess.run(["rsvg-convert", "-o", args.out, sheet], check=True)
    print(f"contact sheet: {args.out} ({width} x {height})")


if __name__ == "__main__":
    main()

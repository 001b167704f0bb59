#!/usr/bin/env python3
"""Checks the built content folder against the manifest and the sources, without the game.

    python3 tools/assets/check_outputs.py --src assets --out build/default/assets

Every file the manifest names must exist and be sound: pictures are PNG files at the pixel size
their SVG source records, particle lists parse and name a texture that is there, the font table
covers the names the game asks for, sounds are MP3 files of a plausible length, skeletons have
their atlas regions and animations. Pictures the game places things on are probed: the close
button socket is drawn where the close button lands, the holder is fully transparent. Prints one
line per problem and exits 1 if there is any.
"""

import argparse
import json
import os
import plistlib
import struct
import subprocess
import shutil
import sys
import zlib

problems = []


def problem(text):
    problems.append(text)


def read_manifest(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("skeleton\t"):
                fields = line.split("\t")
                if len(fields) < 4:
                    problem(f"manifest:{n}: a skeleton line needs json, atlas and animations")
                    continue
                entries.append(("skeleton", fields[1:]))
            else:
                kind, _, name = line.partition(" ")
                if not name:
                    problem(f"manifest:{n}: no file name")
                    continue
                entries.append((kind, name))
    return entries


def png_info(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    w, h, depth, colour = struct.unpack(">IIBB", data[16:26])
    return data, w, h, depth, colour


def png_rgba(path):
    """Decodes an 8-bit RGBA, non-interlaced PNG (what rsvg-convert writes) to rows of bytes."""
    data, w, h, depth, colour = png_info(path)
    if depth != 8 or colour != 6:
        raise ValueError(f"expected 8-bit RGBA, found depth {depth} colour type {colour}")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * 4
    rows, prev = [], bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def alpha_at(rows, h, x, y_up):
    """Alpha of the pixel at a game position (y up from the bottom edge); 0 outside."""
    row, col = h - 1 - int(y_up), int(x)
    if not (0 <= row < h and 0 <= col * 4 < len(rows[row])):
        return 0
    return rows[row][col * 4 + 3]


def svg_size(path):
    import re

    with open(path, encoding="utf-8") as f:
        m = re.search(r'<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"', f.read(4000))
    return (int(m.group(1)), int(m.group(2))) if m else None


def check_picture(src, out, name):
    path = os.path.join(out, name)
    try:
        _, w, h, _, _ = png_info(path)
    except (OSError, ValueError) as exc:
        problem(f"picture {name}: {exc}")
        return
    svg = os.path.join(src, "src", "pictures", name[:-4] + ".svg")
    if os.path.exists(svg) and svg_size(svg) != (w, h):
        problem(f"picture {name}: {w} x {h}, but its source says {svg_size(svg)}")


VALID_BLEND = {0, 1, 768, 769, 770, 771, 772, 773, 774, 775, 776}


def check_particles(out, name):
    try:
        with open(os.path.join(out, name), "rb") as f:
            plist = plistlib.load(f)
    except Exception as exc:  # any parse failure is a broken file
        problem(f"particles {name}: {exc}")
        return
    for key in ("maxParticles", "duration", "emitterType", "particleLifespan", "textureFileName",
                "startParticleSize", "blendFuncSource", "blendFuncDestination"):
        if key not in plist:
            problem(f"particles {name}: missing {key}")
    if plist.get("emitterType") not in (0, 1):
        problem(f"particles {name}: emitterType must be 0 or 1")
    if not (isinstance(plist.get("maxParticles"), int) and plist["maxParticles"] > 0):
        problem(f"particles {name}: maxParticles must be a positive integer")
    for key in ("blendFuncSource", "blendFuncDestination"):
        if plist.get(key) not in VALID_BLEND:
            problem(f"particles {name}: {key} is not a blend number")
    texture = plist.get("textureFileName", "")
    if not texture or not os.path.exists(os.path.join(out, texture)):
        problem(f"particles {name}: texture {texture!r} is not in the folder")


def check_fonts(out, names):
    table = {}
    try:
        with open(os.path.join(out, "fonts.txt"), encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line:
                    asked, _, shipped = line.partition("\t")
                    table[asked] = shipped
    except OSError as exc:
        problem(f"fonts.txt: {exc}")
        return
    for name in names:
        # A name the table does not map is looked for as a file of its own (the fallback font).
        shipped = table.get(name) or (name if os.path.exists(os.path.join(out, name)) else None)
        if not shipped:
            problem(f"font {name}: not in fonts.txt")
            continue
        path = os.path.join(out, shipped)
        if not os.path.exists(path):
            problem(f"font {name}: {shipped} is not in the folder")
            continue
        with open(path, "rb") as f:
            magic = f.read(4)
        if magic not in (b"\x00\x01\x00\x00", b"OTTO", b"true"):
            problem(f"font {name}: {shipped} is not a TrueType file")
    if not any(n.lower().endswith(("ofl.txt", "licence.txt", "license.txt")) for n in os.listdir(out)):
        problem("fonts: the font's licence file is not in the folder")


def mp3_seconds(path):
    if shutil.which("soxi"):
        res = subprocess.run(["soxi", "-D", path], capture_output=True, text=True)
        if res.returncode == 0:
            return float(res.stdout.strip())
    return None


def check_sound(out, kind, name):
    path = os.path.join(out, name)
    try:
        with open(path, "rb") as f:
            head = f.read(3)
    except OSError as exc:
        problem(f"{kind} {name}: {exc}")
        return
    if head != b"ID3" and not (head[0] == 0xFF and head[1] & 0xE0 == 0xE0):
        problem(f"{kind} {name}: not an MP3 file")
        return
    seconds = mp3_seconds(path)
    if seconds is None:
        return
    if kind == "music" and seconds < 30.0:
        problem(f"music {name}: {seconds:.1f} s, the loop must be at least 30 s")
    if kind == "sound" and not 0.05 <= seconds <= 5.0:
        problem(f"sound {name}: {seconds:.2f} s is not an effect or a voice")


def check_skeleton(out, json_name, atlas_name, animations):
    try:
        with open(os.path.join(out, json_name), encoding="utf-8") as f:
            data = json.load(f)
        with open(os.path.join(out, atlas_name), encoding="utf-8") as f:
            atlas = f.read().splitlines()
    except (OSError, ValueError) as exc:
        problem(f"skeleton {json_name}: {exc}")
        return
    page, size, regions, current = None, None, {}, None
    for line in atlas:
        if not line.strip():
            continue
        if ":" not in line:
            if page is None:
                page = line.strip()
            else:
                current = line.strip()
            continue
        key, _, value = line.partition(":")
        nums = [int(v) for v in value.split(",")] if key.strip() in ("size", "bounds") else None
        if key.strip() == "size":
            size = nums
        elif key.strip() == "bounds" and current:
            regions[current] = nums
    if not page or not size or not os.path.exists(os.path.join(out, page)):
        problem(f"skeleton {atlas_name}: page picture missing")
        return
    _, pw, ph, _, _ = png_info(os.path.join(out, page))
    if [pw, ph] != size:
        problem(f"skeleton {atlas_name}: page is {pw} x {ph}, atlas says {size}")
    for region, (x, y, w, h) in regions.items():
        if x < 0 or y < 0 or x + w > pw or y + h > ph:
            problem(f"skeleton {atlas_name}: region {region} lies outside the page")
    for skin in data.get("skins", []):
        for slot, atts in skin.get("attachments", {}).items():
            for att, body in atts.items():
                if body.get("path", att) not in regions:
                    problem(f"skeleton {json_name}: attachment {att} has no atlas region")
    for anim in animations:
        if anim not in data.get("animations", {}):
            problem(f"skeleton {json_name}: no animation {anim}")


def check_placements(out):
    """Pictures whose inner positions the game relies on."""
    try:
        for board in ("Alert_Exit.png", "social_media_alert.png"):
            _, h, rows = png_rgba(os.path.join(out, board))
            if alpha_at(rows, h, 438, 337) < 250 or alpha_at(rows, h, 438 + 34, 337) < 250:
                problem(f"picture {board}: no close-button socket under (438, 337)")
        _, h, rows = png_rgba(os.path.join(out, "BT_camera.png"))
        if any(rows[y][i] for y in range(h) for i in range(3, len(rows[y]), 4)):
            problem("picture BT_camera.png: the holder must be fully transparent")
        for board, points in (("Alert_Exit2.png", ((144, 114), (324, 114))),
                              ("Alert_mini_game.png", ((140, 105), (324, 105))),
                              ("complete_rays.png", ((290, 356), (215, 211), (358, 211)))):
            _, h, rows = png_rgba(os.path.join(out, board))
            for x, y in points:
                if alpha_at(rows, h, x, y) == 0:
                    problem(f"picture {board}: nothing drawn under ({x}, {y})")
    except (OSError, ValueError) as exc:
        problem(f"placements: {exc}")
    check_title_screen(out)


def check_title_screen(out):
    """The title screen: the front frame leaves the play button's place and the bottom
    buttons clear, the title sign hangs low in a tall picture, the builder stands on his
    origin at about a third of the screen's height."""
    try:
        w, h, rows = png_rgba(os.path.join(out, "splash_bg1.png"))
        clear = {"play button": (391, 205, 561, 375), "sound button": (267, 20, 363, 116),
                 "rate button": (376, 7, 566, 103), "more-apps button": (597, 20, 693, 116)}
        for what, (x0, y0, x1, y1) in clear.items():
            if any(alpha_at(rows, h, x, y) for x in range(x0, x1, 3) for y in range(y0, y1, 3)):
                problem(f"picture splash_bg1.png: the frame covers the {what}")
        tw, th, rows = png_rgba(os.path.join(out, "title.png"))
        if th < 700 or alpha_at(rows, th, tw // 2, 130) == 0:
            problem("picture title.png: the sign must hang in the lowest part of a picture "
                    "about 760 px tall")
        with open(os.path.join(out, "builder_animation.json"), encoding="utf-8") as f:
            box = json.load(f)["skeleton"]
        # Only the soft ground shadow may reach a little below the soles.
        if not -16 <= box["y"] <= 4 or not 300 <= box["height"] <= 420:
            problem("skeleton builder_animation.json: the feet must be on the origin and the "
                    "builder 300 to 420 units tall")
    except (OSError, ValueError, KeyError) as exc:
        problem(f"title screen: {exc}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    entries = read_manifest(os.path.join(args.src, "manifest.txt"))
    fonts = []
    for kind, name in entries:
        if kind == "picture":
            check_picture(args.src, args.out, name)
        elif kind == "particles":
            check_particles(args.out, name)
        elif kind in ("sound", "music"):
            check_sound(args.out, kind, name)
        elif kind == "font":
            fonts.append(name)
        elif kind == "skeleton":
            check_skeleton(args.out, name[0], name[1], name[2:])
        else:
            problem(f"manifest: unknown kind {kind!r}")
    check_fonts(args.out, fonts)
    # Skeletons built from sources but not (yet) named by the game: the pipeline's own demo.
    root = os.path.join(args.src, "src", "skeletons")
    if os.path.isdir(root):
        for name in sorted(os.listdir(root)):
            if os.path.isfile(os.path.join(root, name, "skeleton.py")):
                check_skeleton(args.out, name + ".json", name + ".atlas", [])
    check_placements(args.out)
    for line in problems:
        print(line)
    print(f"check_outputs: {len(entries)} manifest entries, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

"""Skeleton outputs of the asset build: a description plus part pictures become the skeleton
JSON, its text atlas and one atlas page.

A skeleton source is a folder assets/src/skeletons/NAME/ with
    skeleton.py   one assignment SKELETON = {...} holding only literals (read with
                  ast.literal_eval, never executed): bones, slots, skin and animations
    parts/*.svg   one picture per part, its pixel size in the <svg> element
The description's bones, slots and animations are written in the JSON format's 4.x shape and
copied after checking that every name they use exists. Parts are packed on one page (shelf
packing, 2 px apart, power-of-two size) and rendered in one rsvg-convert run from a page SVG
that nests the part pictures, so no image library is needed.
"""

import ast
import json
import os
import re
import subprocess
import tempfile

PAD = 2
MAX_PAGE = 2048


def read_description(path):
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), filename=path)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(
                isinstance(t, ast.Name) and t.id == "SKELETON" for t in node.targets):
            return ast.literal_eval(node.value)
    raise ValueError(f"{path}: no SKELETON = {{...}} assignment")


def svg_size(text, where):
    m = re.search(r'<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"', text)
    if not m:
        raise ValueError(f"{where}: the <svg> element needs integer width and height")
    return int(m.group(1)), int(m.group(2))


def pack(sizes):
    """Shelf packing, tallest first. Returns {name: (x, y)} and the page size."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], n))
    side = 64
    while side <= MAX_PAGE:
        placed, x, y, shelf = {}, PAD, PAD, 0
        ok = True
        for name in order:
            w, h = sizes[name]
            if x + w + PAD > side:
                x, y, shelf = PAD, y + shelf + PAD, 0
            if x + w + PAD > side or y + h + PAD > side:
                ok = False
                break
            placed[name] = (x, y)
            x += w + PAD
            shelf = max(shelf, h)
        if ok:
            return placed, side
        side *= 2
    raise ValueError(f"the parts do not fit on a {MAX_PAGE} px page")


def nested(svg_text, name, x, y):
    """A part picture as a nested <svg> at (x, y), its ids prefixed so parts cannot clash."""
    body = re.sub(r"<\?xml[^>]*\?>", "", svg_text)
    body = re.sub(r"<!--.*?-->", "", body, flags=re.S)
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{name}-{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{name}-{m.group(1)})", body)
    return body.replace("<svg ", f'<svg x="{x}" y="{y}" ', 1)


def check_names(desc, parts, where):
    bones = set()
    for bone in desc["bones"]:
        if "parent" in bone and bone["parent"] not in bones:
            raise ValueError(f"{where}: bone {bone['name']} names a parent that is not earlier")
        bones.add(bone["name"])
    slots = {}
    for slot in desc["slots"]:
        if slot["bone"] not in bones:
            raise ValueError(f"{where}: slot {slot['name']} names an unknown bone")
        slots[slot["name"]] = slot
    for slot, attachments in desc["skin"].items():
        if slot not in slots:
            raise ValueError(f"{where}: the skin names an unknown slot {slot}")
        for att in attachments:
            if att not in parts:
                raise ValueError(f"{where}: attachment {att} has no part picture")
    for anim_name, anim in desc["animations"].items():
        for bone in anim.get("bones", {}):
            if bone not in bones:
                raise ValueError(f"{where}: animation {anim_name} names an unknown bone {bone}")
        for slot, timelines in anim.get("slots", {}).items():
            if slot not in slots:
                raise ValueError(f"{where}: animation {anim_name} names an unknown slot {slot}")
            for key in timelines.get("attachment", []):
                if key.get("name") is not None and key["name"] not in desc["skin"][slot]:
                    raise ValueError(f"{where}: animation {anim_name} shows unknown {key['name']}")


def setup_bounds(desc, sizes):
    """The setup pose's box, from bone offsets and attachment placements (rotation and scale of
    the setup pose are not applied: the box is only informative)."""
    world = {}
    for bone in desc["bones"]:
        px, py = world.get(bone.get("parent"), (0.0, 0.0))
        world[bone["name"]] = (px + bone.get("x", 0), py + bone.get("y", 0))
    xs, ys = [], []
    for slot in desc["slots"]:
        att = slot.get("attachment")
        if att is None:
            continue
        place = desc["skin"][slot["name"]][att]
        bx, by = world[slot["bone"]]
        w, h = sizes[att]
        cx, cy = bx + place.get("x", 0), by + place.get("y", 0)
        xs += [cx - w / 2, cx + w / 2]
        ys += [cy - h / 2, cy + h / 2]
    if not xs:
        return {"x": 0, "y": 0, "width": 0, "height": 0}
    return {"x": min(xs), "y": min(ys), "width": max(xs) - min(xs), "height": max(ys) - min(ys)}


def skeleton_json(desc, sizes):
    skin = {}
    for slot, attachments in desc["skin"].items():
        skin[slot] = {}
        for att, place in attachments.items():
            w, h = sizes[att]
            entry = {k: place[k] for k in ("x", "y", "rotation", "scaleX", "scaleY") if k in place}
            entry.update(width=w, height=h)
            skin[slot][att] = entry
    header = dict(version="4.2.0", **setup_bounds(desc, sizes))
    return {"skeleton": header, "bones": desc["bones"], "slots": desc["slots"],
            "skins": [{"name": "default", "attachments": skin}],
            "animations": desc["animations"]}


def atlas_text(page_name, side, placed, sizes):
    lines = [page_name, f"size: {side}, {side}", "filter: Linear, Linear", "pma: false"]
    for name in sorted(placed):
        x, y = placed[name]
        w, h = sizes[name]
        lines += [name, f"bounds: {x}, {y}, {w}, {h}"]
    return "\n".join(lines) + "\n"


def build(folder, name, out):
    where = os.path.join(folder, "skeleton.py")
    desc = read_description(where)
    parts_dir = os.path.join(folder, "parts")
    texts, sizes = {}, {}
    for file_name in sorted(os.listdir(parts_dir)):
        if file_name.endswith(".svg"):
            part = file_name[:-4]
            with open(os.path.join(parts_dir, file_name), encoding="utf-8") as f:
                texts[part] = f.read()
            sizes[part] = svg_size(texts[part], file_name)
    check_names(desc, sizes, where)
    placed, side = pack(sizes)
    page_svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" '
                f'viewBox="0 0 {side} {side}">'
                + "".join(nested(texts[p], p, *placed[p]) for p in sorted(placed)) + "</svg>")
    page_name = name + ".png"
    with tempfile.TemporaryDirectory() as tmpdir:
        page_path = os.path.join(tmpdir, "page.svg")
        with open(page_path, "w", encoding="utf-8") as f:
            f.write(page_svg)
        png = os.path.join(tmpdir, "page.png")
        subprocess.run(["rsvg-convert", "-w", str(side), "-h", str(side), "-o", png, page_path],
                       check=True)
        with open(png, "rb") as f:
            page_png = f.read()
        outputs = {
            page_name: page_png,
            name + ".atlas": atlas_text(page_name, side, placed, sizes).encode(),
            name + ".json": json.dumps(skeleton_json(desc, sizes), indent=1).encode(),
        }
    for file_name, data in outputs.items():
        fd, tmp = tempfile.mkstemp(dir=out, prefix=".tmp-")
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.replace(tmp, os.path.join(out, file_name))


def tasks(src, out, Task):
    root = os.path.join(src, "src", "skeletons")
    result = []
    if not os.path.isdir(root):
        return result
    for name in sorted(os.listdir(root)):
        folder = os.path.join(root, name)
        if not os.path.isfile(os.path.join(folder, "skeleton.py")):
            continue
        parts = os.path.join(folder, "parts")
        inputs = [os.path.join(folder, "skeleton.py")] + sorted(
            os.path.join(parts, p) for p in os.listdir(parts) if p.endswith(".svg"))
        outputs = [os.path.join(out, name + ext) for ext in (".json", ".atlas", ".png")]
        result.append(Task(outputs, inputs, "skeleton",
                           lambda f=folder, n=name: build(f, n, out), ("rsvg-convert",)))
    return result

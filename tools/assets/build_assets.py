#!/usr/bin/env python3
"""The asset build: turns the sources in assets/src into the flat folder the game reads.

    python3 tools/assets/build_assets.py --src assets --out build/default/assets [--jobs N]

Pictures: every assets/src/pictures/NAME.svg becomes NAME.png at the pixel size written in the
SVG (rsvg-convert). Particle lists are checked and copied. Skeletons are packed into an atlas
page with their text atlas and JSON (skeletons.py). Sounds are synthesised or spoken and written
as MP3 (sounds.py). The font table and the shipped font with its licence are copied.

Incremental: each output records a hash of everything it was made from (source bytes, recipe,
the scripts that make it) in OUT/.asset-stamps.json; an output whose hash is unchanged and that
still exists is not made again. A missing tool skips exactly the outputs that need it, with a
line saying so.
"""

import argparse
import hashlib
import json
import multiprocessing
import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, HERE)

STAMPS = ".asset-stamps.json"
# The font shipped with the content, from the Debian package named in scripts/packages.txt.
FONT_FILE = "Comfortaa-Bold.ttf"
FONT_SOURCE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
FONT_LICENCE = "/usr/share/doc/fonts-comfortaa/OFL.txt.gz"
FONT_LICENCE_OUT = "Comfortaa-OFL.txt"
# The font labels fall back on when theirs cannot be loaded: another family, so that a broken
# rounded font still leaves text on screen. Named as the game looks for it, without the table.
FALLBACK_FILE = "fallback.ttf"
FALLBACK_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FALLBACK_LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"
FALLBACK_LICENCE_OUT = "fallback-licence.txt"


class Task:
    """One step that makes some outputs from some inputs."""

    def __init__(self, outputs, inputs, recipe, run, tools=()):
        self.outputs = outputs
        self.inputs = inputs
        self.recipe = recipe
        self.run = run
        self.tools = tools

    def key(self, script_hash):
        h = hashlib.sha256(script_hash.encode())
        h.update(self.recipe.encode())
        for name in self.inputs:
            # The file's own name, not its path: the same tree built from another folder (or
            # named relatively) is the same build.
            h.update(os.path.basename(name).encode())
            with open(name, "rb") as f:
                h.update(f.read())
        return h.hexdigest()


# Content is read by whoever runs the game (another user, a system-wide install), while the
# temporary files it is written through are made private (0600).
CONTENT_MODE = 0o644


def atomic_write(target, data):
    folder = os.path.dirname(target)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.chmod(tmp, CONTENT_MODE)
    os.replace(tmp, target)


def publish(paths):
    """Makes every existing output readable by all, whichever recipe wrote it."""
    for path in paths:
        if os.path.isfile(path) and not os.path.islink(path):
            os.chmod(path, CONTENT_MODE)


def svg_size(svg_path):
    with open(svg_path, encoding="utf-8") as f:
        head = f.read(4000)
    m = re.search(r'<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"', head)
    if not m:
        raise ValueError(f"{svg_path}: the <svg> element needs integer width and height")
    return int(m.group(1)), int(m.group(2))


def render_svg(svg_path, png_path):
    w, h = svg_size(svg_path)
    folder = os.path.dirname(png_path)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-", suffix=".png")
    os.close(fd)
    # Arguments are passed as a list (no shell), so odd file names cannot change the command.
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", tmp, svg_path],
                   check=True)
    os.replace(tmp, png_path)


def picture_tasks(src, out):
    tasks = []
    folder = os.path.join(src, "src", "pictures")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".svg"):
            continue
        svg = os.path.join(folder, name)
        png = os.path.join(out, name[:-4] + ".png")
        tasks.append(Task([png], [svg], "picture", lambda s=svg, p=png: render_svg(s, p),
                          tools=("rsvg-convert",)))
    return tasks


REQUIRED_PARTICLE_KEYS = ("maxParticles", "emitterType", "particleLifespan", "duration",
                          "textureFileName")


def copy_particles(source, target):
    with open(source, "rb") as f:
        data = f.read()
    plist = plistlib.loads(data)
    missing = [k for k in REQUIRED_PARTICLE_KEYS if k not in plist]
    if missing:
        raise ValueError(f"{source}: missing keys {missing}")
    atomic_write(target, data)


def particle_tasks(src, out):
    folder = os.path.join(src, "src", "particles")
    tasks = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".plist"):
            s, t = os.path.join(folder, name), os.path.join(out, name)
            tasks.append(Task([t], [s], "particles", lambda s=s, t=t: copy_particles(s, t)))
    return tasks


def copy_file(source, target, gunzip=False):
    with open(source, "rb") as f:
        data = f.read()
    if gunzip:
        import gzip

        data = gzip.decompress(data)
    atomic_write(target, data)


def font_tasks(src, out):
    table = os.path.join(src, "fonts.txt")
    manifest = os.path.join(src, "manifest.txt")
    tasks = [Task([os.path.join(out, "fonts.txt")], [table], "copy",
                  lambda: copy_file(table, os.path.join(out, "fonts.txt"))),
             Task([os.path.join(out, "manifest.txt")], [manifest], "copy",
                  lambda: copy_file(manifest, os.path.join(out, "manifest.txt")))]
    if os.path.exists(FONT_SOURCE) and os.path.exists(FONT_LICENCE):
        tasks.append(Task([os.path.join(out, FONT_FILE)], [FONT_SOURCE], "copy",
                          lambda: copy_file(FONT_SOURCE, os.path.join(out, FONT_FILE))))
        tasks.append(Task([os.path.join(out, FONT_LICENCE_OUT)], [FONT_LICENCE], "gunzip",
                          lambda: copy_file(FONT_LICENCE, os.path.join(out, FONT_LICENCE_OUT),
                                            True)))
    else:
        print(f"assets: {FONT_SOURCE} not found (package fonts-comfortaa): the font is not copied")
    if os.path.exists(FALLBACK_SOURCE) and os.path.exists(FALLBACK_LICENCE):
        tasks.append(Task([os.path.join(out, FALLBACK_FILE)], [FALLBACK_SOURCE], "copy",
                          lambda: copy_file(FALLBACK_SOURCE, os.path.join(out, FALLBACK_FILE))))
        tasks.append(Task([os.path.join(out, FALLBACK_LICENCE_OUT)], [FALLBACK_LICENCE], "copy",
                          lambda: copy_file(FALLBACK_LICENCE,
                                            os.path.join(out, FALLBACK_LICENCE_OUT))))
    else:
        print(f"assets: {FALLBACK_SOURCE} not found (package fonts-dejavu-core): "
              "no fallback font")
    return tasks


def script_hash(names):
    h = hashlib.sha256()
    for name in names:
        with open(os.path.join(HERE, name), "rb") as f:
            h.update(f.read())
    return h.hexdigest()


# The steps of the running build; forked workers inherit the list and run steps by index, as
# the steps' closures cannot be sent to another process.
_steps = []


def _run_step(index):
    try:
        _steps[index].run()
        return index, None
    except Exception as exc:
        return index, str(exc) or type(exc).__name__


def run_in_workers(steps, jobs):
    """Runs the steps in `jobs` worker processes (much of the sound synthesis is Python, which
    threads could not run side by side) and yields (index, error or None) as each ends."""
    global _steps
    _steps = steps
    if not steps:
        return
    with multiprocessing.get_context("fork").Pool(max(1, min(jobs, len(steps)))) as pool:
        yield from pool.imap_unordered(_run_step, range(len(steps)))


def first_steps(recipe):
    for rank, start in enumerate(("sound:music", "sound:effect:cheer", "sound:voice", "sound")):
        if recipe.startswith(start):
            return rank
    return 4


def run_tasks(tasks, out, jobs, script_hashes):
    stamp_path = os.path.join(out, STAMPS)
    stamps = {}
    if os.path.exists(stamp_path):
        try:
            with open(stamp_path, encoding="utf-8") as f:
                stamps = json.load(f)
        except (OSError, ValueError):
            stamps = {}
    todo, skipped_tools = [], set()
    for task in tasks:
        missing = [t for t in task.tools if shutil.which(t) is None]
        if missing:
            skipped_tools.update(missing)
            continue
        key = task.key(script_hashes[task.recipe.split(":")[0]])
        if all(os.path.exists(o) and stamps.get(os.path.basename(o)) == key for o in task.outputs):
            continue
        todo.append((task, key))
    # The longest steps first (the music, the cheer's crowd, the voices), so that the many short
    # ones fill the cores around them.
    todo.sort(key=lambda item: first_steps(item[0].recipe))
    for tool in sorted(skipped_tools):
        print(f"assets: {tool} not found: the outputs that need it are not built")
    failures = []
    for index, error in run_in_workers([task for task, _ in todo], jobs):
        task, key = todo[index]
        if error is not None:  # report every broken source, not only the first
            failures.append(f"{', '.join(map(os.path.basename, task.outputs))}: {error}")
            continue
        for o in task.outputs:
            stamps[os.path.basename(o)] = key
    atomic_write(stamp_path, json.dumps(stamps, indent=1, sort_keys=True).encode())
    publish(o for task in tasks for o in task.outputs)
    print(f"assets: {len(todo) - len(failures)} made, {len(tasks) - len(todo)} up to date")
    return failures


def machine_cores():
    try:
        return len(os.sched_getaffinity(0))
    except (AttributeError, OSError):
        return os.cpu_count() or 2


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, help="the assets folder (with src/)")
    parser.add_argument("--out", required=True, help="the folder the game reads")
    parser.add_argument("--jobs", type=int, default=machine_cores(),
                        help="parallel steps (default: the cores this process may use)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    import skeletons

    try:
        import sounds
    except ImportError as exc:  # numpy, for the sound synthesis
        print(f"assets: Python module {exc.name} not found (package python3-{exc.name}): "
              "the sounds are not built")
        sounds = None

    common = ["build_assets.py"]
    hashes = {
        "picture": script_hash(common),
        "particles": script_hash(common),
        "copy": script_hash(common),
        "gunzip": script_hash(common),
        "sound": script_hash(common + ["sounds.py", "synth.py", "synth_title.py",
                                         "synth_minis.py", "synth_loading.py",
                                         "synth_road.py", "synth_building.py", "synth_bridge.py",
                                         "synth_wall.py"]),
        "skeleton": script_hash(common + ["skeletons.py"]),
    }
    tasks = (picture_tasks(args.src, args.out) + particle_tasks(args.src, args.out)
             + font_tasks(args.src, args.out)
             + (sounds.tasks(args.src, args.out, Task) if sounds else [])
             + skeletons.tasks(args.src, args.out, Task))
    failures = run_tasks(tasks, args.out, args.jobs, hashes)
    for line in failures:
        print(f"assets: FAILED {line}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

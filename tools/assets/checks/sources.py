"""Checks that the committed content sources are exactly what the drawing scripts make.

    python3 tools/assets/check.py sources

Every family of tools/assets/draw.py is drawn, each in its own process, with
TINYCREW_SOURCE_ROOT pointing at a scratch folder; each file it writes there must equal the
committed file of the same path under the repository (assets/src/...). A committed source that
was edited by hand, or a generator changed without redrawing, fails the check with the files
named. Exit 0 when all match, 1 otherwise.
"""

import filecmp
import os
import subprocess
import sys
import tempfile

from assets import draw

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(TOOLS))


def drawn_files(scratch):
    for folder, _, files in os.walk(scratch):
        for name in files:
            path = os.path.join(folder, name)
            yield os.path.relpath(path, scratch)


def main():
    problems = []
    with tempfile.TemporaryDirectory(prefix="tinycrew-sources-") as scratch:
        env = dict(os.environ, TINYCREW_SOURCE_ROOT=scratch, PYTHONDONTWRITEBYTECODE="1")
        for family in draw.FAMILIES:
            run = subprocess.run([sys.executable, os.path.join(TOOLS, "draw.py"), family],
                                 env=env, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"draw.py {family} failed:\n{run.stderr.strip()}")
        count = 0
        for rel in sorted(drawn_files(scratch)):
            count += 1
            committed = os.path.join(ROOT, rel)
            if not os.path.exists(committed):
                problems.append(f"{rel}: drawn but not committed")
            elif not filecmp.cmp(committed, os.path.join(scratch, rel), shallow=False):
                problems.append(f"{rel}: differs from what its script draws")
    if problems:
        print("check sources: the committed sources are not what the scripts draw "
              "(run tools/assets/draw.py and commit the result):")
        for p in problems:
            print("  " + p)
        return 1
    print(f"check sources: {len(draw.FAMILIES)} families, {count} files, all match")
    return 0

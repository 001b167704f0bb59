"""What the content checks share: the built folder they read, its pictures decoded once, pixels
at positions measured as the game measures them (y up from a picture's bottom edge), the loop
test for sounds, the problem list of the report-style checks, and the main() that runs a check.

Two kinds of check use this. Test-style checks (minis, wall, bridge, building) are unittest
cases: `run_tests(__name__)` reads --out and runs the module's tests. Report-style checks
(outputs, selection) walk the content, call `problem()` for each fault and end with
`report(name)`, which prints the faults and gives the exit code.
"""

import argparse
import os
import sys
import unittest

from assets.checks import png
from assets.sound import synth

CLEAR = (0, 0, 0, 0)
LOOP_EDGE_SECONDS = 0.005  # the stretch at each end of a loop that must be near silence

_folder = None
_pictures = {}
problems = []


def problem(text):
    problems.append(text)


def report(name):
    """Prints the problems found by a report-style check; 1 if there were any, else 0."""
    for line in problems:
        print(f"{name}: {line}")
    print(f"{name}: {'FAILED' if problems else 'ok'}")
    return 1 if problems else 0


def built(name):
    """The path of a file in the built content folder given with --out."""
    return os.path.join(_folder, name)


def picture(name):
    """(width, height, RGBA rows) of a built PNG, e.g. "wall_sand.png"; decoded once a run."""
    if name not in _pictures:
        _pictures[name] = png.png_rgba(built(name))
    return _pictures[name]


def pixel(name, x, y_up):
    """RGBA at a position in the picture's own pixels (y up from its bottom edge); clear
    outside the picture."""
    w, h, rows = picture(name)
    if x < 0 or y_up < 0:
        return CLEAR
    col, row = int(x), h - 1 - int(y_up)
    if not (col < w and 0 <= row):
        return CLEAR
    return tuple(rows[row][col * 4:col * 4 + 4])


def alpha(name, x, y_up):
    return pixel(name, x, y_up)[3]


def assert_loops_without_click(test, samples, seconds=2.0, quiet=0.01):
    """A looping sound lasts `seconds` and both of its ends stay under `quiet` of its peak, so
    the seam where the loop starts again does not click."""
    test.assertAlmostEqual(len(samples) / synth.RATE, seconds, places=2)
    edge = int(LOOP_EDGE_SECONDS * synth.RATE)
    peak = max(abs(s) for s in samples)
    test.assertLess(max(abs(s) for s in samples[:edge]), quiet * peak)
    test.assertLess(max(abs(s) for s in samples[-edge:]), quiet * peak)


def run_tests(module_name):
    """Runs a test-style check: --out names the built content folder; any other option is
    unittest's (e.g. -k PATTERN)."""
    global _folder
    module = sys.modules[module_name]
    parser = argparse.ArgumentParser(description=module.__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the built content folder")
    args, rest = parser.parse_known_args()
    _folder = args.out
    unittest.main(module=module, argv=[sys.argv[0]] + rest, verbosity=1)

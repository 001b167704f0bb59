#!/usr/bin/env python3
"""Runs one of the content checks (each is a CTest test).

    python3 tools/assets/check.py CHECK [its options]

    sources     the committed sources are what the drawing scripts draw
    pipeline    the asset build's own self-test, on scratch sources
    outputs     --src assets --out DIR: every built file the game reads is there and sound
    sounds      --src assets --out DIR: the built sounds, decoded, have no gap or click at a
                loop's seam, no clicking notes, no buzzing voice, exclamations that rise
    selection, minis, wall, bridge, building
                --out DIR: the built pictures, skeletons and sounds of one family agree with
                the points the game relies on
"""

import importlib
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CHECKS = ("sources", "pipeline", "outputs", "sounds", "selection", "minis", "wall", "bridge",
          "building")


def main(argv):
    if not argv or argv[0] not in CHECKS:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    name = argv[0]
    # The check reads its own options from sys.argv, named as the command that ran it.
    sys.argv = [f"check.py {name}"] + argv[1:]
    return importlib.import_module(f"assets.checks.{name}").main() or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

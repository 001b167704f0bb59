#!/usr/bin/env python3
"""Tests of the asset pipeline itself, on a tiny source tree built in a temporary folder:
incremental rebuilds, picture sizes, broken sources reported (not hidden), skeleton packing and
checking, unsafe sound names refused, the output check finding what is missing, the music loop
joining without a gap or a click, the synthesiser's filters and pitch shifting, and the voice
falling back to espeak-ng.

    python3 tools/assets/test_pipeline.py
"""

import io
import os
import random
import shutil
import stat
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from unittest import mock

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, HERE)

import build_assets  # noqa: E402
import check_sounds  # noqa: E402
import check_outputs  # noqa: E402
import skeletons  # noqa: E402
import sounds  # noqa: E402
import synth  # noqa: E402

HAVE_RSVG = shutil.which("rsvg-convert") is not None


def svg(w, h, colour="#ffc83d"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><rect x="2" y="2" width="{w - 4}" height="{h - 4}" '
            f'fill="{colour}"/></svg>')


PLIST = """<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>10</integer><key>duration</key><real>0.5</real>
<key>emitterType</key><integer>0</integer><key>particleLifespan</key><real>1</real>
<key>startParticleSize</key><real>8</real>
<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>771</integer>
<key>textureFileName</key><string>dot.png</string>
</dict></plist>
"""

SKELETON = """SKELETON = {
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10}],
    "slots": [{"name": "arm", "bone": "arm", "attachment": "hand"}],
    "skin": {"arm": {"hand": {"y": 4}}},
    "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0},
                                                       {"time": 0.5, "value": 20}]}}}},
}
"""


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class TinyTree(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="assets-test-")
        self.src = os.path.join(self.tmp, "assets")
        self.out = os.path.join(self.tmp, "out")
        write(os.path.join(self.src, "src", "pictures", "dot.svg"), svg(24, 16))
        write(os.path.join(self.src, "src", "pictures", "big board.svg"), svg(60, 40, "#4db8ff"))
        write(os.path.join(self.src, "src", "particles", "burst.plist"), PLIST)
        write(os.path.join(self.src, "src", "sounds", "sounds.txt"), "# none\n")
        write(os.path.join(self.src, "src", "skeletons", "hand", "skeleton.py"), SKELETON)
        write(os.path.join(self.src, "src", "skeletons", "hand", "parts", "hand.svg"), svg(30, 20))
        write(os.path.join(self.src, "fonts.txt"), "")
        write(os.path.join(self.src, "manifest.txt"),
              "picture dot.png\npicture big board.png\nparticles burst.plist\n"
              "skeleton\thand.json\thand.atlas\twave\n")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def build(self):
        argv = sys.argv
        sys.argv = ["build_assets.py", "--src", self.src, "--out", self.out, "--jobs", "2"]
        log = io.StringIO()
        try:
            with redirect_stdout(log):
                rc = build_assets.main()
        finally:
            sys.argv = argv
        return rc, log.getvalue()

    @unittest.skipUnless(HAVE_RSVG, "rsvg-convert is not installed")
    def test_second_build_makes_nothing_and_a_change_remakes_only_its_output(self):
        rc, log = self.build()
        self.assertEqual(rc, 0, log)
        board = os.path.join(self.out, "big board.png")
        before = os.stat(board).st_mtime_ns
        rc, log = self.build()
        self.assertIn("0 made", log)
        write(os.path.join(self.src, "src", "pictures", "dot.svg"), svg(24, 16, "#e0523f"))
        rc, log = self.build()
        self.assertIn("1 made", log)
        self.assertEqual(os.stat(board).st_mtime_ns, before)

    @unittest.skipUnless(HAVE_RSVG, "rsvg-convert is not installed")
    def test_every_output_is_readable_by_everyone(self):
        rc, log = self.build()
        self.assertEqual(rc, 0, log)
        names = [n for n in os.listdir(self.out) if not n.startswith(".tmp-")]
        self.assertIn("hand.atlas", names)
        for name in names:
            mode = stat.S_IMODE(os.stat(os.path.join(self.out, name)).st_mode)
            self.assertEqual(mode, 0o644, name)

    @unittest.skipUnless(HAVE_RSVG, "rsvg-convert is not installed")
    def test_pictures_take_the_pixel_size_of_their_source_and_keep_odd_names(self):
        self.build()
        _, w, h, _, _ = check_outputs.png_info(os.path.join(self.out, "big board.png"))
        self.assertEqual((w, h), (60, 40))

    @unittest.skipUnless(HAVE_RSVG, "rsvg-convert is not installed")
    def test_a_broken_source_fails_the_build_by_name_and_the_rest_is_still_made(self):
        write(os.path.join(self.src, "src", "particles", "broken.plist"),
              PLIST.replace("<key>emitterType</key><integer>0</integer>", ""))
        err = io.StringIO()
        stderr, sys.stderr = sys.stderr, err
        try:
            rc, _ = self.build()
        finally:
            sys.stderr = stderr
        self.assertEqual(rc, 1)
        self.assertIn("broken.plist", err.getvalue())
        self.assertTrue(os.path.exists(os.path.join(self.out, "dot.png")))
        # The broken output is retried next time, not stamped as done.
        rc, _ = self.build()
        self.assertEqual(rc, 1)

    @unittest.skipUnless(HAVE_RSVG, "rsvg-convert is not installed")
    def test_output_check_passes_a_good_tree_and_names_what_is_missing(self):
        self.build()
        check_outputs.problems.clear()
        for kind, name in check_outputs.read_manifest(os.path.join(self.src, "manifest.txt")):
            if kind == "picture":
                check_outputs.check_picture(self.src, self.out, name)
            elif kind == "particles":
                check_outputs.check_particles(self.out, name)
            elif kind == "skeleton":
                check_outputs.check_skeleton(self.out, name[0], name[1], name[2:])
        self.assertEqual(check_outputs.problems, [])
        os.remove(os.path.join(self.out, "dot.png"))
        check_outputs.check_picture(self.src, self.out, "dot.png")
        check_outputs.check_particles(self.out, "burst.plist")  # its texture is gone too
        check_outputs.check_skeleton(self.out, "hand.json", "hand.atlas", ["wave", "jump"])
        self.assertEqual(len(check_outputs.problems), 3, check_outputs.problems)
        self.assertIn("jump", check_outputs.problems[-1])
        check_outputs.problems.clear()


class Skeletons(unittest.TestCase):
    def test_packed_regions_stay_apart_and_inside_the_page(self):
        rng = random.Random(3)
        sizes = {f"p{i}": (rng.randint(4, 140), rng.randint(4, 140)) for i in range(40)}
        placed, side = skeletons.pack(sizes)
        boxes = [(x, y, x + sizes[n][0], y + sizes[n][1]) for n, (x, y) in placed.items()]
        for a in boxes:
            self.assertTrue(a[0] >= 0 and a[1] >= 0 and a[2] <= side and a[3] <= side)
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3])

    def test_names_that_do_not_exist_are_refused(self):
        base = {"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
                "skin": {"s": {"a": {}}}, "animations": {}}
        cases = [
            ("bones", [{"name": "root"}, {"name": "x", "parent": "nope"}], "parent"),
            ("slots", [{"name": "s", "bone": "nope"}], "unknown bone"),
            ("skin", {"s": {"missing": {}}}, "no part picture"),
            ("animations", {"a": {"bones": {"nope": {}}}}, "unknown bone"),
            ("animations", {"a": {"slots": {"s": {"attachment": [{"name": "zz"}]}}}}, "zz"),
        ]
        for key, value, words in cases:
            desc = dict(base, **{key: value})
            with self.assertRaises(ValueError) as ctx:
                skeletons.check_names(desc, {"a": (4, 4)}, "test")
            self.assertIn(words, str(ctx.exception), key)

    def test_the_description_is_read_as_data_and_never_run(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "skeleton.py")
            write(path, "import os\nSKELETON = {'bones': os.system('true')}\n")
            with self.assertRaises(ValueError):
                skeletons.read_description(path)


class Sounds(unittest.TestCase):
    def test_a_sound_name_with_a_folder_part_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            write(os.path.join(tmp, "src", "sounds", "sounds.txt"),
                  "effect\t../outside.mp3\tclick\n")
            with self.assertRaises(ValueError):
                sounds.tasks(tmp, tmp, build_assets.Task)

    def test_music_loop_joins_without_a_gap_or_a_click(self):
        # The last note rings past the loop point: its tail must come round to the start.
        score = "tempo 240\nC | E5 - G5 - C6 - G5 -\nG | D5 - B4 - G4 - - D5\n"
        samples = np.asarray(synth.render_music(score))
        self.assertEqual(len(samples), 2 * synth.RATE)  # 8 beats at 240
        self.assertEqual(check_sounds.seam_faults(samples, synth.RATE), [])
        self.assertLess(check_sounds.click_level(samples, synth.RATE), check_sounds.kClickDb)
        # What the checks are for: the old loop's silent end, and a bright instant onset.
        gap = np.concatenate((samples, np.zeros(int(0.12 * synth.RATE))))
        self.assertIn("gap", " ".join(check_sounds.seam_faults(gap, synth.RATE)))
        clicky = samples.copy()
        clicky[:2205] += 0.3 * np.asarray(synth.noise_burst(0.05, 70, 1, lowpass=0.9,
                                                            highpass=0.7))
        self.assertGreater(check_sounds.click_level(clicky, synth.RATE), check_sounds.kClickDb)

    def test_filters_match_their_recurrence(self):
        x = np.asarray(synth.uniform_noise(random.Random(2), 3000))
        for b0, b1, a1 in ((0.3, 0.0, 0.7), (0.98, -0.98, 0.98), (0.999, -0.999, 0.999)):
            y, prev_x, prev_y = [], 0.0, 0.0
            for v in x:
                prev_y = b0 * v + b1 * prev_x + a1 * prev_y
                prev_x = v
                y.append(prev_y)
            np.testing.assert_allclose(synth.first_order(x, b0, b1, a1), y, atol=1e-9)

    def test_repitch_moves_the_pitch_and_keeps_the_length(self):
        # A buzz of 200 Hz with harmonics falling away, like a voice's vowel.
        t = np.arange(synth.RATE) / synth.RATE
        vowel = sum(0.3 / k * np.sin(2 * np.pi * 200 * k * t) for k in range(1, 20))

        def hz(x):
            return check_sounds.pitch(x[:int(0.04 * synth.RATE)], synth.RATE)

        def semitones(a, b):
            return 12 * np.log2(a / b)

        cases = [(3.0, 0.0, 0.0), (3.0, 2.0, 0.0), (0.0, 0.0, 5.0)]  # lift, formants, rise
        for lift, formants, rise in cases:
            with self.subTest(lift=lift, formants=formants, rise=rise):
                out = np.asarray(synth.repitch(vowel, synth.RATE, lift, rise, formants))
                self.assertAlmostEqual(len(out) / synth.RATE, 1.0, delta=0.01)
                start, end = hz(out[4410:]), hz(out[-8820:])
                self.assertAlmostEqual(semitones(start, 200), lift, delta=0.3)
                self.assertAlmostEqual(semitones(end, 200), lift + rise, delta=0.3)

    def test_without_the_hts_voice_espeak_speaks_and_the_build_says_so(self):
        with tempfile.TemporaryDirectory() as tmp:
            write(os.path.join(tmp, "src", "sounds", "sounds.txt"), "voice\thi.mp3\tHi!\n")
            log = io.StringIO()
            with mock.patch.object(sounds, "voice_engine", return_value="espeak-ng"), \
                    redirect_stdout(log):
                fallback = sounds.tasks(tmp, tmp, build_assets.Task)
            with mock.patch.object(sounds, "voice_engine", return_value="festival"):
                best = sounds.tasks(tmp, tmp, build_assets.Task)
        self.assertIn("espeak-ng instead", log.getvalue())
        self.assertIn("espeak-ng", fallback[0].tools)
        self.assertIn("text2wave", best[0].tools)
        self.assertNotEqual(fallback[0].recipe, best[0].recipe)  # switching remakes the voices

    def test_loudness_matching_brings_quiet_and_loud_to_one_level(self):
        quiet = synth.tone(440, 0.3, decay=2)
        loud = synth.tone(440, 0.3, decay=2)
        for i in range(len(loud)):
            quiet[i] *= 0.05
            loud[i] *= 0.9
        a = synth.active_rms(synth.normalise(quiet, synth.kEffectRmsDb))
        b = synth.active_rms(synth.normalise(loud, synth.kEffectRmsDb))
        self.assertAlmostEqual(a, b, delta=0.01 * a)
        peak = max(abs(s) for s in synth.normalise(loud, -3.0))
        self.assertLess(peak, 10 ** (synth.kCeilingDb / 20))


if __name__ == "__main__":
    unittest.main(verbosity=1)

"""Sounds of the bridge level, made with the helpers of synth.py.

crane  the crane at work, played once when it swings out and again when it swings back: its
       winch motor whirs up and settles while the cable's ratchet clicks, then a soft clunk as
       the trolley stops, about 1.4 s
pour   the mixer pouring the second layer, looped for as long as it pours: a thick gurgle, four
       glugs of 0.5 s a loop; each glug swells up and dies away within its beat, so both ends
       of the loop are silent and it joins without a click
"""

import array
import math
import random

import synth

POUR_BEATS = 4
POUR_BEAT_SECONDS = 0.5
MOTOR = ((1, 1.0), (2, 0.45), (3, 0.2), (5, 0.06))


def effect_pour():
    beat = POUR_BEAT_SECONDS
    seconds = POUR_BEATS * beat
    n = int(seconds * synth.RATE)
    out = array.array("d", bytes(8 * n))
    rng = random.Random(17)
    lp1 = lp2 = 0.0
    for i in range(n):
        t = i / synth.RATE
        swell = math.sin(math.pi * (t % beat) / beat) ** 2  # zero at every beat's edges
        x = rng.uniform(-1.0, 1.0)
        lp1 += 0.06 * (x - lp1)
        lp2 += 0.06 * (lp1 - lp2)  # a thick, dark rush of concrete
        out[i] = swell * 4.0 * lp2
    for k in range(POUR_BEATS):
        # Bubbles rising through the pour: short upward blips, well inside each beat.
        for at in (0.1, 0.22, 0.33):
            f = rng.uniform(240, 380)
            glug = synth.tone(f, 0.11, decay=26, harmonics=((1, 1.0), (2, 0.25)),
                              attack=0.006, freq_end=f * 1.8)
            synth.mix_into(out, glug, k * beat + at + rng.uniform(-0.02, 0.02),
                           rng.uniform(0.45, 0.7))
    return synth.fade_edges(out, 0.002, 0.002)


# Recipe names of sounds.txt for these effects.
# The crane's sound is the building level's "crane.mp3" (it loops there and plays once here).
EFFECTS = {"bridge_pour": effect_pour}

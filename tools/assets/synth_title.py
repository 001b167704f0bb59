"""Effects of the title screen, made with the helpers of synth.py.

The whoosh plays as the title board swings down into view: a soft breath of filtered noise
that swells and fades, its brightness rising with the swell, over a faint gliding hum so it
sounds airy rather than hissy.
"""

import array
import math
import random

import synth


def effect_whoosh():
    """A soft "whoosh", about 0.7 s: noise through a lowpass that opens and closes."""
    seconds = 0.7
    n = int(seconds * synth.RATE)
    rng = random.Random(11)
    out = array.array("d", bytes(8 * n))
    lp1 = lp2 = hp_in = hp_out = 0.0
    for i in range(n):
        t = i / n
        # The swell: rises over the first 45 %, then dies away smoothly.
        swell = math.sin(math.pi * min(1.0, t / 0.45) / 2) ** 2 if t < 0.45 else \
            math.cos(math.pi * (t - 0.45) / 0.55 / 2) ** 2
        cutoff = 0.04 + 0.22 * swell  # brighter at the loudest point, never sharp
        x = rng.uniform(-1.0, 1.0)
        lp1 += cutoff * (x - lp1)
        lp2 += cutoff * (lp1 - lp2)  # two poles: a rounder, less hissy noise
        hp_out = 0.995 * (hp_out + lp2 - hp_in)
        hp_in = lp2
        out[i] = hp_out * swell
    hum = synth.tone(180, seconds, decay=2.5, harmonics=((1, 1.0), (2, 0.25)), attack=0.15,
                     freq_end=120)
    synth.mix_into(out, hum, 0, 0.04)
    return synth.fade_edges(out, 0.01, 0.05)

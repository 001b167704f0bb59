"""Effects of the two mini games, made with the helpers of synth.py.

catch    a happy two-note chime with a sparkle: a wanted thing landed in the box
bounce   a soft rubbery "boing": a thing that is not wanted bounces off the box
belt     the conveyor's hum and clatter, a 2 s loop: four "chug" beats whose hum swells and dies
         within each beat, so both ends of the loop are silent and it joins without a click
pick     a light upward "pop": a thing is lifted off the belt
put      a soft wooden "thunk" with a small bell: a thing dropped into the right box
"""

import array
import math
import random

from assets.sound import synth

BELT_BEATS = 4
BELT_BEAT_SECONDS = 0.5


def effect_catch():
    out = synth.silence(0.75)
    for k, (f, at) in enumerate(((1046.5, 0.0), (1568.0, 0.09))):
        synth.mix_into(out, synth.tone(f, 0.6, decay=7, harmonics=synth.BELL), at, 0.55)
        synth.mix_into(out, synth.tone(f / 2, 0.3, decay=12, harmonics=synth.MARIMBA), at, 0.3)
    synth.mix_into(out, synth.tone(3136.0, 0.3, decay=14, harmonics=synth.BELL), 0.2, 0.14)
    return synth.fade_edges(out, 0.002, 0.05)


def effect_bounce():
    """A pitch that springs down and up again with a fast wobble, under a short soft knock."""
    seconds = 0.42
    n = int(seconds * synth.RATE)
    out = array.array("d", bytes(8 * n))
    phase = 0.0
    for i in range(n):
        t = i / synth.RATE
        f = 240 + 160 * math.exp(-9 * t) * math.cos(2 * math.pi * 11 * t)
        phase += 2 * math.pi * f / synth.RATE
        env = math.exp(-7 * t) * min(1.0, t / 0.004)
        out[i] = env * (math.sin(phase) + 0.25 * math.sin(2 * phase))
    synth.mix_into(out, synth.tone(150, 0.08, decay=45, harmonics=synth.WOOD, attack=0.001), 0,
                   0.5)
    return synth.fade_edges(out, 0.001, 0.05)


def effect_belt():
    beat = BELT_BEAT_SECONDS
    seconds = BELT_BEATS * beat
    n = int(seconds * synth.RATE)
    out = array.array("d", bytes(8 * n))
    rng = random.Random(5)
    lp = 0.0
    for i in range(n):
        t = i / synth.RATE
        swell = math.sin(math.pi * (t % beat) / beat) ** 2  # zero at every beat's edges
        lp += 0.02 * (rng.uniform(-1.0, 1.0) - lp)  # a low rumble under the hum
        hum = (math.sin(2 * math.pi * 98 * t) + 0.35 * math.sin(2 * math.pi * 196 * t)
               + 0.15 * math.sin(2 * math.pi * 294 * t))
        out[i] = swell * (0.22 * hum + 1.6 * lp)
    for k in range(BELT_BEATS):
        start = k * beat
        # Two soft clacks of the slats in each beat, well inside it.
        for at, f, g in ((0.12, 520, 0.5), (0.3, 460, 0.38)):
            synth.mix_into(out, synth.tone(f, 0.1, decay=50, harmonics=synth.WOOD,
                                           attack=0.002), start + at, g)
    return synth.fade_edges(out, 0.002, 0.002)


def effect_pick():
    out = synth.silence(0.22)
    synth.mix_into(out, synth.tone(420, 0.16, decay=14, harmonics=((1, 1.0), (2, 0.15)),
                                   freq_end=980, attack=0.004), 0)
    synth.mix_into(out, synth.tone(1568.0, 0.12, decay=24, harmonics=synth.BELL), 0.06, 0.25)
    return synth.fade_edges(out, 0.002, 0.03)


def effect_put():
    out = synth.silence(0.5)
    synth.mix_into(out, synth.tone(190, 0.16, decay=26, harmonics=synth.WOOD, freq_end=150,
                                   attack=0.001), 0)
    synth.mix_into(out, synth.noise_burst(0.03, 120, seed=3, lowpass=0.25), 0, 0.3)
    synth.mix_into(out, synth.tone(1318.5, 0.36, decay=9, harmonics=synth.BELL), 0.07, 0.35)
    return synth.fade_edges(out, 0.001, 0.04)


# Recipe name in sounds.txt -> effect.
EFFECTS = {"catch": effect_catch, "bounce": effect_bounce, "belt": effect_belt,
           "pick": effect_pick, "put": effect_put}

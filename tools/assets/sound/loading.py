"""Effects of the loading cut-scene, made with the helpers of synth.py.

  jump    the little builder springs into view: a bouncy "boing" that glides up and wobbles
  knock   each tap of the hammer on the post: a light, hollow wooden knock
  swish   each brick tossed away: a quick airy swish, shorter than the cues are apart (0.5 s)
"""

import math

from assets.sound import synth


def effect_jump():
    """A springy "boing", about 0.45 s: a round tone gliding up with a spring's wobble."""
    seconds = 0.45
    out = synth.silence(seconds)
    n = len(out)
    phase = 0.0
    for i in range(n):
        t = i / synth.RATE
        wobble = 30 * math.sin(2 * math.pi * 17 * t) * math.exp(-t * 4)
        f = 220 + 480 * (1 - math.exp(-t * 9)) + wobble
        phase += 2 * math.pi * f / synth.RATE
        env = min(1.0, t / 0.008) * math.exp(-t * 6.5)
        out[i] = env * (math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase))
    synth.mix_into(out, synth.noise_burst(0.02, 200, seed=5, lowpass=0.3), 0, 0.15)
    return synth.fade_edges(out, 0.002, 0.06)


def effect_knock():
    """A light hollow knock, about 0.16 s: two wooden partials and a soft tick."""
    out = synth.silence(0.16)
    wood = ((1, 1.0), (2.3, 0.35), (3.9, 0.1))
    synth.mix_into(out, synth.tone(540, 0.15, decay=34, harmonics=wood, freq_end=470,
                                   attack=0.001), 0)
    synth.mix_into(out, synth.tone(1180, 0.1, decay=70, attack=0.0005), 0, 0.25)
    synth.mix_into(out, synth.noise_burst(0.02, 400, seed=3, lowpass=0.4), 0, 0.2)
    return synth.fade_edges(out, 0.0005, 0.012)


def effect_swish():
    """A quick swish, about 0.32 s: noise through a lowpass that opens fast and closes."""
    out = synth.noise_swell(0.32, seed=23, rise=0.3, fall=0.7, floor=0.03, brightness=0.2,
                            highpass=0.99)
    return synth.fade_edges(out, 0.004, 0.03)


# Recipe names of sounds.txt for these effects.
EFFECTS = {"jump": effect_jump, "knock": effect_knock, "swish": effect_swish}

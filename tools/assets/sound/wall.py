"""Effects of the wall level, made with the helpers of synth.py.

wall_pick    a brick or the trowel lifted: a soft clay "clock" and a little upward blip
wall_splash  a lump of mortar hitting the wall: a wet, round "splat" with a low thump
wall_scrape  the trowel rubbed over mortar: a short gritty scrape of about 0.6 s. The level
             starts it at most once every 0.67 s while the child rubs, so it is a little shorter
             than that and the scrapes do not pile up
"""

import math
import random

from assets.sound import synth

SCRAPE_SECONDS = 0.6


def soft_tone(*args, **kw):
    """A tone whose tail fades to nothing, so a note cut at its length does not click."""
    out = synth.tone(*args, **kw)
    return synth.fade_edges(out, 0.0, min(0.04, len(out) / synth.RATE / 2))


def effect_pick():
    out = synth.silence(0.26)
    synth.mix_into(out, soft_tone(300, 0.1, decay=40, harmonics=synth.WOOD, freq_end=240,
                                   attack=0.001), 0, 0.8)
    synth.mix_into(out, synth.noise_burst(0.02, 160, seed=21, lowpass=0.3), 0, 0.25)
    synth.mix_into(out, soft_tone(520, 0.16, decay=16, harmonics=((1, 1.0), (2, 0.12)),
                                   freq_end=1040, attack=0.006), 0.05, 0.45)
    return synth.fade_edges(out, 0.001, 0.03)


def effect_splash():
    """Dark noise with a quick swell and a falling "glop" tone under it, then two small drips."""
    seconds = 0.55
    out = synth.silence(seconds)
    body = synth.noise_swell(0.32, 31, rise=0.06, fall=0.94, floor=0.03, brightness=0.22,
                             highpass=0.985)
    synth.mix_into(out, body, 0, 1.0)
    synth.mix_into(out, soft_tone(180, 0.22, decay=16, harmonics=((1, 1.0), (2, 0.3)),
                                   freq_end=70, attack=0.003), 0, 0.7)
    for at, f in ((0.27, 620), (0.38, 520)):
        synth.mix_into(out, soft_tone(f, 0.08, decay=40, harmonics=((1, 1.0),),
                                       freq_end=f * 1.6, attack=0.003), at, 0.22)
    return synth.fade_edges(out, 0.001, 0.05)


def effect_scrape():
    """Noise through a narrow band that rises and falls with the stroke, roughened by the grit
    of the mortar (a fast, uneven flutter); it swells in and dies away inside its 0.6 s."""
    n = int(SCRAPE_SECONDS * synth.RATE)
    out = synth.silence(SCRAPE_SECONDS)
    rng = random.Random(41)
    lp1 = lp2 = hp_in = hp_out = 0.0
    grit = 1.0
    for i in range(n):
        t = i / n
        swell = math.sin(math.pi * t) ** 1.5
        cutoff = 0.08 + 0.1 * math.sin(math.pi * t)
        x = rng.uniform(-1.0, 1.0)
        lp1 += cutoff * (x - lp1)
        lp2 += cutoff * (lp1 - lp2)
        hp_out = 0.96 * (hp_out + lp2 - hp_in)
        hp_in = lp2
        if i % 220 == 0:  # about 200 grains a second
            grit = rng.uniform(0.45, 1.0)
        out[i] = hp_out * swell * grit
    return synth.fade_edges(out, 0.004, 0.03)


# Recipe name in sounds.txt -> effect.
EFFECTS = {"wall_pick": effect_pick, "wall_splash": effect_splash, "wall_scrape": effect_scrape}

"""Effects of the title screen, made with the helpers of synth.py.

The whoosh plays as the title board swings down into view: a soft breath of filtered noise
that swells and fades, its brightness rising with the swell, over a faint gliding hum so it
sounds airy rather than hissy.
"""

from assets.sound import synth


def effect_whoosh():
    """A soft "whoosh", about 0.7 s: noise through a lowpass that opens and closes, over a
    falling hum."""
    seconds = 0.7
    out = synth.noise_swell(seconds, seed=11, rise=0.45, fall=0.55, floor=0.04, brightness=0.22,
                            highpass=0.995)
    hum = synth.tone(180, seconds, decay=2.5, harmonics=((1, 1.0), (2, 0.25)), attack=0.15,
                     freq_end=120)
    synth.mix_into(out, hum, 0, 0.04)
    return synth.fade_edges(out, 0.01, 0.05)

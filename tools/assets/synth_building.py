"""The building level's sound, made with the helpers of synth.py and synth_road.py.

"crane.mp3" plays looped while the crane's trolley, hook or jib moves (and once per delivery in
the bridge level): an electric winch's hum that swells and settles once a loop, the soft clicks
of its gears and a low rumble, 2 s. Every part repeats a whole number of times per loop and
runs on through the loop point (the hum settles but never stops, the clicks carry round), so
the loop joins without a gap or a click.
"""

import numpy as np

import synth
from synth_road import buffer, hum, putts, swell


def effect_crane():
    seconds = 2.0
    out = buffer(seconds)
    synth.mix_into(out, swell(hum(seconds, 196, vibrato_hz=2.0, depth=0.02), floor=0.35), 0,
                   0.32)
    synth.mix_into(out, swell(hum(seconds, 294, vibrato_hz=1.0, depth=0.01), 2.0, floor=0.35),
                   0, 0.12)
    # The gear clicks are half a beat late, so the loop's seam falls between two of them; the
    # last one's tail comes round to the start.
    clicks = putts(seconds, 16, 420, 21, noise=0.6, decay_per_beat=6.0, accent=0.15)
    late = np.roll(synth.view(clicks), int(synth.RATE / 32))
    synth.mix_into(out, synth.from_numpy(late), 0, 0.35)
    synth.mix_into(out, swell(putts(seconds, 6, 58, 22, noise=0.3), 2.0, floor=0.35), 0, 0.5)
    return out


EFFECTS = {"building_crane": effect_crane}

"""The building level's sound, made with the helpers of synth.py and synth_road.py.

"crane.mp3" plays looped while the crane's trolley, hook or jib moves (and once per delivery in
the bridge level): an electric winch's hum that swells and settles once a loop, the soft clicks
of its gears and a low rumble, 2 s. Every part repeats a whole number of times per loop and the
file starts and ends quietly, so it loops without a click.
"""

import synth
from synth_road import buffer, finish, hum, putts, swell


def effect_crane():
    seconds = 2.0
    out = buffer(seconds)
    synth.mix_into(out, swell(hum(seconds, 196, vibrato_hz=2.0, depth=0.02)), 0, 0.32)
    synth.mix_into(out, swell(hum(seconds, 294, vibrato_hz=1.0, depth=0.01), 2.0), 0, 0.12)
    # The gear clicks start half a beat in, so the loop's seam falls between two of them.
    synth.mix_into(out, putts(seconds, 16, 420, 21, noise=0.6, decay_per_beat=6.0, accent=0.15),
                   1 / 32, 0.35)
    synth.mix_into(out, swell(putts(seconds, 6, 58, 22, noise=0.3), 2.0), 0, 0.5)
    return finish(out)


EFFECTS = {"building_crane": effect_crane}

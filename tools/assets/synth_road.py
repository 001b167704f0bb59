"""Sounds of the road level's machines, made with the helpers of synth.py.

The machine sounds loop for as long as a machine moves. Each is a run of soft engine "putts"
(a low tone with a puff of dark noise), a whole number of them per loop, so the rhythm runs on
across the loop point; every file starts on a putt's soft attack and ends in the quiet tail of
the last one, so it loops without a click. Swells and hisses are shaped by envelopes that are
zero at both ends for the same reason. The one-shot effects are short and round: a crunchy
scoop and a rushing pour.
"""

import array
import math
import random

import numpy as np

import synth

ENGINE = ((1, 1.0), (2, 0.55), (3, 0.3), (4.1, 0.12))


def buffer(seconds):
    return array.array("d", bytes(8 * int(seconds * synth.RATE)))


def putts(seconds, rate, freq, seed, noise=0.5, decay_per_beat=4.0, accent=0.25):
    """An engine: `rate` soft putts a second, each a short low tone and a puff of dark noise;
    every other one a little stronger, like a diesel's uneven beat."""
    out = buffer(seconds)
    rng = random.Random(seed)
    beats = int(round(seconds * rate))
    beat = seconds / beats
    for k in range(beats):
        gain = 1.0 + (accent if k % 2 == 0 else -accent)
        f = freq * (1.0 + rng.uniform(-0.02, 0.02))
        synth.mix_into(out, synth.tone(f, beat, decay=decay_per_beat / beat, harmonics=ENGINE,
                                       attack=0.006), k * beat, gain)
        synth.mix_into(out, synth.noise_burst(beat, decay_per_beat * 1.2 / beat, seed * 100 + k,
                                              lowpass=0.08), k * beat, gain * noise)
    return out


def swell(samples, cycles=1.0, floor=0.0):
    """An envelope that is zero (or floor) at both ends: sin^2 over the length."""
    n = len(samples)
    for i in range(n):
        e = math.sin(math.pi * cycles * i / n) ** 2
        samples[i] *= floor + (1 - floor) * e
    return samples


def hum(seconds, freq, vibrato_hz=0.0, depth=0.0):
    """A steady sine hum whose pitch may waver; a whole number of wavers per loop."""
    out = buffer(seconds)
    phase = 0.0
    for i in range(len(out)):
        t = i / synth.RATE
        f = freq * (1 + depth * math.sin(2 * math.pi * vibrato_hz * t))
        phase += 2 * math.pi * f / synth.RATE
        out[i] = math.sin(phase) + 0.3 * math.sin(2 * phase)
    return out


def finish(samples):
    return synth.fade_edges(samples, 0.004, 0.012)


def effect_dumper_truck():
    """The truck's engine: a brisk, friendly putter, 2 s."""
    return finish(putts(2.0, 11, 72, 1))


def effect_road_roller():
    """The roller: a slower, deeper engine under the drum's gentle rattle, 2 s."""
    out = putts(2.0, 7, 52, 2, noise=0.35, decay_per_beat=3.2)
    rattle = putts(2.0, 28, 150, 3, noise=0.9, decay_per_beat=5.0, accent=0.0)
    synth.mix_into(out, rattle, 0, 0.22)
    return finish(out)


def effect_excavator():
    """The excavator (also the mixer's engine): an engine and a hydraulic hum that rises and
    falls once a loop, 2.4 s."""
    out = putts(2.4, 10, 84, 4)
    whine = swell(hum(2.4, 330, vibrato_hz=2.5, depth=0.015))
    synth.mix_into(out, whine, 0, 0.16)
    return finish(out)


def effect_pour_milk():
    """Thick asphalt glugging into the mixer: bubbly rising blips, 1.6 s. The blips run on
    across the loop point: those that ring past the end finish at the start."""
    seconds = 1.6
    out = buffer(seconds + 0.12)
    rng = random.Random(5)
    t = 0.0
    while t < seconds:
        f = rng.uniform(170, 260)
        glug = synth.tone(f, 0.12, decay=28, harmonics=((1, 1.0), (2, 0.2)), attack=0.008,
                          freq_end=f * 2.1)
        synth.mix_into(out, glug, t, rng.uniform(0.7, 1.0))
        t += rng.uniform(0.1, 0.17)
    n = int(seconds * synth.RATE)
    v = synth.view(out)
    v[:len(v) - n] += v[n:]
    out = synth.from_numpy(v[:n])
    # The bubbling bed sways twice a loop and never stops; its last 0.1 s fades into its
    # start, so the noise runs on through the loop point too.
    bed = synth.view(synth.noise_burst(seconds + 0.1, 0.0, 6, lowpass=0.05))
    k = len(bed) - n
    fade = np.sin(0.5 * np.pi * np.arange(k) / k)
    bed[:k] = bed[:k] * fade + bed[n:] * np.sqrt(1 - fade ** 2)
    synth.mix_into(out, swell(synth.from_numpy(bed[:n]), 2.0, floor=0.35), 0, 0.35)
    # All of it runs round, so the loop may start anywhere: at its quietest moment, where the
    # MP3 coder's hard edge at the file's ends is least heard.
    v = synth.view(out)
    power = np.convolve(v * v, np.ones(441), "same")
    return synth.from_numpy(np.roll(v, -int(np.argmin(power))))


def effect_color_applier():
    """The line painter: soft "psst" sprays over a small motor, 2 s."""
    seconds = 2.0
    hiss = synth.noise_burst(seconds, 0.0, 7, lowpass=0.5, highpass=0.9)
    out = swell(hiss, 4.0)
    for i in range(len(out)):
        out[i] *= 0.5
    synth.mix_into(out, putts(seconds, 12, 110, 8, noise=0.2, accent=0.1), 0, 0.5)
    return finish(out)


def effect_scoop():
    """The excavator's bucket biting into the pile: a crunch of gravel and a low thump."""
    seconds = 0.6
    out = buffer(seconds)
    rng = random.Random(9)
    for k in range(14):
        at = 0.02 + 0.3 * (k / 14) + rng.uniform(0, 0.03)
        synth.mix_into(out, synth.noise_burst(0.08, 40, 90 + k, lowpass=0.35), at,
                       rng.uniform(0.4, 0.9))
    synth.mix_into(out, synth.tone(95, 0.4, decay=9, harmonics=ENGINE, attack=0.01), 0.0, 0.9)
    return synth.fade_edges(out, 0.003, 0.08)


def effect_pour():
    """Sand or concrete sliding out of the bucket: a soft rush with a few bumps, 1 s. The road
    plays it once, the bridge loops it while the truck tips: the rush swells once a loop and
    settles low but never stops, and its noise fades from its end into its start, so the loop
    runs on without a gap and a single play still ends softly."""
    seconds = 1.0
    n = int(seconds * synth.RATE)
    rush = synth.view(synth.noise_burst(seconds + 0.1, 0.0, 10, lowpass=0.12))
    tail = len(rush) - n
    fade = np.sin(0.5 * np.pi * np.arange(tail) / tail)
    rush[:tail] = rush[:tail] * fade + rush[n:] * np.sqrt(1 - fade ** 2)
    out = swell(synth.from_numpy(rush[:n]), floor=0.2)
    for k, at in enumerate((0.25, 0.45, 0.6)):
        synth.mix_into(out, synth.tone(80, 0.25, decay=14, harmonics=ENGINE, attack=0.01), at,
                       0.6 - 0.1 * k)
    return out


EFFECTS = {
    "road_truck": effect_dumper_truck,
    "road_roller": effect_road_roller,
    "road_excavator": effect_excavator,
    "road_glug": effect_pour_milk,
    "road_spray": effect_color_applier,
    "road_scoop": effect_scoop,
    "road_pour": effect_pour,
}

"""Sound making for the game: small synthesised effects, the background music from its score,
voice clean-up and loudness matching. Python with numpy (python3-numpy), mono 16-bit WAV out;
the asset build turns the WAV files into MP3 with lame.

Loudness rule (also in assets/STYLE.md): effects and voices are scaled so that the RMS level of
their audible part (samples within 40 dB of the peak) is kEffectRmsDb; the music is scaled to
kMusicRmsDb, lower, so it sits under the effects. A soft limiter keeps every peak below
kCeilingDb.
"""

import array
import math
import random
import wave

import numpy as np

RATE = 44100
kEffectRmsDb = -16.0
kMusicRmsDb = -21.0
kCeilingDb = -1.0


def silence(seconds):
    return array.array("d", bytes(8 * int(seconds * RATE)))


def view(samples):
    """The samples as a numpy array sharing their memory: sounds stay array.array("d") for
    the effect scripts, while the work on them runs vectorised."""
    if isinstance(samples, array.array) and samples.typecode == "d":
        return np.frombuffer(samples, dtype=np.float64)
    return np.asarray(samples, dtype=np.float64)


def from_numpy(values):
    out = array.array("d")
    out.frombytes(np.ascontiguousarray(values, dtype=np.float64).tobytes())
    return out


def mix_into(dst, src, at_seconds, gain=1.0):
    start = int(at_seconds * RATE)
    end = min(len(dst), start + len(src))
    if end > start:
        view(dst)[start:end] += view(src)[:end - start] * gain


def tone(freq, seconds, decay=6.0, harmonics=((1, 1.0),), attack=0.004, freq_end=None,
         vibrato=0.0):
    """A plucked or struck tone: a sum of sine harmonics under an exponential decay, with an
    optional linear pitch glide and vibrato."""
    n = int(seconds * RATE)
    i = np.arange(n, dtype=np.float64)
    t = i / RATE
    f = np.full(n, float(freq)) if freq_end is None else freq + (freq_end - freq) * (i / n)
    if vibrato:
        f *= 1.0 + vibrato * np.sin(2 * math.pi * 6.0 * t)
    env = np.exp(-decay * t)
    if attack > 0:
        env *= np.minimum(1.0, t / attack)
    # The phase of the fundamental, summed sample by sample; each harmonic runs at a multiple.
    phase = np.cumsum(2 * math.pi * f / RATE)
    s = np.zeros(n)
    for mult, amp in harmonics:
        s += amp * np.sin(phase * mult)
    return from_numpy(s * env)


def first_order(x, b0, b1, a1):
    """y[i] = b0 x[i] + b1 x[i-1] + a1 y[i-1], starting at rest, by convolution with the
    filter's impulse response (exact over the length of x, as the response is taken that far
    or until it has died away)."""
    n = len(x)
    if n == 0:
        return np.zeros(0)
    k = n
    if 0 < abs(a1) < 1:
        k = min(n, int(math.log(1e-15) / math.log(abs(a1))) + 2)
    h = np.empty(k)
    h[0] = b0
    if k > 1:
        h[1:] = (b0 * a1 + b1) * a1 ** np.arange(k - 1)
    size = 1 << (n + k - 1).bit_length()
    y = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(h, size), size)
    return y[:n]


def uniform_noise(rng, n):
    """n values of rng.uniform(-1, 1), the same numbers the generator gives one at a time."""
    return np.array([rng.random() for _ in range(n)]) * 2.0 - 1.0


def noise_burst(seconds, decay, seed, lowpass=0.5, highpass=0.98):
    """Filtered noise with a fast decay: claps, shakers, the tick of a click."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    x = uniform_noise(rng, n)
    lp = first_order(x, lowpass, 0.0, 1.0 - lowpass)
    hp = first_order(lp, highpass, -highpass, highpass)
    return from_numpy(hp * np.exp(-decay * np.arange(n) / RATE))


def noise_swell(seconds, seed, rise, fall, floor, brightness, highpass):
    """Noise that swells up and away through a two-pole lowpass opening with the swell: the
    body of whooshes and swishes. The swell rises over the fraction `rise` of the length and
    dies away over the fraction `fall`; the lowpass goes from `floor` to `floor + brightness`
    at the loudest point; a one-pole highpass (`highpass`, close to 1) keeps it free of rumble.
    Seeded, so the same recipe always gives the same sound."""
    n = int(seconds * RATE)
    rng = random.Random(seed)
    t = np.arange(n) / n
    swell = np.where(t < rise, np.sin(np.pi * np.minimum(1.0, t / rise) / 2) ** 2,
                     np.cos(np.pi * (t - rise) / fall / 2) ** 2)
    cutoff = (floor + brightness * swell).tolist()  # brighter at the loudest point, never sharp
    x = uniform_noise(rng, n).tolist()
    lp2_out = [0.0] * n
    lp1 = lp2 = 0.0
    for i in range(n):  # the cutoff moves every sample: a plain loop, two poles
        c = cutoff[i]
        lp1 += c * (x[i] - lp1)
        lp2 += c * (lp1 - lp2)  # two poles: a rounder, less hissy noise
        lp2_out[i] = lp2
    hp = first_order(np.array(lp2_out), highpass, -highpass, highpass)
    return from_numpy(hp * swell)


def fade_edges(samples, fade_in=0.003, fade_out=0.02):
    v = view(samples)
    n = len(v)
    a, b = min(int(fade_in * RATE), n), min(int(fade_out * RATE), n)
    if a:
        v[:a] *= np.arange(a) / int(fade_in * RATE)
    if b:
        v[n - b:] *= (np.arange(b) / int(fade_out * RATE))[::-1]
    return samples


def active_rms(samples):
    v = view(samples)
    peak = float(np.max(np.abs(v))) if len(v) else 0.0
    if peak <= 0.0:
        return 0.0
    loud = v[np.abs(v) >= peak * 0.01]  # within 40 dB of the peak
    return float(np.sqrt(np.mean(loud * loud))) if len(loud) else 0.0


def normalise(samples, rms_db):
    """Scales to the target RMS, then soft-limits peaks below the ceiling."""
    rms = active_rms(samples)
    if rms <= 0.0:
        return samples
    gain = 10 ** (rms_db / 20.0) / rms
    ceiling = 10 ** (kCeilingDb / 20.0)
    v = view(samples) * gain
    knee = 0.5 * ceiling  # a smooth knee from half the ceiling upwards
    over = np.abs(v) > knee
    v[over] = np.sign(v[over]) * (knee + knee * np.tanh((np.abs(v[over]) - knee) / knee))
    return from_numpy(v)


def read_wav(path_name):
    rate, samples = read_wav_rate(path_name)
    return resample(samples, rate, RATE)


def read_wav_rate(path_name):
    """A 16-bit WAV file as (its rate, its first channel as floats), not resampled."""
    with wave.open(path_name, "rb") as w:
        rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        raw = w.readframes(w.getnframes())
    assert width == 2, "voices are expected as 16-bit WAV"
    return rate, np.frombuffer(raw, dtype="<i2")[::channels] / 32768.0


def speed_curve(x, lift, rise_semitones, rise_from=0.1, rise_to=0.6):
    """Per sample of x, how much faster it is to play: `lift`, times a sweep of
    `rise_semitones` between the fractions rise_from and rise_to of the sounding part, which
    stays up after it: the lift of an exclamation."""
    loud = np.nonzero(np.abs(x) > 0.02 * (np.max(np.abs(x)) if len(x) else 0))[0]
    if len(loud) < 2 or not rise_semitones:
        return np.full(len(x), float(lift))
    u = (np.arange(len(x)) - loud[0]) / (loud[-1] - loud[0])
    w = np.clip((u - rise_from) / (rise_to - rise_from), 0.0, 1.0)
    w = w * w * (3 - 2 * w)  # smoothstep: the sweep starts and ends gently
    return lift * 2 ** (rise_semitones * w / 12)


def play_at(x, src_rate, speed):
    """x played at `speed` (per sample), resampled to RATE: the result and, per sample of it,
    the speed it was played at."""
    t_in = np.concatenate(([0.0], np.cumsum(1.0 / (src_rate * speed[:-1]))))
    times = np.arange(int(t_in[-1] * RATE)) / RATE
    return np.interp(times, t_in, x), np.interp(times, t_in, speed)


def varispeed(samples, src_rate, lift, rise_semitones, rise_from=0.1, rise_to=0.6):
    """Resamples to RATE while playing faster (pitch and formants up, and shorter), by
    speed_curve."""
    x = view(samples)
    return from_numpy(play_at(x, src_rate, speed_curve(x, lift, rise_semitones, rise_from,
                                                        rise_to))[0])


def repitch(samples, src_rate, lift, rise_semitones, formants=0.0):
    """The pitch raised by `lift` semitones and swept up by speed_curve's rise, the formants
    moved up by `formants` semitones (a shorter, younger voice), the timing kept: resampled for
    the formants (which moves the pitch with them and shortens the sound), then pitch-
    synchronous overlap-add for the rest of the pitch and the length."""
    x = view(samples)
    f = 2 ** (formants / 12)
    played, _ = play_at(x, src_rate, np.full(len(x), f))
    if len(played) < 2:
        return from_numpy(played)
    n = int(len(played) * f)
    source_at = np.minimum(np.arange(n) / f, len(played) - 1)
    ratio = speed_curve(played[source_at.astype(int)], 2 ** ((lift - formants) / 12),
                        rise_semitones)
    return from_numpy(psola(played, ratio, source_at))


def periods(x, hop, low=70.0, high=600.0):
    """The pitch period in samples every `hop` samples (0 where the sound is not voiced), by
    the autocorrelation of 30 ms windows."""
    size = int(0.03 * RATE)
    n = (len(x) - size) // hop + 1
    if n <= 0:
        return np.zeros(0)
    frames = np.lib.stride_tricks.sliding_window_view(x, size)[::hop][:n]
    frames = frames - frames.mean(axis=1, keepdims=True)
    spectrum = np.fft.rfft(frames * np.hanning(size), 2 * size, axis=1)
    ac = np.fft.irfft(np.abs(spectrum) ** 2, axis=1)[:, :size]
    a, b = int(RATE / high), int(RATE / low)
    lag = a + np.argmax(ac[:, a:b], axis=1)
    clarity = ac[np.arange(n), lag] / np.maximum(ac[:, 0], 1e-12)
    loud = ac[:, 0] > 1e-3 * np.max(ac[:, 0])
    return np.where((clarity > 0.45) & loud, lag, 0).astype(np.float64)


def pitch_marks(x, period):
    """One mark per pitch period at the waveform's peak where it is voiced, one every 5 ms
    where it is not."""
    marks, t, n = [], 0, len(x)
    while t < n:
        p = period[t]
        if p > 0:
            lo, hi = max(0, int(t - 0.3 * p)), min(n, int(t + 0.3 * p) + 1)
            m = lo + int(np.argmax(x[lo:hi]))
            if marks and m <= marks[-1]:
                m = marks[-1] + max(1, int(0.7 * p))
            marks.append(m)
            t = int(m + p)
        else:
            marks.append(t)
            t += int(0.005 * RATE)
    return np.array([m for m in marks if m < n], dtype=np.int64)


def psola(x, ratio, source_at):
    """Pitch-synchronous overlap-add: output sample i sounds like x around source_at[i], its
    pitch multiplied by ratio[i], its formants where they were. Two-period Hann grains cut at
    the source's pitch marks are laid one new period apart."""
    hop = int(0.005 * RATE)
    period = np.repeat(periods(x, hop), hop)
    period = np.concatenate((period, np.zeros(len(x) - len(period))))[:len(x)]
    marks = pitch_marks(x, period)
    n = len(ratio)
    out, weight = np.zeros(n + 2 * RATE // 50), np.zeros(n + 2 * RATE // 50)
    t = 0.0
    while t < n and len(marks):
        src = source_at[int(t)]
        k = min(int(np.searchsorted(marks, src)), len(marks) - 1)
        if k > 0 and src - marks[k - 1] < marks[k] - src:
            k -= 1
        m = marks[k]
        voiced = period[m] > 0
        half = int(period[m]) if voiced else int(0.005 * RATE)
        grain = np.zeros(2 * half + 1)
        a, b = max(m - half, 0), min(m + half + 1, len(x))
        grain[a - (m - half):b - (m - half)] = x[a:b]
        at = int(round(t)) - half
        window = np.hanning(2 * half + 1)
        cut = max(0, -at)  # a grain before the start loses its head
        out[at + cut:at + len(grain)] += (grain * window)[cut:]
        weight[at + cut:at + len(grain)] += window[cut:]
        t += max(1.0, half / ratio[int(t)] if voiced else half)
    return out[:n] / np.maximum(weight[:n], 0.5)


def resample(samples, src_rate, dst_rate):
    if src_rate == dst_rate:
        return from_numpy(view(samples))
    src = view(samples)
    n = int(len(src) * dst_rate / src_rate)
    pos = np.arange(n) * (src_rate / dst_rate)
    return from_numpy(np.interp(pos, np.arange(len(src)), src))


def write_wav(path_name, samples):
    pcm = np.clip(np.round(view(samples) * 32767), -32767, 32767).astype("<i2")
    with wave.open(path_name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def trim(samples, threshold=0.01, pad=0.03):
    idx = np.nonzero(np.abs(view(samples)) > threshold)[0]
    if not len(idx):
        return samples
    a = max(0, idx[0] - int(pad * RATE))
    b = min(len(samples), idx[-1] + int(pad * 3 * RATE))
    return array.array("d", samples[a:b])


# ---- Effects -------------------------------------------------------------------------------

BELL = ((1, 1.0), (2.0, 0.35), (3.01, 0.18), (4.2, 0.08))
WOOD = ((1, 1.0), (2.76, 0.3), (5.4, 0.1))


def effect_click():
    """A soft wooden "tock": short, round, never harsh."""
    out = silence(0.14)
    mix_into(out, tone(760, 0.12, decay=38, harmonics=WOOD, freq_end=520, attack=0.001), 0)
    mix_into(out, noise_burst(0.012, 300, seed=1, lowpass=0.35), 0, 0.25)
    return fade_edges(out, 0.0005, 0.01)


def effect_sparkle():
    """Rising bell arpeggio with a shimmer: the sound of the star bursts."""
    notes = [1046.5, 1318.5, 1568.0, 2093.0, 2637.0, 3136.0]
    out = silence(1.1)
    for k, f in enumerate(notes):
        mix_into(out, tone(f, 0.7, decay=7, harmonics=BELL), 0.05 * k, 0.5)
        mix_into(out, tone(f * 2.0, 0.3, decay=14), 0.05 * k + 0.02, 0.12)
    return fade_edges(out)


def effect_popup():
    """A bubbly upward "bloop" and a little bell as the board opens."""
    out = silence(0.6)
    mix_into(out, tone(320, 0.26, decay=4, harmonics=((1, 1.0), (2, 0.2)), freq_end=900,
                       vibrato=0.02, attack=0.01), 0)
    mix_into(out, tone(1318.5, 0.34, decay=9, harmonics=BELL), 0.22, 0.45)
    return fade_edges(out)


def brass(freq, seconds):
    h = tuple((k, 1.0 / k) for k in range(1, 7))
    return tone(freq, seconds, decay=1.6, harmonics=h, attack=0.02)


def applause(seconds, seed):
    rng = random.Random(seed)
    out = silence(seconds)
    t = 0.0
    while t < seconds - 0.05:
        level = 1.0 - 0.7 * (t / seconds)
        mix_into(out, noise_burst(0.04, 90, seed=rng.randrange(1 << 30), lowpass=0.6,
                                  highpass=0.9), t, 0.5 * level * rng.uniform(0.5, 1.0))
        t += rng.uniform(0.01, 0.035)
    return out


def effect_cheer(voices):
    """A short fanfare, clapping hands and a crowd of children shouting "Yay!", each child a
    moment after the other."""
    out = silence(2.6)
    for at, f, d in ((0.0, 523.25, 0.18), (0.16, 659.25, 0.18), (0.32, 783.99, 0.18),
                     (0.48, 1046.5, 0.8)):
        mix_into(out, brass(f, d + 0.3), at, 0.1)
    mix_into(out, applause(2.2, seed=7), 0.25, 0.4)
    rng = random.Random(9)
    for v in voices:
        mix_into(out, v, 0.3 + rng.uniform(0.0, 0.3), rng.uniform(0.5, 0.75))
    return fade_edges(out, 0.002, 0.3)


# ---- Music ---------------------------------------------------------------------------------

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """"C4", "F#3", "Bb4" -> Hz."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + NOTE_INDEX[letter] + shift
    return 440.0 * 2 ** ((midi - 69) / 12.0)


CHORDS = {
    "C": ("C3", ["C4", "E4", "G4"]), "F": ("F2", ["F3", "A3", "C4"]),
    "G": ("G2", ["G3", "B3", "D4"]), "Am": ("A2", ["A3", "C4", "E4"]),
    "Dm": ("D3", ["D4", "F4", "A4"]), "Em": ("E3", ["E3", "G3", "B3"]),
}


def parse_score(text):
    """Score text: "tempo N", then one line per bar: "<chord> | <8 melody slots>", where a slot
    is a note ("E5"), "-" (hold the previous note) or "." (rest)."""
    tempo, bars = 120, []
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("tempo"):
            tempo = int(line.split()[1])
            continue
        chord, melody = (part.strip() for part in line.split("|"))
        slots = melody.split()
        assert len(slots) == 8, f"a bar has 8 melody slots: {line}"
        bars.append((chord, slots))
    return tempo, bars


MARIMBA = ((1, 1.0), (3.9, 0.12), (10.0, 0.03))
PLUCK = ((1, 1.0), (2, 0.4), (3, 0.15))


def soft_note(freq, seconds, decay, harmonics, attack):
    """A tone for the music: a raised-cosine attack and release, whose rounded corners keep
    the note's onset and end free of clicks (a straight ramp's corner splashes up to 20 kHz)."""
    v = view(tone(freq, seconds, decay=decay, harmonics=harmonics, attack=0.0))
    a, r = int(attack * RATE), min(len(v) // 2, int(0.03 * RATE))
    v[:a] *= np.sin(0.5 * np.pi * np.arange(a) / a) ** 2
    v[len(v) - r:] *= np.cos(0.5 * np.pi * np.arange(1, r + 1) / r) ** 2
    return from_numpy(v)


def soft_shake(seed):
    """A shaker grain: noise through two lowpass poles, so it rustles rather than hisses, with
    a quick rounded onset: an instant start of bright noise is what clicked up to 20 kHz."""
    n = int(0.05 * RATE)
    x = uniform_noise(random.Random(seed), n)
    lp = first_order(first_order(x, 0.25, 0.0, 0.75), 0.25, 0.0, 0.75)
    v = first_order(lp, 0.95, -0.95, 0.95) * np.exp(-70 * np.arange(n) / RATE)
    a = int(0.002 * RATE)
    v[:a] *= np.sin(0.5 * np.pi * np.arange(a) / a) ** 2
    return from_numpy(v)


def render_music(score_text):
    """Renders the score to one loop. Notes that ring past the loop point are carried round
    to its start, so the last sample flows into the first as the music does in every other
    bar: no gap and no click where the loop joins."""
    tempo, bars = parse_score(score_text)
    beat = 60.0 / tempo
    eighth = beat / 2
    length = len(bars) * 4 * beat
    out = silence(length + 2 * beat)  # room for the tails of the last notes
    for b, (chord, slots) in enumerate(bars):
        bar_start = b * 4 * beat
        bass, triad = CHORDS[chord]
        for k, at in enumerate((0, 2)):
            mix_into(out, soft_note(note_freq(bass), beat * 1.8, 2.5, PLUCK, 0.008),
                     bar_start + at * beat, 0.42 if k == 0 else 0.34)
        for k in range(4):
            for n in triad:
                mix_into(out, soft_note(note_freq(n), 0.35, 9, PLUCK, 0.006),
                         bar_start + (k + 0.5) * beat, 0.07)
        for k in range(8):
            mix_into(out, soft_shake(b * 8 + k), bar_start + k * eighth, 0.11 if k % 2 else 0.17)
        i = 0
        while i < 8:
            name = slots[i]
            j = i + 1
            while j < 8 and slots[j] == "-":
                j += 1
            if name not in ("-", "."):
                mix_into(out, soft_note(note_freq(name), (j - i) * eighth + 0.25, 3.2, MARIMBA,
                                        0.006), bar_start + i * eighth, 0.3)
            i = j
    v = view(out)
    n = int(length * RATE)
    v[:len(v) - n] += v[n:]  # the tails, round to the start
    return from_numpy(v[:n])

#!/usr/bin/env python3
"""Listens to the built sounds for the faults a child would hear, on the decoded MP3 files.

    python3 tools/assets/check_sounds.py --src assets --out build/default/assets

The files are decoded by libmpg123, the decoder SDL_mixer plays them with here, so the samples
are the ones the game plays, start delay and end padding removed. Checked:
  seams   every looping sound, joined to itself: no gap (the 0.2 s either side of the loop
          point are nowhere quieter than the quietest moment inside the loop) and no click (no
          more treble across the loop point than inside);
  clicks  the music: no note onset splashes above 12 kHz;
  buzz    every voice: its voiced sounds carry nothing above 8 kHz, where a vocoder buzzes;
  rise    every exclamation among the voices ends higher than it starts.
Prints one line per problem and exits 1 if there is any.
"""

import argparse
import ctypes
import ctypes.util
import os
import sys

import numpy as np

# The sounds the game loops: the music, the sorting game's belt and the machines that play as
# long as they move. A machine loop of a new level belongs here too.
LOOPS = ["bg.mp3", "conveyar_belt.mp3", "dumper_truck.mp3", "road_roller.mp3", "excavator.mp3",
         "pour_milk.mp3", "color_applier.mp3", "crane.mp3", "oil (2).mp3",
         "sand_concreate_pour.mp3"]
MUSIC = "bg.mp3"

WINDOW = 0.01  # seconds: the seam tests compare 10 ms windows
EDGE = 0.2  # seconds either side of the loop point that belong to the seam
kSeamQuietDb = -10.0  # the seam may be this much below the quietest moment inside the loop
kSeamTrebleDb = 6.0  # and this much above the loudest 1 % of its treble
kClickDb = -38.0  # treble above 12 kHz in any 10 ms of the music, against the music's level
kBuzzDb = -45.0  # energy above 8 kHz in a voice's voiced frames, against their total
kRiseSemitones = 0.5  # an exclamation's last voiced quarter over its first


class Mpg123:
    """The few calls of libmpg123 needed to decode a file to 16-bit samples."""

    def __init__(self):
        name = ctypes.util.find_library("mpg123") or "libmpg123.so.0"
        lib = ctypes.CDLL(name)
        lib.mpg123_new.restype = ctypes.c_void_p
        lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        lib.mpg123_getformat.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_long),
                                         ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t,
                                    ctypes.POINTER(ctypes.c_size_t)]
        lib.mpg123_close.argtypes = [ctypes.c_void_p]
        lib.mpg123_delete.argtypes = [ctypes.c_void_p]
        lib.mpg123_init()
        self.lib = lib

    def decode(self, path):
        """(rate, mono float samples) of an MP3 file."""
        lib, err = self.lib, ctypes.c_int()
        handle = lib.mpg123_new(None, ctypes.byref(err))
        if not handle:
            raise OSError("mpg123_new failed")
        try:
            if lib.mpg123_open(handle, os.fsencode(path)) != 0:
                raise OSError("mpg123 cannot open the file")
            rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
            lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels),
                                 ctypes.byref(encoding))
            buf, done, data = ctypes.create_string_buffer(1 << 16), ctypes.c_size_t(), bytearray()
            while True:
                rc = lib.mpg123_read(handle, buf, len(buf), ctypes.byref(done))
                data += buf.raw[:done.value]
                if rc not in (0, -10, -11):  # MPG123_OK, NEED_MORE, NEW_FORMAT go on
                    break
            lib.mpg123_close(handle)
        finally:
            lib.mpg123_delete(handle)
        pcm = np.frombuffer(bytes(data), dtype="<i2").astype(np.float64) / 32768.0
        return rate.value, pcm[::max(1, channels.value)]


def db(power):
    return 10 * np.log10(max(power, 1e-20))


def windows(x, size):
    """Windows of `size` samples, half a window apart."""
    hop = size // 2
    n = (len(x) - size) // hop + 1
    return np.lib.stride_tricks.sliding_window_view(x, size)[::hop][:n]


def treble(frames, rate, cutoff):
    """Mean power above `cutoff` Hz of each row (on the scale of the mean of x squared), from
    its Hann-windowed spectrum."""
    size = frames.shape[1]
    hann = np.hanning(size)
    spectrum = np.abs(np.fft.rfft(frames * hann, axis=1)) ** 2
    freqs = np.fft.rfftfreq(size, 1.0 / rate)
    return 2 * spectrum[:, freqs >= cutoff].sum(axis=1) / (size * (hann ** 2).sum())


def seam_faults(x, rate):
    """What is wrong where the loop joins itself, as words (none when it joins cleanly)."""
    size = int(WINDOW * rate)
    edge = int(EDGE * rate)  # what lies near the ends belongs to the seam, not to the inside
    inner = windows(x[edge:len(x) - edge], size)
    around = windows(np.concatenate((x[-edge:], x[:edge])), size)
    faults = []
    quiet = db(float((inner ** 2).mean(axis=1).min()))
    seam_quiet = db(float((around ** 2).mean(axis=1).min()))
    if seam_quiet < quiet + kSeamQuietDb:
        faults.append(f"a gap at the loop point ({seam_quiet:.0f} dB, the quiet moments inside "
                      f"are {quiet:.0f} dB)")
    seam = np.concatenate((x[-size // 2:], x[:size - size // 2]))[None, :]
    loud_treble = db(np.percentile(treble(inner, rate, 8000), 99))
    seam_treble = db(float(treble(seam, rate, 8000)[0]))
    if seam_treble > loud_treble + kSeamTrebleDb:
        faults.append(f"a click at the loop point (treble {seam_treble:.0f} dB, inside at most "
                      f"{loud_treble:.0f} dB)")
    return faults


def click_level(x, rate):
    """The loudest 10 ms of treble above 12 kHz, in dB against the whole sound's level."""
    frames = windows(x, int(WINDOW * rate))
    return db(float(treble(frames, rate, 12000).max())) - db(float((x ** 2).mean()))


def pitch(frame, rate, low=120, high=700):
    """The frame's fundamental by autocorrelation, or 0 where it is not voiced."""
    frame = frame - frame.mean()
    if np.sqrt(np.mean(frame ** 2)) < 0.01:
        return 0.0
    ac = np.correlate(frame, frame, "full")[len(frame) - 1:]
    ac = ac / ac[0]
    a, b = int(rate / high), int(rate / low)
    lag = a + int(np.argmax(ac[a:b]))
    return rate / lag if ac[lag] > 0.6 else 0.0


def voiced_frames(x, rate):
    size, hop = int(0.04 * rate), int(0.01 * rate)
    out = []
    for i in range(0, len(x) - size, hop):
        f = pitch(x[i:i + size], rate)
        if f:
            out.append((f, x[i:i + size]))
    return out


def buzz_level(voiced, rate):
    """Energy above 8 kHz in the voiced frames against their whole energy, in dB."""
    frames = np.array([fr for _, fr in voiced])
    spectrum = np.abs(np.fft.rfft(frames * np.hanning(frames.shape[1]), axis=1)) ** 2
    freqs = np.fft.rfftfreq(frames.shape[1], 1.0 / rate)
    return db(float(spectrum[:, freqs >= 8000].sum())) - db(float(spectrum.sum()))


def rise(voiced):
    """Semitones from the first voiced quarter of a line to its last."""
    f = np.array([p for p, _ in voiced])
    q = max(1, len(f) // 4)
    return 12 * np.log2(np.median(f[-q:]) / np.median(f[:q]))


def read_voices(src):
    """(file, words) of every voice line in the sound recipes."""
    path = os.path.join(src, "src", "sounds", "sounds.txt")
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.startswith("voice\t")]
    return [(row[1], row[2]) for row in rows if len(row) == 3]


def check(src, out, decoder):
    problems = []

    def decoded(name):
        path = os.path.join(out, name)
        if not os.path.exists(path):
            problems.append(f"{name}: not built")
            return None, None
        return decoder.decode(path)

    for name in LOOPS:
        rate, x = decoded(name)
        if x is not None:
            problems += [f"{name}: {fault}" for fault in seam_faults(x, rate)]
    rate, x = decoded(MUSIC)
    if x is not None and click_level(x, rate) > kClickDb:
        problems.append(f"{MUSIC}: note onsets click above 12 kHz "
                        f"({click_level(x, rate):.0f} dB, at most {kClickDb:.0f})")
    for name, words in read_voices(src):
        rate, x = decoded(name)
        if x is None:
            continue
        voiced = voiced_frames(x, rate)
        if len(voiced) < 8:
            problems.append(f"{name}: hardly any voiced speech found")
            continue
        if buzz_level(voiced, rate) > kBuzzDb:
            problems.append(f"{name}: buzz above 8 kHz ({buzz_level(voiced, rate):.0f} dB, "
                            f"at most {kBuzzDb:.0f})")
        if words.rstrip().endswith("!") and rise(voiced) < kRiseSemitones:
            problems.append(f"{name}: the exclamation does not rise ({rise(voiced):+.1f} "
                            "semitones)")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    try:
        decoder = Mpg123()
    except OSError:
        print("check_sounds: libmpg123 not found (package libmpg123-0): nothing checked")
        return 1
    problems = check(args.src, args.out, decoder)
    for line in problems:
        print(line)
    print(f"check_sounds: {len(LOOPS)} loops, the music and {len(read_voices(args.src))} voices, "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

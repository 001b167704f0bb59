"""Sound outputs of the asset build, made from assets/src/sounds/sounds.txt.

Effects and music are synthesised (synth.py); voices are spoken by festival's HTS voice (or
espeak-ng where it is missing) and shaped for children by speak(), the one function every
voice line goes through. Everything is loudness-matched and encoded to MP3 by lame.
"""

import concurrent.futures
import os
import random
import shutil
import subprocess
import tempfile

import synth
import synth_building
import synth_bridge
import synth_loading
import synth_minis
import synth_road
import synth_title
import synth_wall

# Voices: festival's HTS voice of an American English woman (festvox-us-slt-hts), the most
# natural of the Debian speech synthesisers; espeak-ng speaks instead where it is not installed.
HTS_VOICE = ("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/"
             "cmu_us_slt_arctic_hts.htsvoice")
# The espeak-ng fallback: a female English variant, raised pitch, unhurried, short word gaps.
ESPEAK = ["-v", "en-us+f3", "-p", "72", "-s", "135", "-g", "3", "-a", "170"]


class Shape:
    """How a line is spoken for children, in semitones: `lift` raises the pitch, `formants`
    moves the voice's resonances up (a shorter voice sounds younger; kept small, so the voice
    stays warm and clear), `rise` is an exclamation's upward sweep over the middle of the line,
    staying up to its end. `tempo` is the speaking rate (1 is the voice's own)."""

    def __init__(self, lift=4.0, formants=0.0, tempo=1.08, rise=6.0):
        self.lift, self.formants, self.tempo, self.rise = lift, formants, tempo, rise

    def key(self):
        return (f"lift {self.lift} formants {self.formants} tempo {self.tempo} "
                f"rise {self.rise}")


PRAISE = Shape()
# The cheer's crowd: "Yay!" drawn out and rising, in three children's voices, each heard
# several times a little higher or lower.
CROWD = [Shape(lift=7.0, formants=3.0, tempo=0.72, rise=3.5),
         Shape(lift=8.5, formants=3.5, tempo=0.66, rise=4.0),
         Shape(lift=10.0, formants=4.0, tempo=0.78, rise=3.0)]
CROWD_SIZE = 10
MP3_KBPS = "128"
# The finish every voice gets (sox): no rumble, a little more warmth below 250 Hz, softer
# presence, nothing above 8 kHz (where a vocoder buzzes), then a short, small room.
FINISH = ["highpass", "80", "bass", "+3", "220", "equalizer", "3000", "1.2q", "-2",
          "sinc", "-a", "90", "-t", "600", "-7300", "reverb", "22", "70", "18", "0", "6", "-10"]


def voice_engine():
    if shutil.which("text2wave") and os.path.exists(HTS_VOICE):
        return "festival"
    return "espeak-ng" if shutil.which("espeak-ng") else None


def say_festival(words, tmpdir, rate):
    text, wav = os.path.join(tmpdir, "words.txt"), os.path.join(tmpdir, "festival.wav")
    with open(text, "w", encoding="utf-8") as f:
        f.write(words + "\n")
    # The words are read from a file, never from the command line or as Scheme code.
    speed = f'(set! hts_engine_params (append hts_engine_params (list (list "-r" {rate:.3f}))))'
    subprocess.run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", speed,
                    text, "-o", wav], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return wav


def say_espeak(words, tmpdir):
    wav = os.path.join(tmpdir, "espeak.wav")
    # The text goes as one argument after "--", so it can never be read as an option.
    subprocess.run(["espeak-ng", *ESPEAK, "-w", wav, "--", words], check=True,
                   stdout=subprocess.DEVNULL)
    return wav


def speak(words, tmpdir, shape=PRAISE):
    """Every voice of the game is spoken here: synthesised, shaped for children (pitch lift,
    tempo, an exclamation's rise), finished (warmth, no buzz, a short room) and trimmed.
    Returns samples at synth.RATE, not yet loudness-matched."""
    if voice_engine() == "festival":
        raw = say_festival(words, tmpdir, shape.tempo)
        lift, formants = shape.lift, shape.formants
    else:
        raw, lift, formants = say_espeak(words, tmpdir), 0.0, 0.0  # espeak is set high already
    rise = shape.rise if words.rstrip().endswith("!") else 0.0
    rate, samples = synth.read_wav_rate(raw)
    samples = synth.view(synth.repitch(samples, rate, lift, rise, formants))
    peak = float(abs(samples).max()) if len(samples) else 0.0
    if peak > 0:
        samples = samples * (0.5 / peak)  # headroom for the finish; loudness is matched later
    dry, wet = os.path.join(tmpdir, "dry.wav"), os.path.join(tmpdir, "wet.wav")
    synth.write_wav(dry, samples)
    subprocess.run(["sox", "-q", dry, wet, *FINISH], check=True)
    return synth.trim(synth.read_wav(wet), threshold=0.004)


def encode(samples, target, tmpdir):
    wav = os.path.join(tmpdir, "final.wav")
    synth.write_wav(wav, samples)
    folder = os.path.dirname(target)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-", suffix=".mp3")
    os.close(fd)
    try:
        # lame writes the frame that tells a decoder its start delay and end padding, so the
        # file plays exactly its samples: loops join without the encoder's silence between.
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", MP3_KBPS, "-q", "2", wav, tmp],
                       check=True)
        os.replace(tmp, target)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def make_effect(recipe, target):
    with tempfile.TemporaryDirectory() as tmpdir:
        if recipe == "cheer":
            samples = synth.effect_cheer(crowd(tmpdir))
        else:
            samples = {"click": synth.effect_click, "sparkle": synth.effect_sparkle,
                       "popup": synth.effect_popup,
                       "whoosh": synth_title.effect_whoosh, **synth_minis.EFFECTS,
                       **synth_loading.EFFECTS, **synth_road.EFFECTS,
                       **synth_building.EFFECTS, **synth_bridge.EFFECTS, **synth_wall.EFFECTS}[recipe]()
        encode(synth.normalise(samples, synth.kEffectRmsDb), target, tmpdir)


def crowd(tmpdir):
    """CROWD_SIZE children shouting "Yay!": the crowd's voices are spoken at once, then each
    child takes one of them up to a semitone and a half higher or lower."""
    def one(k):
        folder = os.path.join(tmpdir, f"child{k}")
        os.mkdir(folder)
        return speak("Yay!", folder, CROWD[k])

    with concurrent.futures.ThreadPoolExecutor(len(CROWD)) as pool:
        voices = list(pool.map(one, range(len(CROWD))))
    rng = random.Random(4)
    return [synth.varispeed(voices[k % len(voices)], synth.RATE,
                            2 ** (rng.uniform(-1.5, 1.5) / 12), 0.0) for k in range(CROWD_SIZE)]


def make_voice(words, target):
    with tempfile.TemporaryDirectory() as tmpdir:
        samples = synth.fade_edges(speak(words, tmpdir), 0.005, 0.05)
        encode(synth.normalise(samples, synth.kEffectRmsDb), target, tmpdir)


def make_music(score_path, target):
    with open(score_path, encoding="utf-8") as f:
        samples = synth.render_music(f.read())
    with tempfile.TemporaryDirectory() as tmpdir:
        encode(synth.normalise(samples, synth.kMusicRmsDb), target, tmpdir)


def read_recipes(src):
    path = os.path.join(src, "src", "sounds", "sounds.txt")
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3:
                raise ValueError(f"{path}:{n}: expected kind, file and recipe separated by tabs")
            rows.append(tuple(fields))
    return path, rows


def tasks(src, out, Task):
    table, rows = read_recipes(src)
    result = []
    engine = voice_engine()
    if engine == "espeak-ng":
        print("assets: festival's HTS voice not found (packages festival, festvox-us-slt-hts): "
              "the voices are spoken by espeak-ng instead")
    speaking = ("sox", "lame", "text2wave" if engine == "festival" else "espeak-ng")
    voice_key = f"{engine}:{PRAISE.key()}:{' '.join(FINISH)}"
    for kind, name, recipe in rows:
        target = os.path.join(out, name)
        if os.path.basename(name) != name or name.startswith("."):
            raise ValueError(f"{table}: {name!r} is not a plain file name")
        if kind == "effect":
            tools, key = (speaking, voice_key) if recipe == "cheer" else (("lame",), "")
            result.append(Task([target], [], f"sound:effect:{recipe}:{key}",
                               lambda r=recipe, t=target: make_effect(r, t), tools))
        elif kind == "voice":
            result.append(Task([target], [], f"sound:voice:{recipe}:{voice_key}",
                               lambda w=recipe, t=target: make_voice(w, t), speaking))
        elif kind == "music":
            score = os.path.join(src, "src", "sounds", recipe)
            result.append(Task([target], [score], "sound:music",
                               lambda s=score, t=target: make_music(s, t), ("lame",)))
        else:
            raise ValueError(f"{table}: unknown kind {kind!r}")
    return result

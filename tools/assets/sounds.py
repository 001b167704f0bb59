"""Sound outputs of the asset build, made from assets/src/sounds/sounds.txt.

Effects and music are synthesised (synth.py); voices are spoken by espeak-ng in a bright,
slow, warm voice. Everything is loudness-matched and encoded to MP3 by sox.
"""

import os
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

# The praise voice: a female English variant, raised pitch, unhurried, with short word gaps.
VOICE = ["-v", "en-us+f3", "-p", "72", "-s", "135", "-g", "3", "-a", "170"]
CHEER_VOICES = [("en-us+f3", "88"), ("en-us+f4", "70"), ("en-us+m3", "85"), ("en-us+f2", "96")]
MP3_KBPS = "128"


def speak(words, tmpdir, voice=None, pitch=None):
    wav = os.path.join(tmpdir, "voice.wav")
    args = list(VOICE)
    if voice:
        args[1] = voice
    if pitch:
        args[3] = pitch
    # The text goes as one argument after "--", so it can never be read as an option.
    subprocess.run(["espeak-ng", *args, "-w", wav, "--", words], check=True,
                   stdout=subprocess.DEVNULL)
    return synth.trim(synth.read_wav(wav))


def encode(samples, target, tmpdir):
    wav = os.path.join(tmpdir, "final.wav")
    synth.write_wav(wav, samples)
    folder = os.path.dirname(target)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-", suffix=".mp3")
    os.close(fd)
    try:
        subprocess.run(["sox", "-q", wav, "-C", MP3_KBPS, tmp], check=True)
        os.replace(tmp, target)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def make_effect(recipe, target):
    with tempfile.TemporaryDirectory() as tmpdir:
        if recipe == "cheer":
            voices = [speak("Hooray!", tmpdir, v, p) for v, p in CHEER_VOICES]
            samples = synth.effect_cheer(voices)
        else:
            samples = {"click": synth.effect_click, "sparkle": synth.effect_sparkle,
                       "popup": synth.effect_popup,
                       "whoosh": synth_title.effect_whoosh, **synth_minis.EFFECTS,
                       **synth_loading.EFFECTS, **synth_road.EFFECTS,
                       **synth_building.EFFECTS, **synth_bridge.EFFECTS, **synth_wall.EFFECTS}[recipe]()
        encode(synth.normalise(samples, synth.kEffectRmsDb), target, tmpdir)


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
    for kind, name, recipe in rows:
        target = os.path.join(out, name)
        if os.path.basename(name) != name or name.startswith("."):
            raise ValueError(f"{table}: {name!r} is not a plain file name")
        if kind == "effect":
            tools = ("sox", "espeak-ng") if recipe == "cheer" else ("sox",)
            result.append(Task([target], [], f"sound:effect:{recipe}",
                               lambda r=recipe, t=target: make_effect(r, t), tools))
        elif kind == "voice":
            result.append(Task([target], [], f"sound:voice:{recipe}:{' '.join(VOICE)}",
                               lambda w=recipe, t=target: make_voice(w, t), ("espeak-ng", "sox")))
        elif kind == "music":
            score = os.path.join(src, "src", "sounds", recipe)
            result.append(Task([target], [score], "sound:music",
                               lambda s=score, t=target: make_music(s, t), ("sox",)))
        else:
            raise ValueError(f"{table}: unknown kind {kind!r}")
    return result

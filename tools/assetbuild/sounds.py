"""Speech, as OGG files or with `kind="mp3"` as MP3. See docs/sounds.md."""

from pathlib import Path

from .output import run
from .zhuyin import to_zhuyin

# The rate that the app plays at, for every sound that the asset build makes. A sound of another rate is converted as
# it loads and comes out a little short, so that a loop would skip at its seam.
RATE = 44100
# Takes the silence off both ends, so that a clip's length is the length of what is heard.
TRIM = "silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse".split()
RECORDINGS = Path("/usr/share/gcin-voice/ogg")
# The recordings' folders leave the first tone unmarked and call the neutral one 1.
TONE_MARKS = {"1": "", "2": "2", "3": "3", "4": "4", "5": "1"}
SPEAKERS = ("5.ogg", "3.ogg")


def _encode_speech(target, wav):
    effects = [*TRIM, "rate", RATE, "norm", "-3", "pad", "0.05", "0.12"]
    quality = "64" if target.suffix == ".mp3" else "2"
    run("sox", "-R", "-V1", "-v", "0.7", "-t", "wav", "-", "-C", quality, target, *effects, stdin=wav)


def _speak_mandarin(target, pinyin):
    voice = ["-v", "cmn-latn-pinyin+f3", "-s", "135", "-p", "62"]
    _encode_speech(target, run("espeak-ng", *voice, "--stdout", stdin=pinyin.encode()))


def mandarin(out, name, pinyin, kind="ogg"):
    """Makes NAME.ogg from numbered pinyin, such as "ni3 hao3"; 5 is the neutral tone."""
    out.make(f"{name}.{kind}", _speak_mandarin, pinyin)


def _copy_recording(target, source):
    _encode_speech(target, run("sox", "-V1", source, "-t", "wav", "-", "channels", "1"))


def syllable(out, name, pinyin, kind="ogg"):
    """Makes NAME.ogg from a person's recording of one syllable, such as "ma3" or "lv4".

    The few that nobody recorded are synthesised.
    """
    folder = RECORDINGS / (to_zhuyin(pinyin[:-1]) + TONE_MARKS[pinyin[-1]])
    recording = next((folder / speaker for speaker in SPEAKERS if (folder / speaker).exists()), None)
    if recording:
        out.make(f"{name}.{kind}", _copy_recording, str(recording))
    else:
        mandarin(out, name, pinyin, kind)


def _speak_english(target, text):
    voice = ["-voice", "slt", "--setf", "duration_stretch=1.2"]
    wav = target.with_suffix(".wav")
    try:
        run("flite", *voice, "-t", text, "-o", wav)
        _encode_speech(target, wav.read_bytes())
    finally:
        wav.unlink(missing_ok=True)


def english(out, name, text):
    """Makes NAME.ogg from English text, spoken a little slowly."""
    out.make(f"{name}.ogg", _speak_english, text)

"""Speech and sounds, as OGG files."""

from .output import run

RATE = 44100
# Takes the silence off both ends, so that a clip's length is the length of what is heard.
TRIM = "silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse".split()


def _encode_speech(target, wav):
    effects = [*TRIM, "rate", RATE, "norm", "-3", "pad", "0.05", "0.12"]
    run("sox", "-R", "-V1", "-G", "-t", "wav", "-", "-C", "2", target, *effects, stdin=wav)


def _speak_mandarin(target, pinyin):
    voice = ["-v", "cmn-latn-pinyin+f3", "-s", "135", "-p", "62"]
    _encode_speech(target, run("espeak-ng", *voice, "--stdout", stdin=pinyin.encode()))


def mandarin(out, name, pinyin):
    """Makes NAME.ogg from numbered pinyin, such as "ni3 hao3"; 5 is the neutral tone."""
    out.make(f"{name}.ogg", _speak_mandarin, pinyin)

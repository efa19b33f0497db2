"""Sound effects and looping tunes, synthesised by sox. See docs/sounds.md.

A sound is a list of layers (start in seconds, gain, sox effects), so `a + b` plays two sounds together.
"""

import functools
import operator
import re
from array import array

from .output import BuildError, run
from .sounds import RATE
RAW = ["-t", "f32", "-r", RATE, "-c", "1"]
ROOM = "reverb 30 60 50".split()
ROOM_TAIL = 0.25

# The seconds of attack, then the partials: (multiple of the pitch, gain, seconds until it has died away).
INSTRUMENTS = {
    "marimba": (0.004, [(1, 1, 1.1), (4, 0.22, 0.3), (10, 0.03, 0.1)]),
    "bell": (0.003, [(1, 1, 2.2), (2, 0.25, 1.3), (3, 0.1, 0.7), (5.4, 0.03, 0.25)]),
    "harp": (0.008, [(1, 1, 2), (2, 0.4, 1.2), (3, 0.14, 0.7)]),
    "bass": (0.015, [(1, 1, 2.4), (2, 0.45, 1.5), (3, 0.12, 0.8)]),
}
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)


def _hertz(note):
    parts = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not parts:
        raise BuildError(f"{note} is not a note")
    semitone = SEMITONES[parts[1]] + {"#": 1, "b": -1, "": 0}[parts[2]] + 12 * int(parts[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def _struck(pitch, attack, seconds):
    return f"synth {seconds} sine {pitch} fade l 0 {seconds} {seconds} fade h {attack}"


def _strike(hertz, start, instrument, gain):
    attack, partials = INSTRUMENTS[instrument]
    return [
        (round(start, 4), gain * share, _struck(round(hertz * multiple, 2), attack, seconds))
        for multiple, share, seconds in partials
        if hertz * multiple < RATE * 0.4
    ]


def notes(score, step=0.12, instrument="marimba", gain=1, start=0):
    """One word for each step of `step` seconds: a note "C5", a chord "C5+E5" or a rest "-". "|" is for the eye."""
    layers = []
    for index, word in enumerate(score.replace("|", " ").split()):
        for note in word.split("+") if word != "-" else ():
            layers += _strike(_hertz(note), start + index * step, instrument, gain)
    return layers


def glide(low, high, seconds, gain=1, start=0):
    """A soft tone that slides from one pitch to another, in hertz."""
    return [(start, gain, f"synth {seconds} sine {low}/{high} fade h 0.005 {seconds} {seconds * 0.8:.3f}")]


def breath(hertz, seconds, gain=1, start=0):
    """Noise around a pitch that swells and fades."""
    half = seconds / 2
    return [(start, gain, f"synth {seconds} pinknoise bandpass {hertz} 1.2q fade h {half} {seconds} {half}")]


CLICK = glide(520, 880, 0.06) + notes("E6", gain=0.25, start=0.015)
POP = glide(280, 1100, 0.09)
BOING = glide(200, 520, 0.16) + glide(330, 640, 0.2, 0.5, start=0.12)
CHIME = notes("G5 D6", 0.09, "bell")
SPARKLE = notes("C6 E6 G6 A6 C7 G6 E7", 0.05, "bell")
COIN = notes("B5 E6", 0.075, "bell")
SUCCESS = notes("C5 E5 G5 C6", 0.09) + notes("E6+G5", instrument="bell", gain=0.4, start=0.27)
FANFARE = notes("G4 C5 E5 G5 - E5 G5+C6", 0.13) + notes("C3 - - G3 - - C3+C4+E4", 0.13, "harp", 0.5)
TRY_AGAIN = notes("E4 C4", 0.18, "harp")
WHOOSH = breath(500, 0.3) + breath(1000, 0.32, start=0.08) + breath(1900, 0.3, 0.7, start=0.17)


@functools.cache
def _samples(effects):
    return array("f", run("sox", "-R", "-V1", "-r", RATE, "-n", *RAW, "-", *effects.split()))


def _mix(layers):
    mixed = array("f")
    for start, gain, effects in layers:
        samples = _samples(effects)
        first = round(start * RATE)
        last = first + len(samples)
        mixed.extend([0] * (last - len(mixed)))
        mixed[first:last] = array("f", [old + gain * new for old, new in zip(mixed[first:last], samples)])
    return mixed


def _encode(target, samples, *effects):
    # Half of full scale leaves the reverberation room.
    gain = 0.5 / max(map(abs, samples))
    quiet = array("f", [sample * gain for sample in samples])
    run("sox", "-R", "-V1", *RAW, "-", "-C", "3", target, *effects, stdin=quiet.tobytes())


def _make_effect(target, layers, peak):
    cut_tail = "reverse silence 1 0.005 0.3% fade h 0.02 reverse".split()
    _encode(target, _mix(layers), "pad", 0, ROOM_TAIL, *ROOM, *cut_tail, "norm", peak)


def effect(out, name, sound, peak=-7):
    """Makes NAME.ogg, whose loudest sample is at `peak` decibels."""
    out.make(f"{name}.ogg", _make_effect, sound, peak)


def _make_loop(target, layers, seconds, peak):
    mixed, length = _mix(layers), round(seconds * RATE)
    # What rings on past the end is heard at the start, and the second of two rounds is kept: so there is no seam.
    cycle = array("f", [0] * length)
    for first in range(0, len(mixed), length):
        piece = mixed[first : first + length]
        cycle[: len(piece)] = array("f", map(operator.add, cycle, piece))
    _encode(target, cycle, "repeat", 1, *ROOM, "trim", f"{length}s", f"{length}s", "norm", peak)


def tune(out, name, melody, chords, tempo=100, instrument="marimba", peak=-14):
    """Makes NAME.ogg, which loops. The melody has two steps a beat; each chord ("C", "Am") accompanies one bar."""
    step, bars = 30 / tempo, chords.split()
    steps = len(melody.replace("|", " ").split())
    if steps % len(bars):
        raise BuildError(f"{steps} steps do not fill {len(bars)} bars")
    bar_steps = steps // len(bars)
    layers = notes(melody, step, instrument)
    for bar, chord in enumerate(bars):
        root, start = _hertz(chord.removesuffix("m") + "3"), bar * bar_steps * step
        third = 15 if chord.endswith("m") else 16
        layers += _strike(root, start, "bass", 0.55)
        for beat in range(1, bar_steps // 2):
            semitones = (7, third, 12)[(beat - 1) % 3]
            layers += _strike(root * 2 ** (semitones / 12), start + 2 * beat * step, "harp", 0.26)
    out.make(f"{name}.ogg", _make_loop, layers, steps * step, peak)


# Ready-made tunes: `tune(out, "music", **SUNNY)`.
SUNNY = dict(
    melody="E5 - G5 - G5 A5 G5 - | E5 - C5 - A4 - - - | A4 - C5 - C5 D5 C5 A4 | D5 - - - G4 - - - |"
    "E5 - G5 - G5 A5 C6 - | A5 - E5 - C5 - - - | D5 - E5 D5 G5 - D5 - | C5 - - - - - - -",
    chords="C Am F G C Am G C",
    tempo=108,
)
PLAYFUL = dict(
    melody="A5 A5 F5 - C5 - F5 - | G5 G5 E5 - C5 - - - | F5 F5 D5 - A4 - D5 E5 | F5 - D5 - Bb4 - - - |"
    "A4 C5 F5 - A5 - F5 - | D5 F5 Bb5 - F5 - D5 - | E5 G5 C6 - G5 - E5 - | F5 - C5 - F5 - - -",
    chords="F C Dm Bb F Bb C F",
    tempo=124,
)
LULLABY = dict(
    melody="B5 - - - D6 - | B5 - A5 - G5 - | E5 - - - G5 - | A5 - - - - - |"
    "B5 - - - D6 - | E6 - D6 - C6 - | A5 - B5 - A5 - | G5 - - - - -",
    chords="G Em C D G C D G",
    tempo=80,
    instrument="bell",
)

"""Motions for rigs, and ready-made ones that suit any figure. See docs/skeletons.md."""

import math

from .output import BuildError

# Each channel's name in "skeleton.json", and its value at rest.
CHANNELS = {
    "x": ("x", 0),
    "y": ("y", 0),
    "turn": ("rotation", 0),
    "sx": ("scaleX", 1),
    "sy": ("scaleY", 1),
    "alpha": ("alpha", 1),
}
EASES = ("smooth", "linear", "in", "out", "back", "hold")
# In a `show` track: whatever the part shows at rest.
REST = object()


def _keys(track):
    """A track as a list of (fraction of the duration, value, ease towards the next key)."""
    if not isinstance(track, (list, dict)):
        track = [track]
    if isinstance(track, list):
        track = {index / max(len(track) - 1, 1): key for index, key in enumerate(track)}
    keys = [(at, *key) if isinstance(key, tuple) else (at, key, EASES[0]) for at, key in sorted(track.items())]
    for at, _, ease in keys:
        if ease not in EASES or not 0 <= at <= 1:
            raise BuildError(f"bad key at {at} with ease {ease}")
    return keys


class Motion:
    """What the parts of a rig do over some seconds: `Motion(2, body=dict(y=[0, 8, 0]), mouth=dict(show="open"))`.

    A track is one value, a list of evenly spaced keys, or a dict of keys by fraction of the duration. A key is a
    value or (value, ease). `a | b` does both within the time of `a`; `a + b` does one after the other; `a * 3` repeats.
    """

    def __init__(self, seconds, **parts):
        self.seconds = seconds
        self.tracks = {}
        for part, channels in parts.items():
            for channel, track in channels.items():
                if channel not in (*CHANNELS, "scale", "show"):
                    raise BuildError(f"no channel {channel}")
                for name in ("sx", "sy") if channel == "scale" else (channel,):
                    self.tracks[part, name] = _keys(track)

    @classmethod
    def _of(cls, seconds, tracks):
        motion = cls(seconds)
        motion.tracks = tracks
        return motion

    def lasting(self, seconds):
        return self._of(seconds, self.tracks)

    def __or__(self, other):
        return self._of(self.seconds, self.tracks | other.tracks)

    def __add__(self, other):
        total = self.seconds + other.seconds
        split = self.seconds / total
        tracks = {}
        for track in self.tracks | other.tracks:
            rest = _keys(REST if track[1] == "show" else CHANNELS[track[1]][1])
            first, second = self.tracks.get(track, rest), other.tracks.get(track, rest)
            tracks[track] = [(at * split, value, ease) for at, value, ease in first[:-1]]
            tracks[track].append((first[-1][0] * split, first[-1][1], "hold"))
            if second[0][0] > 0:
                second = [(0, second[0][1], "hold"), *second]
            tracks[track] += [(split + at * (1 - split), value, ease) for at, value, ease in second]
        return self._of(total, tracks)

    def __mul__(self, times):
        return sum([self] * (times - 1), self)


def swing(size, times=1, around=0, phase=0):
    """A track that goes to both sides of a value like a pendulum. `phase` is in quarters of a swing."""
    quarters = range(phase, phase + 4 * times + 1)
    return [(around + size * round(math.sin(q * math.pi / 2)), "in" if q % 2 else "out") for q in quarters]


def still(seconds=1):
    return Motion(seconds)


def bob(part="root", seconds=2, height=10):
    return Motion(seconds, **{part: dict(y=[0, height, 0])})


def sway(part="root", seconds=2.4, degrees=6):
    return Motion(seconds, **{part: dict(turn=swing(degrees))})


def breathe(part="root", seconds=2.4, depth=0.03):
    return Motion(seconds, **{part: dict(sx=[1, 1 - depth / 2, 1], sy=[1, 1 + depth, 1])})


def pulse(part="root", seconds=1, scale=1.12):
    return Motion(seconds, **{part: dict(scale=[1, scale, 1])})


def drift(part="root", seconds=4, width=16, height=6):
    """A figure of eight, for what swims or flies."""
    return Motion(seconds, **{part: dict(x=swing(width), y=swing(height, 2), turn=swing(3, phase=1))})


def spin(part="root", seconds=4):
    return Motion(seconds, **{part: dict(turn=[(0, "linear"), -360])})


def wiggle(part="root", seconds=0.7, degrees=12):
    return Motion(seconds, **{part: dict(turn=[degrees * share for share in (0, 1, -0.9, 0.6, -0.3, 0)])})


def shake(part="root", seconds=0.5, width=12):
    """Says no."""
    return Motion(seconds, **{part: dict(x=[width * share for share in (0, -1, 1, -0.7, 0.4, 0)])})


def hop(part="root", seconds=0.9, height=40):
    """Crouches, springs up and lands softly."""
    y = {0.22: (0, "out"), 0.5: (height, "in"), 0.76: 0}
    sx = {0: 1, 0.18: 1.12, 0.32: 0.93, 0.55: 1, 0.74: 0.97, 0.84: 1.1, 1: 1}
    return Motion(seconds, **{part: dict(y=y, sx=sx, sy={at: 2 - width for at, width in sx.items()})})


def pop(part="root", seconds=0.45):
    """Appears out of nothing."""
    return Motion(seconds, **{part: dict(scale=[(0, "back"), 1])})


def vanish(part="root", seconds=0.35):
    return Motion(seconds, **{part: dict(scale={0: 1, 0.3: (1.15, "in"), 1: 0})})


def fade_in(part="root", seconds=0.4):
    return Motion(seconds, **{part: dict(alpha=[0, 1])})


def fade_out(part="root", seconds=0.4):
    return Motion(seconds, **{part: dict(alpha=[1, 0])})


def twinkle(part="root", seconds=1.2):
    return Motion(seconds, **{part: dict(scale=[1, 0.6, 1], alpha=[1, 0.5, 1], turn=swing(12))})

"""Lesson videos: the mascot talks beside a board onto which pictures drop. See docs/lessons.md."""

import tempfile
from pathlib import Path
from typing import NamedTuple

from . import mascot, music, pictures, shapes, sounds
from .output import Output, run

WIDTH, HEIGHT, RATE = 1280, 720, 25
BOARD = (800, 335)  # its middle; it is 800 by 430
MASCOT_CORNER, MASCOT_BOX = (20, 320), (380, 360)
# Seconds: before the first beat (the transition is still leaving), from a beat's start to its voice, between
# voices, after a beat's last voice, and between pictures.
OPENING, LEAD, BREATH, HOLD, STAGGER = 0.4, 0.5, 0.2, 0.5, 0.12


class Prop(NamedTuple):
    """SVG around the origin, the box that holds it, and its distance from the middle of the board."""

    art: str
    size: tuple
    x: float
    y: float
    after: float = None  # if given, it does not drop, but is there from this many seconds into the beat


class Beat(NamedTuple):
    """Pictures that stay while something is said. A voice is a function of `sounds` and its text."""

    props: list
    voices: list


def thing(icon, size=240, x=0, y=0):
    return Prop(pictures.icon(icon, 0, 0, size), (size, size), x, y)


def word(text, color, size=130, x=0, y=0):
    box = (min(size * (len(text) + 1), 790), size * 2)
    return Prop(shapes.lettering(text, size, color, y=size * 0.33, weight=0.04), box, x, y)


def row(props, gap):
    """The props side by side, around the middle of the board."""
    return [prop._replace(x=gap * (index - (len(props) - 1) / 2)) for index, prop in enumerate(props)]


def mandarin(pinyin):
    return ("mandarin", pinyin)


def syllable(pinyin):
    return ("syllable", pinyin)


def english(text):
    return ("english", text)


def _stage(color):
    x, y = BOARD
    clouds = "".join(
        f'<g transform="translate({left} {top})" fill="var(--white)" opacity=".85"><rect x="-80" width="160" height="44" rx="22"/>'
        '<circle cx="-22" cy="6" r="32"/><circle cx="26" cy="12" r="26"/></g>'
        for left, top in ((230, 200), (560, 50), (1130, 44))
    )
    flowers = "".join(shapes.icon(*plant) for plant in (("tulip", 64, 430, 690), ("sunflower", 80, 1230, 650)))
    return f"""<linearGradient id="air" x2="0" y2="1"><stop stop-color="var(--{color}-light)"/>
        <stop offset="1" stop-color="var(--cream)"/></linearGradient>
      <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#air)"/>{clouds}
      <path d="M0 540Q260 460 620 520T1280 500V720H0Z" fill="var(--leaf-light)"/>
      <path d="M0 640Q400 570 800 630T1280 610V720H0Z" fill="var(--leaf)" opacity=".6"/>{flowers}
      <g transform="translate({x} {y})">
        <path d="M-290 200L-310 300M290 200L310 300" stroke="var(--wood-dark)" stroke-width="26" stroke-linecap="round"/>
        <rect x="-418" y="-225" width="836" height="466" rx="56" fill="var(--wood-dark)"/>
        <rect x="-418" y="-233" width="836" height="466" rx="56" fill="var(--wood)"/>
        <rect x="-400" y="-215" width="800" height="430" rx="40" fill="var(--cream)"/></g>"""


def _picture(art, size, origin=None):
    x, y = origin or (size[0] / 2, size[1] / 2)
    return pictures.expand(pictures.svg(*size, f'<g transform="translate({x} {y})">{art}</g>'))


def _mascot(**shown):
    return _picture(mascot.rig(height=330).still(**shown), MASCOT_BOX, (MASCOT_BOX[0] / 2, MASCOT_BOX[1] - 14))


class _Film:
    """One run of FFmpeg: layers of pictures over a still, and sounds at their times."""

    def __init__(self, stage):
        self.inputs, self.sounds, self.layers = [stage], [], 0
        self.graph = [f"[0]format=yuv420p,loop=-1:1,setpts=N/{RATE}/TB[v0]"]

    def show(self, picture, x, y, when):
        """The place and the condition are expressions of the time t."""
        overlay = f"overlay=x='{x}':y='{y}':enable='{when}'"
        self.graph.append(f"[v{self.layers}][{len(self.inputs)}]{overlay}[v{self.layers + 1}]")
        self.inputs.append(picture)
        self.layers += 1

    def play(self, sound, start):
        """Gives the time at which the sound ends."""
        label = f"[a{len(self.sounds)}]"
        self.graph.append(f"[{len(self.inputs)}]aresample={sounds.RATE},adelay={round(start * 1000)}:all=1{label}")
        self.inputs.append(sound)
        self.sounds.append(label)
        return start + float(run("soxi", "-D", sound))

    def write(self, target, seconds):
        mix = f"{''.join(self.sounds)}amix={len(self.sounds)}:normalize=0,apad[a]"
        inputs = [option for file in self.inputs for option in ("-i", file)]
        graph = ["-filter_complex", ";".join([*self.graph, mix]), "-map", f"[v{self.layers}]", "-map", "[a]"]
        picture = f"-c:v libx264 -preset superfast -crf 25 -threads 1 -r {RATE}".split()
        rest = f"-c:a aac -b:a 64k -t {seconds:.2f} -movflags faststart -bitexact".split()
        run("ffmpeg", "-v", "error", "-y", "-filter_complex_threads", 1, *inputs, *graph, *picture, *rest, target)


def _make_parts(folder, stills, beats):
    out = Output(folder)
    for name, source in stills.items():
        pictures.picture(out, name, source)
    music.effect(out, "pop", music.POP, peak=-14)
    for number, (props, voices) in enumerate(beats):
        for index, prop in enumerate(props):
            pictures.picture(out, f"{number}_{index}", prop.art)
        for index, (speaker, text) in enumerate(voices):
            getattr(sounds, speaker)(out, f"{number}_{index}", text)
    out.finish()


def _make_video(target, stills, beats):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        _make_parts(folder, stills, beats)
        film, speech, now = _Film(folder / "stage.png"), [], OPENING
        for number, (props, voices) in enumerate(beats):
            start, now = now, now + LEAD
            film.play(folder / "pop.ogg", start)
            for index in range(len(voices)):
                end = film.play(folder / f"{number}_{index}.ogg", now)
                speech.append(f"between(t,{now:.2f},{end:.2f})")
                now = end + BREATH
            now += HOLD
            # The last pictures stay, because the player holds the last frame.
            stays = f"lt(t,{now:.2f})" if number < len(beats) - 1 else "1"
            for index, prop in enumerate(props):
                age = f"(t-{start + index * STAGGER:.2f})"
                fall = f"-170*exp(-5*{age})*abs(cos(9*{age}))+5*sin(3*t+{index})"
                x, y = BOARD[0] + prop.x - prop.size[0] / 2, BOARD[1] + prop.y - prop.size[1] / 2
                if prop.after is not None:
                    age, fall = f"(t-{start + prop.after:.2f})", ""
                film.show(folder / f"{number}_{index}.png", x, f"{y}{fall}", f"gte({age},0)*{stays}")

        speaks, blinks = f"({'+'.join(speech)})*lt(mod(t,0.28),0.16)", "gt(mod(t,2.7),2.55)"
        faces = {"speaking": speaks, "blinking": f"not({speaks})*{blinks}", "smiling": f"not({speaks})*not({blinks})"}
        for face, when in faces.items():
            film.show(folder / f"{face}.png", MASCOT_CORNER[0], f"{MASCOT_CORNER[1]}-10*abs(sin(3.5*t))", when)
        film.write(target, now)


def video(out, name, color, beats):
    """Makes NAME.mp4, H.264 with AAC, under a sky of a palette colour. It lasts as long as its voices need."""
    stills = {
        "stage": _picture(_stage(color), (WIDTH, HEIGHT), (0, 0)),
        "smiling": _mascot(),
        "speaking": _mascot(mouth="laugh"),
        "blinking": _mascot(eyes="happy"),
    }
    drawn = [Beat([prop._replace(art=_picture(prop.art, prop.size)) for prop in props], voices) for props, voices in beats]
    out.make(f"{name}.mp4", _make_video, stills, drawn)

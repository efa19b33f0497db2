"""The five characters of the Chinese trial lesson, and their strokes. Art is SVG around the origin."""

import json
import math
from typing import NamedTuple

from . import PROJECT, pictures, words

STROKE_DATA = PROJECT / "node_modules/hanzi-writer-data"
BOX = 1024  # of the stroke data, whose y runs up from -124
STROKE_NAMES = {"横": "heng2", "竖": "shu4", "撇": "pie3", "捺": "na4"}


class Character(NamedTuple):
    glyph: str
    pinyin: str
    syllable: str
    stroke_names: str
    icons: list  # what it means
    word: tuple  # two (character, pinyin), of which it is one
    spoken_word: str

    @property
    def meaning(self):
        art = words.picture(self.icons[0]) if len(self.icons) == 1 else words.group(self.icons)
        return words.captioned(art, self.pinyin)

    def strokes(self, size):
        """In writing order, for a square of that many pixels."""
        data = json.loads((STROKE_DATA / f"{self.glyph}.json").read_text())
        return [Stroke(*row, size / BOX) for row in zip(data["strokes"], data["medians"], self.stroke_names, strict=True)]

    def art(self, size, color="ink"):
        return "".join(stroke.art(color) for stroke in self.strokes(size))


CHARACTERS = [
    Character("一", "yī", "yi1", "横", ["tangerine"], (("一", "yī"), ("月", "yuè")), "yi1 yue4"),
    Character("二", "èr", "er4", "横横", ["tangerine"] * 2, (("第", "dì"), ("二", "èr")), "di4 er4"),
    Character("三", "sān", "san1", "横横横", ["tangerine"] * 3, (("三", "sān"), ("天", "tiān")), "san1 tian1"),
    Character("人", "rén", "ren2", "撇捺", ["person-walking"], (("大", "dà"), ("人", "rén")), "da4 ren2"),
    Character("个", "gè", "ge4", "撇捺竖", ["red-apple", "soccer-ball", "egg", "balloon"], (("个", "gè"), ("子", "zi")), "ge4 zi5"),
]


class Stroke(NamedTuple):
    outline: str
    median: list
    name: str
    scale: float

    @property
    def voice(self):
        return STROKE_NAMES[self.name]

    def _placed(self, art):
        return f'<g transform="scale({self.scale} {-self.scale}) translate(-512 -388)">{art}</g>'

    def art(self, color, width=14):
        paint = f'fill="var(--{color})" stroke="var(--{color})" stroke-width="{width}" stroke-linejoin="round"'
        return self._placed(f'<path d="{self.outline}" {paint}/>')

    def written(self, share, color):
        """The stroke when the brush has gone that share of its way."""
        line = " ".join(f"{x},{y}" for x, y in self.median)
        length = sum(map(math.dist, self.median, self.median[1:]))
        brush = f"""<polyline points="{line}" fill="none" stroke="#fff" stroke-width="150" stroke-linecap="round"
          stroke-linejoin="round" stroke-dasharray="{length * share:.0f} {length * 2:.0f}"/>"""
        return f'<mask id="brush">{self._placed(brush)}</mask><g mask="url(#brush)">{self.art(color)}</g>'

    def points(self, spacing):
        """Evenly along its middle, about that many pixels apart, from the square's middle with y up."""
        corners = [((x - 512) * self.scale, (y - 388) * self.scale) for x, y in self.median]
        legs = list(zip(corners, corners[1:]))
        length = sum(math.dist(*leg) for leg in legs)
        count = round(length / spacing)

        def at(distance):
            for start, end in legs:
                if distance <= (span := math.dist(start, end)):
                    return tuple(a + (b - a) * distance / span for a, b in zip(start, end))
                distance -= span
            return corners[-1]

        return [at(length * index / count) for index in range(count + 1)]

    def area(self, margin):
        """The corners of the convex outline that keeps that distance around its middle."""
        turns = [math.tau * step / 16 for step in range(16)]
        cloud = sorted((x + margin * math.cos(a), y + margin * math.sin(a)) for x, y in self.points(20) for a in turns)

        def half(points):
            hull = []
            for x, y in points:
                while len(hull) > 1 and (hull[-1][0] - hull[-2][0]) * (y - hull[-2][1]) <= (hull[-1][1] - hull[-2][1]) * (x - hull[-2][0]):
                    hull.pop()
                hull.append((x, y))
            return hull[:-1]

        return half(cloud) + half(cloud[::-1])


def grid(size, width=3):
    """The practice square in which children learn to write."""
    half = size / 2
    return f"""<g stroke="var(--berry-light)" stroke-width="{width}" fill="none">
      <rect x="{-half}" y="{-half}" width="{size}" height="{size}" rx="{size / 24}" fill="var(--white)"/>
      <path d="M{-half} 0H{half}M0 {-half}V{half}" stroke-dasharray="{width * 4} {width * 3}"/></g>"""


CARD_BOX = (-78, -96, 156, 196)


def card(character=None, color="orange"):
    """A playing card that fits `CARD_BOX`; without a character, its back."""
    face = grid(118, 2) + character.art(112) if character else pictures.icon("star", 0, 0, 80)
    return f"""<rect x="-76" y="-86" width="152" height="184" rx="24" fill="var(--{color}-dark)"/>
      <rect x="-72" y="-90" width="144" height="178" rx="21" fill="var(--{'cream' if character else color + '-light'})"
            stroke="var(--{color})" stroke-width="8"/>{face}"""


def centered(width, height, art):
    """A whole picture of art that is drawn around the origin."""
    return pictures.svg(width, height, f'<g transform="translate({width / 2} {height / 2})">{art}</g>')

"""What a game teaches: words, each with its cards and its voice. Art is SVG around the origin, about 190 pixels wide."""

from typing import NamedTuple

from . import pictures, sounds
from .shapes import lettering

NUMBERS = "ling2 yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3 shi2".split()
NUMBER_COLORS = ["berry", "orange", "leaf", "sky", "grape"]


class Word(NamedTuple):
    key: str
    sign: str  # what the child picks or drags
    meaning: str  # the picture that it belongs to
    voice: tuple  # a function of `sounds`, and what it says
    question: tuple = None  # asks for it; by default "find ..." and its voice
    shows_meaning: bool = False  # while it is asked for
    hint: str = ""  # shown faintly in its slot


def text(words, size, y, color="ink"):
    return (
        f'<text y="{y}" font-family="LXGW WenKai" font-weight="bold" font-size="{size}" text-anchor="middle" '
        f'fill="var(--{color})">{words}</text>'
    )


def captioned(art, caption):
    return f'<g transform="translate(0 -22) scale(.8)">{art}</g>' + text(caption, 36, 82)


def picture(icon):
    return pictures.icon(icon, 0, 0, 160)


def shadow(art):
    return f"""<filter id="shadow"><feFlood flood-color="var(--ink-soft)"/><feComposite in2="SourceAlpha" operator="in"/>
      </filter><g filter="url(#shadow)">{art}</g>"""


def group(icons, y=0):
    """Things to count, in rows of at most three, or of five when there are many."""
    across = min(len(icons), 3 if len(icons) <= 6 else 5) if len(icons) != 4 else 2
    size = min(190 / across, 96)
    rows = [icons[start : start + across] for start in range(0, len(icons), across)]
    return "".join(
        pictures.icon(icon, (column - (len(row) - 1) / 2) * size, y + (index - (len(rows) - 1) / 2) * size * 1.1, size * 0.94)
        for index, row in enumerate(rows)
        for column, icon in enumerate(row)
    )


def pinyin(letters, syllable, icon=None, caption=None):
    sign = lettering(letters, 150 if len(letters) == 1 else 116, "berry", y=36, weight=0.03)
    meaning = captioned(picture(icon), caption) if icon else ""
    return Word(syllable, sign, meaning, (sounds.syllable, syllable), hint=sign)


def english(word, icon=None):
    art = picture(icon or word)
    return Word(word, captioned(art, word), captioned(shadow(art), word), (sounds.english, word))


def character(glyph, syllable, meaning):
    grid = '<path d="M-84 0H84M0-84V84" stroke="var(--berry-light)" stroke-width="2" stroke-dasharray="8 6"/>'
    art = group(["tangerine"] * meaning) if isinstance(meaning, int) else picture(meaning)
    return Word(syllable, grid + text(glyph, 150, 54), art, (sounds.syllable, syllable), shows_meaning=True)


def shape(key, name, outline, color):
    art = f'<path d="{outline}" fill="var(--{color})" stroke="var(--{color}-dark)" stroke-width="8" stroke-linejoin="round"/>'
    return Word(key, art, shadow(art), (sounds.mandarin, name))


def _number(value, meaning, question):
    sign = lettering(str(value), 150, NUMBER_COLORS[value % len(NUMBER_COLORS)], y=54, weight=0.05)
    return Word(f"n{value}", sign, meaning, (sounds.syllable, NUMBERS[value]), (sounds.mandarin, question), True)


def count(value, icon):
    return _number(value, group([icon] * value), "shu3 yi5 shu3, you3 ji3 ge4?")  # 数一数，有几个？


def _beads(solid, other, look):
    """A ten-frame with `solid` beads, and `other` that are added, taken away or missing."""
    art = ""
    for index in range(solid + other):
        x, y = (index % 5 - 2) * 38, 24 + index // 5 * 42
        kind = "solid" if index < solid else look
        paint = {
            "solid": 'fill="var(--orange)"',
            "added": 'fill="var(--sky)"',
            "taken": 'fill="var(--orange-light)" opacity=".6"',
            "missing": 'fill="none" stroke="var(--ink-soft)" stroke-width="2.5" stroke-dasharray="5 4"',
        }[kind]
        art += f'<circle cx="{x}" cy="{y}" r="16" {paint}/>'
        if kind == "taken":
            art += f'<path d="M{x - 15} {y + 15}l30-30" stroke="var(--berry-dark)" stroke-width="4" stroke-linecap="round"/>'
    return art


def plus(a, b):
    question = f"{NUMBERS[a]} jia1 {NUMBERS[b]} deng3 yu2 ji3?"  # …加…等于几？
    return _number(a + b, text(f"{a} + {b}", 62, -26) + _beads(a, b, "added"), question)


def minus(a, b):
    question = f"{NUMBERS[a]} jian3 {NUMBERS[b]} deng3 yu2 ji3?"  # …减…等于几？
    return _number(a - b, text(f"{a} − {b}", 62, -26) + _beads(a - b, b, "taken"), question)


def up_to_ten(a):
    question = f"{NUMBERS[a]} jia1 ji3 deng3 yu2 shi2?"  # …加几等于十？
    return _number(10 - a, text(f"{a}+?=10", 50, -28) + _beads(a, 10 - a, "missing"), question)

"""The four subjects, and the emblem by which a child who cannot read knows each."""

from typing import NamedTuple

from .shapes import lettering


class Subject(NamedTuple):
    key: str
    category: int
    title: str
    color: str
    glyphs: str


# In the order of the home screen's slots.
SUBJECTS = [
    Subject("english", 2, "英语", "sky", "ABC"),
    Subject("math", 4, "数学", "grape", "123"),
    Subject("spell", 1, "拼音", "mint", "ɑoe"),
    Subject("chinese", 3, "识字", "orange", "山水日"),
]


def character_card(character, size, color="berry"):
    """A character on the squared paper that children write on, standing on the origin."""
    return f"""<g transform="scale({size / 100})">
      <rect x="-48" y="-96" width="96" height="94" rx="14" fill="var(--cream)" stroke="var(--{color}-dark)" stroke-width="4"/>
      <path d="M-44-49H44M0-92V-6" stroke="var(--berry-light)" stroke-width="2" stroke-dasharray="6 4"/>
      <text y="-22" font-family="LXGW WenKai" font-weight="bold" font-size="74" text-anchor="middle"
            fill="var(--ink)" stroke="var(--ink)" stroke-width="1.5">{character}</text></g>"""


def emblem(subject):
    """A round badge of radius 64 around the origin."""
    badge = f"""<circle cy="4" r="64" fill="var(--ink)" opacity=".18"/><circle r="64" fill="var(--white)"/>
      <circle r="57" fill="var(--{subject.color}-light)"/>"""
    if subject.key == "chinese":
        return badge + f'<g transform="rotate(-6) translate(0 40)">{character_card("字", 82)}</g>'
    size = 62 if subject.key == "spell" else 50
    places = ((-31, 22, -12), (0, 10, 0), (31, 22, 12))
    for glyph, color, (x, y, tilt) in zip(subject.glyphs, ("berry", "orange", "sky"), places):
        badge += f'<g transform="translate({x} {y}) rotate({tilt})">{lettering(glyph, size, color)}</g>'
    return badge

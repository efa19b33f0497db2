"""The still pictures of the home screen and of the screens around it."""

import math

from assetbuild import shapes
from assetbuild.pictures import picture, svg
from assetbuild.subjects import SUBJECTS, emblem

SEA_RADIUS = 835
MEADOW_FLOWERS = [(-760, 150), (-560, 120), (-420, 190), (-250, 215), (290, 200), (450, 130), (590, 195), (780, 160)]


def gradient(*colors):
    stops = "".join(f'<stop offset="{at / (len(colors) - 1)}" stop-color="{tone}"/>' for at, tone in enumerate(colors))
    return svg(8, 360, f'<linearGradient id="g" x2="0" y2="1">{stops}</linearGradient><path d="M0 0H8V360H0Z" fill="url(#g)"/>')


def sea():
    """The globe without its lands, at half size."""
    waves = "".join(
        f'<path transform="rotate({45 + 90 * strait + turn}) translate(0 {-radius})" d="M-30 0q15 14 30 0q15 14 30 0"/>'
        for strait in range(4)
        for turn, radius in ((0, 770), (-3, 690), (4, 620), (-5, 550), (12, 500), (-18, 490))
    )
    side = SEA_RADIUS + 45
    return svg(
        side,
        side,
        f"""<radialGradient id="g"><stop offset=".5" stop-color="var(--sky-dark)"/>
          <stop offset="1" stop-color="var(--sky)"/></radialGradient>
        <g transform="scale(.5) translate({side} {side})">
          <circle r="{SEA_RADIUS + 42}" fill="var(--white)" opacity=".3"/>
          <circle r="{SEA_RADIUS + 18}" fill="var(--white)" opacity=".45"/>
          <circle r="{SEA_RADIUS}" fill="url(#g)"/>
          <g fill="none" stroke="var(--sky-light)" stroke-width="7" stroke-linecap="round" opacity=".7">{waves}</g>
        </g>""",
    )


def meadow(far, near, flowers):
    """Hills for the bottom of the widest display."""
    blossoms = "".join(
        f'<circle cx="{900 + x + 9 * math.cos(turn):.1f}" cy="{y + 40 + 9 * math.sin(turn):.1f}" r="7" fill="{flowers}"/>'
        for x, y in MEADOW_FLOWERS
        for turn in (math.tau * petal / 5 for petal in range(5))
    )
    hearts = "".join(f'<circle cx="{900 + x}" cy="{y + 40}" r="6" fill="var(--sun)"/>' for x, y in MEADOW_FLOWERS)
    return svg(
        1800,
        300,
        f"""<path d="M0 90Q220-40 520 80T1180 90Q1520-50 1800 80V300H0Z" fill="{far}"/>
        <path d="M0 170Q900-10 1800 170V300H0Z" fill="{near}"/>{blossoms}{hearts}""",
    )


def card(subject):
    return svg(
        190,
        230,
        f"""<rect x="3" y="9" width="184" height="218" rx="40" fill="var(--ink)" opacity=".18"/>
        <rect x="3" y="3" width="184" height="218" rx="40" fill="var(--white)"/>
        <rect x="10" y="10" width="170" height="204" rx="33" fill="var(--cream)"/>
        <path d="M10 146V43a33 33 0 0 1 33-33H147a33 33 0 0 1 33 33V146Z" fill="var(--{subject.color})"/>
        <g transform="translate(95 79)">{emblem(subject)}</g>
        {shapes.lettering(subject.title, 44, subject.color, 95, 198, weight=0.04)}""",
    )


def build(out):
    picture(out, "sky_day", gradient("#7CCBF7", "var(--sky-light)", "#FFF6DC"))
    picture(out, "sky_night", gradient("var(--night)", "#4B4190", "#8A72CF"))
    picture(out, "meadow_day", meadow("var(--leaf-light)", "#8FD765", "var(--white)"))
    picture(out, "meadow_night", meadow("#4F5C9E", "#3E7590", "var(--grape-light)"))
    picture(out, "sea", sea())
    for name in ("previous", "next"):
        picture(out, f"round_{name}", shapes.round_button("sun", name, 140))
    picture(out, "round_more", shapes.round_button("grape", "more"))
    picture(out, "round_login", shapes.round_button("leaf", "person"))
    for subject in SUBJECTS:
        picture(out, f"card_{subject.key}", card(subject))

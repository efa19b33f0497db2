"""Buttons, signs and the spinner, which every screen shares."""

import math

from assetbuild import shapes
from assetbuild.pictures import picture, svg

COLORS = ["leaf", "orange", "sky", "berry", "grape"]

ROUND_BUTTONS = {"back": "orange", "close": "berry"}
LARGE_BUTTONS = {"home": "orange", "replay": "sky", "play": "leaf"}

SPINNER_DOTS = ["berry", "orange", "sun", "leaf", "mint", "sky", "grape", "berry-light"]


def spinner():
    dots = []
    for index, color in enumerate(SPINNER_DOTS):
        angle = math.tau * index / len(SPINNER_DOTS)
        x, y = 48 + 35 * math.cos(angle), 48 + 35 * math.sin(angle)
        dots.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{11 - index * 0.6:.1f}" fill="var(--{color})"/>')
    return svg(96, 96, "".join(dots))


def build(out):
    for color in COLORS:
        picture(out, f"button_{color}", shapes.pill_button(color))
    for name, color in ROUND_BUTTONS.items():
        picture(out, f"round_{name}", shapes.round_button(color, name))
    for name, color in LARGE_BUTTONS.items():
        picture(out, f"large_{name}", shapes.round_button(color, name, 184))
    for name in ("check", "close"):
        picture(out, f"sign_{name}", svg(32, 32, f'<g transform="translate(16 16) scale(.48)">{shapes.sign(name)}</g>'))
    picture(out, "spinner", spinner())

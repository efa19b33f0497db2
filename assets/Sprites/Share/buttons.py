"""The share button, and the three places to share to."""

from assetbuild import shapes
from assetbuild.pictures import icon, picture, svg

PLACES = {"wxpy": ("leaf", "speech-balloon"), "wxpyq": ("orange", "framed-picture"), "qq": ("sky", "envelope")}


def build(out):
    picture(out, "share", shapes.round_button("grape", "share"))
    for name, (color, emblem) in PLACES.items():
        disc = f'<circle cx="92" cy="92" r="80" fill="var(--{color}-light)" stroke="var(--{color})" stroke-width="10"/>'
        picture(out, name, svg(184, 184, disc + icon(emblem, 92, 92, 100)))

"""The maths toolbar: its plate, step markers and buttons."""

from assetbuild import shapes
from assetbuild.pictures import icon, picture, svg

MARKERS = {"know": "light-bulb", "lesson": "television", "game": "puzzle-piece"}

PLATE = """<rect x="2" y="8" width="96" height="76" rx="38" fill="var(--ink)" opacity=".18"/>
  <rect x="2" y="2" width="96" height="76" rx="38" fill="var(--white)"/>
  <rect x="7" y="7" width="86" height="66" rx="33" fill="var(--grape-light)"/>"""


def faded(art):
    return f'<filter id="pale"><feColorMatrix type="saturate" values=".1"/></filter><g filter="url(#pale)">{art}</g>'


def marker(art, radius, rim):
    disc = f'<circle cx="50" cy="50" r="{radius}" fill="var(--cream)" stroke="var(--{rim})" stroke-width="{radius / 6:.1f}"/>'
    return svg(100, 100, disc + art)


def build(out):
    picture(out, "plate", svg(100, 86, PLATE))
    picture(out, "pause", shapes.round_button("orange", "pause"))
    for name, emblem in MARKERS.items():
        small = icon(emblem, 50, 50, 38)
        picture(out, f"{name}_current", marker(icon(emblem, 50, 50, 60), 44, "orange"))
        picture(out, f"{name}_on", marker(small, 28, "leaf"))
        picture(out, f"{name}_off", marker(f'<g opacity=".55">{faded(small)}</g>', 28, "white"))
    for name in ("previous", "next"):
        button = shapes.round_button("sky", name, 184)
        picture(out, f"{name}_on", button)
        picture(out, f"{name}_off", svg(184, 184, faded(button)))

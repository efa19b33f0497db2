"""The shapes that give the interface one look. Each function returns SVG."""

from .pictures import svg

# Signs for buttons, as strokes in a box of 100 by 100 around the origin. Closed ones are filled.
SIGNS = {
    "back": "M22 0H-22M-2-22L-24 0L-2 22",
    "previous": "M10-24L-14 0L10 24",
    "next": "M-10-24L14 0L-10 24",
    "close": "M-18-18L18 18M18-18L-18 18",
    "check": "M-23 2L-7 18L24-17",
    "play": "M-12-20L22 0L-12 20Z",
    "pause": "M-13-20V20M13-20V20",
    "skip": "M22-20V20M-20-19L8 0L-20 19Z",
    "replay": "M21 11A24 24 0 1 1 17-17M22-27V-12H7",
    "home": "M0-23L24-1H16V20H-16V-1H-24Z",
    "download": "M0-25V7M-15-6L0 9L15-6M-21 25H21",
    "listen": "M-27-6H-18L-6-17V17L-18 6H-27M-13-6V6M11-9Q16 0 11 9M24-19Q36 0 24 19",
    "share": "M18-20L-18 0L18 20M18-25a5 5 0 1 0 .1 0M-18-5a5 5 0 1 0 .1 0M18 15a5 5 0 1 0 .1 0",
    "picture": "M17-19h1v1h-1ZM-24 19L-9-6L3 11L11 3L23 19Z",
    "more": "M-19-19h9v9h-9ZM10-19h9v9h-9ZM-19 10h9v9h-9ZM10 10h9v9h-9Z",
    "person": "M0-26a9 9 0 1 0 .1 0M-19 22Q-19 0 0 0Q19 0 19 22Z",
}


def sign(name, color="var(--white)"):
    path = SIGNS[name]
    fill = color if path.endswith("Z") else "none"
    return (
        f'<path d="{path}" fill="{fill}" stroke="{color}" stroke-width="12" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def round_button(color, name, size=112):
    """A whole picture: a round button of a palette colour with a sign on it."""
    return svg(
        size,
        size,
        f"""<g transform="translate({size / 2} {size / 2}) scale({size / 112})">
          <circle cy="3" r="52" fill="var(--ink)" opacity=".2"/>
          <circle cy="-1" r="52" fill="var(--white)"/>
          <circle cy="-1" r="46" fill="var(--{color}-dark)"/>
          <ellipse cy="-4" rx="45" ry="43" fill="var(--{color})"/>
          <path d="M-33-19A38 38 0 0 1-13-38" fill="none" stroke="var(--white)" stroke-width="6"
                stroke-linecap="round" opacity=".5"/>
          <g transform="translate(0 0) scale(.82)">{sign(name, f"var(--{color}-dark)")}</g>
          <g transform="translate(0 -3) scale(.82)">{sign(name)}</g>
        </g>""",
    )


def pill_button(color):
    """A whole picture, 80 by 70, to be sliced with the border [34, 34]."""
    return svg(
        80,
        70,
        f"""<rect x="1" y="6" width="78" height="63" rx="30" fill="var(--{color}-dark)"/>
        <rect x="1" y="1" width="78" height="61" rx="30" fill="var(--{color})"/>
        <path d="M11 22A22 22 0 0 1 24 10" fill="none" stroke="var(--white)" stroke-width="5" stroke-linecap="round"
              opacity=".5"/>""",
    )


def lettering(text, size, color, x=0, y=0, weight=0.07):
    """Plump letters of a palette colour with a white rim. (x, y) is the middle of their baseline."""

    def layer(paint, width, drop):
        return (
            f'<text x="{x}" y="{y + drop * size:.1f}" font-family="LXGW WenKai" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="var(--{paint})" stroke="var(--{paint})" stroke-width="{width * size:.1f}" '
            f'stroke-linejoin="round">{text}</text>'
        )

    return layer("white", weight + 0.1, 0.015) + layer(f"{color}-dark", weight, 0.03) + layer(color, weight, 0)


def icon(name, size, x=0, y=0):
    """A picture of the icon set that stands on (x, y)."""
    return f'<icon name="{name}" x="{x - size / 2}" y="{y - size}" width="{size}" height="{size}"/>'

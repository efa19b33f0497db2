"""The buttons, title and page dots of the family list and the showcase."""

from assetbuild import shapes
from assetbuild.pictures import picture, svg

# By state: open, download, in development.
STATES = {1: ("leaf", "play"), 2: ("sky", "download"), 3: ("wood", "pause")}
CARD_BUTTONS = {"pictures": ("orange", "picture"), "video": ("grape", "play"), "download": ("leaf", "download")}


def state_button(color, sign):
    return svg(
        270,
        96,
        f"""<rect y="8" width="270" height="88" rx="44" fill="var(--{color}-dark)"/>
        <rect width="270" height="88" rx="44" fill="var(--{color})"/>
        <g transform="translate(54 44) scale(.7)">{shapes.sign(sign)}</g>""",
    )


def build(out):
    for number, state in STATES.items():
        picture(out, f"More/3000{number}", state_button(*state))
    out = out / "AppList"
    for name, (color, sign) in CARD_BUTTONS.items():
        picture(out, f"round_{name}", shapes.round_button(color, sign))
    for name, color in (("on", "orange"), ("off", "sand")):
        dot = f'<circle cx="15" cy="15" r="12" fill="var(--{color})" stroke="var(--white)" stroke-width="4"/>'
        picture(out, f"dot_{name}", svg(30, 30, dot))
    picture(out, "title", svg(460, 110, shapes.lettering("更多好玩的", 76, "orange", 230, 82, weight=0.025)))

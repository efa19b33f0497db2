"""The level list's landscapes, plates, name board and status buttons."""

import math
import random

from assetbuild import shapes
from assetbuild.level_places import places
from assetbuild.pictures import picture, svg
from assetbuild.subjects import SUBJECTS

HEIGHT = 720
STRIP, END, END_WITHOUT_MORE = 4096, 1000, 785
WIDTH = STRIP + END
ITEMS_X = 2400  # where "levelItems" stands in "LevelScene"
HORIZON = 330

LANDS = {
    1: dict(sky=("#8FDDF5", "#E9FBF2"), hills=("mint-light", "mint"), ground="#8FDC9A", road="sand",
            skyline="evergreen-tree deciduous-tree evergreen-tree hut", air="butterfly musical-notes honeybee",
            plants="mushroom four-leaf-clover blossom herb", signs="ɑoeiuübpmf"),
    2: dict(sky=("#7CCBFA", "#E4F5FF"), hills=("#CFEFA9", "leaf-light"), ground="#9ADB6B", road="cream",
            skyline="castle house-with-garden deciduous-tree circus-tent ferris-wheel", air="balloon rainbow kite",
            plants="tulip sunflower blossom strawberry", signs="ABCDEFGHIJ"),
    3: dict(sky=("#FFC98F", "#FFF3D9"), hills=("#BFE3CB", "#8FCDB0"), ground="#F9D796", road="cream",
            skyline="tanabata-tree pine-decoration deciduous-tree tanabata-tree", air="red-paper-lantern kite",
            plants="cherry-blossom tangerine lotus sheaf-of-rice", signs="一二三人口山水火日月"),
    4: dict(sky=("#3B3183", "#9C7FE0"), hills=("grape-dark", "grape"), ground="#CDB9F5", road="#EFE6FF",
            skyline="satellite-antenna telescope crystal-ball", air="ringed-planet crescent-moon comet satellite",
            plants="star gem-stone game-die", signs="1234567890"),
}
NIGHT = 4
SIGN_COLORS = ["berry", "orange", "sky", "leaf", "grape"]
PLATES = ["sun", "berry", "orange", "sky", "grape", "mint", "leaf"]
STATUS = {"download": ("sky", "download"), "pause": ("orange", "pause"), "error": ("berry", "replay"), "ready": ("leaf", "play")}


def paint(color):
    return color if color.startswith("#") else f"var(--{color})"


def ridge(top, height, length, color):
    """Rolling ground from the height `top` down to the bottom."""
    points = "".join(
        f"L{x} {top - height * (0.5 + 0.35 * math.sin(x / length + top) + 0.15 * math.sin(x / length * 2.3)):.1f}"
        for x in range(0, WIDTH + 16, 16)
    )
    return f'<path d="M0 {HEIGHT}{points}V{HEIGHT}Z" fill="{paint(color)}"/>'


def cloud(x, y, scale):
    return f"""<path transform="translate({x} {y}) scale({scale:.2f})" fill="var(--white)" opacity=".85"
      d="M-70 30A28 28 0 0 1-62-25A44 44 0 0 1 20-36A32 32 0 0 1 66-16A24 24 0 0 1 72 30Z"/>"""


def road(stops, color):
    path = "M-60 {}".format(stops[0][1] + 120)
    last = (-60, stops[0][1] + 120)
    for x, y in [*stops, (WIDTH - 330, 500), (WIDTH + 60, 560)]:
        middle = (last[0] + x) / 2
        path += f"C{middle} {last[1]} {middle} {y} {x} {y}"
        last = (x, y)
    stroke = f'<path d="{path}" fill="none" stroke-linecap="round"'
    return f"""{stroke} stroke="var(--ink)" stroke-width="86" opacity=".08"/>{stroke} stroke="{paint(color)}" stroke-width="72"/>
      {stroke} stroke="var(--ink)" stroke-width="10" stroke-dasharray="1 34" opacity=".14"/>"""


def landscape(category):
    land, dice = LANDS[category], random.Random(category)
    stops = [(ITEMS_X + place.x, HEIGHT / 2 - place.y + 10) for place in places(category)]
    gaps = [stops[0][0] - 230] + [(a[0] + b[0]) / 2 for a, b in zip(stops, stops[1:])] + [stops[-1][0] + 220]

    def nth(key, index):
        names = land[key].split()
        return names[index % len(names)]

    art = [
        f"""<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{land['sky'][0]}"/>
        <stop offset=".5" stop-color="{land['sky'][1]}"/></linearGradient>
        <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>"""
    ]
    if category == NIGHT:
        for _ in range(220):
            x, y = dice.randrange(WIDTH), dice.randrange(260)
            art.append(f'<circle cx="{x}" cy="{y}" r="{dice.choice((1.5, 2, 3))}" fill="var(--sun-light)" opacity=".8"/>')
    else:
        art += [cloud(x, dice.randint(60, 140), dice.uniform(0.6, 1.1)) for x in range(330, WIDTH, 540)]
    art += [ridge(HORIZON - 10, 130, 170, land["hills"][0]), ridge(HORIZON + 15, 70, 260, land["hills"][1])]
    for index, x in enumerate(gaps):
        art.append(shapes.icon(nth("skyline", index), 150, x, HORIZON + 16))
        if index > 0:
            art.append(shapes.icon(nth("air", index), 76, x, dice.randint(105, 160)))
    for index, ((x, _), glyph) in enumerate(zip(stops, land["signs"])):
        lettering = shapes.lettering(glyph, 78, SIGN_COLORS[index % len(SIGN_COLORS)])
        art.append(f'<g transform="translate({x} {dice.randint(100, 135)}) rotate({dice.randint(-12, 12)})">{lettering}</g>')
    art += [ridge(HORIZON + 12, 22, 330, land["ground"]), road(stops, land["road"])]
    for index, x in enumerate(range(290, WIDTH, 145)):
        art.append(shapes.icon(nth("plants", index), dice.randint(36, 50), x + dice.randint(-35, 35), dice.randint(690, 714)))
    return "".join(art)


def plate(color):
    return svg(
        300,
        120,
        f"""<ellipse cx="150" cy="80" rx="148" ry="38" fill="var(--ink)" opacity=".14"/>
        <path d="M14 46V68A136 42 0 0 0 286 68V46Z" fill="var(--{color}-dark)"/>
        <ellipse cx="150" cy="46" rx="136" ry="42" fill="var(--{color})"/>
        <ellipse cx="150" cy="44" rx="114" ry="31" fill="var(--{color}-light)"/>""",
    )


def build(out):
    for subject in SUBJECTS:
        art = landscape(subject.category)
        for name, left, width in (("bg1", 0, STRIP), ("bg2", STRIP, END), ("bg2_old", STRIP, END_WITHOUT_MORE)):
            picture(out, f"category{subject.category}_{name}", svg(width, HEIGHT, f'<g transform="translate({-left})">{art}</g>'))
    for number, color in enumerate(PLATES, 1):
        picture(out, f"levellist_bottom{number}", plate(color))

    for name, (color, sign) in STATUS.items():
        picture(out, f"status_{name}", shapes.round_button(color, sign, 92))
    medal = '<circle cx="46" cy="46" r="43" fill="var(--white)"/><circle cx="46" cy="46" r="38" fill="var(--grape)"/>'
    picture(out, "status_completed", svg(92, 92, medal + shapes.icon("glowing-star", 84, 46, 85)))

    board = """<rect x="1" y="7" width="298" height="64" rx="32" fill="var(--ink)" opacity=".16"/>
      <rect x="3" y="3" width="294" height="62" rx="31" fill="var(--white)" stroke="var(--sun)" stroke-width="5"/>"""
    picture(out, "board", svg(300, 72, board))
    picture(out, "board_fill", svg(284, 52, '<rect width="284" height="52" rx="26" fill="var(--sun-light)"/>'))

"""What the loading screens, transitions and celebrations cover the screen with. Each is wide enough for a display of
32:9."""

import math
import random

from assetbuild.pictures import icon, picture, svg

WIDTH, HEIGHT = 2560, 724
MIDDLE = WIDTH // 2
# A sliding cover has a shaped edge of this depth above and below the screen.
EDGE = 90


def fill(color):
    return f'fill="var(--{color})"'


def rect(color, y=0, height=HEIGHT, x=0, width=WIDTH, more=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" {fill(color)} {more}/>'


def circle(x, y, radius, color, opacity=1):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" {fill(color)} opacity="{opacity}"/>'


def gradient(top, bottom):
    stops = f'<stop stop-color="var(--{top})"/><stop offset="1" stop-color="var(--{bottom})"/>'
    shade = f'<linearGradient id="shade" x2="0" y2="1">{stops}</linearGradient>'
    return f'{shade}<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#shade)"/>'


def scallops(y, radius, color, shift=0):
    return "".join(circle(x + shift, y, radius, color) for x in range(-radius, WIDTH + radius * 2, int(radius * 1.6)))


def hills(y, rise, length, color, shift=0):
    """Waves around a height, filled down to the bottom."""
    angles = {x: (x - MIDDLE - shift) / length * math.tau for x in range(0, WIDTH + 1, 8)}
    points = (f"{x} {y - rise * math.cos(angle):.1f}" for x, angle in angles.items())
    return f'<path d="M0 {HEIGHT}L{"L".join(points)}V{HEIGHT}Z" {fill(color)}/>'


def cloud(x, y, size=1, opacity=0.9):
    puffs = circle(-42, 2, 28, "white") + circle(0, -14, 42, "white") + circle(46, 4, 26, "white")
    puffs += rect("white", 0, 30, -42, 88)
    return f'<g transform="translate({x} {y}) scale({size})" opacity="{opacity}">{puffs}</g>'


def scattered(draw, step=160, bottom=HEIGHT):
    """`draw(x, y, size)` once in each cell of a grid, a little out of line. The size is from 0.5 to 1."""
    chance = random.Random(step)
    cells = [(x, y) for x in range(0, WIDTH, step) for y in range(0, bottom, step)]
    return "".join(
        draw(*(round(corner + step * chance.uniform(0.15, 0.85)) for corner in cell), round(chance.uniform(0.5, 1), 2))
        for cell in cells
    )


def dots(color, opacity, radius=16, step=150):
    return scattered(lambda x, y, size: circle(x, y, radius * size, color, opacity), step)


CLOUDS = "".join(cloud(MIDDLE + x, y, size) for x, y, size in [
    (-1080, 200, 1.2), (-640, 260, 1), (-330, 110, 0.8), (130, 70, 0.6), (620, 230, 1.1), (1020, 120, 0.9),
])


def meadow():
    trees = [(-1000, 150), (-690, 190), (-560, 130), (-400, 110), (410, 120), (640, 200), (960, 150)]
    return (
        gradient("sky", "cream") + circle(MIDDLE + 370, 120, 100, "white", 0.25) + icon("sun", MIDDLE + 370, 120, 150)
        + CLOUDS + hills(410, 36, 900, "mint-light", 420) + hills(450, 14, 1300, "leaf-light")
        + "".join(icon("deciduous-tree", MIDDLE + x, 476 - size / 2, size) for x, size in trees)
        + rect("sand-dark", 488, 78) + rect("sand", 492, 68) + rect("leaf", 590) + scallops(592, 36, "leaf")
    )


def night():
    planets = [("ringed-planet", -600, 200, 170), ("crescent-moon", 570, 120, 130), ("comet", 660, 330, 110)]
    craters = [(-560, 660, 60), (-330, 600, 40), (360, 620, 52), (620, 680, 44)]
    return (
        gradient("night", "grape-dark") + dots("sun-light", 0.8, 4, 90)
        + "".join(icon(name, MIDDLE + x, y, size) for name, x, y, size in planets)
        + hills(600, 90, 2600, "grape-light") + hills(612, 90, 2600, "grape")
        + "".join(f'<ellipse cx="{MIDDLE + x}" cy="{y}" rx="{r}" ry="{r / 3}" {fill("grape-dark")} opacity=".5"/>'
                  for x, y, r in craters)
    )


def sky():
    far = "".join(icon("kite", MIDDLE + x, y, 110) for x, y in [(-620, 130), (690, 400)])
    rainbow = "".join(
        f'<circle cx="{MIDDLE - 480}" cy="690" r="{250 - 22 * index}" fill="none" '
        f'stroke="var(--{color})" stroke-width="23"/>'
        for index, color in enumerate(["berry", "orange", "sun", "leaf", "sky", "grape"])
    )
    return (
        gradient("sky", "sky-light") + CLOUDS + far + rainbow
        + scallops(690, 80, "cream", 60) + scallops(730, 80, "white")
    )


def sliding(body, top, bottom):
    """A cover between two edges, each a row of scallops in two tones."""
    edges = "".join(
        scallops(y + 24 * side, 60, "white", 48) + scallops(y, 60, color)
        for y, side, color in ((0, -1, top), (HEIGHT, 1, bottom))
    )
    return svg(WIDTH, HEIGHT + 2 * EDGE, f'<g transform="translate(0 {EDGE})">{edges}{body}</g>')


def mountains():
    lanterns = "".join(
        rect("berry-dark", 0, drop, MIDDLE + x - 2, 4) + icon("red-paper-lantern", MIDDLE + x, drop + 50, 130)
        for x, drop in [(-980, 60), (-660, 110), (-390, 20), (390, 20), (660, 110), (980, 60)]
    )
    bamboo = "".join(icon("tanabata-tree", MIDDLE + x, 550, 230) for x in (-640, 640))
    ranges = hills(480, 70, 420, "orange-light", 210) + hills(570, 40, 640, "mint-light") + hills(650, 14, 900, "mint")
    return sliding(gradient("sun-light", "cream") + CLOUDS + lanterns + ranges + bamboo, "sun-light", "mint")


def sea():
    floor = [("coral", -640, 170), ("spiral-shell", -380, 70), ("crab", 370, 100), ("coral", 660, 140)]
    body = gradient("mint-light", "sky-dark") + dots("white", 0.25, 20) + hills(660, 18, 700, "sand")
    body += "".join(icon(name, MIDDLE + x, 690 - size / 2, size) for name, x, size in floor)
    return sliding(body, "mint-light", "sand")


def evening():
    sun = circle(MIDDLE - 250, 430, 190, "sun-light", 0.4) + circle(MIDDLE - 250, 430, 130, "sun")
    trees = "".join(icon("evergreen-tree", MIDDLE + x, 480, 190) for x in (-900, -620, 520, 680))
    land = hills(480, 30, 1100, "grape", 500) + hills(560, 10, 1500, "leaf") + trees + hills(650, 12, 600, "leaf-dark")
    house = icon("house-with-garden", MIDDLE + 230, 410, 360)
    return sliding(gradient("grape-light", "orange-light") + sun + CLOUDS + land + house, "grape-light", "leaf-dark")


def curtain():
    """The left half; the right one is its mirror image."""
    folds = "".join(
        rect("grape-dark", -40, 800, x, 26, 'opacity=".35"')
        + rect("grape-light", -40, 800, x + 56, 14, 'opacity=".35"')
        for x in range(30, MIDDLE, 116)
    )
    hem = scallops(22, 50, "sun-dark") + scallops(12, 50, "sun") + rect("wood", 640) + rect("wood-dark", 636, 10)
    return svg(MIDDLE, HEIGHT, rect("grape") + folds + hem)


def paper():
    rules = "".join(rect("sky", y, 3, more='opacity=".3"') for y in range(130, HEIGHT, 70))
    rings = "".join(
        circle(x, 52, 15, "sand-dark") + rect("sky-dark", -20, 78, x - 7, 14, 'rx="7"') for x in range(40, WIDTH, 80)
    )
    # Above the two figures and beside the board, within what a 4:3 display shows.
    things = [("artist-palette", -370, 170), ("crayon", -330, 310), ("straight-ruler", 360, 180), ("star", 370, 320)]
    return rect("cream") + rules + rings + "".join(icon(name, MIDDLE + x, y, 130) for name, x, y in things)


def shutter():
    """The upper half; the lower one is its mirror image."""
    checks = "".join(rect("white", 0, 362, x, 80, 'opacity=".2"') for x in range(40, WIDTH, 160))
    checks += "".join(rect("white", y, 80, more='opacity=".2"') for y in (82, 242))
    return svg(WIDTH, HEIGHT // 2, rect("mint") + checks + scallops(0, 44, "cream"))


def party():
    """Behind a celebration, which stands on a stage of its own rather than over the game it closes."""
    colors = ["berry", "orange", "sun", "leaf", "sky", "mint"]

    def confetti(x, y, size):
        color = colors[(x * 7 + y) % len(colors)]
        return rect(color, y, 14 * size, x, 30 * size, f'rx="{4 * size}" transform="rotate({(x + y) % 180} {x} {y})"')

    glow = "".join(circle(MIDDLE, 380, radius, "grape-light", 0.12) for radius in (520, 400, 290))
    return gradient("grape", "night") + glow + scattered(confetti, 130) + hills(660, 16, 800, "grape-dark")


def build(out):
    for name, draw in {"meadow": meadow, "night": night, "sky": sky, "paper": paper, "party": party}.items():
        picture(out, name, svg(WIDTH, HEIGHT, draw()))
    for draw in (mountains, sea, evening, curtain, shutter):
        picture(out, draw.__name__, draw())
    picture(out, "ribbon", svg(WIDTH, 146, rect("white", 0, 146, more='rx="73"')))

"""The four little worlds on the home screen's globe.

Each is drawn upright with the globe's centre as its origin. "2" is its life at rest; "1" and "3" greet the child when
the globe has brought it to the top from the right or from the left.
"""

import math

from assetbuild import shapes
from assetbuild.motions import Motion, hop, swing
from assetbuild.rigs import LOOP, ONCE, Rig
from assetbuild.shapes import icon, lettering
from assetbuild.subjects import character_card

RIM = 860
# The scene enlarges the worlds again. This keeps their atlases near the size at which they are seen.
SCALE = 2 / 3
ROUND_SECONDS = 8
GREETING_SECONDS = 1.5
# TestLevelScene builds these two by name.
ARMATURE_NAMES = {"english": "ejafifuuu", "spell": "ejafifuuu 3"}
# Degrees from the top and distance from the centre.
COAST = [(-39, 842), (-37, 740), (-30, 668), (-24, 575), (-11, 530), (2, 510), (14, 540), (25, 585), (30, 680), (38, 745), (39, 842)]  # fmt: skip
TUFTS = [(-31, 770), (-22, 690), (-16, 745), (-13, 600), (12, 745), (15, 610), (22, 700), (31, 765)]
GLYPH_PLACES = (12, 22, 32)


def polar(degrees, radius):
    return round(radius * math.sin(math.radians(degrees)), 1), round(-radius * math.cos(math.radians(degrees)), 1)


def placed(art, degrees, radius):
    return f'<g transform="rotate({degrees}) translate(0 {-radius})">{art}</g>'


def shape(path, color, width=6):
    return f'<path d="{path}" fill="var(--{color})" stroke="var(--{color.split("-")[0]}-dark)" stroke-width="{width}" stroke-linejoin="round"/>'


def face(x, y):
    return f"""<g transform="translate({x} {y})"><circle cx="-15" r="6" fill="var(--ink)"/><circle cx="15" r="6" fill="var(--ink)"/>
      <path d="M-8 11Q0 20 8 11" fill="none" stroke="var(--ink)" stroke-width="4" stroke-linecap="round"/></g>"""


def rounded(points):
    """A closed path that rounds off the corners of a polygon."""
    pairs = list(zip(points, points[1:] + points[:1]))
    middles = [f"{(a[0] + b[0]) / 2:.1f} {(a[1] + b[1]) / 2:.1f}" for a, b in pairs]
    return f"M{middles[-1]}" + "".join(f"Q{x} {y} {middle}" for (x, y), middle in zip(points, middles)) + "Z"


def hills(color, *peaks):
    """Round hills behind the rim, each (degrees, half width, height)."""
    return "".join(
        placed(f'<path d="M{-half} 90C{-half * 0.7} {-height * 1.3} {half * 0.7} {-height * 1.3} {half} 90Z" fill="{color}"/>', at, RIM)
        for at, half, height in peaks
    )


class World:
    """A land with things that stand on it or float above it. Each thing brings its own motion."""

    def __init__(self, name, backdrop, ground, light, tufts):
        self.name = name
        self.rig = Rig(ARMATURE_NAMES.get(name, name), scale=SCALE, blend=0.25)
        self.life = Motion(ROUND_SECONDS)
        self.standing = []
        self.ground, self.light, self.tufts = ground, light, tufts
        self.rig.part("backdrop", backdrop, (-640, -1230, 1280, 640))

    def land(self):
        """Covers the feet of what was added before."""
        outline = rounded([polar(*point) for point in COAST] + [polar(at, RIM + 4) for at in range(36, -37, -6)])
        art = f"""<clipPath id="land"><path d="{outline}"/></clipPath>
          <path d="{outline}" fill="var(--sand)" stroke="var(--sand)" stroke-width="26" transform="translate(0 17)"/>
          <path d="{outline}" fill="{self.ground}"/>
          <circle r="{RIM}" fill="none" stroke="{self.light}" stroke-width="170" clip-path="url(#land)"/>"""
        art += "".join(placed(icon(self.tufts[index % len(self.tufts)], 50, y=25), *place) for index, place in enumerate(TUFTS))
        self.rig.part("land", art, (-570, -875, 1140, 410))
        play = shapes.round_button("berry", "play", 170)
        self.rig.part("play", f'<g transform="translate(-85 -733)">{play}</g>', (-85, -733, 170, 170))
        self.move("play", scale=[1, 1.1] * 5 + [1])

    def add(self, name, art, size, degrees, radius=RIM - 25, below=12, **motion):
        """`art` stands on its origin, within `size`, and reaches `below` under it."""
        x, y = polar(degrees, radius)
        sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
        corners = [(side * size[0] / 2, level) for side in (-1, 1) for level in (below, -size[1])]
        xs, ys = zip(*((x + u * cos - v * sin, y + u * sin + v * cos) for u, v in corners))
        box = (math.floor(min(xs)), math.floor(min(ys)), math.ceil(max(xs) - min(xs)) + 1, math.ceil(max(ys) - min(ys)) + 1)
        self.rig.part(name, placed(art, degrees, radius), box, (x, y))
        self.move(name, **motion)

    def stand(self, name, art, size, degrees, radius=RIM - 25, **motion):
        self.add(name, art, size, degrees, radius, **motion)
        self.standing.append((degrees, name))

    def animal(self, name, size, degrees, radius=RIM - 40):
        self.stand(name, icon(name, size), (size, size), degrees, radius, turn=swing(5, 3), sy=[1, 1.05] * 4 + [1])

    def flier(self, name, art, size, degrees, radius, phase=0):
        self.add(name, art, size, degrees, radius, x=swing(22, phase=phase), y=swing(13, 2, phase=phase), turn=swing(5, 2))

    def glyphs(self, pictures, size):
        """The subject's three signs, which jump one after the other."""
        for index, (art, degrees) in enumerate(zip(pictures, GLYPH_PLACES)):
            name = f"glyph{index}"
            self.stand(name, art, size, degrees)
            self.life |= (Motion(0.3 + 0.35 * index) + hop(name, height=38) + Motion(2.8 - 0.35 * index)) * 2

    def move(self, name, **channels):
        self.life |= Motion(1, **{name: channels})

    def greeting(self, side):
        """Everything swings on a little, as the globe stops, and jumps for joy in a wave."""
        motion = Motion(GREETING_SECONDS)
        for index, (_, name) in enumerate(sorted(self.standing, reverse=side > 0)):
            delay = 0.05 + 0.45 * index / len(self.standing)
            motion |= Motion(delay) + hop(name, height=46) + Motion(0.6 - delay)
            motion |= Motion(1, **{name: dict(turn=[0, 9 * side, -5 * side, 2 * side, 0, 0])})
        return motion

    def write(self, out):
        self.rig.animate({1: (self.greeting(1), ONCE), 2: (self.life, LOOP), 3: (self.greeting(-1), ONCE)})
        self.rig.write(out / f"school_{self.name}")


def english():
    def block(letter, color):
        box = shape("M-44-136H44Q66-136 66-114V-26Q66-4 44-4H-44Q-66-4-66-26V-114Q-66-136-44-136Z", f"{color}-light")
        return box + lettering(letter, 116, color, y=-32, weight=0.09)

    rainbow = "".join(
        f'<path d="M{-radius} -740A{radius} {radius} 0 0 1 {radius} -740" fill="none" stroke="var(--{color}-light)" stroke-width="27"/>'
        for radius, color in zip(range(440, 0, -26), ("berry", "orange", "sun", "leaf", "grape"))
    )
    backdrop = rainbow + hills("#A6E3B0", (-24, 200, 130), (24, 200, 170)) + hills("#C4EDA8", (0, 280, 110))
    world = World("english", backdrop, "var(--leaf)", "#93DB68", ["tulip", "blossom", "red-apple"])
    world.stand("castle", icon("castle", 290), (290, 290), -21, RIM - 30)
    world.land()
    world.glyphs([block(*row) for row in zip("ABC", ("berry", "orange", "sky"))], (140, 144))
    world.animal("cat", 130, -33)
    world.animal("dog", 120, -21, 740)
    world.flier("balloon", icon("balloon", 130), (130, 130), -12, 1130)
    bubble = '<path d="M-50-110H50Q84-110 84-76V-62Q84-28 50-28H-20L-56-2-46-28Q-84-28-84-62V-76Q-84-110-50-110Z" fill="var(--white)"/>'
    world.flier("hello", bubble + lettering("Hi", 70, "berry", y=-44, weight=0.05), (176, 116), 9, 1050, phase=2)
    world.add("boat", icon("sailboat", 130), (130, 130), 45, 815, turn=swing(7, 3))
    return world


def mathematics():
    backdrop = hills("#CDBDF5", (-25, 190, 150), (23, 220, 200)) + hills("#E6DAFC", (3, 280, 140))
    world = World("math", backdrop, "var(--grape)", "#C2A9F6", ["star", "game-die", "large-orange-diamond"])

    hub = polar(-22, RIM + 190)
    legs = '<path d="M-70 20L0-190L70 20" fill="none" stroke="var(--wood)" stroke-width="16" stroke-linejoin="round"/>'
    world.add("legs", legs, (170, 205), -22, RIM, below=30)
    cabins = [
        shape("M-26-26H26V26H-26Z", "sky", 5),
        shape("M0-32L32 24H-32Z", "berry", 5),
        shape("M-29 0a29 29 0 1 0 58 0a29 29 0 1 0-58 0", "sun", 5),
    ]
    wheel = '<circle r="118" fill="none" stroke="var(--white)" stroke-width="12"/>'
    for index in range(6):
        wheel += placed('<path d="M0 0V118" stroke="var(--white)" stroke-width="8"/>' + cabins[index % 3], 60 * index, 118)
    wheel += shape("M-20 0a20 20 0 1 0 40 0a20 20 0 1 0-40 0", "orange", 5)
    world.rig.part("wheel", f'<g transform="translate({hub[0]} {hub[1]})">{wheel}</g>', (hub[0] - 160, hub[1] - 160, 320, 320))
    world.move("wheel", turn=[(0, "linear"), -360])

    world.land()
    world.glyphs([lettering(digit, 210, color, y=-18, weight=0.11) for digit, color in zip("123", ("berry", "sun", "mint"))], (160, 200))
    world.stand("triangle", shape("M0-108L62-6H-62Z", "orange", 9) + face(0, -44), (140, 118), -33, turn=swing(6, 3))
    world.stand("abacus", icon("abacus", 120), (120, 120), -21, 730)
    world.flier("plus", lettering("+", 130, "orange", weight=0.11), (120, 110), 7, 1050)
    world.flier("rocket", icon("rocket", 130), (130, 130), 15, 1110, phase=2)
    world.add("whale", icon("spouting-whale", 130), (130, 130), 45, 805, turn=swing(7, 2))
    return world


def pinyin():
    def toadstool(letter, color):
        stalk = '<path d="M-20-50H20L26-2H-26Z" fill="var(--cream)" stroke="var(--sand-dark)" stroke-width="5" stroke-linejoin="round"/>'
        cap = shape("M-62-40Q-58-88 0-88T62-40Q0-28-62-40Z", f"{color}-light", 5)
        spots = "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="var(--white)"/>' for x, y in ((-32, -54), (0, -62), (32, -54)))
        return stalk + cap + spots + lettering(letter, 220, color, y=-100, weight=0.08)

    backdrop = hills("#9FE3CF", (-23, 210, 200), (25, 190, 150)) + hills("#C9F3DF", (2, 290, 170))
    world = World("spell", backdrop, "var(--mint)", "#8FE5C6", ["mushroom", "four-leaf-clover", "sunflower"])
    world.stand("tree", icon("deciduous-tree", 300), (300, 300), -22, RIM - 25, turn=swing(2, 2))
    world.land()
    world.glyphs([toadstool(*row) for row in zip("ɑoe", ("berry", "orange", "grape"))], (160, 240))
    world.animal("rooster", 140, -33)
    world.animal("swan", 125, -21, 730)
    world.flier("notes", icon("musical-notes", 90), (90, 90), -10, 1130)
    world.flier("bird", icon("bird", 100), (100, 100), 12, 1120, phase=2)
    world.add("dolphin", icon("dolphin", 120), (120, 120), 45, 815, turn=swing(12, 2))
    return world


def chinese():
    def storey(half, floor):
        wall = shape(f"M{-half} {floor}v-70H{half}v70Z", "berry", 5)
        door = f'<path d="M-17 {floor}v-24a17 17 0 0 1 34 0v24Z" fill="var(--sun-light)"/>'
        eaves, top = half + 46, floor - 100
        roof = f"M{-eaves} {top + 22}Q{-half} {top + 34} {20 - half} {top}H{half - 20}Q{half} {top + 34} {eaves} {top + 22}"
        return wall + door + shape(f"{roof}Q{eaves - 12} {top + 48} {half} {top + 48}H{-half}Q{12 - eaves} {top + 48} {-eaves} {top + 22}Z", "sun", 5)

    def signpost(character, picture):
        post = '<path d="M0-40V-4" stroke="var(--wood-dark)" stroke-width="16" stroke-linecap="round"/>'
        return post + icon(picture, 92, y=-158) + f'<g transform="translate(0 -26)">{character_card(character, 136)}</g>'

    backdrop = hills("#9AD5C8", (-9, 130, 290), (6, 140, 340), (27, 130, 200), (-29, 110, 170))
    backdrop += hills("#BFE8CF", (-2, 200, 150), (17, 170, 190))
    world = World("chinese", backdrop, "var(--orange-light)", "#FFDDA0", ["cherry-blossom", "tangerine", "herb"])
    pagoda = storey(76, 0) + storey(58, -96) + storey(40, -192) + shape("M-13-304a13 13 0 1 0 26 0a13 13 0 1 0-26 0", "berry", 5)
    world.stand("pagoda", pagoda, (260, 324), -21, RIM - 15)
    world.stand("bamboo", icon("tanabata-tree", 190), (190, 190), -33, RIM - 25, turn=swing(3, 2))
    world.land()
    world.glyphs([signpost(*row) for row in zip("山水日", ("snow-capped-mountain", "droplet", "sun"))], (140, 254))
    world.animal("panda", 115, -22, 735)
    world.flier("lantern", icon("red-paper-lantern", 105), (105, 105), -10, 1120)
    world.flier("kite", icon("kite", 120), (120, 120), 11, 1140, phase=2)
    world.add("duck", icon("duck", 100), (100, 100), 45, 815, turn=swing(7, 3))
    return world


def build(out):
    for world in (english(), mathematics(), pinyin(), chinese()):
        world.write(out)

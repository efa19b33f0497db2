"""The figures of the loading screens and transitions. Unless it says otherwise, each has the one animation "loop"."""

import math

from assetbuild import mascot, motions
from assetbuild.motions import Motion, swing
from assetbuild.pictures import icon
from assetbuild.rigs import LOOP, ONCE, Rig

ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


def glyph(text, x, y, size, color):
    """A letter, figure or character with its middle near (x, y)."""
    return (
        f'<text x="{x}" y="{y + size * 0.35}" font-family="LXGW WenKai" font-weight="bold" font-size="{size}" '
        f'text-anchor="middle" fill="var(--{color})" stroke="var(--{color})" stroke-width="{size / 30}" {ROUND}>'
        f"{text}</text>"
    )


def mirrored(art):
    return f'<g transform="scale(-1 1)">{art}</g>'


def tile(x, y, width, height, color, face="white"):
    """A rounded card around a point, inside a box 8 larger on every side."""
    box = f'x="{x - width / 2}" width="{width}" height="{height}" rx="26"'
    return (
        f'<rect {box} y="{y - height / 2 + 5}" fill="var(--{color}-dark)"/>'
        f'<rect {box} y="{y - height / 2 - 2}" fill="var(--{face})" stroke="var(--{color})" stroke-width="8"/>'
    )


def around(x, y, width, height):
    return (x - width / 2 - 8, y - height / 2 - 8, width + 16, height + 16)


def spread(count, step):
    return [(index - (count - 1) / 2) * step for index in range(count)]


def wave(parts, seconds, height):
    """One part after the other jumps."""
    motion = Motion(seconds)
    for index, part in enumerate(parts):
        start = 0.55 * index / len(parts)
        y = {start: (0, "out"), start + 0.18: (height, "in"), start + 0.36: 0}
        motion |= Motion(1, **{part: dict(y=y, turn={start: 0, start + 0.18: 6 * (-1) ** index, start + 0.36: 0})})
    return motion


def cards(rows):
    """Cards that each show a sign over the thing it stands for."""
    rig = Rig("cards")
    for x, (text, thing, color) in zip(spread(len(rows), 200), rows):
        art = tile(x, 0, 164, 240, color) + glyph(text, x, -56, 100, f"{color}-dark") + icon(thing, x, 54, 98)
        rig.part(thing, art, around(x, 0, 164, 240))
    return rig.animate({"loop": wave([thing for _, thing, _ in rows], 1.6, 36)})


def fruit():
    """Hops in place of a progress bar."""
    names = ["strawberry", "tangerine", "lemon", "pear", "grapes"]
    rig = Rig("fruit")
    for x, name in zip(spread(len(names), 84), names):
        rig.icon(name, name, 64, at=(x, 0))
    return rig.animate({"loop": wave(names, 1.3, 28)})


def butterflies():
    rig, motion = Rig("butterflies"), Motion(4)
    for index, at in enumerate([(230, -170), (-250, -110)]):
        name = f"butterfly{index}"
        rig.icon(name, "butterfly", 70 - 16 * index, at=at)
        motion |= motions.drift(name, width=40 - 70 * index, height=18)
        motion |= Motion(1, **{name: dict(sx=swing(0.25, 8, 0.75))})
    return rig.animate({"loop": motion})


def stars():
    count = 8
    rig, motion = Rig("stars"), Motion(1.6)
    for index in range(count):
        angle = math.tau * (index + 0.5) / count
        rig.icon(f"star{index}", "star", 44 + index % 3 * 12, (390 * math.cos(angle), 170 * math.sin(angle)))
        motion |= Motion(1, **{f"star{index}": dict(scale=swing(0.25, 1, 0.9, index), turn=swing(14, phase=index + 1))})
    return rig.animate({"loop": motion})


def rocket():
    rig = Rig("rocket").icon("rocket", "rocket", 190)
    return rig.animate({"loop": motions.drift("rocket", 3, 50, 22)})


def bubbles():
    """The six simple finals."""
    finals = list(zip("aoeiuü", ["berry", "orange", "leaf", "grape", "sky", "mint"]))
    rig, motion = Rig("bubbles"), Motion(2.4)
    for index, (x, (letter, color)) in enumerate(zip(spread(len(finals), 146), finals)):
        y = 34 * (-1) ** index
        art = (
            f'<circle cx="{x}" cy="{y}" r="68" fill="#FFF" fill-opacity=".8" stroke="#FFF" stroke-width="6"/>'
            f'<path d="M{x - 52} {y - 18}a54 54 0 0 1 28-32" fill="none" stroke="var(--sky)" stroke-width="6" {ROUND} '
            'opacity=".5"/>'
        )
        rig.part(f"bubble{index}", art + glyph(letter, x, y - 10, 110, f"{color}-dark"), around(x, y, 136, 136))
        motion |= Motion(1, **{f"bubble{index}": dict(y=swing(16, phase=index), turn=swing(5, phase=index + 1))})
    return rig.animate({"loop": motion})


def swimmers():
    rig = Rig("swimmers").icon("whale", "spouting-whale", 220).icon("fish", "tropical-fish", 100, (-270, 0))
    rig.icon("blowfish", "blowfish", 90, (280, -10))
    swimming = motions.drift("whale", 3) | motions.drift("fish", width=-40) | motions.bob("blowfish", height=24)
    return rig.animate({"loop": swimming})


def board():
    frame = tile(0, 0, 440, 300, "wood", "wood")
    frame += '<rect x="-200" y="-132" width="400" height="260" rx="14" fill="#3F7F6B"/>'
    rig = Rig("board").part("board", frame, around(0, 0, 440, 300))
    signs = list(zip("天地人", ["sun-light", "white", "berry-light"]))
    for x, (text, color) in zip(spread(len(signs), 120), signs):
        rig.part(color, glyph(text, x, 6, 104, color), around(x, 6, 110, 120))
    rig.icon("bell", "bell", 110, (200, -140), pivot=(200, -190))
    ringing = Motion(1, bell=dict(turn=swing(16, 3)))
    return rig.animate({"loop": wave([color for _, color in signs], 1.6, 24) | ringing})


def pencil():
    """Writes 十 into a practice square: across first, then down."""
    reach, tip = 115, 8
    guides = '<path d="M-160 0H160M0-160V160" stroke="var(--berry-light)" stroke-width="4" stroke-dasharray="14 10"/>'
    ink = f'stroke="var(--ink)" stroke-width="26" {ROUND}'
    rig = Rig("pencil").part("square", tile(0, 0, 340, 340, "berry") + guides, around(0, 0, 340, 340))
    rig.part("across", f'<path d="M{-reach} 0H{reach}" {ink}/>', around(0, 0, 2 * reach + 16, 16), (-reach, 0))
    rig.part("down", f'<path d="M0 {-reach}V{reach}" {ink}/>', around(0, 0, 16, 2 * reach + 16), (0, -reach))
    held = mirrored(icon("pencil", tip - 85, tip - 85, 170))
    rig.part("pencil", held, around(85 - tip, tip - 85, 170, 170), pivot=(0, 0))
    gone = {0.88: 1, 0.97: 0}
    writing = Motion(
        2.2,
        across=dict(sx={0.05: 0, 0.33: 1}, alpha=gone),
        down=dict(sy={0.45: 0, 0.73: 1}, alpha=gone),
        pencil=dict(
            x={0.05: -reach, 0.33: reach, 0.45: 0, 0.82: 0, 1: -reach},
            y={0.33: 0, 0.45: reach, 0.73: -reach, 0.82: -reach, 1: 0},
        ),
    )
    return rig.animate({"loop": writing})


def target():
    rig = Rig("target").part("disc", '<circle r="170" fill="var(--cream)"/>', around(0, 0, 340, 340))
    rig.icon("target", "bullseye", 270)
    return rig.animate({"loop": motions.wiggle("target", 0.9, 8) + motions.pulse("target", 0.7, 1.08)})


def aeroplane():
    """Zuv at the controls. The origin is in the middle, so that the whole of it can leave the screen."""
    edge = f'stroke-width="6" {ROUND}'
    hull = (
        f'<path d="M-215-70L-270-190Q-236-204-212-180L-150-96Z" fill="var(--orange)" '
        f'stroke="var(--orange-dark)" {edge}/>'
        f'<path d="M-250-96L-124-100Q0-40 124-104Q226-100 226-34Q226 40 90 44H-30Q-170 30-250-96Z" fill="var(--sun)" '
        f'stroke="var(--sun-dark)" {edge}/>'
        f'<path d="M-20-14H100Q70 84-30 96Q-66 92-20-14Z" fill="var(--orange)" stroke="var(--orange-dark)" {edge}/>'
        + icon("star", -120, -42, 50)
    )
    rig = mascot.rig("zuv", 270)
    rig.part("hull", hull, (-278, -206, 512, 310))
    blades = f'<ellipse cx="244" cy="-34" rx="11" ry="92" fill="var(--white)" stroke="var(--sky-dark)" {edge}/>'
    rig.part("propeller", blades, (228, -132, 32, 196))
    rig.part("nose", '<ellipse cx="238" cy="-34" rx="22" ry="24" fill="var(--berry)"/>', (214, -60, 48, 52))
    seated = Motion(1, root=dict(y=-80), shadow=dict(alpha=0), propeller=dict(sy=swing(1, 9)))
    return rig.animate({"loop": mascot.WAVE | seated})


def glider():
    """Pim on a cloud, with the origin in the middle."""
    puffs = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="var(--white)"/>'
        for x, y, r in [(-130, 26, 46), (-66, 22, 62), (10, 34, 68), (80, 20, 58), (136, 30, 42)]
    )
    rig = mascot.rig("pim", 200, "pim").part("cloud", puffs, (-180, -44, 364, 150))
    return rig.animate({"loop": mascot.IDLE | Motion(1, root=dict(y=-70), shadow=dict(alpha=0))})


def train():
    """The whole maths transition: "1" spreads discs over the screen and drives 1 + 2 = 3 in, "2" rolls, "3" leaves."""
    rig = Rig("train")
    discs = {"sun": 0, "berry-light": 0.1, "sky-light": 0.2}
    for color in discs:
        rig.part(color, f'<circle r="200" fill="var(--{color})"/>', around(0, 0, 400, 400))
    rig.bone("scenery").bone("train")
    shapes = [
        ("+", -310, -190), ("4", -620, -120), ("5", -130, -270), ("−", 130, -250), ("6", 370, -220),
        ("7", 630, -130), ("8", -560, 270), ("9", 0, 280), ("10", 540, 270),
    ]
    colors = ["berry", "grape", "orange", "mint", "leaf"]
    floating = Motion(1.2)
    for index, (text, x, y) in enumerate(shapes):
        rig.part(f"sign{index}", glyph(text, x, y, 100, colors[index % 5]), around(x, y, 130, 110), parent="scenery")
        floating |= Motion(1, **{f"sign{index}": dict(turn=swing(10, phase=index))})
    track = '<rect x="-100" y="162" width="200" height="16" fill="var(--wood)"/>'
    rig.part("rail", track, (-90, 158, 180, 24), parent="scenery")

    bar = '<rect x="-380" y="92" width="640" height="14" fill="var(--ink-soft)"/>'
    rig.part("coupling", bar, (-380, 90, 640, 18), parent="train")
    wheels = []
    for count, x, color in [(1, -350, "berry"), (2, -130, "leaf"), (3, 90, "grape")]:
        apples = "".join(icon("red-apple", x + at, -42, 58) for at in spread(count, 54))
        art = apples + tile(x, 50, 164, 130, color) + glyph(count, x, 44, 104, f"{color}-dark")
        rig.part(f"wagon{count}", art, around(x, 24, 170, 196), parent="train")
        wheels += [x - 46, x + 46]
    for x, text in [(-240, "+"), (-20, "=")]:
        rig.part(f"sum{text}", glyph(text, x, 42, 70, "ink"), around(x, 42, 50, 70), parent="train")
    for index, x in enumerate(wheels):
        art = f'<circle cx="{x}" cy="138" r="24" fill="var(--ink)"/>'
        art += f'<circle cx="{x}" cy="138" r="15" fill="var(--sun)"/>'
        art += f'<path d="M{x - 15} 138h30M{x} 123v30" stroke="var(--ink)" stroke-width="4"/>'
        rig.part(f"wheel{index}", art, around(x, 138, 48, 48), parent="train")
        floating |= motions.spin(f"wheel{index}")
    engine = mirrored(icon("locomotive", -325, 42, 270))
    rig.part("engine", engine, around(325, 42, 270, 270), parent="train")

    full = 7
    rail = Motion(1, rail=dict(sx=15))
    rolling = floating | wave(["engine", "wagon3", "wagon2", "wagon1"], 1, 8) | rail
    covered = Motion(1, **{color: dict(scale=full) for color in discs})
    spreading = Motion(1, **{color: dict(scale={at: (0, "in"), at + 0.45: full}) for color, at in discs.items()})
    closing = Motion(1, **{color: dict(scale={0.55 - at: (full, "out"), 1 - at: 0}) for color, at in discs.items()})
    arriving = Motion(1, train=dict(x={0.4: (-1800, "out"), 1: 0}), scenery=dict(alpha={0.55: 0, 0.8: 1}))
    leaving = Motion(0.9, train=dict(x={0: (0, "in"), 0.5: 1800}), scenery=dict(alpha={0.1: 1, 0.35: 0}))
    return rig.animate(
        {1: (arriving | spreading | rail, ONCE), 2: (rolling | covered, LOOP), 3: (leaving | closing | rail, ONCE)}
    )


def build(out):
    characters = [
        ("日", "sun", "orange"), ("月", "crescent-moon", "grape"), ("山", "mountain", "leaf"), ("水", "droplet", "sky"),
    ]
    letters = [
        ("Aa", "red-apple", "berry"), ("Bb", "banana", "orange"),
        ("Cc", "cat-face", "grape"), ("Dd", "dog-face", "sky"),
    ]
    cards(characters).write(out / "characters")
    cards(letters).write(out / "letters")
    for make in (fruit, butterflies, stars, rocket, bubbles, swimmers, board, pencil, target, aeroplane, glider, train):
        make().write(out / make.__name__)

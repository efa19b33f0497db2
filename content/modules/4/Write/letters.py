"""The three tracing scenes of the pinyin lesson: a, o and e, in the stroke order that schools teach."""

import json
import math
from typing import NamedTuple

from assetbuild import mascot, motions, palette, rigs, shapes, sounds
from assetbuild.motions import Motion
from assetbuild.pictures import icon, picture, svg

# Lengths are world units. A letter is drawn around its own middle, with y up.
RADIUS = 1.7
PEN = 0.78
NODE_GAP = 0.24
PICKUP_GAP = 1.15
REACH = 1.5  # the square around the finger that counts as on the stroke
BOARD = (1.25, -0.1)
CARD = (-3.35, -0.6)
MODEL, MODEL_SCALE = (-3.35, -1.75), 0.15  # the small letter that writes itself
PLAYER_HEIGHT = 135


def arc(start, end, centre=(0, 0), width=RADIUS, height=RADIUS):
    """Counter-clockwise between two angles in degrees."""
    angles = (math.radians(degrees) for degrees in range(start, end + 1))
    return [(centre[0] + width * math.cos(angle), centre[1] + height * math.sin(angle)) for angle in angles]


class Letter(NamedTuple):
    syllable: str
    figure: str  # the picture that it is taught with
    pickup: str
    strokes: list  # each a list of pieces, which meet in corners
    markers: list  # where each stroke's number stands


LETTERS = [
    # The left half circle, then the upright with its bend to the right.
    Letter(
        "a1",
        "grinning-face",
        "strawberry",
        [[arc(32, 328, (-0.25, 0), 1.6)], [[(1.3, RADIUS), *arc(180, 285, (1.85, -1.1), 0.55, 0.6)]]],
        [(0.15, 0.45), (2.25, 1.85)],
    ),
    # One round, from the upper left.
    Letter("o1", "rooster", "ear-of-corn", [[arc(115, 475, width=1.6)]], [(-1.55, 2.4)]),
    # Across the middle, then round to the left.
    Letter("e1", "goose", "tropical-fish", [[[(-1.5, 0), (1.65, 0)], arc(0, 322, width=1.65)]], [(-2.55, 0.1)]),
]
INSTRUCTION = "dai4 zhe5 wo3, xie3 yi5 xie3."  # 带着我，写一写。


def length(line):
    return sum(map(math.dist, line, line[1:]))


def point_after(line, way):
    for start, end in zip(line, line[1:]):
        step = math.dist(start, end)
        if way < step:
            return tuple(a + (b - a) * way / step for a, b in zip(start, end))
        way -= step
    return line[-1]


def spaced(line, gap, first=0, margin=0):
    """Points at even steps of about `gap`, from `first` along the line to `margin` before its end."""
    span = length(line) - first - margin
    steps = max(1, round(span / gap))
    return [point_after(line, first + span * step / steps) for step in range(steps + 1)]


def nodes_of(stroke):
    return [stroke[0][0], *(node for piece in stroke for node in spaced(piece, NODE_GAP)[1:])]


def placed(point, origin=BOARD, scale=1):
    return [round(start + offset * scale, 3) for start, offset in zip(origin, point)]


def groove(strokes, scale, color, width):
    """The strokes as SVG around the origin."""
    lines = ("M" + "L".join(f"{x * 100 * scale:.1f} {-y * 100 * scale:.1f}" for x, y in nodes) for nodes in strokes)
    return f"""<path d="{"".join(lines)}" fill="none" stroke="var(--{color})" stroke-width="{width}"
        stroke-linecap="round" stroke-linejoin="round"/>"""


def panel(width, height, color, art):
    return svg(
        width,
        height,
        f"""<rect x="2" y="12" width="{width - 4}" height="{height - 14}" rx="42" fill="var(--{color}-dark)"/>
        <rect x="8" y="8" width="{width - 16}" height="{height - 24}" rx="36" fill="var(--cream)" stroke="var(--{color})"
              stroke-width="12"/><g transform="translate({width / 2} {height / 2})">{art}</g>""",
    )


def ruling(heights, half_width, weight):
    path = "".join(f"M{-half_width} {y:.1f}H{half_width}" for y in heights)
    return f'<path d="{path}" stroke="var(--berry-light)" stroke-width="{weight}" stroke-linecap="round"/>'


def board(strokes):
    """The middle space of the ruled paper, which the letter fills."""
    edge = (RADIUS + PEN / 2) * 100 + 8
    track = groove(strokes, 1, "sky", PEN * 100 + 14) + groove(strokes, 1, "sky-light", PEN * 100)
    return panel(650, 620, "mint", ruling((-edge, edge), 290, 5) + track)


def card(strokes):
    """All four lines of the ruled paper, for the small letter."""
    space = RADIUS * MODEL_SCALE * 200 + 14
    paper = ruling([space * line for line in (-1.5, -0.5, 0.5, 1.5)], 88, 3) + groove(strokes, MODEL_SCALE, "sand", 11)
    art = f'<circle cy="-122" r="90" fill="var(--sun-light)"/><g transform="translate(0 {(CARD[1] - MODEL[1]) * 100})">{paper}</g>'
    return panel(236, 500, "sun", art)


def backdrop():
    cloud = '<rect x="-80" width="160" height="44" rx="22"/><circle cx="-26" cy="2" r="32"/><circle cx="22" cy="-6" r="40"/>'
    places = ((300, 170, 0.9), (560, 80, 0.65), (1480, 140, 1.1))
    clouds = "".join(f'<g transform="translate({x} {y}) scale({scale})" fill="var(--white)">{cloud}</g>' for x, y, scale in places)
    flowers = "".join(shapes.icon("blossom", 44, x, y) for x, y in ((130, 680), (310, 650), (1390, 690), (1560, 655)))
    return svg(
        1700,
        720,
        f"""<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#A9E2F7"/><stop offset=".8" stop-color="var(--mint-light)"/></linearGradient>
        <rect width="1700" height="720" fill="url(#sky)"/>{clouds}
        <ellipse cx="260" cy="640" rx="620" ry="190" fill="var(--leaf-light)"/><ellipse cx="1480" cy="660" rx="640" ry="190" fill="var(--leaf-light)"/>
        {shapes.icon("deciduous-tree", 240, 215, 580)}{shapes.icon("sunflower", 170, 1460, 590)}
        <ellipse cx="850" cy="760" rx="1300" ry="215" fill="#9ADB78"/>{flowers}""",
    )


def player():
    """The mascot with its middle on the origin, where the finger holds it. At rest, a ring asks for the finger."""
    middle = mascot.HEIGHT * 0.45
    rig = mascot.rig("player", PLAYER_HEIGHT)
    ring = f'<circle cy="{-middle}" r="176" fill="none" stroke="var(--sun)" stroke-width="16"/>'
    rig.part("ring", {"on": ring}, (-188, -middle - 188, 376, 376), hidden=True)
    held = Motion(1, root=dict(y=-middle), shadow=dict(alpha=0))
    ripple = Motion(1, ring=dict(show="on", scale=[(0.85, "out"), 1.3], alpha={0: 0, 0.2: 1, 1: 0}))
    climbing = Motion(1, mask=dict(y=6), face=dict(y=8), left_arm=dict(turn=[-70, -100, -70]), right_arm=dict(turn=[100, 70, 100]))
    poses = {
        "down": mascot.IDLE | ripple * 3,
        "up": mascot.WALK | climbing,
        "right": mascot.WALK,
        "left": mascot.WALK | Motion(1, figure=dict(sx=-1)),
    }
    return rig.animate({name: pose | held for name, pose in poses.items()})


def sprite(name, path, position, order, **more):
    components = {"SpriteRenderer": {"sprite": path, "sortingOrder": order}, **more.pop("components", {})}
    return {"name": name, "position": position, "components": components, **more}


def path(nodes, origin=BOARD, scale=1):
    return {"TweenPath": {"nodes": [[*placed(node, origin, scale), 0] for node in nodes], "nodeCount": len(nodes)}}


def line(name, script, width, order, **fields):
    return {"name": name, "components": {"LineRenderer": {"width": width, "sortingOrder": order}, script: fields}}


def stroke_object(name, nodes):
    small = line("Small", "DrawSmallLine", 0.14, 3)
    small["components"] |= path(nodes, MODEL, MODEL_SCALE)
    lines = [
        line("Ready", "DrawReadyLine", PEN + 0.02, 3, m_Path=".."),
        line("Traced", "DrawTouchLine", PEN + 0.02, 3, m_TweenPath="..", m_RectSize=[REACH, REACH]),
        line("Tips", "DrawTipsLine", 0.12, 4) | {"active": False},
        small,
    ]
    return {"name": name, "components": path(nodes), "children": lines}


def pickup_list(number, nodes):
    # A stroke is complete, and nothing is collected any more, once its end is within reach.
    places = spaced(nodes, PICKUP_GAP, first=PICKUP_GAP, margin=REACH / 2)
    parts = {"BoxCollider3D": {"size": [0.5, 0.5, 1], "isTrigger": True}, "PickupThing": {}}
    things = [sprite(f"Pickup{index}", "pickup", placed(place), 7, scale=0, components=parts) for index, place in enumerate(places, 1)]
    return {"name": f"List{number}", "components": {"ListOfPickupThing": {}}, "children": things}


def scene(index, letter, strokes):
    names = [f"Stroke{number}" for number in range(1, len(strokes) + 1)]

    def each(child):
        return [f"{name}/{child}" for name in names]

    game = {
        "m_Paths": names,
        "m_ReadyLine": each("Ready"),
        "m_TipsLines": each("Tips"),
        "m_TouchLines": each("Traced"),
        "m_TipsIndex": "Markers",
        "m_Player": "Player",
        "m_PickupThingsController": "Pickups",
        "m_ParticleIndex": index,
    }
    model = {"m_Paths": each("Small"), "m_SmallLines": each("Small"), "m_TimesDeltaTime": 0.4}
    directions = {f"m_{way.title()}AnimationName": way for way in ("up", "down", "left", "right")}
    character = {
        "Armature": {"skeleton": "Animations/player", "sortingOrder": 10},
        "BoxCollider3D": {"size": [REACH - 0.1, REACH - 0.1, 1]},
        "PlayerController": {"m_IsDirection": True, **directions},
    }
    figure = {"skeleton": "figure", "animation": "idle", "playCount": 0, "sortingOrder": 2}
    markers = [sprite(f"Marker{number}", f"marker{number}", placed(at), 6, scale=0) for number, at in enumerate(letter.markers, 1)]
    return [
        {"name": "Main Camera", "position": [0, 0, -10], "components": {"Camera": {"background": "var(--mint-light)"}}},
        sprite("Backdrop", "Sprites/backdrop", [0, 0], 0, components={"AudioSource": {"clip": "Audio/instruction", "playOnEnable": True}}),
        sprite("Board", "board", BOARD, 1),
        sprite("Card", "card", CARD, 1, components={"SmallLineController": model}),
        {"name": "Figure", "position": placed((0, 0.52), CARD), "components": {"Armature": figure}},
        *map(stroke_object, names, strokes),
        {"name": "Markers", "components": {"TipsIndex": {}}, "children": markers},
        {
            "name": "Pickups",
            "components": {"PickupThingsController": {}},
            "children": [pickup_list(number, nodes) for number, nodes in enumerate(strokes, 1)],
        },
        {"name": "Player", "tag": "Player", "scale": 0, "components": character},
        {"name": "Game", "components": {"AudioController": {"m_LetterAudio": "letter"}, "GameController": game}},
    ]


def marker(number):
    disc = '<circle cx="34" cy="34" r="30" fill="var(--sun)" stroke="var(--white)" stroke-width="6"/>'
    return svg(68, 68, disc + shapes.lettering(str(number), 44, "berry", 34, 49, weight=0.04))


def build(out):
    shared = out / "resource_android/writeresources/Assets/Resources"
    picture(shared / "Sprites", "backdrop", backdrop())
    sounds.mandarin(shared / "Audio", "instruction", INSTRUCTION)
    player().write(shared / "Animations/player")

    for index, letter in enumerate(LETTERS):
        name = f"writescene_{index + 1}"
        bundle = out / "resource_android" / name
        strokes = [nodes_of(stroke) for stroke in letter.strokes]
        picture(bundle, "board", board(strokes))
        picture(bundle, "card", card(strokes))
        picture(bundle, "pickup", svg(68, 68, '<circle cx="34" cy="34" r="33" fill="var(--white)"/>' + icon(letter.pickup, 34, 34, 52)))
        for number in range(1, len(strokes) + 1):
            picture(bundle, f"marker{number}", marker(number))
        rigs.figure(bundle / "figure", "figure", letter.figure, 140, {"idle": motions.sway("figure") | motions.breathe()})
        sounds.syllable(bundle, "letter", letter.syllable)
        bundle.write(f"Scenes/{name}.json", palette.apply(json.dumps({"objects": scene(index, letter, strokes)})))

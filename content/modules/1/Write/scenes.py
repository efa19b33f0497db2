"""The five writing scenes. Their outlines, paths, areas and check points all come from the stroke data."""

import json

from assetbuild import games, motions, palette, shapes, sounds, writing_rewards
from assetbuild.characters import CHARACTERS, centered, grid
from assetbuild.motions import Motion
from assetbuild.pictures import picture
from assetbuild.rigs import ONCE, Rig
from assetbuild.words import text

STORIES = ["FlyMachine", "EatChip", "BeatBalloon", "Bath", "EatFoodAndChangeColor"]
BOARD = (-1.7, -0.5)  # its middle, in the world
SQUARE = 480
PEN = 50
# How far a finger may stray from a stroke's middle, in pixels of the square: a child's drift, and the overshoot at the
# end. It is more than the start marker's half diagonal, 85, so that every press that the marker takes is inside.
MARGIN = 88

EXPLANATION = "cong2 lv4 dian3 kai1 shi3, gen1 zhe5 xiao2 shou3 xie3 yi5 xie3."  # 从绿点开始，跟着小手写一写。
PROMPT = "xie3 yi5 xie3 ba5."  # 写一写吧。


def world(points, origin=(0, 0)):
    return [[round(origin[0] + x / 100, 3), round(origin[1] + y / 100, 3)] for x, y in points]


def board(character):
    frame = """<rect x="-274" y="-264" width="548" height="548" rx="44" fill="var(--wood-dark)"/>
      <rect x="-274" y="-274" width="548" height="548" rx="44" fill="var(--wood)"/>"""
    outline = "".join(stroke.art("sand-dark", 44) + stroke.art("sand", 30) for stroke in character.strokes(SQUARE)[::-1])
    tag = '<rect x="-250" y="-250" width="104" height="62" rx="20" fill="var(--cream)" stroke="var(--wood)" stroke-width="4"/>'
    return centered(560, 572, frame + grid(SQUARE + 20) + outline + tag + f'<g transform="translate(-198 0)">{text(character.pinyin, 40, -206)}</g>')


def write_figures(out):
    # Twice its size, since the game halves it.
    hand = Rig("guide").icon("hand", "backhand-index-pointing-up", 260, at=(24, 112), pivot=(0, 0))
    press = Motion(0.6, hand=dict(alpha={0: 0, 0.4: 1}, scale=[1.3, 1]))
    hand.animate({1: (press, ONCE), 2: (Motion(0.6, hand=dict(alpha=[1, 0], scale=[1, 1.3])), ONCE)}).write(out / "guide")

    shine = motions.pop() + motions.wiggle() + motions.vanish()
    Rig("star").icon("star", "glowing-star", 170).animate({1: (shine, ONCE)}).write(out / "star")

    book = Rig("book").icon("book", "open-book", 130).icon("pencil", "pencil", 76, at=(34, -28), pivot=(4, 4))
    book.animate({1: (motions.pop() + motions.wiggle("pencil") * 4, ONCE)}).write(out / "book")

    dot = '<circle r="29" fill="var(--white)"/><circle r="24" fill="var(--leaf)"/><circle cx="-7" cy="-8" r="6" fill="var(--white)" opacity=".6"/>'
    Rig("start").part("dot", dot, (-30, -30, 60, 60)).animate({1: motions.pulse(scale=1.25)}).write(out / "start")


def figure(name, skeleton, order, playing=None, **more):
    armature = {"skeleton": f"Figures/{skeleton}", "sortingOrder": order, **({"animation": playing} if playing else {})}
    return {"name": name, "components": {"Armature": armature, **more.pop("components", {})}, **more}


def scene(number, strokes, story):
    names = [f"stroke{index}" for index in range(len(strokes))]
    guides = [
        {
            "name": name,
            "components": {
                "PolygonCollider2D": {"points": world(stroke.area(MARGIN)), "enabled": False},
                "TweenPath": {"pathName": name, "nodes": world(stroke.points(50), BOARD)},
            },
        }
        for name, stroke in zip(names, strokes)
    ]
    canvas = {
        "MeshRenderer": {"material": "Materials/LineCanvas", "sortingOrder": 3},
        "Painter": {
            "paintType": "DrawLine", "m_renderTexWidth": SQUARE + 20, "m_renderTexHeight": SQUARE + 20, "isAutoInit": True,
            "penMat": "Materials/Pen", "canvasMat": "Materials/LineCanvas",
        },
        "ResizePainterQuad": {},
        # A check point counts once the ink covers it: the pen's whole radius.
        "PainterProgressChecker": {"reach": 1},
    }  # fmt: skip
    game = {
        "AreaCache": {"polygonCollider2Ds": [f"Board/{name}" for name in names]},
        "AudioCache": {"audioClips": [f"Audio/{stroke.voice}" for stroke in strokes]},
        "PaintController": {"painter": "Board/Ink", "proChecker": "Board/Ink", "dBAccess": "Characters", "cookie": "Sprites/pen"},
    }
    checks = {"CheckDataCache": {"datas": [f"Checks/{number}_{name}" for name in names]}}
    # The scripts start in this order.
    return [
        *games.stage("orange"),
        {
            "name": "Board", "position": BOARD,
            "components": {"SpriteRenderer": {"sprite": f"Sprites/board_{number}"}},
            "children": [{"name": "Ink", "components": canvas}, *guides],
        },
        {"name": "Characters", "components": {"DBAccess": {}}, "children": [{"name": str(number), "components": checks}]},
        {"name": "Reward", "template": f"Rewards/{story}_story"},
        figure("touch_start", "start", 4, "1", components={"BoxCollider2D": {}}),
        {"name": "touch_end", "components": {"SpriteRenderer": {"sprite": "Sprites/end", "sortingOrder": 2}}},
        figure("guide", "guide", 8),
        figure("star", "star", 9),
        {
            "name": "Gesture",
            "components": {"FingerGesture": {"finger": "finger", "paths": [{"speed": 2.2, "name": name} for name in names]}},
            "children": [{"name": "finger"}],
        },
        {
            "name": "Start",
            "components": {"GuideEvents": {"audioClips": ["Audio/explanation", "Audio/prompt"], "startAwake": True}},
            "children": [figure("book", "book", 5, position=[0.8, 1.9])],
        },
        {"name": "Game", "components": game},
    ]  # fmt: skip


def build(out):
    bundles = out / "resource_android"
    resources = bundles / "writeresources/Assets/Resources"
    picture(resources / "Sprites", "backdrop", games.backdrop(3))
    picture(resources / "Sprites", "pen", centered(PEN, PEN, f'<circle r="{PEN / 2}" fill="var(--white)"/>'))
    picture(resources / "Sprites", "end", centered(56, 56, shapes.icon("star", 54, y=26)))
    write_figures(resources / "Figures")
    sounds.mandarin(resources / "Audio", "explanation", EXPLANATION)
    sounds.mandarin(resources / "Audio", "prompt", PROMPT)
    for voice in sorted({stroke.voice for character in CHARACTERS for stroke in character.strokes(SQUARE)}):
        sounds.syllable(resources / "Audio", voice, voice)
    writing_rewards.write(resources, {story: len(character.stroke_names) for story, character in zip(STORIES, CHARACTERS)})

    for number, (character, story) in enumerate(zip(CHARACTERS, STORIES), 1):
        strokes = character.strokes(SQUARE)
        picture(resources / "Sprites", f"board_{number}", board(character))
        for index, stroke in enumerate(strokes):
            (resources / "Checks").write_json(f"{number}_stroke{index}.json", {"checkPoints": world(stroke.points(10))})
        objects = json.dumps({"objects": scene(number, strokes, story)})
        (bundles / f"writescene_{number}/Scenes").write(f"writescene_{number}.json", palette.apply(objects))

"""The tap-the-card game: its scene with the three layouts, its configuration, cards, finger and sounds."""

import json

from assetbuild import games, motions, music, palette, sounds, words
from assetbuild.motions import Motion
from assetbuild.pictures import icon, picture
from assetbuild.rigs import ONCE, Rig

# The cards' faces. The configuration uses the first four.
ANIMALS = ["cat", "dog", "bird", "fish", "duck"]
CONFIGURED = 4
# Card n waits in the animation 10 + n, and has been heard in 20 + n.
WAITING, HEARD = 10, 20
BUTTON_LAYER = 5

INSTRUCTION = "dian3 yi5 dian2 ka3 pian4, ting1 ting5 shi4 shei2."  # 点一点卡片，听听是谁。
TUTORIAL = "dian3 yi5 dian3 zhe4 zhang1 ka3 pian4."  # 点一点这张卡片。


def face(color, fill, art):
    return f"""<rect x="-104" y="-134" width="208" height="280" rx="32" fill="var(--{color}-dark)"/>
      <rect x="-100" y="-140" width="200" height="272" rx="28" fill="var(--{fill})" stroke="var(--{color})" stroke-width="8"/>{art}"""


def cards():
    faces = {"back": face("sky", "sky-light", icon("star", 0, 0, 110))}
    for name in ANIMALS:
        faces[f"hidden {name}"] = face("sky", "sky-light", words.shadow(icon(name, 0, -20, 160)))
        faces[name] = face("leaf", "white", icon(name, 0, -34, 160) + words.text(name, 62, 104))
    rig = Rig("card").part("card", faces, (-108, -148, 216, 298))
    rig.icon("hand", "backhand-index-pointing-up", 84, at=(56, 104), parent="card", hidden=True)
    rig.animate({1: motions.breathe(), 2: (Motion(0.4, card=dict(sx=[1, 0.1, 1, 0], y=[0, 40, 30])), ONCE)})
    for number, name in enumerate(ANIMALS, 1):
        waiting = Motion(1.4 + 0.1 * number, card=dict(show=f"hidden {name}", turn=motions.swing(2)), hand=dict(show="hand", y=[0, 14, 0]))
        heard = Motion(0.7, card=dict(show=name, sx=[(0, "back"), 1], y=[30, 0]))
        rig.animate({WAITING + number: waiting, HEARD + number: (heard, ONCE)})
    return rig


def layout(count):
    scale = min(1, 4 / count)

    def card(number):
        calls = [
            {"method": "GetAnimationName", "argument": str(HEARD + number)},
            {"method": "ForbiddenButton", "argument": "."},
            {"method": "Touch", "argument": number - 1},
        ]
        components = {
            "BoxCollider2D": {"size": [2.1, 2.8]},
            "RayerButton": {"RayCastCheckLayer": 1 << BUTTON_LAYER, "Event": calls},
            "BindSkeleton": {"anim": ".", "animation_name": WAITING + number, "sortLayer": 2, "dispose_on_awake": True},
        }
        return {"name": str(number), "position": [(number - (count + 1) / 2) * 2.3, 0], "components": components}

    names = [str(number) for number in range(1, count + 1)]
    return {
        "name": f"Layout_1x{count}", "active": False, "position": [0, 0.6], "scale": scale,
        "components": {"LayoutManager": {"anim_obj": names}},
        "children": [card(number) for number in range(1, count + 1)],
    }  # fmt: skip


def scene():
    layouts = [layout(count) for count in (3, 4, 5)]
    managers = {
        "AudioSource": {"clip": "Audios/ClickCard/instruction", "playOnEnable": True},
        "GlobalManager": {},
        "ClipManager": {"player": ".", "effect_audio": "Audios/ClickCard/turn"},
        "EnterClipManager": {"clips": ["Audios/ClickCard/tutorial"]},
        "LayoutTypeManager": {"Type": [each["name"] for each in layouts]},
    }
    mascot = {"skeleton": "Animations/mascot", "animation": "idle", "playCount": 0}
    hand = {"name": "Hand", "components": {"Armature": {"skeleton": "Animations/ClickCard/finger", "sortingOrder": 5}}}
    return [
        *games.stage("sky", "ClickCard/backdrop"),
        {"name": "Mascot", "position": [0, -3.35], "scale": 0.7, "components": {"Armature": mascot}},
        {"name": "Finger", "components": {"CourseFinger": {"anim": "Hand"}}, "children": [hand]},
        {"name": "Managers", "components": managers},
        *layouts,
    ]


def build(out):
    out.write("Scenes/ClickCard.json", palette.apply(json.dumps({"objects": scene()})))
    entry = {"id": 1, "armature_name": "card", "armature_path": "animals/skeleton", "texture_path": "animals/texture"}
    out.write_json("Json/DBConfig.json", {"scene_info": [entry | {"level_info": [{"clip": f"{name}.ogg"} for name in ANIMALS[:CONFIGURED]]}]})
    picture(out / "Sprites/ClickCard", "backdrop", games.backdrop(2))
    cards().write(out / "Animations/ClickCard/animals")
    finger = Rig("finger").icon("hand", "backhand-index-pointing-up", 180, at=(76, 104), pivot=(60, 30))
    finger.animate({1: (motions.pop("hand"), ONCE), 2: motions.pulse("hand", 0.8, 0.84)}).write(out / "Animations/ClickCard/finger")
    sounds.mandarin(out / "Audios/ClickCard", "instruction", INSTRUCTION)
    sounds.mandarin(out / "Audios/ClickCard", "tutorial", TUTORIAL)
    music.effect(out / "Audios/ClickCard", "turn", music.POP + music.WHOOSH)

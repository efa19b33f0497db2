"""The five-card game: its scene, turn plan, cards, pointing hand and voices."""

import json

from assetbuild import games, motions, palette, sounds
from assetbuild.characters import CARD_BOX, CHARACTERS, card, centered
from assetbuild.motions import Motion
from assetbuild.pictures import picture
from assetbuild.rigs import ONCE, Rig

TIPS = "ting1 yi5 ting1, zhao3 dao4 zhe4 ge4 zi4."  # 听一听，找到这个字。
TABLE = """<rect x="-445" y="-50" width="890" height="110" rx="40" fill="var(--wood-dark)"/>
  <rect x="-445" y="-60" width="890" height="96" rx="40" fill="var(--wood)"/>"""


# The row stands 2.5 units below the middle: at this size a card keeps clear of the screen's lower edge, and a right
# card's glow, lifted and grown, stays on a 4:3 screen even at either end of the row.
CARD_SCALE = 0.8
GLOW = 240


def cards():
    rig = Rig("kapai", scale=CARD_SCALE).icon("glow", "glowing-star", GLOW, hidden=True)
    rig.part("card", {"back": card(), **{each.glyph: card(each) for each in CHARACTERS}}, CARD_BOX)
    for face, character in enumerate(CHARACTERS, 1):
        shown = Motion(1, card=dict(show=character.glyph))
        deal = Motion(0.8, card=dict(sx={0.5: 1, 0.75: 0, 1: 1}, show={0: "back", 0.75: character.glyph}))
        cheer = Motion(0.9, root=dict(y=[(0, "back"), 50, 50], scale=[(1, "back"), 1.25, 1.25]), glow=dict(show="glow", turn=[0, 60], scale=[0, 1, 1]))
        settle = Motion(0.6, root=dict(y=[50, 0], scale=[1.25, 1]), glow=dict(show="glow", turn=[60, 90], scale=[1, 0]))
        refuse = motions.shake() | Motion(1, card=dict(alpha=[1, 0.5]))
        for offset, motion in enumerate((deal, settle | shown, cheer | shown, refuse | shown), 1):
            rig.animate({5 * (face - 1) + offset: (motion, ONCE)})
    return rig


def hand():
    # The hand stands just below and right of a card's corner: raised, so that while it presses it stays on the screen.
    rig = Rig("drt").icon("hand", "backhand-index-pointing-up", 110, at=(0, -30))
    return rig.animate({2: Motion(0.9, hand=dict(turn=30, x=[0, -16, 0], y=[0, 22, 0], scale=[1, 0.88, 1]))})


def build(out):
    common = out / "Common"
    places = ",".join(str([glyph for glyph, _ in each.word].index(each.glyph) + 1) for each in CHARACTERS)
    common.write("GameCard.txt", f"10|{places}|5-1,5-1\n")
    cards().write(common / "GameCard")
    hand().write(common / "tips")
    sounds.mandarin(common / "Audio", "tips", TIPS, "mp3")
    for number, character in enumerate(CHARACTERS, 1):
        sounds.syllable(common / "Audio", number, character.syllable, "mp3")
        # "大人"的"人"
        sounds.mandarin(common / "Audio", f"word_{number}", f"{character.spoken_word} de5, {character.syllable}.", "mp3")

    sprites = out / "resource_android/levelresources/Assets/Resources/Sprites"
    picture(sprites, "backdrop", games.backdrop(3))
    picture(sprites, "table", centered(900, 124, TABLE))
    mascot = {"skeleton": "Animations/mascot", "animation": "idle", "playCount": 0}
    script = {"scriptName": "CardTurns", "objectParams": [{"name": "mascot", "value": "Mascot:Armature"}]}
    objects = [
        *games.stage("orange"),
        {"name": "Table", "position": [0, -3.3], "components": {"SpriteRenderer": {"sprite": "Sprites/table"}}},
        {"name": "Mascot", "position": [-3.6, -1.3], "scale": 0.7, "components": {"Armature": mascot}},
        {"name": "Game", "components": {"GameCard": {}, "ScriptProxyBehaviour": script}},
    ]
    (out / "resource_android/scene_1/Scenes").write("scene_1.json", palette.apply(json.dumps({"objects": objects})))

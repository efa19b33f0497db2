"""What the banner's prompt panels, the magic book and the level-over screen show of the lesson's characters."""

from assetbuild import motions
from assetbuild.characters import CARD_BOX, CHARACTERS, card, centered, grid
from assetbuild.motions import Motion
from assetbuild.pictures import picture
from assetbuild.rigs import ONCE, Rig
from assetbuild.words import text


def book_cards():
    faces = {"back": card(), **{each.glyph: card(each) for each in CHARACTERS}}
    rig = Rig("kapai", scale=0.82).part("card", faces, CARD_BOX)
    for index, character in enumerate(CHARACTERS):
        rise = Motion(0.5 + 0.3 * index, root=dict(x=[(270 - 135 * index) / 0.82, 0], y=[-250, 0], scale=[0, 1]))
        turn = Motion(0.4, card=dict(sx=[1, 0, 1], show={0: "back", 0.5: character.glyph}))
        rest = motions.bob(height=8) | Motion(1, card=dict(show=character.glyph))
        rig.animate({3 * index + 1: (rise, ONCE), 3 * index + 2: (turn, ONCE), 3 * index + 3: rest})
    return rig


def build(out):
    book_cards().write(out / "level_book")
    for index, character in enumerate(CHARACTERS):
        picture(out / "level_spell", index + 1, centered(300, 300, f'<g transform="scale(1.45)">{character.meaning}</g>'))
        picture(out / "level_over", index + 1, centered(156, 200, card(character)))
        for place, (glyph, pinyin) in enumerate(character.word, 1):
            tile = text(pinyin, 36, -58) + f'<g transform="translate(0 22)">{grid(130, 2)}{text(glyph, 112, 40)}</g>'
            picture(out / "level_word", 2 * index + place, centered(184, 184, tile))

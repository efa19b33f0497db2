"""The game at the end of the pinyin lesson: finding a, o and e by their sounds."""

from assetbuild import games
from assetbuild.words import pinyin

LETTERS = [pinyin("ɑ", "a1"), pinyin("o", "o1"), pinyin("e", "e1")]


def build(out):
    games.Package(out, LETTERS, "mint", games.backdrop(1), seed=4, ending="pinyin").listen_and_pick("scene_1", len(LETTERS))

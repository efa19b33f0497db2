"""The words of the English lesson's cards, and the game after them."""

from assetbuild import games, sounds
from assetbuild.words import english

ANIMALS = ["cat", "dog", "bird", "fish"]


def build(out):
    for name in ANIMALS:
        sounds.english(out / "Card/resource_android/levelresources/Assets/Resources/ClickCardAudios/1", name, f"{name}. {name}.")
    package = games.Package(out / "Game", [english(name) for name in ANIMALS], "sky", games.backdrop(2), seed=3, ending="english")
    package.listen_and_pick("scene_1", len(ANIMALS))

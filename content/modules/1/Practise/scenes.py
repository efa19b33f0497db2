"""A practice scene for each character: finding it by its sound, or matching it to its picture."""

from assetbuild import games, sounds
from assetbuild.characters import CHARACTERS, grid
from assetbuild.words import Word

WORDS = [
    Word(each.syllable, grid(170, 2) + each.art(160), each.meaning, (sounds.syllable, each.syllable), shows_meaning=True)
    for each in CHARACTERS
]
# The characters that are matched, each with the two before it.
MATCHED = (3, 5)


def build(out):
    package = games.Package(out, WORDS, "orange", games.backdrop(3), seed=1, ending="practise", bundle="practiseresources")
    for number, word in enumerate(WORDS, 1):
        if number in MATCHED:
            package.drag_to_place(f"practisescene_{number}", 1, first=number - games.CHOICES)
        else:
            package.listen_and_pick(f"practisescene_{number}", 2, asked=[word])
    out.write("config.txt", ",".join(str(number) for number in range(1, len(WORDS) + 1)) + "\n")

"""The four scenes of the maths lesson "1和许多"."""

from assetbuild import games, pictures, sounds
from assetbuild.shapes import lettering
from assetbuild.words import Word, shadow

HEAP = [(-52, -52), (8, -62), (58, -30), (-62, 8), (0, 0), (56, 34), (-36, 58), (18, 60)]
# Each thing's icon, how one of it is counted, and its name.
THINGS = [("red-apple", "yi2 ge4", "ping2 guo3"), ("duck", "yi4 zhi1", "ya1 zi5"), ("tropical-fish", "yi4 tiao2", "yu2")]


def word(key, art, label, color, spoken):
    meaning = f'<g transform="translate(0 -30) scale(.7)">{shadow(art)}</g>' + lettering(label, 60, color, y=88, weight=0.04)
    return Word(key, art, meaning, (sounds.mandarin, spoken), (sounds.mandarin, f"qing3 zhao3 dao4 {spoken}."))


def pair(icon, one, name):
    heap = "".join(pictures.icon(icon, x, y, 62) for x, y in HEAP)
    return [
        word(f"one-{icon}", pictures.icon(icon, 0, 0, 100), "1", "berry", f"{one} {name}"),
        word(f"many-{icon}", heap, "许多", "sky", f"xu3 duo1 {name}"),
    ]


WORDS = [each for thing in THINGS for each in pair(*thing)]


def build(out):
    package = games.Package(out, WORDS, "grape", games.backdrop(4, leaves_left_free=True), seed=2, ending="maths")
    package.listen_and_pick("scene_1", 2, then="scene_2", asked=WORDS[:2])
    package.drag_to_place("scene_2", 1, then="scene_3")
    package.listen_and_pick("scene_3", 3, then="scene_4", asked=WORDS[:2:-1])
    package.drag_to_place("scene_4", 2, first=1)

"""The videos of the English lesson about four animals."""

from assetbuild.videos import Beat, english, mandarin, row, thing, video, word

# Each word is also the name of its icon.
ANIMALS = {"cat": "orange", "dog": "berry", "bird": "leaf", "fish": "sky"}

EVERYONE = [
    *row([thing(name, 160, y=-50) for name in ANIMALS], 190),
    *row([word(name, color, 70, y=100) for name, color in ANIMALS.items()], 190),
]


def card(name):
    props = [thing(name, 280, x=-190), word(name, ANIMALS[name], 160, x=170)]
    return Beat(props, [english(f"{name}."), english(f"{name}.")])


def sentence(name):
    text = f"I see a {name}."
    return Beat([thing(name, 230, y=-70), word(text, ANIMALS[name], 86, y=125)], [english(text)])


VIDEOS = {
    "scene_1": [Beat([word("Hello!", "sky", 130, y=-95), *row([thing(name, 140, y=95) for name in ANIMALS], 180)],
                     [english("Hello! Let's meet the animals.")])],
    "lesson": [card(name) for name in ANIMALS],
    "scene_2": [sentence(name) for name in ANIMALS],
    # 听一听，找一找。
    "scene_3": [Beat(EVERYONE, [english("Listen and find!"), mandarin("ting1 yi5 ting1, zhao3 yi5 zhao3.")])],
    "scene_4": [Beat(EVERYONE, [english("Cat, dog, bird, fish."), english("Well done! Goodbye!")])],
}


def build(out):
    for name, beats in VIDEOS.items():
        video(out, name, "sky", beats)

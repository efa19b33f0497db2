"""The videos of the pinyin lesson about a, o and e."""

from assetbuild.videos import Beat, mandarin, row, syllable, thing, video, word

# The letter as schools print it, its colour, and the picture and rhyme that it is taught with.
LETTERS = {
    "a": ("ɑ", "berry", "grinning-face", "zhang1 da4 zui3 ba5"),  # 张大嘴巴
    "o": ("o", "orange", "rooster", "gong1 ji1 da3 ming2"),  # 公鸡打鸣
    "e": ("e", "sky", "goose", "bai2 e2 chang4 ge1"),  # 白鹅唱歌
}
TONES = ["ē", "é", "ě", "è"]

ALL_LETTERS = row([word(glyph, color, 260, y=-30) for glyph, color, _, _ in LETTERS.values()], 230)
WITH_PICTURES = [
    *row([thing(icon, 170, y=-80) for _, _, icon, _ in LETTERS.values()], 230),
    *row([word(glyph, color, 170, y=85) for glyph, color, _, _ in LETTERS.values()], 230),
]
ALL_SOUNDS = [syllable(f"{letter}1") for letter in LETTERS]


def rhyme(letter):
    glyph, color, icon, line = LETTERS[letter]
    return Beat([thing(icon, 280, x=-170), word(glyph, color, 360, 180, -40)], [mandarin(line), *[syllable(f"{letter}1")] * 2])


def tone(number):
    props = [word(TONES[number - 1], "sky", 300, -150), word(f"第{'一二三四'[number - 1]}声", "orange", 100, 150)]
    return Beat(props, [syllable(f"e{number}")])


VIDEOS = {
    # 一起来学拼音吧。
    "open": [Beat(ALL_LETTERS, [mandarin("yi4 qi3 lai2 xue2 pin1 yin1 ba5.")])],
    "lesson_1": [rhyme(letter) for letter in LETTERS],
    "lesson_2": [tone(number) for number in range(1, len(TONES) + 1)],
    # 听一听，找一找。
    "scene_1": [Beat(ALL_LETTERS, [mandarin("ting1 yi5 ting1, zhao3 yi5 zhao3.")])],
    # For the game to end with. 再读一遍。
    "scene_2": [Beat(WITH_PICTURES, [mandarin("zai4 du2 yi2 bian4."), *ALL_SOUNDS])],
    # 你真棒！还有许多拼音等着你。
    "trailer": [
        Beat(
            [*row([word(glyph, color, 200, y=-95) for glyph, color in zip("iuü", ("leaf", "grape", "orange"))], 200),
             word("下次再见", "mint", 100, y=110)],
            [mandarin("ni3 zhen1 bang4! hai2 you2 xu3 duo1 pin1 yin1 deng3 zhe5 ni3.")],
        )
    ],
}


def build(out):
    for name, beats in VIDEOS.items():
        video(out, name, "mint", beats)

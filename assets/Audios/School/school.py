"""The home screen's music, its guide, and the name of each category."""

from assetbuild import music, sounds

LINES = {
    # 小朋友，你好！转一转地球，点一下，就出发啦！
    "school_guide": "xiao3 peng2 you3, ni3 hao3! zhuan4 yi5 zhuan4 di4 qiu2, dian3 yi2 xia4, jiu4 chu1 fa1 la5!",
    # 一起学拼音！ and so on for English, characters and maths.
    "school_dub_1": "yi4 qi3 xue2 pin1 yin1!",
    "school_dub_2": "yi4 qi3 xue2 ying1 yu3!",
    "school_dub_3": "yi4 qi3 xue2 han4 zi4!",
    "school_dub_4": "yi4 qi3 xue2 shu4 xue2!",
}


def build(out):
    music.tune(out, "school_music", **music.SUNNY)
    for name, pinyin in LINES.items():
        sounds.mandarin(out, name, pinyin)

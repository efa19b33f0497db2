"""The music and voices of the level list and the level-end screen."""

from assetbuild import music, sounds

TUNES = {1: music.PLAYFUL, 2: music.SUNNY, 3: music.LULLABY, 4: {**music.PLAYFUL, "instrument": "bell"}}

PLACES = {
    1: "pin1 yin1 sen1 lin2",  # 拼音森林
    2: "ying1 yu3 xiao3 zhen4",  # 英语小镇
    3: "shi2 zi4 shan1 gu3",  # 识字山谷
    4: "shu4 xue2 xing1 qiu2",  # 数学星球
}
# 欢迎来到……！点一点小伙伴，一起玩吧。
GUIDE = "huan1 ying2 lai2 dao4 {}! dian3 yi5 dian3 xiao2 huo3 ban4, yi4 qi3 wan2 ba5."
# 你真棒！点一点礼物吧。
PRAISE = "ni3 zhen1 bang4! dian3 yi5 dian2 li3 wu4 ba5."


def build(out):
    for category, tune in TUNES.items():
        music.tune(out / "School", f"school_list_{category}", **tune)
        sounds.mandarin(out / "Level", f"level_c{category}", GUIDE.format(PLACES[category]))
    sounds.mandarin(out / "Level", "level_end", PRAISE)
    music.effect(out / "Level", "level_end_1", music.FANFARE)
    music.effect(out / "Level", "level_end_3", music.POP + music.SPARKLE)

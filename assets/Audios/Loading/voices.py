"""What the transitions say, and the sound of their coming."""

from assetbuild import music, sounds

LINES = {
    "lesson": "shang4 ke4 la5!",  # 上课啦！
    "write": "xie3 yi5 xie3!",  # 写一写！
    "practise": "lian4 yi5 lian4!",  # 练一练！
    "game": "yi4 qi3 wan2 you2 xi4 ba5!",  # 一起玩游戏吧！
}


def build(out):
    for name, pinyin in LINES.items():
        sounds.mandarin(out, name, pinyin)
    music.effect(out, "sweep", music.breath(900, 0.6) + music.notes("C5 E5 G5 C6", 0.09, "harp", start=0.35))

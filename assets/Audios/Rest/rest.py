"""The rest screen's words and lullaby."""

from assetbuild import music, sounds


def build(out):
    # 眼睛累了，休息五分钟吧。
    sounds.mandarin(out, "rest_dub", "yan3 jing5 lei4 le5, xiu1 xi5 wu3 fen1 zhong1 ba5.")
    music.tune(out, "rest_music", **music.LULLABY)

"""What the opening scene says."""

from assetbuild import sounds


def build(out):
    # 欢迎你，一起来玩吧！
    sounds.mandarin(out, "launch_dub", "huan1 ying2 ni3, yi4 qi3 lai2 wan2 ba5!")

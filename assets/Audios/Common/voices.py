"""What the dialogs say."""

from assetbuild import sounds

LINES = {
    # 网络不好，请爸爸妈妈来帮忙吧。
    "network": "wang3 luo4 bu4 hao3, qing3 ba4 ba5 ma1 ma5 lai2 bang1 mang2 ba5.",
    # 请爸爸妈妈来算一算吧。
    "unlock_dub": "qing3 ba4 ba5 ma1 ma5 lai2 suan4 yi5 suan4 ba5.",
    # 要回去，重新玩，还是继续玩呢？
    "return": "yao4 hui2 qu4, chong2 xin1 wan2, hai2 shi4 ji4 xu4 wan2 ne5?",
}


def build(out):
    for name, pinyin in LINES.items():
        sounds.mandarin(out, name, pinyin)

"""What is said around the trial lessons."""

from assetbuild import sounds

# 休息一下。点绿色的按钮，继续玩吧。
PAUSE = "xiu1 xi5 yi2 xia4. dian3 lv4 se4 de5 an4 niu3, ji4 xu4 wan2 ba5."
# 还想学吗？请爸爸妈妈来下载吧。
OFFER = "hai2 xiang3 xue2 ma5? qing3 ba4 ba5 ma1 ma5 lai2 xia4 zai4 ba5."


def build(out):
    sounds.mandarin(out / "Level", "tool_pause", PAUSE)
    sounds.mandarin(out, "levelover_download", OFFER)

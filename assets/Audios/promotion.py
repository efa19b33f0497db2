"""What the promotion screens say, and each subject's jingle."""

from assetbuild import music, sounds

LINES = {
    # 你好！滑一滑，看一看。点绿色的按钮！
    "Main/new_hi": "ni3 hao3! hua2 yi5 hua2, kan4 yi5 kan4. dian3 lv4 se4 de5 an4 niu3!",
    # 这里是英语岛，一起说英语吧！ and so on for pinyin, characters and thinking.
    "Main/spell/new_abc": "zhe4 li3 shi4 ying1 yu3 dao3, yi4 qi3 shuo1 ying1 yu3 ba5!",
    "Main/spell/new_py": "zhe4 li3 shi4 pin1 yin1 dao3, yi4 qi3 du2 pin1 yin1 ba5!",
    "Main/spell/new_chinese": "zhe4 li3 shi4 shi2 zi4 dao3, yi4 qi3 ren4 han4 zi4 ba5!",
    "Main/spell/new_sw": "zhe4 li3 shi4 si1 wei2 dao3, yi4 qi3 dong4 nao3 jin1 ba5!",
    # 和熊猫一起学汉字！ and so on for each app's animal.
    "app_chinese": "he2 xiong2 mao1 yi4 qi3 xue2 han4 zi4!",
    "app_math": "he2 mao1 tou2 ying1 yi4 qi3 xue2 shu4 xue2!",
    "app_english": "he2 xiao3 mao1 yi4 qi3 xue2 ying1 yu3!",
    "app_spell": "he2 xiao3 tu4 yi4 qi3 xue2 pin1 yin1!",
    "app_velmora": "he2 xiao3 xiong2 yi4 qi3 wan2 you2 xi4!",
    # 滑一滑，选一个你喜欢的吧！
    "Promotion/choose": "hua2 yi5 hua2, xuan3 yi2 ge5 ni3 xi3 huan5 de5 ba5!",
    # 点绿色的按钮，试一试吧！
    "Promotion/try": "dian3 lv4 se4 de5 an4 niu3, shi4 yi5 shi4 ba5!",
    # 等一等，马上就好。
    "Promotion/wait": "deng3 yi5 deng3, ma3 shang4 jiu4 hao3.",
    # 请爸爸妈妈来帮忙吧。
    "Promotion/ask_parent": "qing3 ba4 ba5 ma1 ma5 lai2 bang1 mang2 ba5.",
}

JINGLES = {
    "chinese": ("D5 E5 G5 A5 D6", "harp"),
    "math": ("C5 D5 E5 - G5", "marimba"),
    "english": ("C5 C5 G5 G5 A5", "bell"),
    "spell": ("E5 G5 E5 C6", "marimba"),
    "velmora": ("G4 C5 E5 G5+C6", "bell"),
}


def build(out):
    music.effect(out, "Main/ui_click", music.CLICK)
    for name, pinyin in LINES.items():
        sounds.mandarin(out, name, pinyin)
    for key, (score, instrument) in JINGLES.items():
        music.effect(out, f"effect_{key}", music.notes(score, 0.1, instrument), peak=-13)

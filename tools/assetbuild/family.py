"""The family's five apps, as the promotion screens and the sample catalogue show them."""

from typing import NamedTuple

from .pictures import icon, svg
from .shapes import lettering
from .subjects import SUBJECTS, character_card, emblem


class App(NamedTuple):
    name: str  # in AppRecommendType
    app_id: str
    package: str
    title: str
    color: str
    glyphs: str
    animal: str
    landmark: str
    toy: str
    points: tuple  # what it teaches: (icon, text)

    @property
    def key(self):
        return self.name.lower()


# In the order of the trial lessons, whose level ids count from 1.
APPS = [
    App("Chinese", "shizi", "com.vek.app.chinese", "快乐识字", "orange", "山水日", "panda", "snow-capped-mountain", "red-paper-lantern",
        (("television", "看动画，认汉字"), ("paintbrush", "一笔一画学写字"), ("puzzle-piece", "听一听，找字卡"))),
    App("Math", "shuxue", "com.vek.app.math", "数学思维", "grape", "123", "owl", "ferris-wheel", "rocket",
        (("red-apple", "认识1和许多"), ("abacus", "数一数，比一比"), ("puzzle-piece", "动手玩，动脑想"))),
    App("English", "english", "com.vek.app.english", "趣味英语", "sky", "ABC", "cat", "castle", "balloon",
        (("dog-face", "认识动物单词"), ("speaker-high-volume", "点卡片，听发音"), ("puzzle-piece", "玩游戏，记得牢"))),
    App("Spell", "pinyin", "com.vek.pinying", "拼音王国", "mint", "ɑoe", "rabbit", "house-with-garden", "bird",
        (("television", "看动画，学 ɑ o e"), ("crayon", "跟着笔顺描一描"), ("speaker-high-volume", "听一听，读一读"))),
    App("Velmora", "pomari", "com.vek.zuv.erge", "启蒙乐园", "berry", "A1字", "bear", "circus-tent", "kite",
        (("globe-showing-asia-australia", "四门课，一起学"), ("puzzle-piece", "四十个小游戏"), ("star", "每天进步一点点"))),
]  # fmt: skip

GLYPH_COLORS = ("berry", "sun", "sky")


def glyph(app, index, size):
    """One of the app's three signs, standing on the origin."""
    sign = app.glyphs[index]
    if sign >= "一":
        return character_card(sign, size * 0.8)
    return lettering(sign, size * (1.35 if sign.islower() else 1), GLYPH_COLORS[index], y=-size * 0.1, weight=0.1)


def app_icon(app):
    """A whole picture, 160 by 160."""
    subject = next((subject for subject in SUBJECTS if subject.key == app.key), None)
    badge = emblem(subject) if subject else '<circle r="64" fill="var(--white)"/>' + icon("red-apple", 0, 0, 96)
    return svg(
        160,
        160,
        f"""<rect x="2" y="2" width="156" height="156" rx="42" fill="var(--white)"/>
        <rect x="8" y="8" width="144" height="144" rx="36" fill="var(--{app.color})"/>
        <g transform="translate(80 79) scale(.95)">{badge}</g>""",
    )

"""The videos of the maths lesson "1和许多"."""

from assetbuild.videos import Beat, mandarin, thing, video, word

HEAP = [(-110, -55), (0, -65), (110, -55), (-165, 55), (-55, 60), (55, 60), (165, 55)]


def one(icon, caption):
    return [thing(icon, 210, y=-65), word(caption, "berry", 90, y=130)]


def many(icon, caption):
    return [*(thing(icon, 115, x * 1.15, y - 65) for x, y in HEAP), word(caption, "sky", 90, y=130)]


VIDEOS = {
    "lesson": [
        Beat(one("red-apple", "1个苹果"), [mandarin("yi2 ge4 ping2 guo3.")]),
        Beat(many("red-apple", "许多苹果"), [mandarin("xu3 duo1 ping2 guo3.")]),
        Beat(one("duck", "1只鸭子"), [mandarin("yi4 zhi1 ya1 zi5.")]),
        Beat(many("duck", "许多鸭子"), [mandarin("xu3 duo1 ya1 zi5.")]),
    ],
    "end": [
        Beat(
            [
                thing("star", 130, -230, -65),
                *(thing("star", 80, 150 + x * 0.85, y * 0.7 - 65) for x, y in HEAP),
                word("1", "berry", 110, -230, 110),
                word("许多", "sky", 100, 150, 110),
            ],
            # 你认识了1和许多，真棒！
            [mandarin("ni3 ren4 shi5 le5 yi1 he2 xu3 duo1, zhen1 bang4!")],
        )
    ],
}


def build(out):
    for name, beats in VIDEOS.items():
        video(out, name, "grape", beats)

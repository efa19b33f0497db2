"""The Chinese lesson's built-in pictures, figures and sounds: banner, prompt panels, magic book and level-over screen."""

from assetbuild import motions, music, shapes, sounds
from assetbuild.characters import CARD_BOX, card, centered
from assetbuild.motions import Motion
from assetbuild.pictures import icon, picture
from assetbuild.rigs import ONCE, Rig

STEPS = {"lesson": "television", "write": "paintbrush", "practise": "puzzle-piece"}
# Under yellow or brown, under grey, and under black characters.
TILES = {"lesson": ("orange", "orange-light"), "inactive": ("orange", "white"), "active": ("leaf", "leaf-light")}

VOICES = {
    "Level/levelcard_tips_book": "wu3 ge4 zi4 dou1 xue2 hui4 la5! fang4 jin4 mo2 fa3 shu1 ba5.",  # 五个字都学会啦！放进魔法书吧。
    "Level/levelover_dub1": "kan4 kan5 jin1 tian1 xue2 le5 shen2 me5.",  # 看看今天学了什么。
    "Level/levelover_dub2": "ni3 zhen1 bang4! xia4 ci4 zai4 jian4.",  # 你真棒！下次再见。
    "GameCard/level_word": "ci2 yu2 li2 shao3 le5 na3 ge4 zi4?",  # 词语里少了哪个字？
    "GameCard/wrong1": "zai4 ting1 yi5 ting1.",  # 再听一听。
    "GameCard/wrong2": "mei2 guan1 xi5.",  # 没关系。
    "GameCard/wrong3": "zai4 shi4 yi5 shi4.",  # 再试一试。
}
EFFECTS = {
    "Level/levelbook_1": music.BOING,
    "Level/levelbook_2": music.WHOOSH,
    "Level/levelbook_light": music.SPARKLE,
    "Level/levelbook_card": music.CHIME,
    "Level/levelbook_turncard": music.POP,
    "levelover_open": music.FANFARE,
    "GameCard/kapai": music.SUCCESS,
}


def plate(width, height, rim, fill, radius, line=5):
    box = f'x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" rx="{radius}"'
    return f'<rect {box} fill="var(--{fill})" stroke="var(--{rim})" stroke-width="{line}"/>'


def banner(out):
    picture(out, "strip", centered(660, 88, plate(650, 80, "white", "sand", 40)))
    for name, emblem in STEPS.items():
        picture(out, f"{name}_on", centered(76, 76, plate(68, 68, "orange", "cream", 34, 6) + icon(emblem, 0, 0, 46)))
        picture(out, f"{name}_off", centered(76, 76, f'<g opacity=".5">{plate(50, 50, "white", "cream", 25) + icon(emblem, 0, 0, 32)}</g>'))
    for name, colors in TILES.items():
        picture(out, f"card_{name}", centered(66, 66, plate(58, 58, *colors, 14)))
    picture(out, "question", centered(184, 184, plate(160, 160, "orange", "sun-light", 30, 8) + shapes.lettering("?", 130, "orange", y=46)))
    picture(out, "halo", centered(200, 200, plate(184, 184, "berry", "berry-light", 38, 10)))
    picture(out, "speaker", shapes.round_button("sky", "listen"))


def book():
    lines = "".join(f"M{{0}}50 {y}Q{{0}}130 {y - 26} {{0}}215 {y - 6}" for y in (-40, 5, 50))
    pages = f"""<path d="M0-85Q{{0}}130-125 {{0}}285-90V135Q{{0}}130 105 0 145Z" fill="var(--grape-dark)"/>
      <path d="M0-95Q{{0}}120-145 {{0}}262-105V112Q{{0}}120 78 0 125Z" fill="var(--cream)" stroke="var(--sand-dark)" stroke-width="5"/>
      <path d="{lines}" fill="none" stroke="var(--sand)" stroke-width="10" stroke-linecap="round"/>"""
    cover = f"""<path d="M0-100Q130-148 285-110V135Q130 105 0 145Z" fill="var(--grape)" stroke="var(--grape-dark)" stroke-width="8"
      stroke-linejoin="round"/>{icon("glowing-star", 142, 0, 150)}"""
    rig = Rig("book").part("right", pages.format(""), (-6, -140, 298, 292), pivot=(0, 0))
    rig.part("left", pages.format("-"), (-292, -140, 298, 292), pivot=(0, 0))
    rig.part("cover", cover, (-6, -140, 298, 292), pivot=(0, 0))

    def swung(start, end):
        """From shut to open, or back, between these shares of the time."""
        middle = (start + end) / 2
        leaves = dict(cover=dict(sx={start: 1, middle: 0}), left=dict(sx={middle: 0, end: 1}))
        return Motion(0.9, root=dict(x={start: -142, end: 0}), **leaves)

    shut = Motion(1, root=dict(x=-142), left=dict(sx=0))
    lying = motions.bob(height=6) | Motion(1, cover=dict(sx=0))
    closing = swung(1, 0) + (motions.vanish() | shut)
    return rig.animate({1: (motions.pop(seconds=0.7) | shut, ONCE), 2: (swung(0, 1), ONCE), 3: lying, 8: (closing, ONCE)})


def light():
    glow = """<radialGradient id="light"><stop offset=".3" stop-color="var(--white)"/><stop offset=".6" stop-color="var(--sun)" stop-opacity=".8"/>
      <stop offset="1" stop-color="var(--sun)" stop-opacity="0"/></radialGradient>"""
    stars = "".join(f'<g transform="rotate({60 * index})">{icon("star", 112, 0, 34)}</g>' for index in range(6))
    rig = Rig("circle", glow).part("glow", '<circle r="150" fill="url(#light)"/>', (-150, -150, 300, 300))
    rig.part("stars", stars, (-135, -135, 270, 270))
    moves = {4: motions.pop(), 6: motions.pulse(seconds=0.25, scale=1.3), 7: motions.vanish(seconds=0.5)}
    return rig.animate({5: motions.spin("stars"), **{number: (motion, ONCE) for number, motion in moves.items()}})


def summary():
    rig = Rig("levelover_star").part("board", plate(880, 340, "orange", "cream", 60, 12), (-448, -178, 896, 356))
    rig.part("k", "", (-230, -270, 460, 130))
    opening, resting = motions.pop(), Motion(2.4)
    for index in range(5):
        x, glyph, mark = 166 * (index - 2), f"zi{index + 1}", f"a{index + 1}"
        rig.part(glyph, f'<g transform="translate({x} -12)">{card()}</g>', (x + CARD_BOX[0], CARD_BOX[1] - 12, *CARD_BOX[2:]))
        rig.part(mark, "", (x - 38, 66, 76, 76))
        start = 0.2 + 0.14 * index
        opening = Motion(2.4, **{glyph: dict(scale={start: (0, "back"), start + 0.14: 1}), mark: dict(scale={start + 0.1: (0, "back"), start + 0.22: 1})}) | opening
        resting |= Motion(1, **{glyph: dict(turn=motions.swing(3, phase=index))})
    return rig.animate({9: (opening | Motion(1, root=dict(scale={0: (0, "back"), 0.18: 1})), ONCE), 10: resting})


def build(out):
    banner(out / "Sprites/LevelBanner")
    picture(out / "Sprites/Level", "levelover_right", shapes.round_button("leaf", "check", 76))
    picture(out / "Sprites/Level", "levelover_wrong", shapes.round_button("orange", "replay", 76))
    picture(out / "Sprites/LessonID", "10001", centered(460, 130, shapes.lettering("第一课", 100, "orange", y=34)))
    book().write(out / "Animations/magic_book")
    light().write(out / "Animations/magic_circle")
    summary().write(out / "Animations/levelover_star")
    prize = Rig("gold").icon("cup", "trophy", 150).icon("coin", "coin", 84, at=(76, 36))
    prize.animate({1: motions.hop("coin", 1.2) | motions.breathe("cup")}).write(out / "Animations/levelover_gold")
    Rig("tips").icon("hand", "backhand-index-pointing-up", 130).animate({1: motions.bob(seconds=0.9, height=22)}).write(out / "Animations/levelover_tips")
    for name, line in VOICES.items():
        sounds.mandarin(out / "Audios", name, line)
    for name, effect in EFFECTS.items():
        music.effect(out / "Audios", name, effect)

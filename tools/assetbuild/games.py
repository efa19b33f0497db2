"""Scripted games made from a list of words: listen and pick, and drag to the right place."""

import json
import random

from . import PROJECT, music, palette, pictures, shapes, sounds
from .pictures import picture, svg

SCRIPTS = PROJECT / "content/_scripts"
CHOICES = 3
COLUMNS = (-1.85, 0.6, 3.05)  # right of the mascot, and within a 4:3 display
# From the top of the screen to the middle of the first star below a lesson's strip, in design pixels.
STRIP_CLEARANCE = 170
STARS_UNDER_STRIP = 0.8

LINES = {
    "find": "qing3 zhao3 dao4",  # 请找到
    "drag": "ba3 ka3 pian4 song4 hui2 jia1 ba5.",  # 把卡片送回家吧。
    "again": "mei2 guan1 xi5, zai4 shi4 yi5 shi4.",  # 没关系，再试一试。
    "praise1": "zhen1 bang4!",  # 真棒！
    "praise2": "dui4 la5!",  # 对啦！
    "praise3": "hao3 ji2 le5!",  # 好极了！
}
EFFECTS = {"success": music.SUCCESS, "try_again": music.TRY_AGAIN, "chime": music.CHIME}

# Sky, ground, and what stands on the left and right of a wide display.
BACKDROPS = {
    1: ("#BDEEF7", "#A5E3AC", "deciduous-tree", "evergreen-tree", "mushroom"),
    2: ("#BFE5FD", "#B2E388", "house-with-garden", "castle", "tulip"),
    3: ("#FFDDB0", "#F9DCA2", "tanabata-tree", "deciduous-tree", "cherry-blossom"),
    4: ("#8D76D6", "#CDB9F5", "rocket", "telescope", "star"),
}


def backdrop(category, leaves_left_free=False):
    sky, ground, left, right, small = BACKDROPS[category]
    dots = "".join(
        f'<circle cx="{x}" cy="{60 + x * 37 % 300}" r="{14 + x % 5 * 7}" fill="var(--white)" opacity=".22"/>'
        for x in range(43, 1700, 113)
    )
    plants = "".join(shapes.icon(small, 46, x, 690 - x % 40) for x in (120, 290, 1370, 1560))
    return svg(
        1700,
        720,
        f"""<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{sky}"/><stop offset=".8" stop-color="var(--cream)"/></linearGradient>
        <rect width="1700" height="720" fill="url(#sky)"/>{dots}
        <path d="M0 470Q300 380 700 480T1700 430V720H0Z" fill="{ground}" opacity=".55"/>
        {"" if leaves_left_free else shapes.icon(left, 230, 210, 550)}{shapes.icon(right, 230, 1480, 560)}
        <path d="M0 530Q850 500 1700 545V720H0Z" fill="{ground}"/>{plants}""",
    )


def card(width, height, color, art):
    return svg(
        width,
        height,
        f"""<rect x="2" y="10" width="{width - 4}" height="{height - 12}" rx="34" fill="var(--{color}-dark)"/>
        <rect x="6" y="6" width="{width - 12}" height="{height - 22}" rx="30" fill="var(--white)"
              stroke="var(--{color})" stroke-width="8"/>{art}""",
    )


def _at(x, y, art, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{art}</g>'


def _sprite(name, sprite, x, y, order, **more):
    components = {"SpriteRenderer": {"sprite": f"Sprites/{sprite}", "sortingOrder": order}, **more.pop("components", {})}
    return {"name": name, "position": [x, y], "components": components, **more}


def stage(color, scenery="backdrop"):
    """A scene's camera, and the picture below "Sprites/" that is behind everything."""
    camera = {"name": "Main Camera", "position": [0, 0, -10], "components": {"Camera": {"background": f"var(--{color}-light)"}}}
    return [camera, _sprite("Backdrop", scenery, 0, 0, -1)]


def _box(width, height):
    return {"BoxCollider2D": {"size": [width, height], "isTrigger": True}}


def _tick(x, y):
    return _sprite("Tick", "tick", x, y, 4, active=False)


class Package:
    """The folder of one package: its scripts, its resource bundle, and the scenes that are added to it.

    `ending` is one of those that Game.cs knows. Where a lesson has a strip, its scenes leave room for it.
    """

    def __init__(self, out, words, color, scenery, seed, ending="level", bundle="levelresources"):
        self._out, self._words, self._color, self._ending = out, words, color, ending
        self._resources = out / f"resource_android/{bundle}/Assets/Resources"
        self._pictures = set()
        self._dice = random.Random(seed)
        for script in sorted(SCRIPTS.glob("*.cs")):
            (out / "dll").write(script.name, script.read_bytes())

        audio = self._resources / "Audio"
        for name, line in LINES.items():
            sounds.mandarin(audio, name, line)
        for name, effect in EFFECTS.items():
            music.effect(audio, name, effect)
        for word in words:
            word.voice[0](audio, word.key, word.voice[1])
            if word.question:
                word.question[0](audio, f"ask_{word.key}", word.question[1])

        self._picture("backdrop", scenery)
        self._picture("tick", shapes.round_button("leaf", "check", 76))
        self._picture("star", svg(64, 64, pictures.icon("star", 32, 32, 62)))
        self._picture("again", shapes.round_button("sky", "listen"))

    def _picture(self, name, source):
        if name not in self._pictures:
            self._pictures.add(name)
            picture(self._resources / "Sprites", name, source)

    def listen_and_pick(self, scene, rounds, then="", asked=None):
        for word in self._words:
            self._picture(f"sign_{word.key}", card(220, 230, self._color, _at(110, 110, word.sign)))
            if word.shows_meaning:
                self._picture(f"meaning_{word.key}", card(270, 260, "sun", _at(135, 125, word.meaning, 1.15)))

        # Every word is asked for before any comes again.
        order = asked or self._dice.sample(self._words, len(self._words))
        tables, plans = [], []
        for index in range(rounds):
            answer = order[index % len(order)]
            choices = self._dice.sample([word for word in self._words if word != answer], CHOICES - 1)
            choices.insert(self._dice.randrange(CHOICES), answer)
            y = -1.7 if answer.shows_meaning else -0.2
            cards = [
                _sprite(f"Card{number}", f"sign_{word.key}", x, y, 1, tag=word.key, components=_box(2.2, 2.3), children=[_tick(0.85, 0.95)])
                for number, (word, x) in enumerate(zip(choices, COLUMNS), 1)
            ]
            if answer.shows_meaning:
                cards.append(_sprite("Question", f"meaning_{answer.key}", COLUMNS[1], 1.15, 1))
            tables.append(cards)
            plans.append({"question": [f"ask_{answer.key}"] if answer.question else ["find", answer.key], "answer": answer.key})
        self._write(scene, "Games.ListenAndPick", tables, plans, then)

    def drag_to_place(self, scene, rounds, then="", first=0):
        slot = """<rect x="-72" y="-72" width="144" height="140" rx="28" fill="var(--cream)" stroke="var(--sand-dark)"
                  stroke-width="4" stroke-dasharray="12 9"/>"""
        for word in self._words:
            hint = f'<g opacity=".25" transform="scale(.66)">{word.hint}</g>'
            self._picture(f"piece_{word.key}", card(156, 162, self._color, _at(78, 76, word.sign, 0.66)))
            self._picture(f"place_{word.key}", card(224, 390, "sun", _at(112, 110, word.meaning, 0.95) + _at(112, 290, slot + hint)))
        self._picture("hand", svg(200, 240, pictures.icon("backhand-index-pointing-up", 112, 176, 128)))

        tables = []
        for index in range(rounds):
            words = [self._words[(first + index * CHOICES + step) % len(self._words)] for step in range(CHOICES)]
            self._dice.shuffle(words)
            # Turned round by one or two, so that no piece starts below its own place.
            turn = self._dice.randint(1, CHOICES - 1)
            cards = []
            for number, (word, piece, x) in enumerate(zip(words, words[turn:] + words[:turn], COLUMNS), 1):
                target = {**_box(1.6, 3.6), "MoveTargetObject": {"triggerName": "Piece"}}
                parts = [{"name": "Slot", "position": [0, -0.97]}, _tick(0.9, 1.75)]
                cards.append(_sprite(f"Place{number}", f"place_{word.key}", x, 0.7, 1, tag=word.key, components=target, children=parts))
                cards.append(_sprite(f"Piece{number}", f"piece_{piece.key}", x, -2.45, 2, tag=piece.key, components=_box(1.56, 1.62)))
            tables.append(cards)
        self._write(
            scene,
            "Games.DragToPlace",
            tables,
            [{"question": ["drag"]}] * rounds,
            then,
            components={"MoveTargetTouch": {"MoveSpeed": 0.2, "MoveOriginSpeed": 0.35}},
            children=[_sprite("Hand", "hand", 0, 0, 5, active=False)],
        )

    def _write(self, scene, script, tables, plans, then, components=None, children=()):
        star = {"sprite": "Sprites/star"}
        is_maths = self._ending == "maths"
        has_strip = is_maths or self._ending == "practise"
        # Under a strip the stars stand smaller, in a column from its lower edge down the right side: there the sky stays
        # clear of the scenery at either side of a wide display, and of the cards on a 4:3 one.
        scale = STARS_UNDER_STRIP if has_strip else 1
        below_strip = [-30, -STRIP_CLEARANCE - (len(tables) - 1) * 36 * scale]
        side, place, step = ("top-right", below_strip, (0, -72)) if has_strip else ("top", [60, -46], (72, 0))
        stars = [
            {
                "name": f"Star{index + 1}",
                "position": [(index - (len(tables) - 1) / 2) * distance for distance in step],
                "components": {"Image": {**star, "color": "var(--night)44"}},
                "children": [{"name": "Lit", "active": False, "components": {"Image": star}}],
            }
            for index in range(len(tables))
        ]
        again = {
            "name": "btnAgain", "template": "Prefabs/Common/BackButton", "anchor": "center", "position": [-385, -30], "active": not is_maths,
            "components": {"Image": {"sprite": "Sprites/again"}},
        }
        proxy = {
            "scriptName": script,
            "valueParams": [
                {"name": "rounds", "value": json.dumps(plans)},
                {"name": "ending", "value": self._ending},
                {"name": "next", "value": then},
            ],
            "objectParams": [
                {"name": "mascot", "value": "Mascot:Armature"},
                {"name": "again", "value": "Controls/btnAgain:Button"},
                {"name": "stars", "value": "Controls/Stars"},
            ],
        }
        rounds = [{"name": f"Round{number}", "active": False, "children": cards} for number, cards in enumerate(tables, 1)]
        # In a maths lesson the tips bubble takes the place of the mascot and its button, and the toolbar needs more room.
        mascot = {"skeleton": "Animations/mascot", "animation": "idle", "playCount": 0, "sortingOrder": 1, "enabled": not is_maths}
        room = {"position": [0.4, -0.4], "scale": 0.9} if is_maths else {}
        objects = [
            *stage(self._color),
            {"name": "Mascot", "position": [-3.85, -3.2], "scale": 0.55, "components": {"Armature": mascot, "AudioSource": {}}},
            {
                "name": "Controls",
                "components": {"Canvas": {"mode": "camera", "sortingOrder": 10}},
                "children": [{"name": "Stars", "anchor": side, "position": place, "scale": scale, "children": stars}, again],
            },
            {
                "name": "Game", **room,
                "components": {"AudioSource": {"volume": 0.6}, **(components or {}), "ScriptProxyBehaviour": proxy},
                "children": [{"name": "Rounds", "children": rounds}, *children],
            },
        ]
        text = json.dumps({"objects": objects}, ensure_ascii=False)
        (self._out / f"resource_android/{scene}/Scenes").write(f"{scene}.json", palette.apply(text))

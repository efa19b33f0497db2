"""The mascot: Zuv, a little apple, and Zuv's friend Pim, a pomelo. Both stand on their origin and face the child."""

from .motions import Motion, breathe, hop, pop, swing, vanish
from .rigs import LOOP, ONCE, Rig

HEIGHT = 300  # as drawn, from the soles to the tip of the leaf

APPLE = (
    "M0-222C22-246 66-250 94-222C126-190 128-130 106-86C88-50 58-28 26-30"
    "C14-31 8-34 0-34C-8-34-14-31-26-30C-58-28-88-50-106-86C-128-130-126-190-94-222C-66-250-22-246 0-222Z"
)
POMELO = "M0-240C70-240 121-196 121-132C121-66 72-30 0-30C-72-30-121-66-121-132C-121-196-70-240 0-240Z"
FACE = (
    "M0-180C16-202 54-204 74-180C92-158 96-122 82-98C68-72 36-62 0-62"
    "C-36-62-68-72-82-98C-96-122-92-158-74-180C-54-204-16-202 0-180Z"
)
BLOSSOM = (
    "".join(
        f'<ellipse cx="-44" cy="-240" rx="10" ry="13" transform="rotate({72 * petal} -44 -226)" fill="var(--white)"'
        ' stroke="var(--berry-light)" stroke-width="3"/>'
        for petal in range(5)
    )
    + '<circle cx="-44" cy="-226" r="8" fill="var(--berry)"/>'
)
# The body's outline, the palette's name for the skin, its lightest tone, and what is worn on the head.
VARIANTS = {
    "zuv": (APPLE, "berry", "#FF9C94", ""),
    "pim": (POMELO, "sun", "var(--sun-light)", BLOSSOM),
}

EYE = "#43291F"
ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


def _line(path, color=EYE, width=5):
    return f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" {ROUND}/>'


def _shape(path, fill, edge, width=5):
    return f'<path d="{path}" fill="{fill}" stroke="{edge}" stroke-width="{width}" {ROUND}/>'


def _oval(x, y, width, height, fill, more=""):
    return f'<ellipse cx="{x}" cy="{y}" rx="{width / 2}" ry="{height / 2}" fill="{fill}" {more}/>'


def _mirrored(art):
    return f'<g transform="scale(-1 1)">{art}</g>'


def _both(art):
    return art + _mirrored(art)


def _open_eye(x):
    return (
        _oval(x, -140, 33, 41, EYE)
        + f'<path d="M{x - 11}-131Q{x}-136 {x + 11}-131Q{x + 7}-122 {x}-122Q{x - 7}-122 {x - 11}-131" fill="#8A5236"/>'
        + _oval(x + 4.5, -148.5, 14, 15, "#FFF")
        + _oval(x - 6.5, -134, 6, 6, "#FFF")
    )


def _open_mouth(half, depth):
    outline = f"M{-half}-115Q0-111 {half}-115C{half + 2} {depth - 115} {-half - 2} {depth - 115} {-half}-115Z"
    return (
        f'<clipPath id="mouth{depth}"><path d="{outline}"/></clipPath><path d="{outline}" fill="#8E2F3C"/>'
        + _oval(0, depth * 0.72 - 115, half * 1.5, depth * 0.6, "#FF8E96", f'clip-path="url(#mouth{depth})"')
        + _line(outline, width=3.5)
    )


def _arm(hand, color, dark):
    sleeve = _shape("M2-12L40-10V10L2 12C-13 12-13-12 2-12Z", color, dark, 4.5)
    return f'<g transform="translate(106 -116) rotate(46)">{sleeve}{_shape(hand, "var(--cream)", dark, 4.5)}</g>'


EYES = {
    "open": _open_eye(-39) + _open_eye(39),
    "happy": _both(_line("M24-134Q39-158 54-134", width=7)),
    "shut": _both(_line("M24-138Q39-123 54-138", width=6)),
    "wink": _open_eye(-39) + _line("M52-150L27-139L53-131", width=6.5),
}
MOUTHS = {
    "smile": _line("M-13-113Q0-98 13-113"),
    "open": _open_mouth(14, 26),
    "laugh": _open_mouth(20, 42),
    "round": _oval(0, -104, 17, 20, "#8E2F3C", f'stroke="{EYE}" stroke-width="3.5"') + _oval(0, -99, 10, 6, "#FF8E96"),
    "hmm": _line("M-8-106Q1-111 10-108"),
}
# Drawn along the x axis, from the shoulder.
HANDS = {
    "open": "M33-11C32-25 44-30 48-16C72-19 74 17 51 17C36 17 29 6 33-11Z",
    "point": "M33-10Q37-16 48-15H74C83-15 83-2 74-2H64C68 20 28 26 33-10Z",
}
SPARK = "M0-17Q3-3 17 0Q3 3 0 17Q-3 3-17 0Q-3-3 0-17Z"
# Where each spark flies to, and its colour.
SPARKS = [(-185, 250, "sun"), (-125, 345, "sky"), (135, 355, "mint"), (190, 255, "grape"), (-25, 385, "orange")]


def rig(name="zuv", height=HEIGHT, variant="zuv"):
    """The character without animations, for those who want to give it more parts. "left" is the screen's left."""
    outline, skin, light, ornament = VARIANTS[variant]
    color, dark = f"var(--{skin})", f"var(--{skin}-dark)"
    defs = (
        f'<radialGradient id="{variant}-skin" cx=".38" cy=".25" r=".8"><stop stop-color="{light}"/>'
        f'<stop offset=".6" stop-color="{color}"/></radialGradient>'
        f'<clipPath id="{variant}-body"><path d="{outline}"/></clipPath>'
        '<radialGradient id="blush"><stop offset=".45" stop-color="#FF9FA0"/>'
        '<stop offset="1" stop-color="#FF9FA0" stop-opacity="0"/></radialGradient>'
    )
    body = (
        f'<path d="{outline}" fill="url(#{variant}-skin)"/>'
        f'<path d="M-130-130C-90-30 90-10 126-170L140 0H-140Z" fill="{dark}" opacity=".3"'
        f' clip-path="url(#{variant}-body)"/>'
        + _line(outline, dark)
        + f'<g opacity=".7">{_line("M-102-158Q-97-178-85-191", "#FFF", 7)}{_oval(-74, -200, 8, 8, "#FFF")}</g>'
    )
    leg = _shape("M22-50V-15Q22-3 34-3H56Q70-3 68-15Q66-26 52-28V-50", "var(--wood)", "var(--wood-dark)")
    arms = {pose: _arm(hand, color, dark) for pose, hand in HANDS.items()}
    leaf = _shape("M6-254C8-286 42-304 80-292C76-258 44-240 6-254Z", "var(--leaf)", "var(--leaf-dark)")
    leaf += '<path d="M13-260C18-283 44-296 72-290Q36-280 13-260" fill="var(--leaf-light)" opacity=".8"/>'
    leaf += _line("M8-255Q30-273 56-280", "var(--leaf-dark)", 3.5)
    stem = _shape("M-6-218Q-5-246-13-262Q-6-272 5-268Q11-244 6-218Z", "var(--wood)", "var(--wood-dark)", 4)

    figure = Rig(name, defs, height / HEIGHT, blend=0.15)
    figure.part("shadow", _oval(0, -3, 180, 24, "var(--ink)", 'opacity=".16"'), (-92, -17, 184, 28))
    for index, (_, _, tint) in enumerate(SPARKS):
        spark = _shape(SPARK, f"var(--{tint})", f"var(--{tint})")
        figure.part(f"spark{index}", {"on": spark}, (-21, -21, 42, 42), hidden=True)
    figure.bone("figure").bone("body", (0, -40), "figure").bone("stem", (0, -226), "body")
    figure.part("left_leg", _mirrored(leg), (-74, -56, 58, 58), (-37, -46), "figure")
    figure.part("right_leg", leg, (16, -56, 58, 58), (37, -46), "figure")
    figure.part("leaf", leaf, (0, -302, 86, 60), (6, -254), "stem")
    figure.part("stem", stem, (-18, -274, 32, 60))
    figure.part("body", body + ornament, (-128, -258, 256, 234))
    mask = f'<path d="{FACE}" fill="var(--cream)"/>' + _both(_oval(60, -111, 46, 32, "url(#blush)"))
    figure.part("mask", mask, (-96, -202, 192, 144), parent="body").bone("face", (0, -130), "mask")
    figure.part("eyes", EYES, (-62, -164, 124, 48), (0, -136), "face")
    figure.part("brows", _both(_line("M33-172Q41-177 49-172", "var(--wood)", 4)), (-54, -180, 108, 12), parent="face")
    figure.part("mouth", MOUTHS, (-26, -120, 52, 42), (0, -112), "face")
    left_arms = {pose: _mirrored(art) for pose, art in arms.items()}
    figure.part("left_arm", left_arms, (-176, -132, 86, 78), (-106, -116), "body")
    figure.part("right_arm", arms, (90, -132, 86, 78), (106, -116), "body")

    for index in range(2):
        snore = _line("M112-238H132L112-216H132", "var(--sky-dark)", 6)
        figure.part(f"snore{index}", {"on": snore}, (106, -244, 32, 34), hidden=True)
    query = _line("M130-268C130-292 164-292 164-270C164-257 147-257 147-243", "var(--sky)", 10)
    query += _oval(147, -225, 12, 12, "var(--sky)")
    figure.part("query", {"on": query}, (122, -294, 50, 78), (147, -220), hidden=True)
    return figure


def _arms(track):
    """Both arms alike; positive degrees raise them."""
    return dict(right_arm=dict(turn=track), left_arm=dict(turn={at: -turn for at, turn in track.items()}))


def _blink(at, length=0.06):
    return Motion(1, eyes=dict(sy={at: 1, at + length / 2: 0.08, at + length: 1}))


def _held(value, start=0.15, end=0.85, rest=0):
    """A track that goes to a value, stays there, and comes back."""
    return {0: rest, start: value, end: value, 1: rest}


def _shown(name, rest, start=0.08, end=0.92):
    return dict(show={0: rest, start: name, end: rest})


def _idle():
    sway = Motion(1, leaf=dict(turn=swing(7)), stem=dict(turn=swing(3)), face=dict(y=[0, 2, 0, 2, 0]))
    arms = Motion(1, **_arms({0: 0, 0.27: 7, 0.5: 0, 0.77: 7, 1: 0}), body=dict(turn=swing(1.5)))
    return breathe("body", 1.8) * 2 | sway | arms | _blink(0.6, 0.05)


def _walk():
    return Motion(
        0.7,
        body=dict(y=[0, 8, 0, 8, 0], turn=swing(4, around=-2)),
        mask=dict(x=7),
        face=dict(x=8),
        mouth=dict(show="open"),
        left_leg=dict(turn=swing(18, phase=1), x=swing(7, around=-2, phase=1), y=[3, 0, 3, 13, 3], sx=-1),
        right_leg=dict(turn=swing(-18, phase=1), x=swing(-7, around=-4, phase=1), y=[3, 13, 3, 0, 3]),
        left_arm=dict(turn=swing(-22, phase=1)),
        right_arm=dict(turn=swing(22, around=6, phase=1)),
        stem=dict(turn=swing(7, 2, around=6, phase=1)),
        leaf=dict(turn=swing(10, 2)),
    )


def _wave():
    return Motion(
        1.8,
        body=dict(turn=_held(7)),
        right_arm=dict(turn=[0, 102, 62, 104, 62, 104, 70, 0], scale=_held(1.2, rest=1), x=_held(6)),
        left_arm=dict(turn=_held(10)),
        leaf=dict(turn=swing(10, 3)),
        brows=dict(y=_held(4)),
        mouth=_shown("laugh", "smile"),
        eyes=_shown("wink", "open", 0.42, 0.7),
    )


def _speak():
    shapes = "open smile laugh open round smile open laugh smile round open smile smile"
    return Motion(
        1.6,
        mouth=dict(show=shapes.split()),
        body=dict(turn=swing(2.5), sy=[1, 1.025, 1, 1.02, 1]),
        brows=dict(y=[0, 4, 0, 2, 0]),
        right_arm=dict(turn=[0, 48, 30, 42, 0]),
        left_arm=dict(turn=[0, -6, -28, -10, 0]),
        leaf=dict(turn=swing(8, 2)),
    ) | _blink(0.78, 0.11)


def _jump():
    return hop("figure", 1, 80) | Motion(
        1,
        shadow=dict(scale={0.22: 1, 0.5: 0.65, 0.76: 1}),
        **_arms({0: 0, 0.18: -14, 0.42: 92, 0.62: 80, 0.84: -10, 1: 0}),
        left_leg=dict(turn={0.25: 0, 0.5: -28, 0.74: 0}),
        right_leg=dict(turn={0.25: 0, 0.5: 28, 0.74: 0}),
        leaf=dict(turn={0.18: 0, 0.34: -26, 0.66: 24, 0.86: -14, 1: 0}),
        mouth=_shown("laugh", "smile", 0.22, 0.85),
    )


def _celebrate():
    sparks = {
        f"spark{index}": dict(
            show="on",
            x={0.25: (x * 0.6, "out"), 1: x * 1.1},
            y={0.25: (y * 0.7, "out"), 0.8: (y, "in"), 1: y - 14},
            scale={0.25: (0, "out"), 0.6: (1.1, "in"), 1: 0},
            turn=[(0, "linear"), 180],
        )
        for index, (x, y, _) in enumerate(SPARKS)
    }
    leap = _jump().lasting(0.85) | hop("figure", height=52) | Motion(1, **sparks)
    left, right = (leap | Motion(1, figure=dict(turn={0.22: 0, 0.5: lean, 0.76: 0})) for lean in (9, -9))
    joy = Motion(1, eyes=_shown("happy", "open", 0.04, 0.97), mouth=_shown("laugh", "smile", 0.04, 0.97))
    return left + right | joy


def _point(side):
    """To the screen's right for 1, to its left for -1."""
    reach = {0: 1, 0.15: 1.15, 0.3: 1.3, 0.45: 1.12, 0.6: 1.3, 0.85: 1.15, 1: 1}
    arm = dict(turn=_held(60 * side), x=_held(5 * side), scale=reach, **_shown("point", "open"))
    return Motion(
        1.8,
        **{"right_arm" if side > 0 else "left_arm": arm},
        body=dict(turn=_held(-6 * side)),
        mask=dict(x=_held(6 * side)),
        face=dict(x=_held(9 * side)),
        leaf=dict(turn=swing(8, 2)),
        mouth=_shown("open", "smile"),
    )


def _think():
    return Motion(
        2.6,
        body=dict(turn=_held(6)),
        face=dict(x=_held(7), y=_held(6)),
        brows=dict(turn=_held(7), y=_held(2)),
        mouth=_shown("hmm", "smile"),
        right_arm=dict(turn={0: 0, 0.18: -124, 0.35: -114, 0.5: -124, 0.65: -114, 0.82: -124, 1: 0}, y=_held(-22)),
        query=dict(show="on", scale={0.15: (0, "back"), 0.3: 1, 0.85: 1, 0.95: 0}, turn=swing(10, 2)),
    ) | _blink(0.55, 0.07)


def _sleep():
    def snore(start):
        end = start + 0.6
        return dict(
            show="on",
            x={start: (0, "linear"), end: 40},
            y={start: (0, "linear"), end: 70},
            scale={start: 0.5, end: 1.3},
            alpha={start: 0, start + 0.15: 1, start + 0.4: 1, end: 0},
        )

    return breathe("body", 3.2, 0.05) | Motion(
        1,
        body=dict(y=-16, turn=[-7, -4, -7]),
        face=dict(y=-5),
        eyes=dict(show="shut"),
        mouth=dict(show="round", scale=[0.55, 0.9, 0.55]),
        **_arms({0: -16}),
        leaf=dict(turn=[-32, -20, -32]),
        snore0=snore(0),
        snore1=snore(0.4),
    )


def _look():
    def glance(far):
        return {0: 0, 0.14: -far, 0.38: -far, 0.56: far, 0.84: far, 1: 0}

    turning = Motion(3, mask=dict(x=glance(8)), face=dict(x=glance(11)), body=dict(turn=glance(-5)))
    rest = Motion(1, leaf=dict(turn=glance(12)), brows=dict(y=_held(3)), mouth=_shown("round", "smile", 0.1, 0.5))
    return turning | rest | _blink(0.44)


IDLE, WALK, WAVE, SPEAK, JUMP, CELEBRATE = _idle(), _walk(), _wave(), _speak(), _jump(), _celebrate()
POINT, POINT_LEFT, THINK, SLEEP, LOOK = _point(1), _point(-1), _think(), _sleep(), _look()
APPEAR, VANISH = pop(), vanish()

# Every motion under its plain name, with the play count that suits it.
PLAIN = {
    "idle": (IDLE, LOOP),
    "walk": (WALK, LOOP),
    "speak": (SPEAK, LOOP),
    "sleep": (SLEEP, LOOP),
    "wave": (WAVE, ONCE),
    "jump": (JUMP, ONCE),
    "celebrate": (CELEBRATE, ONCE),
    "point": (POINT, ONCE),
    "point_left": (POINT_LEFT, ONCE),
    "think": (THINK, ONCE),
    "look": (LOOK, ONCE),
    "appear": (APPEAR, ONCE),
    "vanish": (VANISH, ONCE),
}


def write(out, animations, armature="zuv", height=HEIGHT, variant="zuv"):
    """A skeleton of the character with {animation name: (motion, play count)}."""
    rig(armature, height, variant).animate(animations).write(out)

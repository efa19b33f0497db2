"""What moves on the level list and the level-end screen."""

import math

from assetbuild import mascot, motions, rigs
from assetbuild.level_places import places
from assetbuild.motions import Motion
from assetbuild.rigs import LOOP, ONCE, Rig
from assetbuild.subjects import SUBJECTS, emblem

FIGURES = {
    1: "rooster swan parrot hedgehog owl turtle chipmunk deer snail otter",
    2: "cat dog rabbit ewe duck kangaroo elephant penguin monkey giraffe",
    3: "flamingo tiger goat horse dragon tropical-fish ox pig peacock mouse",
    4: "sauropod rocket alien-monster flying-saucer ringed-planet teddy-bear locomotive helicopter t-rex airplane",
}
FIGURE_SIZE = 200
MOVES = [
    motions.hop("body", height=30) + motions.breathe("body", 2),
    motions.sway("body"),
    motions.breathe("body", 1.6) + motions.wiggle("body", degrees=8),
]

# Folder, armature, and how far above its board's place the code puts the figure.
MORE = {
    1: ("more_spell", "pinyin0icon", 188),
    2: ("more_english", "yingyu", 188),
    3: ("more_chinese", "shizi0icon", 238),
    4: ("more_math", "shuxue", 158),
}

GUIDE = (mascot.WAVE + mascot.SPEAK * 2 + mascot.POINT, ONCE)
LIST_MASCOT = {
    1: (mascot.IDLE * 2 + mascot.LOOK + mascot.IDLE + mascot.POINT, LOOP),
    2: (mascot.WAVE, ONCE),
    3: (mascot.LOOK, ONCE),
    4: (mascot.THINK, ONCE),
    5: (mascot.JUMP, ONCE),
    6: (mascot.CELEBRATE, ONCE),
    7: (mascot.JUMP * 2, ONCE),
    8: (mascot.POINT, ONCE),
    9: (mascot.WAVE, ONCE),
    11: (mascot.WALK, LOOP),
    **{number: GUIDE for number in (10, 12, 13, 14)},
}
END_MASCOT = {
    1: (mascot.APPEAR + mascot.JUMP, ONCE),
    2: (mascot.POINT, LOOP),
    3: (mascot.CELEBRATE, ONCE),
    4: (mascot.WAVE, ONCE),
}
STARS = [f"star{index}" for index in range(10)]


def level_figure(place, icon, index):
    feet = place.height - 6
    rig = Rig(place.armature)
    rig.icon("body", icon, FIGURE_SIZE, at=(0, feet - FIGURE_SIZE / 2), pivot=(0, feet))
    move = MOVES[index % len(MOVES)]
    # Neighbours take a little longer each, so that the row never moves in step.
    rig.animate({1: move.lasting(2.6 + 0.17 * index)})
    return rig


def more_figure(subject, armature, height):
    """A present with the subject's emblem floating out of it."""
    floor = height - 44
    rig = Rig(armature)
    rig.icon("box", "wrapped-gift", 200, at=(0, floor - 100), pivot=(0, floor))
    art = f'<g transform="translate(0 {floor - 275})">{emblem(subject)}</g>'
    rig.part("emblem", art, (-70, floor - 345, 140, 140), (0, floor - 275))
    rig.icon("sparkles", "sparkles", 80, at=(110, floor - 220))
    rig.animate({1: motions.bob("emblem") | motions.sway("box", degrees=4) | motions.twinkle("sparkles")})
    return rig


def present():
    """Pops up, asks to be tapped, and bursts into a big star and a shower of small ones."""
    rig = Rig("present")
    ray = '<path d="M0 0L-38-245A248 248 0 0 1 38-245Z" fill="var(--sun-light)" opacity=".55" transform="rotate({})"/>'
    rig.part("rays", "".join(ray.format(36 * index) for index in range(10)), (-250, -250, 500, 500), (0, 0))
    for name in STARS:
        rig.icon(name, "star", 64, at=(0, 0))
    rig.icon("box", "wrapped-gift", 280, at=(0, 0))
    rig.icon("prize", "glowing-star", 300, at=(0, 0))
    rig.icon("hand", "backhand-index-pointing-up", 170, at=(110, 150))

    def hidden(*names):
        return Motion(1, **{name: dict(alpha=0) for name in names})

    def flight(index):
        angle = math.tau * index / len(STARS)
        return dict(x=[0, 330 * math.cos(angle)], y=[0, 300 * math.sin(angle)], turn=[0, 200], alpha={0: 1, 0.7: 1, 1: 0})

    turning = Motion(1, rays=dict(turn=[(0, "linear"), -36]))
    tapping = Motion(1, hand=dict(x=[0, -26, 0], y=[0, 34, 0], scale=[1, 0.88, 1]))
    burst = Motion(1.2, **{name: flight(index) for index, name in enumerate(STARS)}, prize=dict(scale={0: 0, 0.3: 1.2, 0.5: 1}))
    rig.animate(
        {
            1: (motions.pop() | hidden("prize", "hand", *STARS), ONCE),
            2: (motions.pulse("box", 1.2) | turning | tapping | hidden("prize", *STARS), LOOP),
            3: (burst | turning | hidden("box", "hand"), ONCE),
            4: (motions.pulse("prize") | turning | hidden("box", "hand", *STARS), LOOP),
        }
    )
    return rig


def build(out):
    for subject in SUBJECTS:
        icons = FIGURES[subject.category].split()
        for index, (place, icon) in enumerate(zip(places(subject.category), icons, strict=True)):
            level_figure(place, icon, index).write(out / f"levelItems/category_{subject.category}_{index + 1}")
        folder, armature, height = MORE[subject.category]
        more_figure(subject, armature, height).write(out / folder)

    mascot.write(out / "list_zuv", LIST_MASCOT, height=180)
    mascot.write(out / "level_end_zuv", END_MASCOT, height=340)
    present().write(out / "level_end_present")

"""The figures of the home screen and of the screens around it: mascot, guide, skies, logo and the opening globe."""

from assetbuild import mascot, motions
from assetbuild.motions import Motion, swing
from assetbuild.rigs import LOOP, ONCE, Rig
from assetbuild.shapes import icon, lettering
from assetbuild.subjects import SUBJECTS, emblem

MASCOT = {
    1: (mascot.APPEAR + mascot.WAVE, ONCE),
    2: (mascot.IDLE, LOOP),
    3: (mascot.JUMP, ONCE),
    4: (mascot.LOOK, ONCE),
    5: (mascot.POINT, ONCE),
    6: (mascot.CELEBRATE, ONCE),
    7: (mascot.THINK, ONCE),
    8: (mascot.WAVE + mascot.SPEAK * 3, ONCE),
}

CLOUD = "M-80 30a30 30 0 0 1-2-60a44 44 0 0 1 78-22a36 36 0 0 1 62 18a32 32 0 1 1 22 64Z"
# Where each cloud starts, its height and its size. All cross the widest display once in a round.
CLOUDS = [(-800, -40, 1), (-470, 90, 0.6), (-620, -170, 0.55), (330, -220, 0.9), (560, 110, 0.75), (760, -130, 0.6)]
SKY_HALF_WIDTH = 1000
STARS = [(-700, -250), (-560, -90), (-430, -290), (-380, 10), (-200, -320), (90, -310), (400, -40), (560, -300), (690, -120), (-730, 30)]  # fmt: skip
LOGO = [("P", -215, "berry"), ("o", -125, "orange"), ("m", 0, "sun"), ("ɑ", 122, "leaf"), ("r", 210, "sky"), ("i", 275, "grape")]  # fmt: skip


def guide():
    """A hand that shows the swipe and then the tap. Its finger tip is at the origin."""
    arrow = "M150-14H215V-40L270 0L215 40V14H150Z"
    arrows = "".join(
        f'<path d="{arrow}" transform="scale({side} 1) rotate(12) translate(0 -20)" fill="var(--white)" stroke="var(--sun-dark)" stroke-width="6" stroke-linejoin="round"/>'
        for side in (-1, 1)
    )
    rig = Rig("aiosfiox")
    rig.part("arrows", arrows, (-280, -30, 560, 110))
    rig.part("ring", '<circle r="70" fill="none" stroke="var(--white)" stroke-width="12"/>', (-80, -80, 160, 160))
    rig.icon("hand", "backhand-index-pointing-up", 170, at=(16, 72), pivot=(0, 0))
    swipe = Motion(2.4, hand=dict(x=swing(-230), y=[0, -30, 0, -30, 0], turn=swing(14)), ring=dict(alpha=0))
    tap = Motion(0.8, hand=dict(scale=[1, 0.82, 1]), ring=dict(scale={0.4: 0.4, 1: 1.7}, alpha={0.35: 0, 0.5: 1, 1: 0}))
    return rig.animate({1: swipe + (tap * 2 | Motion(1, arrows=dict(alpha=[1, 0, 0, 0, 0, 1])))})


def clouds():
    rig, drift = Rig("clouds"), Motion(150)
    for index, (x, y, size) in enumerate(CLOUDS):
        art = f'<path d="{CLOUD}" transform="translate(0 {y}) scale({size})" fill="var(--white)" opacity=".9"/>'
        rig.part(f"cloud{index}", art, (-120 * size, y - 80 * size, 240 * size, 120 * size))
        edge = (SKY_HALF_WIDTH - x) / (2 * SKY_HALF_WIDTH)
        track = {0: (x, "linear"), edge: (SKY_HALF_WIDTH, "hold"), edge + 0.0001: (-SKY_HALF_WIDTH, "linear"), 1: x}
        drift |= Motion(1, **{f"cloud{index}": dict(x=track)})
    return rig.animate({1: drift})


def sun():
    rays = "".join(f'<path d="M0-56V-70" transform="rotate({30 * ray})"/>' for ray in range(12))
    face = """<circle r="44" fill="var(--sun)"/><circle cx="-4" cy="-4" r="37" fill="var(--sun-light)" opacity=".6"/>
      <path d="M-22-4q7-10 14 0M8-4q7-10 14 0M-9 12q9 10 18 0" fill="none" stroke="var(--ink)" stroke-width="3.5" stroke-linecap="round"/>
      <circle cx="-26" cy="10" r="7" fill="var(--berry-light)"/><circle cx="26" cy="10" r="7" fill="var(--berry-light)"/>"""
    rig = Rig("sun")
    rig.part("rays", f'<g stroke="var(--sun)" stroke-width="11" stroke-linecap="round">{rays}</g>', (-78, -78, 156, 156))
    rig.part("face", face, (-46, -46, 92, 92))
    return rig.animate({1: motions.spin("rays", 24) | motions.sway("face") * 6})


def night():
    rig = Rig("night").icon("moon", "first-quarter-moon-face", 170, at=(350, -230))
    twinkling = motions.sway("moon", 12)
    for index, place in enumerate(STARS):
        rig.icon(f"star{index}", "star", 26 + 9 * (index % 3), at=place)
        twinkling |= motions.twinkle(f"star{index}") * (3 + index % 4)
    return rig.animate({1: twinkling})


def logo():
    rig, wave = Rig("logo"), Motion(3)
    for index, (letter, x, color) in enumerate(LOGO):
        name, x = f"letter{index}", x - 15
        rig.part(name, lettering(letter, 170, color, x, weight=0.1), (x - 90, -155, 180, 190), (x, 0))
        wave |= Motion(0.01 + 0.08 * index) + motions.hop(name, 0.7, 30) + Motion(2.3 - 0.08 * index)
    return rig.animate({1: wave})


def opening_globe():
    """The globe grows out of nothing and turns once, while the subjects spring from it."""
    lands = "".join(
        f"""<g transform="rotate({90 * slot})"><path d="M-88-128Q0-184 88-128Q92-84 44-78Q0-44-44-80Q-94-84-88-128Z"
          fill="var(--{color})" stroke="var(--sand)" stroke-width="6"/>{icon(landmark, 96, y=-142)}</g>"""
        for slot, (color, landmark) in enumerate(
            (("leaf", "castle"), ("grape", "ferris-wheel"), ("mint", "deciduous-tree"), ("orange-light", "mountain"))
        )
    )
    sea = '<circle r="172" fill="var(--white)" opacity=".5"/><circle r="155" fill="var(--sky)"/>'
    rig = Rig("earth").part("globe", sea + lands + icon("spouting-whale", 84, y=40), (-245, -245, 490, 490))
    show = Motion(4.5, root=dict(scale={0: (0, "back"), 0.15: 1}), globe=dict(turn={0: (0, "smooth"), 0.9: 360}))
    for slot, (subject, (x, y)) in enumerate(zip(SUBJECTS, ((-340, 110), (-320, -110), (320, -110), (340, 110)))):
        start = 0.2 + 0.12 * slot
        rig.part(subject.key, f'<g transform="scale(1.25)">{emblem(subject)}</g>', (-88, -88, 176, 176))
        flight = {channel: {start: (0, "back"), start + 0.14: end} for channel, end in dict(x=x, y=y, scale=1).items()}
        show |= Motion(1, **{subject.key: flight})
    return rig.animate({1: (show, ONCE)})


def build(out):
    mascot.write(out / "school_zuv", MASCOT, height=290)
    guide().write(out / "school_guide")
    opening_globe().write(out / "launch_earth")
    for rig in (clouds(), sun(), night(), logo()):
        rig.write(out / rig.name)

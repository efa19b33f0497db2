"""The figures, the small coin and the sounds of the gold reward."""

import math

from assetbuild import mascot, motions, music
from assetbuild.motions import Motion
from assetbuild.pictures import picture, svg
from assetbuild.rigs import LOOP, ONCE, Rig

SPARKS = [f"spark{index}" for index in range(8)]
EDGE = 'stroke="var(--berry-dark)" stroke-width="6" stroke-linejoin="round"'


def star(radius):
    corners = [(radius * (0.52 if step % 2 else 1), math.pi * step / 5) for step in range(10)]
    return " ".join(f"{reach * math.sin(turn):.1f},{-reach * math.cos(turn):.1f}" for reach, turn in corners)


def coin(radius, x=0, y=0):
    return f"""<g transform="translate({x} {y}) scale({radius / 100})" stroke-linejoin="round" stroke-linecap="round">
      <circle r="100" fill="var(--orange-dark)"/><circle cy="-3" r="95" fill="var(--sun)"/>
      <circle cy="-3" r="74" fill="var(--sun-dark)"/><circle r="70" fill="var(--sun)"/>
      <polygon points="{star(47)}" transform="translate(0 6)" fill="var(--sun-dark)" stroke="var(--sun-dark)" stroke-width="12"/>
      <polygon points="{star(47)}" fill="var(--cream)" stroke="var(--cream)" stroke-width="12"/>
      <path d="M-76-40A84 84 0 0 1-34-80" fill="none" stroke="var(--white)" stroke-width="9" opacity=".8"/></g>"""


def big_coin():
    glow = """<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="277">
      <stop offset=".55" stop-color="var(--sun-light)"/><stop offset="1" stop-color="var(--sun)" stop-opacity="0"/></radialGradient>"""
    rig = Rig("coin", glow)
    ray = '<path d="M0 0L-34-275A277 277 0 0 1 34-275Z" fill="url(#glow)" transform="rotate({})"/>'
    rig.part("rays", "".join(ray.format(30 * index) for index in range(12)), (-280, -280, 560, 560))
    for name in SPARKS:
        rig.icon(name, "star", 56)
    rig.part("coin", coin(150), (-152, -152, 304, 304))

    def flight(index):
        turn = math.tau * index / len(SPARKS)
        return dict(x=[(0, "out"), 300 * math.cos(turn)], y=[(0, "out"), 300 * math.sin(turn)], alpha={0.6: 1, 1: 0})

    quiet = Motion(1, **{name: dict(alpha=0) for name in SPARKS})
    flip = Motion(0.9, coin=dict(sx=[1, 0.1, 1, 0.1, 1]), rays=dict(alpha=[0, 1]))
    turning = Motion(1, rays=dict(turn=[(0, "linear"), -30]))
    burst = Motion(0.6, **{name: flight(index) for index, name in enumerate(SPARKS)})
    return rig.animate(
        {
            1: (flip | motions.pop() | quiet, ONCE),
            11: (motions.pulse("coin", 1.1) | turning | quiet, LOOP),
            22: (burst | motions.vanish("coin") | motions.fade_out("rays"), ONCE),
        }
    )


def bag():
    """A lucky bag that stands on its origin, open at first."""
    belly = "C-150-110-128 0-56 0H56C128 0 150-110"
    tie = 'fill="none" stroke="var(--sun)" stroke-width="14" stroke-linecap="round"'
    opened = f"""<ellipse cy="-222" rx="98" ry="24" fill="var(--berry-dark)" {EDGE}/>
      <path d="M-98-222Q-90-196-72-180{belly} 72-180Q90-196 98-222Q0-180-98-222Z" fill="var(--berry)" {EDGE}/>
      <path d="M-74-178Q0-152 74-178" {tie}/>"""
    closed = f"""<path d="M-30-184L-66-238Q-40-254-22-236Q0-258 22-236Q40-254 66-238L30-184Z" fill="var(--berry)" {EDGE}/>
      <path d="M-30-186C-160-130-138 0-56 0H56C138 0 160-130 30-186Z" fill="var(--berry)" {EDGE}/>
      <path d="M-34-186Q0-176 34-186M4-180Q-14-160-34-150M4-180Q22-162 42-154" {tie}/>"""
    rig = Rig("bag")
    emblem = coin(48, 0, -80)
    rig.part("sack", {"open": opened + emblem, "closed": closed + emblem}, (-134, -260, 268, 266), (0, 0))
    rig.icon("sparkles", "sparkles", 90, at=(-120, -240), hidden=True)
    shut = Motion(1, sack=dict(show="closed"))
    shining = Motion(1, sparkles=dict(show="sparkles")) | motions.twinkle("sparkles")
    closing = Motion(0.6, sack=dict(sx=[1, 1.18, 0.92, 1], sy=[1, 0.8, 1.1, 1], show={0: "open", 0.35: "closed"}))
    return rig.animate(
        {
            1: (motions.breathe("sack", 1), LOOP),
            7: (closing, ONCE),
            8: (motions.hop("sack", 0.8) | shut | shining, ONCE),
            55: (motions.wiggle("sack") | shining, ONCE),
            14: (closing | shining, ONCE),
        }
    )


def finger():
    rig = Rig("finger").icon("hand", "backhand-index-pointing-up-light-skin-tone", 170)
    press = Motion(0.5, hand=dict(x=[0, -34], y=[0, 44], scale=[1, 0.86]))
    lift = Motion(0.5, hand=dict(x=[-34, 0], y=[44, 0], scale=[0.86, 1]))
    return rig.animate({1: (press, ONCE), 2: (lift, ONCE)})


def build(out):
    figures, sounds = out / "Animations/Gold", out / "Audios/Gold"
    for rig in (big_coin(), bag(), finger()):
        rig.write(figures / rig.name)
    mascot.write(figures / "mascot", {1: (mascot.CELEBRATE + mascot.POINT, LOOP)}, height=260)
    picture(out / "Sprites/Gold", "coin", svg(96, 96, coin(46, 48, 48)))

    music.effect(sounds, "open", music.FANFARE)
    music.effect(sounds, "burst", music.POP + music.SPARKLE)
    music.effect(sounds, "close", music.SUCCESS)
    # One chink for each coin, in step with their landings.
    chinks = ["E6", "G6", "A6", "C7"]
    for count in range(1, len(chinks) + 1):
        music.effect(sounds, f"count_{count}", music.notes(" ".join(chinks[:count]), 0.22, "bell"))

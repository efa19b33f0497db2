"""The figures of the promotion screens: each app's island and character, the guide, and the finger hint."""

from assetbuild import mascot, motions, shapes
from assetbuild.family import APPS, glyph
from assetbuild.motions import Motion, hop, swing
from assetbuild.rigs import LOOP, ONCE, Rig

GUIDE = {
    1: (mascot.IDLE, LOOP),
    2: (mascot.WAVE.lasting(1), ONCE),
    3: (mascot.SPEAK + mascot.POINT + mascot.IDLE, LOOP),
    4: ((mascot.WALK * 2).lasting(1), ONCE),
}
LIFE_SECONDS = 4
ROCK = "M-262 86Q-240 180-150 196Q-110 262-30 250Q20 290 76 238Q170 240 196 176Q250 160 262 86Z"


def add_glyphs(rig, app, size, places):
    """Gives the motion in which they jump one after the other."""
    wave = Motion(2)
    for index, (x, y) in enumerate(places):
        art = f'<g transform="translate({x} {y})">{glyph(app, index, size)}</g>'
        rig.part(f"glyph{index}", art, (x - size * 0.6, y - size * 1.1, size * 1.2, size * 1.25), (x, y))
        wave |= Motion(0.05 + 0.25 * index) + hop(f"glyph{index}", height=36) + Motion(1.05 - 0.25 * index)
    return wave


def add_standing(rig, name, icon, size, x, y):
    rig.icon(name, icon, size, at=(x, y - size / 2), pivot=(x, y))


def island(app):
    color = f"var(--{app.color}"
    land = f"""<path d="{ROCK}" fill="var(--wood)" stroke="var(--wood-dark)" stroke-width="6" stroke-linejoin="round"/>
      <path d="M-170 172q26 14 52 12M-20 222q26 12 52 0M110 196q26 0 44-16" fill="none" stroke="var(--sand-dark)"
            stroke-width="9" stroke-linecap="round"/>
      <ellipse cy="88" rx="272" ry="76" fill="{color}-dark)"/><ellipse cy="76" rx="272" ry="72" fill="{color})"/>
      <ellipse cy="68" rx="240" ry="54" fill="{color}-light)"/>"""
    rig = Rig(app.key, blend=0.25)
    rig.part("land", land, (-276, 0, 552, 276))
    add_standing(rig, "tree", "deciduous-tree", 170, -178, 58)
    add_standing(rig, "landmark", app.landmark, 255, 10, 56)
    add_standing(rig, "animal", app.animal, 130, 196, 84)
    wave = add_glyphs(rig, app, 124, ((-150, 120), (-36, 134), (78, 130)))
    rig.icon("toy", app.toy, 96, at=(196, -150))

    afloat = motions.bob(seconds=LIFE_SECONDS) | motions.drift("toy")
    awake = afloat | wave * 2 | motions.sway("animal") * 2 | motions.sway("tree", degrees=3)
    cheer = wave | motions.bob() | motions.pulse("landmark") | hop("animal") * 2 | motions.wiggle("tree") | motions.drift("toy")
    return rig.animate({1: afloat, 2: (cheer, ONCE), 3: awake})


def character(app):
    """The app's animal, which looks out over a stage with its signs."""
    color = f"var(--{app.color}"
    rays = "".join(f'<path d="M0 0L-30-198H30Z" transform="rotate({30 * ray})"/>' for ray in range(12))
    disc = f'<circle r="216" fill="var(--white)"/><circle r="204" fill="{color}-light)"/>'
    stage = f"""<rect x="-232" y="128" width="464" height="104" rx="52" fill="{color}-dark)"/>
      <rect x="-232" y="118" width="464" height="102" rx="51" fill="{color})"/>
      <rect x="-204" y="126" width="408" height="46" rx="23" fill="{color}-light)"/>"""
    rig = Rig(app.key, blend=0.2)
    rig.part("disc", disc, (-218, -218, 436, 436))
    rig.part("rays", f'<g fill="var(--white)" opacity=".45">{rays}</g>', (-204, -204, 408, 408))
    add_standing(rig, "animal", app.animal, 270, 0, 108)
    rig.part("stage", stage, (-234, 116, 468, 118))
    wave = add_glyphs(rig, app, 120, ((-128, 164), (0, 164), (128, 164)))
    rig.icon("toy", app.toy, 100, at=(176, -120))
    play = shapes.round_button("leaf", "play", 120)
    rig.part("play", f'<g transform="translate(-60 180)">{play}</g>', (-60, 180, 120, 120))

    # The rays repeat every 30 degrees, so each animation ends as it began.
    shine = Motion(LIFE_SECONDS, rays=dict(turn=[(0, "linear"), -30]))
    idle = shine | motions.sway("animal", degrees=5) | motions.drift("toy") | motions.pulse("play") * 3
    greeting = wave | shine | hop("animal", height=46) + motions.wiggle("animal") | motions.wiggle("toy")
    return rig.animate({1: (greeting, ONCE), 2: idle})


def finger():
    """Its tip is at the origin, on the island. It shows the swipe, and then taps the trial button."""
    button = dict(x=40, y=-262)
    rig = Rig("finger").bone("arm")
    ring = '<circle r="60" fill="none" stroke="var(--white)" stroke-width="10"/>'
    rig.part("ring", ring, (-70, -70, 140, 140), parent="arm")
    rig.icon("hand", "backhand-index-pointing-up", 140, at=(13, 60), pivot=(0, 0), parent="arm")
    swipe = Motion(2.4, arm=dict(x=swing(-170)), hand=dict(turn=swing(14)), ring=dict(alpha=0))
    reach = Motion(0.5, arm={axis: [0, end] for axis, end in button.items()}, ring=dict(alpha=0))
    ripple = dict(scale={0.4: 0.4, 1: 1.6}, alpha={0.35: 0, 0.5: 1, 1: 0})
    tap = Motion(0.7, arm=button, hand=dict(scale=[1, 0.82, 1]), ring=ripple)
    return rig.animate({1: (swipe + reach, ONCE), 2: tap * 3})


def trial_sign():
    """The beating play sign on the buttons that lead to a trial lesson."""
    art = f'<circle r="42" fill="var(--white)"/><g transform="scale(.85)">{shapes.sign("play", "var(--leaf-dark)")}</g>'
    return Rig("sign").part("sign", art, (-44, -44, 88, 88)).animate({1: motions.pulse("sign")})


def build(out):
    out = out / "Promotion"
    mascot.write(out / "guide", GUIDE, height=250)
    finger().write(out / "finger")
    trial_sign().write(out / "trial_sign")
    for app in APPS:
        island(app).write(out / f"island_{app.key}")
        character(app).write(out / f"character_{app.key}")

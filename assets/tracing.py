"""What every letter-tracing scene uses: pens, the hint's dot and arrow, particles, fireworks and sounds."""

import math

from assetbuild import music
from assetbuild.motions import Motion
from assetbuild.palette import COLORS
from assetbuild.pictures import picture, svg
from assetbuild.rigs import ONCE, Rig

# The colour of each line, and about how many pixels wide it is drawn.
PENS = {"DrawLine": ("orange", 80), "TipsLine": ("white", 12), "SLine": ("berry", 14)}

# White, so that each particle can have a colour of its own.
PARTICLES = {
    "star": '<path d="M0-26L8-9L26-7L13 6L16 24L0 15L-16 24L-13 6L-26-7L-8-9Z" stroke-width="7"/>',
    "heart": '<path d="M0 24C-46-6-16-38 0-13C16-38 46-6 0 24Z" stroke-width="4"/>',
    "bubble": '<circle r="25" fill-opacity=".35" stroke-width="6"/><circle cx="-9" cy="-9" r="5"/>',
    "spark": '<path d="M0-28Q4-4 28 0Q4 4 0 28Q-4 4-28 0Q-4-4 0-28Z" stroke-width="4"/>',
    "flower": "".join(f'<circle cy="-17" r="11" transform="rotate({turn})"/>' for turn in range(0, 360, 72)),
    "leaf": '<path d="M-24 24C-28-12-6-26 24-24C26 6 12 28-24 24Z" stroke-width="4"/>',
}
RAINBOW = ["berry", "sun", "leaf", "sky", "grape"]

# Where each firework bursts, in pixels from the middle of the screen with y down, and when.
BURSTS = [(-270, -150, 0.02), (330, -170, 0.12), (40, -60, 0.24), (-400, 90, 0.35), (420, 80, 0.43), (-90, -190, 0.53), (200, 40, 0.6)]

SOUNDS = {
    "Pickup": music.COIN,
    "Down": music.BOING,
    "WriteOver": music.SUCCESS,
    "GameOver": music.FANFARE + music.breath(1400, 0.5, 0.5, start=0.9) + music.notes("C6 E6 G6 C7 - G6 C7 E7", 0.11, "bell", 0.5, 1.2),
}


def centred(size, art):
    return svg(size, size, f'<g transform="translate({size / 2} {size / 2})" stroke-linejoin="round">{art}</g>')


def particles(name, shape, **fields):
    look = {"sprite": f"Particles/{shape}", "colors": [COLORS[color] for color in RAINBOW], "sortingOrder": 20, "spin": 240}
    return {"name": name, "components": {"ParticleSystem": look | fields}}


def fireworks():
    rig, parts = Rig("fireworks"), {}
    for index, (x, y, start) in enumerate(BURSTS):
        outer, inner = RAINBOW[index % len(RAINBOW)], RAINBOW[(index + 2) % len(RAINBOW)]
        rays = "".join(
            f"""<g transform="translate({x} {y}) rotate({turn})"><path d="M0-56L-6-112A6 6 0 0 1 6-112Z" fill="var(--{outer})"/>
              <g transform="translate(0 -136) scale(.42)" fill="var(--{outer})">{PARTICLES["star"]}</g>
              <circle cx="{78 * math.sin(math.pi / 12):.0f}" cy="-76" r="6" fill="var(--{inner})"/>
              <circle cy="-34" r="4" fill="var(--sun)"/></g>"""
            for turn in range(0, 360, 30)
        )
        rig.part(f"burst{index}", {"on": rays}, (x - 150, y - 150, 300, 300), hidden=True)
        end = start + 0.38
        parts[f"burst{index}"] = dict(
            show="on",
            scale={start: (0, "out"), start + 0.16: (1.1, "linear"), end: 1.3},
            alpha={start + 0.22: 1, end: 0},
            y={start + 0.1: (0, "in"), end: -36},
        )
    return rig.animate({1: (Motion(3.8, **parts), ONCE)})


def build(out):
    for name, (color, width) in PENS.items():
        picture(out / "Materials", f"{name}_tip", centred(width, f'<circle r="{width / 2 - 1}" fill="var(--{color})"/>'))
        out.write_json(f"Materials/{name}.json", {"_MainTex": f"Materials/{name}_tip"})

    marks = {
        "WriteStart": '<circle r="17" fill="var(--leaf)" stroke="var(--white)" stroke-width="7"/>',
        "WriteEnd": '<path d="M0-25L21 19L0 9L-21 19Z" fill="var(--berry)" stroke="var(--white)" stroke-width="5"/>',
    }
    for name, art in marks.items():
        picture(out / "Sprites/Write", name, centred(60, art))
        sprite = {"sprite": f"Sprites/Write/{name}", "sortingOrder": 5}
        out.write_json(f"Prefabs/Write/{name}.json", {"name": name, "components": {"SpriteRenderer": sprite}})

    folder = out / "Particles"
    for number, (shape, art) in enumerate(PARTICLES.items(), 1):
        picture(folder, shape, centred(64, f'<g fill="var(--white)" stroke="var(--white)">{art}</g>'))
        name = f"TouchingPatical_{number}"
        trail = particles(name, shape, burst=4, rate=24, lifetime=[0.5, 0.9], speed=[0.8, 1.8], size=[0.2, 0.36], gravity=1.5, sortingOrder=9)
        folder.write_json(f"{name}.json", trail)
    cheer = particles("WriteOverPartical", "star", burst=36, lifetime=[0.7, 1.2], speed=[1.5, 4.5], size=[0.25, 0.55], gravity=4)
    folder.write_json("WriteOverPartical.json", cheer)

    fireworks().write(out / "Animations/fireworks")
    armature = {"skeleton": "Animations/fireworks", "sortingOrder": 30}
    folder.write_json("LihuaAnimation.json", {"name": "LihuaAnimation", "components": {"Armature": armature}})

    for name, sound in SOUNDS.items():
        music.effect(out / "Audios/Write", name, sound)

"""The mascot who speaks a lesson's instructions: a skeleton and a template for each edge that it comes in at."""

from assetbuild import mascot, motions
from assetbuild.motions import Motion
from assetbuild.rigs import LOOP, ONCE

HEIGHT = 190
SCALE = HEIGHT / mascot.HEIGHT

# From the origin that the code sets, in design pixels: where its feet rest, and where they are while it is away.
# Then the side that it points to.
EDGES = {
    "Left": ((200, -90), (-80, -90), 1),
    "Right": ((-161, -90), (120, -90), -1),
    "Bottom": ((0, -36), (0, -320), 1),
}

CLOUD = """<g fill="var(--sky-light)"><ellipse cy="22" rx="150" ry="28"/></g>
  <g fill="var(--white)"><ellipse cy="12" rx="146" ry="28"/><circle cx="-96" cy="-2" r="34"/>
  <circle cx="96" cy="-2" r="34"/><circle cx="-40" cy="24" r="30"/><circle cx="40" cy="24" r="30"/></g>"""


def bubble(x, side):
    tail = f"M{x - 44 * side} -296L{x - 66 * side} -246L{x - 4 * side} -276Z"
    return f"""<g stroke="var(--sky)" stroke-width="12" stroke-linejoin="round"><path d="{tail}"/><circle cx="{x}" cy="-326" r="58"/></g>
      <g fill="var(--white)"><path d="{tail}"/><circle cx="{x}" cy="-326" r="58"/></g>
      <g transform="translate({x} -326)" stroke="var(--sky-dark)" stroke-width="8" stroke-linecap="round" stroke-linejoin="round">
        <path d="M-32-10H-20L-3-24V24L-20 10H-32Z" fill="var(--sky-dark)"/><path d="M12-12Q20 0 12 12M24-24Q41 0 24 24" fill="none"/></g>"""


def figure(rest, away, side):
    rig = mascot.rig("tips", HEIGHT)
    rig.part("shadow", CLOUD, (-152, -38, 304, 94))
    x = 150 * side
    rig.part("bubble", bubble(x, side), (x - 76, -394, 152, 158), (x - 66 * side, -246), hidden=True)

    def going(start, end, ease="smooth"):
        return Motion(1, root={axis: [(a / SCALE, ease), b / SCALE] for axis, a, b in zip("xy", start, end)})

    there, speaking = going(rest, rest), Motion(1, bubble=dict(show="bubble"))
    return rig.animate(
        {
            "away": (going(away, away), LOOP),
            1: (mascot.WAVE.lasting(0.9) | going(away, rest, "back"), ONCE),
            2: (motions.pop("bubble", 0.3) | speaking | there, ONCE),
            3: (mascot.SPEAK | motions.pulse("bubble") | speaking | there, LOOP),
            4: (motions.vanish("bubble") | speaking | there, ONCE),
            5: (mascot.IDLE | there, LOOP),
            6: ((mascot.POINT if side > 0 else mascot.POINT_LEFT) | there, ONCE),
            7: (mascot.WAVE.lasting(0.7) | going(rest, away, "in"), ONCE),
        }
    )


def template(edge, skeleton, rest):
    button = {
        "name": "Button",
        "position": [rest[0], rest[1] + HEIGHT / 2 - 10],
        "size": [HEIGHT, HEIGHT + 20],
        "components": {"Button": {}},
    }
    armature = {"Armature": {"skeleton": skeleton, "animation": "away"}}
    return {
        "name": "LevelTips",
        "components": {"Canvas": {"mode": "camera", "sortingOrder": 700}, "LevelTips": {"positionType": edge}},
        "children": [{"name": "TipsAnim", "components": armature, "children": [button]}],
    }


def build(out):
    for edge, (rest, away, side) in EDGES.items():
        skeleton = f"Animations/Tips/{edge.lower()}"
        figure(rest, away, side).write(out / skeleton)
        out.write_json(f"Prefabs/Level{edge}Tips.json", template(edge, skeleton, rest))

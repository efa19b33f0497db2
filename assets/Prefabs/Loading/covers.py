"""The template of every loading type, and the state graphs of those that an animator plays."""

import json

from assetbuild import palette

# A sliding cover waits this far above or below the screen.
SLIDE_START = 830
# Far enough to the side for a whole cover to be out of sight.
AWAY = 2600


def node(name, *children, at=(0, 0), components=None, **keys):
    return {"name": name, "position": list(at), **keys, "components": components or {}, "children": list(children)}


def image(name, sprite, *children, color="var(--white)", **keys):
    return node(name, *children, components={"Image": {"sprite": f"Sprites/Loading/{sprite}", "color": color}}, **keys)


def figure(name, skeleton=None, animation="loop", **keys):
    armature = {"skeleton": f"Animations/Loading/{skeleton or name}", "animation": animation}
    return node(name, components={"Armature": armature}, **keys)


def mascot(who, animation, at, scale):
    armature = {"skeleton": "Animations/mascot", "armature": who, "animation": animation, "playCount": 0}
    return node(who, components={"Armature": armature}, at=at, scale=scale)


def caption(text, y, color, size=64, x=0):
    label = {"text": text, "fontSize": size, "color": "var(--white)"}
    label |= {"outlineWidth": size / 12, "outlineColor": f"var(--{color})"}
    return node("Caption", components={"Text": label}, at=(x, y))


def animator(graph):
    return {"StateAnimator": {"graph": f"Animations/Loading/Graphs/{graph}"}}


def screen(backdrop, color, *figures):
    progress = figure("fruit", at=(0, -262)), caption("加载中", -326, color, 32)
    return {"components": {"Canvas": {}}, "children": [image("Backdrop", backdrop), *figures, *progress]}


def overlay(components, *children):
    """In front of the in-lesson back button, and behind the dialogs."""
    sweep = {"clip": "Audios/Loading/sweep", "playOnEnable": True}
    return {
        "anchor": "stretch",
        "components": {"Canvas": {"sortingOrder": 1005}, "Modal": {}, "AudioSource": sweep, **components},
        "children": [*children, node("LoadingAudioDub", components={"AudioSource": {}})],
    }


def sliding(backdrop, start, *figures, script="TransitionSpell", **fields):
    cover = image("imgTransition", backdrop, *figures, at=(0, start))
    return overlay({script: {"imgTransition": "imgTransition", **fields}}, cover)


def staged(graph, covers, *figures):
    """Covers that close, and a stage that then springs up on them."""
    parts = node("transitionAnim", *covers, node("Stage", *figures, scale=0), components=animator(graph))
    return overlay({"TransitionLesson": {"animator": "transitionAnim"}}, parts)


def stage_graph(moves, stagger=0):
    """`moves` gives each cover's place when open and when shut."""

    def sweep(start, is_closing):
        tracks = {}
        for index, (name, (away, shut)) in enumerate(moves.items()):
            begin = start + index * stagger
            source, target = (away, shut) if is_closing else (shut, away)
            tracks[name] = {"position": [[begin, source], [begin + 0.55, target, "easeInOutSine"]]}
        return tracks

    # "3" starts from the covered pose; a scale of 0 hides the stage.
    return {
        "1": {"tracks": sweep(0, True), "transitions": [{"to": "2"}]},
        "2": {"tracks": {"Stage": {"scale": [[0, 0], [0.45, 1, "easeOutBack"]]}}},
        "3": {"tracks": sweep(0.15, False) | {"Stage": {"scale": [[0, 1], [0.25, 0, "easeInBack"]]}}},
    }


RIBBONS = {
    f"Ribbon{index}": (color, [AWAY * (-1) ** index, y], [0, y])
    for index, (color, y) in enumerate(zip(["berry", "orange", "sun", "leaf", "sky"], range(288, -289, -144)))
}


def english_graph():
    states = stage_graph({name: places for name, (_, *places) in RIBBONS.items()}, stagger=0.06)
    hide = {"to": "3", "when": {"animId": 3}}
    states["1"]["transitions"] = [{"to": "2", "when": {"animId": 2}}, hide]
    states["2"] |= {"duration": 0.9, "transitions": [hide]}
    return {"entry": "1", "parameters": {"animId": 0}, "states": states}


ROCKING = [[0, 0], [1, 1, "easeInOutSine"], [2, 0, "easeInOutSine"]]
GRAPHS = {
    "curtains": {"states": stage_graph({"Left": ([-1940, 0], [-639, 0]), "Right": ([1940, 0], [639, 0])})},
    "page": {"states": stage_graph({"Page": ([0, 730], [0, 0])})},
    "shutters": {"states": stage_graph({"Upper": ([0, 550], [0, 180]), "Lower": ([0, -550], [0, -180])})},
    "ribbons": english_graph(),
    "figures": {
        "states": {
            "1": {"tracks": {".": {"scale": [[0, 0], [0.9, 1, "easeOutBack"]]}}, "transitions": [{"to": "2"}]},
            "2": {"loop": True, "tracks": {".": {"rotation": ROCKING}}},
            "3": {"tracks": {".": {"scale": [[0, 1], [0.5, 0.6, "easeInBack"]]}}},
        }
    },
}

TEMPLATES = {
    "Loading1": screen(
        "meadow", "leaf-dark", figure("butterflies", at=(0, -120)),
        mascot("pim", "walk", (-150, -166), 0.6), mascot("zuv", "walk", (70, -176), 0.9),
    ),
    "Loading2": screen(
        "night", "grape-dark", figure("stars", at=(0, 110)), figure("rocket", at=(-40, 190)),
        mascot("zuv", "look", (-110, -180), 0.75), mascot("pim", "wave", (120, -180), 0.6),
    ),
    "Transition1": sliding(
        "mountains", SLIDE_START,
        node("transitionAnim", figure("characters", at=(0, 70)), mascot("zuv", "wave", (0, -320), 0.75), scale=0,
             components=animator("figures")),
        script="Transition1", animator="imgTransition/transitionAnim",
    ),
    "TransitionSpell": sliding("sea", -SLIDE_START, figure("bubbles", at=(0, 150)), figure("swimmers", at=(0, -130))),
    "TransitionBack": sliding(
        "evening", SLIDE_START, mascot("pim", "walk", (-310, -250), 0.55), mascot("zuv", "walk", (-110, -256), 0.8)
    ),
    "TransitionLesson": staged(
        "curtains", [image("Left", "curtain"), image("Right", "curtain", scale=[-1, 1])],
        figure("board", at=(130, 50)), mascot("zuv", "point", (-290, -310), 1),
        caption("上课啦", -190, "grape-dark", x=130),
    ),
    "TransitionWrite": staged(
        "page", [image("Page", "paper")],
        figure("pencil", at=(0, 40)), mascot("zuv", "point", (-330, -260), 0.8),
        mascot("pim", "idle", (330, -260), 0.65), caption("写一写", -220, "sky-dark"),
    ),
    "TransitionPractise": staged(
        "shutters", [image("Upper", "shutter"), image("Lower", "shutter", scale=[1, -1])],
        figure("stars", at=(0, 70)), figure("target", at=(0, 50)), mascot("zuv", "celebrate", (-310, -280), 0.7),
        mascot("pim", "jump", (310, -280), 0.6), caption("练一练", -210, "mint-dark"),
    ),
    "TransitionGame": overlay(
        {"TransitionGame": {"sky": "sky", "zuv": "zuv", "pim": "pim"}},
        image("sky", "sky"),
        figure("pim", "glider", anchor="left", at=(-160, 300)),
        figure("zuv", "aeroplane", anchor="left", at=(-300, 160)),
    ),
    "TransitionMath": overlay(
        {"TransitionMath": {"armatureAnim": "transitionAnim"}}, figure("transitionAnim", "train", "1")
    ),
    "TransitionEnglish": overlay(
        {"TransitionEnglish": {"animator": "."}, **animator("ribbons")},
        *(image(name, "ribbon", color=f"var(--{color}-light)") for name, (color, _, _) in RIBBONS.items()),
        node("Stage", figure("letters", at=(0, 110)), mascot("zuv", "speak", (-120, -310), 0.8),
             mascot("pim", "wave", (130, -310), 0.65), scale=0),
    ),
}


def build(out):
    for name, template in TEMPLATES.items():
        out.write(f"{name}.json", palette.apply(json.dumps({"name": name, **template}, ensure_ascii=False)))
    for name, graph in GRAPHS.items():
        (out / "../../Animations/Loading/Graphs").write_json(f"{name}.json", graph)

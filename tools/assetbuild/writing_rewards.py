"""The seven little stories beside the writing board, as templates. See docs/chinese-lesson.md."""

import math
from typing import NamedTuple

from . import motions, music, pictures
from .motions import Motion, swing
from .rigs import Rig

PLACE = (2.95, -2.7)  # of the figure's feet, in the world
MOUTH = (0, -120)
SCALE_UP = [music.notes(f"{note} G6", 0.07, "bell") for note in ("C5", "D5", "E5", "G5", "A5")]


class State(NamedTuple):
    motion: Motion
    loops: bool = False
    then: tuple = ()  # (state, condition or None); the last that holds is taken


class Story(NamedTuple):
    rig: Rig
    states: dict  # the first is the default
    effects: list
    flight: tuple = ()


def _when(parameter, value):
    return {"condition": parameter, "bool_value": value}


def _unless_last(state):
    return ((state, _when(1, True)),)


def _rest(motion):
    return State(motion, loops=True)


def _shown(**parts):
    return Motion(1, **{part: dict(show=display) for part, display in parts.items()})


def _gone(*parts):
    return _shown(**dict.fromkeys(parts))


def _glutton(colors):
    """A round little monster with a mouth that opens."""
    body = """<path d="M-70-235l-14-52 50 30M70-235l14-52-50 30" fill="var(--sun)" stroke="var(--sun-dark)" stroke-width="6" stroke-linejoin="round"/>
      <ellipse cx="-58" cy="-14" rx="40" ry="18" fill="var(--{0}-dark)"/><ellipse cx="58" cy="-14" rx="40" ry="18" fill="var(--{0}-dark)"/>
      <path d="M-130-90C-135-320 135-320 130-90C128 0-128 0-130-90Z" fill="var(--{0})" stroke="var(--{0}-dark)" stroke-width="7"/>
      <ellipse cy="-58" rx="70" ry="30" fill="var(--{0}-light)"/>"""
    eye = '<circle cx="{0}" cy="-188" r="25" fill="var(--white)"/><circle cx="{0}" cy="-185" r="13" fill="var(--ink)"/>'
    line = 'fill="none" stroke="var(--ink)" stroke-width="7" stroke-linecap="round"'
    rig = Rig("reward")
    rig.part("body", {color: body.format(color) for color in colors}, (-140, -295, 280, 302), pivot=(0, 0))
    eyes = {"open": eye.format(-42) + eye.format(42), "happy": f'<path d="M-62-180q20-28 40 0M22-180q20-28 40 0" {line}/>'}
    rig.part("eyes", eyes, (-72, -218, 144, 60), parent="body")
    mouths = {
        "smile": f'<path d="M-36-134q36 36 72 0" {line}/>',
        "open": '<ellipse cy="-120" rx="42" ry="33" fill="var(--ink)"/><ellipse cy="-101" rx="24" ry="12" fill="var(--berry)"/>',
    }
    return rig.part("mouth", mouths, (-48, -158, 96, 76), parent="body")


def _swallow(part, place):
    """A part flies from its place into the mouth, and is chewed."""
    flight = dict(x={0: 0, 0.4: MOUTH[0] - place[0]}, y={0: 0, 0.4: place[1] - MOUTH[1]}, scale={0.25: 1, 0.45: 0})
    chewing = dict(sy={0.45: 1, 0.58: 0.86, 0.7: 1.06, 0.84: 0.92, 1: 1})
    face = dict(mouth=dict(show={0: "open", 0.45: "smile"}), eyes=dict(show={0: "open", 0.45: "happy", 1: "open"}))
    return Motion(1.3, body=chewing, **face, **{part: flight})


HAPPY = motions.hop() | _shown(eyes="happy", mouth="open")


def _eat_food(_strokes):
    meals = {"strawberry": "berry", "tangerine": "orange", "grapes": "grape", "green-apple": "leaf"}
    rig, states = _glutton(["sky", *meals.values()]), {"1": _rest(motions.breathe("body"))}
    before = "sky"
    for index, (fruit, color) in enumerate(meals.items()):
        place = (-126 + 84 * index, -370 + 30 * abs(index - 1.5))
        rig.icon(fruit, fruit, 84, at=place)
        change = Motion(1, body=dict(show={0: before, 0.58: color}))
        states[str(index + 2)] = State(_swallow(fruit, place) | change | _gone(*list(meals)[:index]))
        before = color
    return Story(rig, states, [music.BOING + music.SPARKLE])


def _eat_chip(_strokes):
    place = (0, -380)
    rig = _glutton(["mint"]).icon("chip", "cookie", 100, at=place).icon("heart", "sparkling-heart", 110, at=place, hidden=True)
    full = _gone("chip") | _shown(heart="heart", eyes="happy")
    states = {
        "idle": _rest(motions.breathe("body") | motions.bob("chip")),
        "eat": State(_swallow("chip", place), then=(("idle", _when(1, True)), ("touch", _when(1, False)))),
        "touch": State(motions.wiggle("body", 0.9) | motions.pop("heart") | full, then=(("touch (1)", None),)),
        "touch (1)": State(HAPPY | full),
    }
    return Story(rig, states, [music.POP + music.BOING, music.SUCCESS])


def _beat_balloon(strokes):
    """The balloons hold a bear up, until the last has burst."""
    rig = Rig("reward").bone("bunch")
    names = [f"balloon{index}" for index in range(strokes)]
    for index, (name, color) in enumerate(zip(names, ("berry", "sun", "sky", "leaf", "grape"))):
        x = (index - (strokes - 1) / 2) * 300 / (strokes + 0.2)
        art = f"""<path d="M{x} -340Q{x} -290 0-250" fill="none" stroke="var(--ink-soft)" stroke-width="3"/>
          <path d="M{x} -346l-9 14h18Z" fill="var(--{color}-dark)"/><ellipse cx="{x}" cy="-402" rx="50" ry="60" fill="var(--{color})"/>
          <ellipse cx="{x - 18}" cy="-426" rx="9" ry="15" fill="var(--white)" opacity=".6"/>"""
        rig.part(name, art, (-170, -470, 340, 226), pivot=(x, -402), parent="bunch")
    rig.icon("bear", "teddy-bear", 190, at=(0, -180), pivot=(0, -85), parent="bunch")
    rig.icon("confetti", "confetti-ball", 150, at=(0, -340), hidden=True)
    states = {"1": _rest(motions.bob("bunch", height=14))}
    for index, name in enumerate(names):
        burst = Motion(0.8, **{name: dict(scale={0: 1, 0.2: 1.3}, alpha={0.15: 1, 0.25: 0})}) | motions.wiggle("bear")
        states[str(index + 2)] = State(burst | _gone(*names[:index]), then=_unless_last("over"))
    free = _gone(*names) | _shown(confetti="confetti")
    states["over"] = State(Motion(0.5, bunch=dict(y=[(0, "in"), -85])) | motions.pop("confetti") | free, then=(("jump", None),))
    states["jump"] = State(motions.hop("bear") | Motion(1, bunch=dict(y=-85)) | free)
    return Story(rig, states, [music.POP + chime for chime in SCALE_UP] + [music.SUCCESS])


def _built(strokes, icon, turn, last):
    """A machine that gets a lit star with every stroke, and then fires its engine."""
    rig = Rig("reward").icon("flame", "fire", 130, at=(0, -10), pivot=(0, -10), hidden=True)
    rig.part("machine", f'<g transform="rotate({turn} 0 -170)">{pictures.icon(icon, 0, -170, 260)}</g>', (-170, -345, 340, 350), pivot=(0, -30))
    lamps = [f"lamp{index}" for index in range(strokes)]
    for index, lamp in enumerate(lamps):
        x = (index - (strokes - 1) / 2) * 84
        star = pictures.icon("star", x, -400, 76)
        rig.part(lamp, {"off": f'<g opacity=".3">{star}</g>', "on": star}, (x - 40, -440, 80, 80))
    states = {"0": _rest(motions.breathe("machine"))}
    for index, lamp in enumerate(lamps):
        lit = _shown(**dict.fromkeys(lamps[: index + 1], "on"))
        states[str(index + 1)] = State(motions.hop("machine", height=24) | motions.pop(lamp) | lit, then=_unless_last(last))
    burning = Motion(0.25, flame=dict(show="flame", turn=180, scale=[1, 1.3, 1])) | _gone(*lamps)
    return rig, states, burning


def _fly_machine(strokes):
    rig, states, burning = _built(strokes, "rocket", -45, "launch")
    states["launch"] = State(burning * 3 | motions.shake("machine", width=7), then=(("a", None),))
    states["a"] = _rest(burning)
    flight = ([PLACE, (3.1, 0), (2.9, 4.6)], [(-1, -8.5), (0.6, -2), (-0.5, 4.6)])
    return Story(rig, states, [music.CHIME, music.breath(300, 0.8), music.WHOOSH], flight)


def _robot(strokes):
    rig, states, burning = _built(strokes, "robot", 0, "a")
    states["a"] = _rest(burning)
    states["end"] = State(motions.hop("machine") | motions.wiggle("machine") | _gone(*(f"lamp{n}" for n in range(strokes))))
    flight = ([PLACE, (2.4, 0.5), (0, 4.6)], [(5, 4.6), (3.6, 0.5), PLACE])
    return Story(rig, states, [music.CHIME, music.WHOOSH], flight)


def _drink(strokes):
    rig = _glutton(["grape"])
    rig.part("straw", '<path d="M112-20V-128L96-140L8-122" fill="none" stroke="var(--berry)" stroke-width="11" stroke-linejoin="round" stroke-linecap="round"/>', (0, -150, 122, 140))
    rig.part("juice", '<path d="M72-84h80l-9 88h-62Z" fill="var(--orange)"/>', (70, -86, 84, 92), pivot=(112, 4))
    glass = '<path d="M66-104h92l-12 112h-68Z" fill="var(--white)" fill-opacity=".35" stroke="var(--sky)" stroke-width="6" stroke-linejoin="round"/>'
    rig.part("glass", glass, (60, -110, 104, 124))

    def sip(index):
        level = dict(sy=[1 - index / strokes, 1 - (index + 1) / strokes])
        return Motion(1, juice=level, body=dict(sx=swing(0.04, 2, 1)), eyes=dict(show={0: "happy", 1: "open"}))

    states = {"1": _rest(motions.breathe("body")), **{str(index + 2): State(sip(index)) for index in range(strokes - 1)}}
    states["last"] = State(sip(strokes - 1), then=(("end", _when(0, False)),))
    states["end"] = State(HAPPY | _gone("juice"))
    return Story(rig, states, [music.glide(300 + 60 * step, 700 + 90 * step, 0.5) for step in range(5)] + [music.SUCCESS])


def _bath(_strokes):
    rig = Rig("reward").icon("duck", "duck", 200, at=(0, -175), pivot=(0, -100))
    foam = "".join(f'<circle cx="{x}" cy="{-134 - 9 * math.sin(x)}" r="27" fill="var(--white)"/>' for x in range(-126, 127, 36))
    tub = """<path d="M-90-30l-14 26M90-30l14 26" stroke="var(--sky-dark)" stroke-width="18" stroke-linecap="round"/>
      <path d="M-150-116H150Q146-16 80-16H-80Q-146-16-150-116Z" fill="var(--sky)"/>
      <rect x="-165" y="-130" width="330" height="28" rx="14" fill="var(--sky-light)" stroke="var(--sky-dark)" stroke-width="5"/>"""
    rig.part("tub", foam + tub, (-170, -175, 340, 185))
    rig.icon("sponge", "sponge", 90, at=(0, -260), hidden=True).icon("shower", "shower", 150, at=(70, -380), hidden=True)
    rig.icon("bubbles", "bubbles", 130, at=(-70, -300), hidden=True).icon("shine", "sparkles", 130, at=(90, -320), hidden=True)

    def scrub(side):
        sponge = dict(show={0: "sponge", 1: None}, x=swing(34, 3, 50 * side))
        return Motion(1.1, sponge=sponge, bubbles=dict(show="bubbles", y=[0, 90], alpha=[0, 1, 0])) | motions.wiggle("duck")

    after = (("idle", None), *_unless_last("end"))
    states = {
        "idle": _rest(motions.sway("duck")),
        "status1": State(scrub(-1), then=after),
        "status2": State(scrub(1), then=after),
        "end": State(motions.shake("duck", 1) | motions.sway("shower") | _shown(shower="shower"), then=(("end_loop", None),)),
        "end_loop": _rest(motions.hop("duck", 1.1) | motions.twinkle("shine") | _shown(shine="shine")),
    }
    return Story(rig, states, [music.POP, music.BOING, music.breath(3000, 0.9), music.SPARKLE])


KINDS = {
    "EatFoodAndChangeColor": _eat_food,
    "EatChip": _eat_chip,
    "BeatBalloon": _beat_balloon,
    "FlyMachine": _fly_machine,
    "Drink": _drink,
    "Robot": _robot,
    "Bath": _bath,
}


def _figure(skeleton):
    return {"name": "figure", "components": {"Armature": {"skeleton": f"Rewards/{skeleton}", "sortingOrder": 6}}}


def _state(name, number, state):
    transitions = [
        {"name": f"to {target}", "components": {"ConditionLabel": {"next_tag": target, "_fields": [condition] if condition else []}}}
        for target, condition in state.then
    ]
    return {"name": name, "components": {"StateLabel": {"motion": number, "loop": state.loops}}, "children": transitions}


def write(resources, strokes_by_kind):
    """Makes the template "Rewards/KIND_story" of every kind, each for a character of that many strokes."""
    out = resources / "Rewards"
    sparks = Rig("sparks").icon("sparks", "sparkles", 150, at=(90, -270), hidden=True)
    sparks.animate({1: (motions.pop("sparks") + motions.fade_out("sparks") | _shown(sparks="sparks"), 1)}).write(out / "sparks")

    for kind, tell in KINDS.items():
        story = tell(strokes_by_kind.get(kind, 3))
        story.rig.animate({number: state.motion for number, state in enumerate(story.states.values())}).write(out / kind)
        for index, effect in enumerate(story.effects):
            music.effect(out / kind, str(index), effect)

        parameters = [
            {"condition": "thirsty", "selection": "bool", "bool_value": True},
            {"condition": "hungry" if kind == "EatChip" else "done", "selection": "bool", "bool_value": kind == "EatChip"},
            {"condition": "side", "selection": "int"},
        ]
        states = [_state(name, number, state) for number, (name, state) in enumerate(story.states.items())]
        children = [
            {"name": "default", "components": {"AnimatorMini": {"anim": "figure", "parameters": parameters}}, "children": [*states, _figure(kind)]}
        ]
        if story.flight:
            children.append({"name": "default2", "components": {"AnimatorMini": {"anim": "figure", "auto_apply": False}}, "children": [_figure("sparks")]})
        for name, nodes in zip(("1p", "2p"), story.flight):
            children.append({"name": name, "components": {"TweenPath": {"pathName": name, "nodes": nodes}}})
        components = {
            "AudioClipCache": {"clips": [f"Rewards/{kind}/{index}" for index in range(len(story.effects))]},
            "OtherSetting": {"animType": kind, "animators": ["default"], "clipCache": "."},
        }
        out.write_json(f"{kind}_story.json", {"name": "Reward", "position": PLACE, "components": components, "children": children})

"""Rigs: figures made of SVG parts, written as "skeleton.json", "texture.json" and "texture.png".

See docs/skeletons.md.
"""

import math

from . import pictures
from .motions import CHANNELS, EASES, REST
from .output import BuildError

# Atlas pixels for each design pixel: enough that a turned part stays sharp.
DENSITY = 1.5
GAP = 4
MAX_ATLAS_SIDE = 4096
LOOP, ONCE = 0, 1


def _pack(sizes):
    """Lays rectangles out in rows, tallest first. Gives each one's corner, and the size of the whole."""
    area = sum((width + GAP) * (height + GAP) for width, height in sizes)
    limit = max([math.ceil(math.sqrt(area) * 1.15), *(width + 2 * GAP for width, _ in sizes)])
    corners = [None] * len(sizes)
    x = y = right = bottom = GAP
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        if x + width + GAP > limit:
            x, y = GAP, bottom
        corners[index] = (x, y)
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + height + GAP)
    if max(right, bottom) > MAX_ATLAS_SIDE:
        raise BuildError(f"an atlas of {right} x {bottom} is too large")
    return corners, (right, bottom)


class Rig:
    """One armature. Its parts are drawn in one SVG space whose (0, 0) is the figure's origin, back to front.

    `defs` holds gradients that the parts share, `scale` resizes the whole, and `blend` is the seconds over which an
    animation takes over from the one before.
    """

    def __init__(self, name, defs="", scale=1, blend=0):
        self.name, self.defs, self.scale, self.blend = name, defs, scale, blend
        self._bones = {"root": (None, (0, 0))}
        self._slots = {}
        self._animations = {}

    def bone(self, name, pivot=(0, 0), parent="root"):
        """A joint that turns and scales about `pivot`, and carries what hangs on it."""
        if name in self._bones or parent not in self._bones:
            raise BuildError(f"bone {name} is there already, or its parent {parent} is not yet")
        self._bones[name] = (parent, pivot)
        return self

    def part(self, name, art, box, pivot=None, parent="root", hidden=False):
        """A picture, with a slot and (unless it exists) a bone of that name. `box` is (x, y, width, height) around it.

        `art` is SVG, or a dict of alternatives by name of which the first shows at rest. The pivot is by default the
        middle of the box.
        """
        x, y, width, height = box
        if name not in self._bones:
            self.bone(name, pivot or (x + width / 2, y + height / 2), parent)
        displays = art if isinstance(art, dict) else {name: art}
        self._slots[name] = (displays, box, None if hidden else next(iter(displays)))
        return self

    def icon(self, name, icon, size, at=(0, 0), **options):
        """A part that is a picture of the icon set, with its middle at `at`."""
        x, y = at[0] - size / 2, at[1] - size / 2
        return self.part(name, pictures.icon(icon, *at, size), (x, y, size, size), **options)

    def animate(self, table):
        """Adds {name: (motion, play count)}; a motion alone loops."""
        for name, row in table.items():
            self._animations[str(name)] = row if isinstance(row, tuple) else (row, LOOP)
        return self

    def still(self, **shown):
        """The figure at rest as SVG. `mouth="open"` picks one of a part's alternatives."""
        picks = ((displays, shown.get(name, at_rest)) for name, (displays, _, at_rest) in self._slots.items())
        art = "".join(displays[pick] for displays, pick in picks if pick)
        return f'<defs>{self.defs}</defs><g transform="scale({self.scale})">{art}</g>'

    def write(self, out, prefix=""):
        write(out, [self], prefix)

    def _offset(self, point, origin):
        return [round((point[0] - origin[0]) * self.scale, 2), round((origin[1] - point[1]) * self.scale, 2)]

    def _animation_json(self, motion, play_count):
        bones, slots = {}, {}
        for (part, channel), keys in motion.tracks.items():
            if part not in (self._slots if channel == "show" else self._bones):
                raise BuildError(f"{self.name} has no part {part}")
            keys = [(round(at * motion.seconds, 4), value, ease) for at, value, ease in keys]
            if channel == "show":
                displays, _, at_rest = self._slots[part]
                slots[part] = [[time, at_rest if shown is REST else shown] for time, shown, _ in keys]
                if unknown := {shown for _, shown in slots[part]} - {None, *displays}:
                    raise BuildError(f"{part} cannot show {unknown}")
            else:
                factor = self.scale if channel in ("x", "y") else 1
                bones.setdefault(part, {})[CHANNELS[channel][0]] = [
                    [time, round(value * factor, 4), *([] if ease == EASES[0] else [ease])]
                    for time, value, ease in keys
                ]
        # What enters out of nothing must not first be seen shrinking from the pose before.
        enters = any(root[0][1] == 0 for name, root in bones.get("root", {}).items() if name in ("scaleX", "alpha"))
        timing = {"duration": round(motion.seconds, 4), "playCount": play_count, "blend": 0 if enters else self.blend}
        return timing | {"bones": bones, "slots": slots}

    def _json(self, region_of):
        bones, slots = {"root": {}}, {}
        for name, (parent, pivot) in self._bones.items():
            if parent:
                bones[name] = {"parent": parent, "position": self._offset(pivot, self._bones[parent][1])}
        for name, (displays, box, at_rest) in self._slots.items():
            x, y, width, height = box
            size = [round(width * self.scale, 2), round(height * self.scale, 2)]
            slots[name] = {
                "bone": name,
                "center": self._offset((x + width / 2, y + height / 2), self._bones[name][1]),
                "size": size,
                "displays": {shown: region_of(f"{name}/{shown}", art, box, size) for shown, art in displays.items()},
                "show": at_rest,
            }
        animations = {name: self._animation_json(*row) for name, row in self._animations.items()}
        return {"bones": bones, "slots": slots, "animations": animations}


def write(out, rigs, prefix=""):
    """Writes the three files of a skeleton that holds the given armatures. Equal pictures share a region."""
    regions = {}

    def region_of(name, art, box, size):
        pixels = tuple(math.ceil(side * DENSITY) for side in size)
        return regions.setdefault((art, tuple(box), pixels), f"{len(regions)}:{name}")

    out.write_json(f"{prefix}skeleton.json", {"armatures": {rig.name: rig._json(region_of) for rig in rigs}})

    corners, size = _pack([pixels for _, _, pixels in regions])
    body = f"<defs>{''.join(rig.defs for rig in rigs)}</defs>"
    rectangles = {}
    for ((art, box, (width, height)), name), (x, y) in zip(regions.items(), corners):
        rectangles[name] = [x, y, width, height]
        place = f'x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{" ".join(map(str, box))}"'
        body += f'<svg {place} preserveAspectRatio="none">{art}</svg>'
    out.write_json(f"{prefix}texture.json", {"regions": rectangles})
    pictures.picture(out, f"{prefix}texture", pictures.svg(*size, body))


def figure(out, armature, icon, size, animations):
    """A skeleton of one icon that stands on its origin: `figure(out / "cat", "cat", "cat", 160, {1: hop()})`."""
    Rig(armature).icon("figure", icon, size, at=(0, -size / 2)).animate(animations).write(out)

"""Pictures: SVG, with the palette and the icon set filled in, drawn at one pixel per design pixel."""

import functools
import json
import re

from . import PROJECT, palette
from .output import BuildError, run

ICON_SET = PROJECT / "node_modules/@iconify-json/noto/icons.json"


@functools.cache
def _icon_set():
    return json.loads(ICON_SET.read_text())


def _icon(match):
    icons = _icon_set()
    name = icons.get("aliases", {}).get(match[1], {}).get("parent", match[1])
    if name not in icons["icons"]:
        raise BuildError(f"no icon {name}")
    icon = icons["icons"][name]
    box = " ".join(str(icon.get(side, icons.get(side, 0))) for side in ("left", "top", "width", "height"))
    return f'<svg viewBox="{box}" {match[2]}>{icon["body"]}</svg>'


def expand(source):
    """Plain SVG, with colours for var(--name) and artwork for <icon name="cat" x y width height/>."""
    return re.sub(r'<icon name="([\w-]+)"([^>]*)/>', _icon, palette.apply(source))


def icon(name, x, y, size):
    """A picture of the icon set with its middle at (x, y)."""
    return f'<icon name="{name}" x="{x - size / 2}" y="{y - size / 2}" width="{size}" height="{size}"/>'


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def _render(target, source):
    # The drawing's own PNG filters every row, and reading those back takes two to three times as long as rows that
    # are stored as they are, which flat artwork also packs smaller. The pixels stay the same.
    drawn = run("rsvg-convert", stdin=source.encode())
    stored = ("-pred", "none", "-compression_level", 9, "-pix_fmt", "rgba")
    run("ffmpeg", "-v", "error", "-y", "-f", "png_pipe", "-i", "-", *stored, "-f", "image2", target, stdin=drawn)


def picture(out, name, source):
    """Makes NAME.png from the text of an SVG file."""
    out.make(f"{name}.png", _render, expand(source))

"""The app's colours. Pictures and scene files write them as var(--name)."""

import re

from .output import BuildError

COLORS = {
    "ink": "#5A3E2B",  # text and outlines
    "ink-soft": "#9A7B63",
    "night": "#2B2350",  # behind dialogs
    "white": "#FFFFFF",
    "cream": "#FFF8E7",  # panels
    "sand": "#F7E3B8",
    "sand-dark": "#E3C388",
    "wood": "#C98F56",
    "wood-dark": "#A06A38",
    "sun-light": "#FFE894",
    "sun": "#FFD04A",
    "sun-dark": "#EDA921",
    "orange-light": "#FFC27D",
    "orange": "#FF9A3C",
    "orange-dark": "#DE7320",
    "berry-light": "#FFB3B8",
    "berry": "#FF6F7D",
    "berry-dark": "#D94A5E",
    "leaf-light": "#B9E887",
    "leaf": "#6CC650",
    "leaf-dark": "#459E3A",
    "mint-light": "#BDF0E0",
    "mint": "#5CD1B2",
    "mint-dark": "#33A78C",
    "sky-light": "#CDEEFF",
    "sky": "#56B9F2",
    "sky-dark": "#2F8CCB",
    "grape-light": "#DCCBFA",
    "grape": "#A585EB",
    "grape-dark": "#7C5BC7",
}


def apply(text):
    """Replaces every var(--name) by its colour."""

    def color(match):
        if match[1] not in COLORS:
            raise BuildError(f"no colour {match[1]} in the palette")
        return COLORS[match[1]]

    return re.sub(r"var\(--([\w-]+)\)", color, text)

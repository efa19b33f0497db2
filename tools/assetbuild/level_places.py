"""The places on the level list, read from the table in the code so that pictures and layout cannot drift apart."""

import re
from typing import NamedTuple

from . import PROJECT

TABLE = PROJECT / "src/lessons/level_list/level_item_service.cpp"
ROW = re.compile(r'\{"(\w+)", \{([-\d.]+)f?, ([-\d.]+)f?\}, \d, [-\d.]+f?, ([-\d.]+)f?\}')
LEVELS = 10


class Place(NamedTuple):
    armature: str
    x: float
    y: float
    height: float  # of the figure's origin above the plate


def places(category):
    rows = [Place(name, *map(float, numbers)) for name, *numbers in ROW.findall(TABLE.read_text())]
    return rows[(category - 1) * LEVELS : category * LEVELS]

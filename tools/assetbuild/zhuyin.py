"""Pinyin to zhuyin, in which the recorded syllables are filed."""

import re

from .output import BuildError

INITIALS = dict(zip("b p m f d t n l g k h j q x zh ch sh r z c s".split(), "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙ"))
MEDIALS = {"": "", "i": "ㄧ", "u": "ㄨ", "v": "ㄩ"}
RIMES = {"": ""} | dict(zip("a o e ê ai ei ao ou an en ang eng er".split(), "ㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥㄦ"))
# Pinyin's spelling rules, undone in this order.
RESPELLINGS = [
    ("ü", "v"),
    ("^yu", "v"),
    ("^yi?", "i"),
    ("^wu?", "u"),
    ("^([jqx])u", r"\1v"),
    ("^([zcs]h?|r)i$", r"\1"),
    ("iu$", "iou"),
    ("ui$", "uei"),
    ("iong$", "veng"),
    ("ong$", "ueng"),
    ("([iuv])(ng?)$", r"\1e\2"),
    ("([iv])e$", r"\1ê"),
    ("^([nl])ue$", r"\1vê"),
]


def to_zhuyin(syllable):
    """One syllable without its tone; "v" stands for "ü"."""
    spelled = syllable
    for pattern, replacement in RESPELLINGS:
        spelled = re.sub(pattern, replacement, spelled)
    parts = re.fullmatch(f"({'|'.join(INITIALS)})?([iuv]?)({'|'.join(RIMES)})", spelled)
    if not syllable or not parts:
        raise BuildError(f"{syllable} is not a pinyin syllable")
    return INITIALS.get(parts[1], "") + MEDIALS[parts[2]] + RIMES[parts[3]]

"""The one typeface: it has every pinyin tone mark, and letters shaped as children write them."""

import shutil
from pathlib import Path

SOURCE = Path("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf")


def _copy(target, source, _size):
    shutil.copyfile(source, target)


def build(out):
    out.make("main.ttf", _copy, str(SOURCE), SOURCE.stat().st_size)

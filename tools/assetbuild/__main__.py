"""usage: python3 -m assetbuild SOURCE_FOLDER OUTPUT_FOLDER"""

import runpy
import sys
from pathlib import Path

from . import palette, pictures
from .output import BuildError, Output


def add_source(source, out):
    """Adds what one source file stands for. `out` is the output folder that matches the file's own."""
    if source.suffix == ".py":
        runpy.run_path(str(source))["build"](out)
    elif source.suffix == ".svg":
        pictures.picture(out, source.stem, source.read_text())
    elif source.suffix == ".json":
        out.write(source.name, palette.apply(source.read_text()))
    else:
        out.write(source.name, source.read_bytes())


def main(sources, target):
    out = Output(target)
    for source in sorted(sources.rglob("*")):
        relative = source.relative_to(sources)
        if source.is_file() and not any(part.startswith(("_", ".")) for part in relative.parts):
            try:
                add_source(source, out / relative.parent)
            except BuildError as error:
                raise BuildError(f"{source}: {error}") from None
    out.finish()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except BuildError as failure:
        sys.exit(f"asset build: {failure}")

"""Source folders: which files are recipes, pictures or plain copies."""

import runpy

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


def build(sources, target):
    """Brings the folder `target` up to date with the folder `sources`."""
    out = Output(target)
    for source in sorted(sources.rglob("*")):
        relative = source.relative_to(sources)
        if source.is_file() and not any(part.startswith(("_", ".")) for part in relative.parts):
            try:
                add_source(source, out / relative.parent)
            except BuildError as error:
                raise BuildError(f"{source}: {error}") from None
    out.finish()

"""The mascot and its friend, with every motion under its plain name."""

from assetbuild import mascot, rigs


def build(out):
    rigs.write(out / "mascot", [mascot.rig(name, variant=name).animate(mascot.PLAIN) for name in mascot.VARIANTS])

"""The sound of a page that is swiped away."""

from assetbuild import music


def build(out):
    music.effect(out, "drag", music.WHOOSH)

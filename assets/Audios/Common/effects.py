"""The sounds that every screen shares."""

from assetbuild import music


def build(out):
    music.effect(out, "common_click", music.CLICK)

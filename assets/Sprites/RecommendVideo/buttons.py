"""The buttons of the lesson video scene."""

from assetbuild import shapes
from assetbuild.pictures import picture, svg

DOWNLOAD = f"""<rect x="2" y="8" width="436" height="120" rx="60" fill="var(--ink)" opacity=".2"/>
  <rect x="2" y="2" width="436" height="120" rx="60" fill="var(--white)"/>
  <rect x="9" y="9" width="422" height="106" rx="53" fill="var(--leaf-dark)"/>
  <rect x="9" y="9" width="422" height="98" rx="49" fill="var(--leaf)"/>
  <g transform="translate(74 58)">{shapes.sign("download")}</g>"""


def build(out):
    picture(out, "video_play", shapes.round_button("leaf", "play"))
    picture(out, "video_pause", shapes.round_button("sky", "pause"))
    picture(out, "video_skip", shapes.round_button("grape", "skip"))
    picture(out, "video_download", svg(440, 128, DOWNLOAD))

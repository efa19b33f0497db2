"""The home screen's banner for each slot of the globe."""

from assetbuild.pictures import picture, svg
from assetbuild.shapes import lettering
from assetbuild.subjects import SUBJECTS, emblem


def banner(subject):
    color = subject.color
    return svg(
        380,
        140,
        f"""<rect x="60" y="22" width="314" height="106" rx="53" fill="var(--ink)" opacity=".18"/>
        <rect x="60" y="16" width="314" height="106" rx="53" fill="var(--white)"/>
        <rect x="67" y="23" width="300" height="92" rx="46" fill="var(--cream)" stroke="var(--{color}-light)" stroke-width="4"/>
        {lettering(" ".join(subject.title), 72, color, 242, 93, weight=0.045)}
        <g transform="translate(68 68)">{emblem(subject)}</g>""",
    )


def build(out):
    for slot, subject in enumerate(SUBJECTS):
        picture(out, f"category{slot}", banner(subject))

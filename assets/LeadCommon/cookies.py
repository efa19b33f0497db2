"""The shapes of the tutorial's spot light."""

from assetbuild.pictures import picture, svg

# Width, height and corner radius, in a square of 128.
SHAPES = {"circle": (108, 108, 54), "oval": (108, 76, 54), "rectangle": (108, 72, 14), "rectangle2": (70, 94, 14)}


def build(out):
    for name, (width, height, radius) in SHAPES.items():
        shape = f'<rect x="{64 - width / 2}" y="{64 - height / 2}" width="{width}" height="{height}" rx="{radius}" fill="var(--white)" filter="url(#soft)"/>'
        picture(out, name, svg(128, 128, f'<filter id="soft"><feGaussianBlur stdDeviation="2.5"/></filter>{shape}'))

"""What an image shows until its picture has come from the server."""

from assetbuild.pictures import picture, svg


def landscape(width, height):
    return svg(
        width,
        height,
        """<svg viewBox="0 0 300 200" preserveAspectRatio="xMidYMid slice">
          <rect width="300" height="200" fill="var(--sky-light)"/>
          <circle cx="200" cy="58" r="24" fill="var(--sun-light)"/>
          <path d="M0 170Q90 70 200 170T300 140V200H0Z" fill="var(--leaf-light)"/>
          <path d="M60 200Q200 100 300 160V200Z" fill="var(--leaf)" opacity=".6"/>
        </svg>""",
    )


def build(out):
    picture(out, "placeholder", landscape(200, 200))
    picture(out, "levelplaceholder", landscape(300, 200))

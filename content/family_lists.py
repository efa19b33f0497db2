"""The records of the family list and the showcase, with each app's cover, screenshots and video."""

from assetbuild import shapes, videos
from assetbuild.family import APPS, glyph
from assetbuild.pictures import icon, picture, svg

PAGE_SIZES = {"images1": (1280, 720), "images2": (1559, 720), "images3": (1024, 768)}

# What the video says while it shows the app's three signs.
VOICES = {
    "Chinese": [videos.syllable(name) for name in ("shan1", "shui3", "ri4")],
    "Math": [videos.syllable(name) for name in ("yi1", "er4", "san1")],
    "English": [videos.english("A, B, C.")],
    "Spell": [videos.syllable(name) for name in ("a1", "o1", "e1")],
}


def landscape(width, height, color):
    return f"""<rect width="{width}" height="{height}" fill="var(--{color}-light)"/>
      <circle cx="{width / 2}" cy="{height * 0.62}" r="{height * 0.4}" fill="var(--white)" opacity=".45"/>
      <ellipse cx="{width * 0.2}" cy="{height}" rx="{width * 0.6}" ry="{height * 0.24}" fill="var(--leaf-light)"/>
      <ellipse cx="{width * 0.8}" cy="{height * 1.03}" rx="{width * 0.7}" ry="{height * 0.22}" fill="#8FD765"/>"""


def signs(app, size, x, y):
    """The app's three signs in a row, whose middle stands on (x, y)."""
    return "".join(f'<g transform="translate({x + (index - 1) * size * 0.9} {y})">{glyph(app, index, size)}</g>' for index in range(3))


def cover(title, color, art):
    return svg(
        374,
        320,
        f"""<clipPath id="round"><rect width="374" height="320" rx="36"/></clipPath>
        <g clip-path="url(#round)">{landscape(374, 320, color)}</g>{art}{shapes.lettering(title, 62, color, 187, 78, weight=0.025)}""",
    )


def screenshot(app, point, width, height):
    name, text = point
    middle, ground = width / 2, height - 110
    return svg(
        width,
        height,
        landscape(width, height, app.color)
        + shapes.lettering(text, 76, app.color, middle, 130, weight=0.02)
        + shapes.icon(app.landmark, 260, middle + 340, ground)
        + shapes.icon(app.animal, 220, middle - 340, ground + 10)
        + icon(name, middle, height * 0.45, 250)
        + signs(app, 130, middle, ground + 10),
    )


def showcase_extras(out, app, stem):
    extras = {"name": app.title, "video_url": f"{stem}.mp4"}
    props = videos.row([videos.word(sign, app.color, 170) for sign in app.glyphs], 220)
    title = [videos.word(app.title, app.color, 90, y=-110), videos.thing(app.animal, 210, y=80)]
    invitation = videos.mandarin("yi4 qi3 lai2 wan2 ba5!")  # 一起来玩吧！
    videos.video(out, stem, app.color, [videos.Beat(props, VOICES[app.name]), videos.Beat(title, [invitation])])
    for key, size in PAGE_SIZES.items():
        pages = {f"{stem}_{key}_{number}": point for number, point in enumerate(app.points)}
        for page, point in pages.items():
            picture(out, page, screenshot(app, point, *size))
        extras[key] = [f"{page}.png" for page in pages]
    return extras


def build(out):
    family, showcase = [], []
    for number, app in enumerate(APPS, 1):
        stem = f"files/family/{app.app_id}"
        picture(out, stem, cover(app.title, app.color, shapes.icon(app.animal, 140, 187, 236) + signs(app, 84, 187, 304)))
        addresses = dict.fromkeys(("android_download_url", "ios_download_url"), f"files/apps/{app.app_id}.html")
        record = {"app_id": number, "image": f"{stem}.png", "package_name": app.package, "status": 1} | addresses
        family.append(record)
        if app.name in VOICES:
            showcase.append(record | showcase_extras(out, app, stem))

    picture(out, "files/family/soon", cover("敬请期待", "sun", shapes.icon("wrapped-gift", 170, 187, 284)))
    family.append({"app_id": len(APPS) + 1, "image": "files/family/soon.png", "package_name": "", "status": 0})
    out.write_json("family_lists.catalogue.json", {"family": family, "showcase": showcase})

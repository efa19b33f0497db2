"""The still pictures of the promotion screens."""

from assetbuild import shapes
from assetbuild.family import APPS, app_icon
from assetbuild.pictures import icon, picture, svg


def pill(width, height, color, label, sign=""):
    """A button with a sign, drawn around its origin, at its left end."""
    radius = height / 2 - 8
    return svg(
        width,
        height,
        f"""<rect y="5" width="{width}" height="{height - 5}" rx="{radius + 6}" fill="var(--ink)" opacity=".2"/>
        <rect width="{width}" height="{height - 5}" rx="{radius + 6}" fill="var(--white)"/>
        <rect x="6" y="6" width="{width - 12}" height="{height - 17}" rx="{radius}" fill="var(--{color}-dark)"/>
        <rect x="6" y="6" width="{width - 12}" height="{height - 24}" rx="{radius - 3}" fill="var(--{color})"/>
        <g transform="translate({height / 2 + 4} {height / 2 - 5})">{sign}</g>
        <text x="{(width + height * 0.6) / 2}" y="{height * 0.57}" font-family="LXGW WenKai" font-weight="bold"
              font-size="{height * 0.33}" text-anchor="middle" fill="var(--white)" stroke="var(--{color}-dark)"
              stroke-width="6" stroke-linejoin="round" paint-order="stroke">{label}</text>""",
    )


def points(app):
    """What the app teaches, to lie on a panel."""
    rows = "".join(
        f"""<g transform="translate(0 {46 + 94 * row})">
          <rect y="-41" width="360" height="82" rx="41" fill="var(--{app.color}-light)" opacity=".55"/>
          <circle cx="42" r="37" fill="var(--white)"/>{icon(name, 42, 0, 52)}
          <text x="92" y="11" font-family="LXGW WenKai" font-weight="bold" font-size="31" fill="var(--ink)">{text}</text></g>"""
        for row, (name, text) in enumerate(app.points)
    )
    return svg(360, 280, rows)


def build(out):
    def small(name):
        return f'<g transform="scale(.7)">{shapes.sign(name)}</g>'

    picture(out, "20002", pill(250, 100, "sky", "下载应用", small("download")))
    picture(out, "20004", pill(250, 100, "sky", "打开应用", small("play")))
    out = out / "Promotion"
    picture(out, "button_trial", pill(370, 140, "leaf", "免费体验"))
    picture(out, "button_buy", pill(250, 100, "orange", "完整课程", icon("books", 0, 0, 52)))
    picture(out, "large_download", shapes.round_button("leaf", "download", 184))
    service = '<circle cx="92" cy="90" r="86" fill="var(--white)"/><circle cx="92" cy="90" r="76" fill="var(--sky-light)"/>'
    picture(out, "large_service", svg(184, 184, service + icon("telephone", 92, 88, 104)))
    picture(out, "tabs", svg(500, 76, '<rect width="500" height="76" rx="38" fill="var(--white)" opacity=".92"/>'))
    picture(out, "tab", svg(124, 62, '<rect width="124" height="62" rx="31" fill="var(--orange)"/>'))
    picture(out, "phone", svg(96, 96, icon("mobile-phone-with-arrow", 48, 48, 96)))
    for app in APPS:
        picture(out, f"icon_{app.key}", app_icon(app))
        picture(out, f"title_{app.key}", svg(320, 100, shapes.lettering(app.title, 72, app.color, 160, 74, weight=0.025)))
        picture(out, f"points_{app.key}", points(app))

"""The family's apps for the sample catalogue, each with an icon and a web page."""

from assetbuild import palette
from assetbuild.family import APPS, app_icon
from assetbuild.pictures import picture

PAGE = """<!doctype html>
<html lang="zh"><meta charset="utf-8"><title>{app.title}</title>
<body style="font: 24px/2 sans-serif; text-align: center; color: var(--ink); background: var(--{app.color}-light)">
<h1><img src="{app.app_id}.png" alt=""><br>{app.title}</h1>
<p>{points}</p>
<p><small>这是本地服务器的示例页面，没有可以下载或购买的内容。</small></p>
</body></html>
"""


def build(out):
    records = []
    for app in APPS:
        stem = f"files/apps/{app.app_id}"
        picture(out, stem, app_icon(app))
        out.write(f"{stem}.html", palette.apply(PAGE.format(app=app, points="<br>".join(text for _, text in app.points))))
        pages = dict.fromkeys(("h5_url", "android_download_url", "ios_download_url"), f"{stem}.html")
        mini_program = {"mina_id": f"sample_{app.app_id}", "path": "pages/index", "enable_mina": True}
        records.append({"app_id": app.app_id, "icon": f"{stem}.png", "package_name": app.package} | pages | mini_program)
    out.write_json("apps.catalogue.json", {"apps": records})

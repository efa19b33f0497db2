"""Each app's carousel item and detail page."""

from assetbuild.family import APPS


def image(name, sprite):
    return {"name": name, "components": {"Image": {"sprite": f"Sprites/Promotion/{sprite}"}}}


def figure(skeleton):
    return {"name": "Figure", "components": {"Armature": {"skeleton": f"Animations/Promotion/{skeleton}"}}}


def build(out):
    for number, app in enumerate(APPS, 1):
        subject = {"appRecommendType": app.name}
        heading = [image("imgTitle", f"icon_{app.key}"), image("Name", f"title_{app.key}")]
        item = {
            "name": f"MoreAnima{number}",
            "template": "Prefabs/Promotion/CarouselItem",
            "components": {"AppRecommendListButClick": subject, "Button": {"onClick": f"Click{app.name}"}},
            "children": [*heading, figure(f"character_{app.key}")],
        }
        page = {
            "name": f"{app.name}Scroll",
            "template": "Prefabs/Promotion/DetailPage",
            "components": {"AppRecommendButtonClick": subject},
            "children": [*heading, figure(f"island_{app.key}"), image("Points", f"points_{app.key}")],
        }
        for template in (item, page):
            out.write_json(f"{template['name']}.json", template)

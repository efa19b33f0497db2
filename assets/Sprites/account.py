"""The login panel's button, the built-in avatars, and a badge for each way of signing in."""

from assetbuild import shapes
from assetbuild.pictures import icon, picture, svg

AVATARS = [("bear", "sun"), ("rabbit-face", "berry"), ("panda", "leaf"), ("cat-face", "sky"), ("dog-face", "orange"), ("lion", "grape")]

LOGIN_TYPES = {
    "guest": ("teddy-bear", "sun"),
    "qq": ("penguin", "sky"),
    "weixin": ("speech-balloon", "leaf"),
    "huawei": ("hibiscus", "berry"),
    "mobile": ("mobile-phone", "orange"),
}


def badge(name, color, size):
    middle = size / 2
    disc = f'<circle cx="{middle}" cy="{middle}" r="{size * 0.46}" fill="var(--{color}-light)" stroke="var(--white)" stroke-width="{size * 0.06}"/>'
    return svg(size, size, disc + icon(name, middle, middle, size * 0.64))


def build(out):
    picture(out, "Login/mobile_verifi_on", shapes.pill_button("sky"))
    picture(out, "Login/mobile_verifi_off", shapes.pill_button("sand"))
    picture(out, "Login/code", badge("key", "sky", 72))
    for number, (name, color) in enumerate(AVATARS):
        picture(out, f"Avatar/avatar_{number}", badge(name, color, 160))
    for key, (name, color) in LOGIN_TYPES.items():
        picture(out, f"Main/logintype_{key}", badge(name, color, 72))

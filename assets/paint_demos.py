"""The ten scenes that show the painters at work, with their pictures. See docs/painting.md."""

import json

from assetbuild import palette, shapes, words
from assetbuild.characters import centered
from assetbuild.pictures import icon, picture

SIZE = 512
PLACE = [0, -0.1]
COLORS = ["berry", "orange", "sun", "leaf", "sky", "grape"]
VIEWS = {"meadow": ("sky", "leaf", "rabbit", "sun"), "sea": ("mint", "sky", "spouting-whale", "sailboat"), "night": ("grape", "grape", "rocket", "crescent-moon")}
PENS = ["Materials/round_pen", "Sprites/Paint/pen_star", "Sprites/Paint/pen_flower"]
SHADERS = {"m_paintShader": "Shaders/Paint", "m_scribbleShader": "Shaders/Scribble"}
LINES = {"paintType": "DrawLine", "useVectorGraphic": False, "isAutoInit": True, "paintColorful": [f"var(--{c})" for c in COLORS], "colorChangeRate": 4}
CANVAS = {"m_renderTexWidth": SIZE, "m_renderTexHeight": SIZE, "isAutoInit": True, "penMat": "Materials/Pen", "canvasMat": "Materials/LineCanvas"}


def square(color, art=""):
    return f'<rect x="-256" y="-256" width="512" height="512" fill="var(--{color})"/>{art}'


def write_pictures(out):
    for name, (sky, ground, hero, extra) in VIEWS.items():
        art = f'<path d="M-256 70Q0 10 256 90V256H-256Z" fill="var(--{ground})"/>{icon(extra, 150, -150, 140)}{icon(hero, -30, 50, 300)}'
        picture(out, name, centered(SIZE, SIZE, square(f"{sky}-light", art)))
    stars = "".join(icon("star", x, y, 64) for x in (-180, 180) for y in (-180, 180))
    picture(out, "cover", centered(SIZE, SIZE, square("sun-light", stars + shapes.lettering("?", 300, "orange", y=104))))
    picture(out, "unicorn", centered(SIZE, SIZE, icon("unicorn", 0, 0, 460)))
    picture(out, "side", centered(340, 340, '<rect x="-170" y="-170" width="340" height="340" fill="var(--cream)" stroke="var(--wood)" stroke-width="20"/>'))
    frame = '<rect x="-276" y="-268" width="552" height="552" rx="24" fill="var(--wood-dark)"/><rect x="-276" y="-276" width="552" height="552" rx="24" fill="var(--wood)"/>'
    picture(out, "frame", centered(560, 572, frame + square("white")))
    picture(out, "pen_star", centered(64, 64, words.shadow(icon("star", 0, 0, 64)).replace("ink-soft", "white")))
    picture(out, "pen_flower", centered(64, 64, icon("blossom", 0, 0, 64)))
    picture(out, "brush", centered(160, 160, '<circle r="78" fill="var(--white)"/>'))
    picture(out, "ring", centered(92, 92, '<circle r="42" fill="none" stroke="var(--ink)" stroke-width="6"/>'))
    for name, emblem in {"rainbow": "rainbow", "eraser": "sponge"}.items():
        picture(out, name, centered(72, 72, f'<circle r="35" fill="var(--white)"/>{icon(emblem, 0, 0, 48)}'))
    picture(out, "again", shapes.round_button("sky", "replay"))


def image(name, sprite, x, y, size=None, color=None, components=None, **more):
    look = {"sprite": sprite, **({"color": f"var(--{color})"} if color else {})}
    return {"name": name, "position": [x, y], **({"size": size} if size else {}), "components": {"Image": look, **(components or {})}, **more}


def button(name, sprite, x, y, method, **argument):
    return image(name, sprite, x, y, [112, 112], components={"Button": {"onClick": {"method": method, "target": "Demo", **argument}}})


def toggle(name, sprite, x, y, color=None, group=None, is_on=False, **components):
    switch = {"checkMark": "Ring", "isOn": is_on, **({"group": group} if group else {})}
    return image(name, sprite, x, y, [72, 72], color, {"Toggle": switch, **components}, children=[image("Ring", "Sprites/Paint/ring", 0, 0)])


def slider(name, label, x, low, high, value):
    caption = {"name": "Label", "position": [-100, 0], "components": {"Text": {"text": label, "fontSize": 28, "color": "var(--ink)"}}}
    parts = [caption, image("Track", None, 0, 0, [110, 10], "wood"), image("Knob", PENS[0], 0, 0, [36, 36], "orange")]
    return {"name": name, "position": [x, -330], "size": [110, 52], "children": parts,
            "components": {"Slider": {"minValue": low, "maxValue": high, "value": value, "knob": "Knob"}}}  # fmt: skip


def board(controller, painter):
    """The tools, and the fields that name them."""
    pens = [
        toggle(f"Pen{n}", pen, -370, 150 - 92 * n, None if n == 2 else "ink-soft", "Pens", n == 0, PenSetting={"isRawImg": n == 2})
        for n, pen in enumerate(PENS)
    ]
    paints = [toggle(color, PENS[0], 370, 270 - 84 * n, color, "Paints", n == 0) for n, color in enumerate(COLORS)]
    tools = [
        {"name": "Pens", "children": pens},
        {"name": "Paints", "children": paints},
        toggle("Rainbow", "Sprites/Paint/rainbow", -370, -140),
        toggle("Eraser", "Sprites/Paint/eraser", -370, -232),
        slider("Alpha", "浓淡", -190, 0.1, 1, 1),
        slider("Scale", "粗细", 40, 0.2, 1.5, 0.6),
        slider("Spacing", "间距", 270, 0.02, 1.2, 0.1),
        button("btnClear", "Sprites/Paint/again", 370, -260, "OnClickClearCanvas"),
    ]
    names = dict(leftBar="Pens", rightBar="Paints", isColorfulBar="Rainbow", isEarseBar="Eraser", penAlphaBar="Alpha", penScaleBar="Scale", penLerp="Spacing")
    return {controller: {"painter": painter, **{field: f"Canvas/{name}" for field, name in names.items()}}}, tools


def shown_by(material):
    return {"MeshRenderer": {"material": f"Materials/{material}", "sortingOrder": 2}, "ResizePainterQuad": {}}


def in_interface(painter, **more):
    components = {"Image": {"material": "Materials/LineCanvas"}, "Painter": {**CANVAS, "m_isUICanvas": True, **painter}}
    return {"name": "Layer", "position": [0, PLACE[1] * 100], "size": [SIZE, SIZE], "components": components, **more}


def demos():
    """Each scene's name, title, the components of its object "Demo", its controls, and that object's children."""
    own = {**SHADERS, "isAutoInit": True, "penTex": PENS[0], "m_SortingOrder": 2}
    script, tools = board("GameViewController", ".")
    yield "PaintBoard", "画一画", script | {"RenderTexturePainter": own | LINES}, tools, []
    script, tools = board("PaintCanvas2Controller", ".")
    yield "PaintBoard2", "画一画", script | shown_by("LineCanvas") | {"Painter": CANVAS | LINES}, tools, []
    script, tools = board("PaintCanvas2UIController", "Canvas/Layer")
    yield "PaintBoardUI", "画一画", script, [in_interface(LINES), *tools], []

    layer = {"painter": "Canvas/Layer", "rawImage": "Canvas/Picture", "drawOtherRtMat": "Materials/LineCanvas", "penAlpha": 0.6, "penColor": "var(--berry)"}
    pictures = [image("Picture", "Sprites/Paint/unicorn", 0, PLACE[1] * 100), in_interface({"paintType": "DrawLine"}, active=False)]
    yield "PaintLayer", "涂颜色", {"PainterCanva2Controller2": layer}, pictures, []

    choices = [button(name, f"Sprites/Paint/{name}", 380, 130 - 140 * n, "ChangeScribbleTexture", argument=f"Sprites/Paint/{name}") for n, name in enumerate(VIEWS)]
    scribble = {"m_sourceTex": "Sprites/Paint/meadow", "brushScale": 1.6, "m_penColor": "var(--white)"}
    stroke = {"name": "Stroke", "components": {"RenderTexturePainter": own | scribble}}
    canvas = {"RenderTexturePainter": own | scribble | {"m_canvasColor": "var(--white)"}}
    yield "PaintScribble", "涂出一幅画", {"ScribbleImageController": {"tempPainter": "Stroke"}} | canvas, choices, [stroke]
    overlay = CANVAS | scribble | {"paintType": "ScribbleOverlay", "canvasMat2": "Materials/ScribbleCanvas"}
    yield "PaintScribble2", "涂出一幅画", {"ScribbleImage2Controller": {}, "Painter": overlay} | shown_by("LineCanvas"), choices, []

    cover = {"m_sourceTex": "Sprites/Paint/cover", "m_isEraser": True, "brushScale": 1.6}
    checker = {"checkData": "Sprites/Paint/cover_points"}
    meter = {"progressBar": "Canvas/Bar", "progressText": "Canvas/Progress"}
    controls = [
        image("Well", None, -100, -330, [308, 32], "white"),
        image("Bar", None, -250, -330, [0, 24], "leaf", pivot=[0, 0.5]),
        {"name": "Progress", "position": [170, -330], "components": {"Text": {"text": "Progress:0%", "fontSize": 28, "color": "var(--ink)"}}},
        button("btnReset", "Sprites/Paint/again", 380, -200, "OnClickReset"),
    ]
    prize = [{"name": "Prize", "components": {"SpriteRenderer": {"sprite": "Sprites/Paint/sea", "sortingOrder": 1}}}]
    yield "PaintScratch", "刮一刮", {"EarseController": meter, "RenderTexturePainter": own | cover, "PaintCompleteChecker": checker}, controls, prize
    scratch = {"Painter": CANVAS | cover | {"canvasMat": "Materials/ScribbleCanvas"}, "PainterProgressChecker": checker}
    yield "PaintScratch2", "刮一刮", {"Earse2Controller": meter} | scratch | shown_by("ScribbleCanvas"), controls, prize

    def side(number, turn):
        look = {"material": "Materials/ModelSide", "sortingOrder": 2, "color": f"var(--{COLORS[number]}-light)"}
        components = {"MeshRenderer": look, "PaintSurface": {}, "MeshCollider3D": {}}
        return {"name": f"Side{number}", "rotation": turn, "children": [{"name": "Face", "position": [0, 0, -1.7], "components": components}]}

    turns = [[0, 90 * n, 0] for n in range(4)] + [[90, 0, 0]]
    block = {"name": "Block", "rotation": [0, 30, 0], "children": [side(number, turn) for number, turn in enumerate(turns)]}
    stamp = {"pen": PENS[1], "penScale": 1.3, "map": "Tilt/Block", "drawMat": "Materials/LineCanvas", "color": "var(--berry)"}
    yield "Paint3D", "盖印章", {"Paint3DController": stamp}, [], [{"name": "Tilt", "rotation": [-20, 0, 0], "scale": 0.85, "children": [block]}]

    masked = {"MeshRenderer": {}, "LinkSpriteToMaterials": {"resource": "Sprites/Paint/night", "orderLayer": 2, "enabled": False}}
    parts = [
        {"name": "BrushCamera", "components": {"Camera": {"enabled": False, "halfHeight": SIZE / 200}}},
        {"name": "Picture", "components": masked},
    ]
    yield "PaintMask", "涂出一幅画", {"DrawMask": {"brush": "Prefabs/PaintBrush"}, "StateAnimator": {"graph": "Animations/PaintMask"}}, [], parts


def build(out):
    write_pictures(out / "Sprites/Paint")
    out.write_json("Sprites/Paint/cover_points.json", {"checkPoints": [[x / 4, y / 4] for x in range(-9, 10) for y in range(-9, 10)]})
    out.write_json("Materials/ModelSide.json", {"shader": "Shaders/PaintedModel", "_MainTex": "Sprites/Paint/side"})
    out.write_json("_Materials/Mask.json", {"shader": "Shaders/Paint", "_BlendSrc": 1, "_BlendDst": 10})
    out.write_json("Prefabs/PaintBrush.json", {"name": "Brush", "components": {"SpriteRenderer": {"sprite": "Sprites/Paint/brush"}}})
    out.write_json("Animations/PaintMask.json", {"entry": "start", "states": {"start": {"events": [{"time": 0.1, "method": "canMaskTouch"}]}}})
    for name, title, components, controls, children in demos():
        back = {"name": "btnBack", "template": "Prefabs/Common/BackButton", "components": {"Button": {"onClick": {"method": "ClickBack", "target": "Demo"}}}}
        heading = {"name": "Title", "position": [0, 312], "components": {"Text": {"text": title, "fontSize": 54, "outlineWidth": 4, "outlineColor": "var(--orange)"}}}
        objects = [
            {"name": "Main Camera", "position": [0, 0, -10], "components": {"Camera": {"background": "var(--sand)"}}},
            {"name": "Frame", "position": PLACE, "components": {"SpriteRenderer": {"sprite": "Sprites/Paint/frame"}}},
            {"name": "Demo", "position": PLACE, "components": components, "children": children},
            {"name": "Canvas", "components": {"Canvas": {}}, "children": [heading, back, *controls]},
        ]
        out.write(f"Scenes/{name}.json", palette.apply(json.dumps({"objects": objects}, ensure_ascii=False)))

"""The content build, run with the real packer and compiler."""

import os
import tempfile
import unittest
from pathlib import Path

from assetbuild import content
from assetbuild.output import BuildError

RECIPE = """
from pathlib import Path

def build(out):
    (out / "dll").write("Shared.cs", (Path(__file__).parents[1] / "_shared/Shared.cs").read_bytes())
"""


APPLE = """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <circle cx="32" cy="36" r="24" fill="var(--berry)"/>
</svg>
"""


class ContentTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.tools = tuple(Path(os.environ[name]) for name in ("POMARI_PACK", "POMARI_COMPONENTS", "POMARI_ASSETS"))

    @property
    def source(self):
        return self.folder / "source"

    def write(self, name, text):
        path = self.source / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def build(self):
        content.build(self.folder / "source", self.folder / "staging", self.folder / "output", *self.tools)

    def level(self, scene='{"objects": []}'):
        self.write("a.catalogue.json", '{"levels": [{"game_id": 1, "category_id": 4, "name": "a", "package": "a"}]}')
        self.write("a/dll/Own.cs", "class Own {}")
        return self.write("a/resource_android/scene_1/Scenes/scene_1.json", scene)

    def test_a_script_error_names_the_authors_file_and_its_place(self):
        self.level()
        self.write("a/recipe.py", RECIPE)
        own = self.source / "a/dll/Own.cs"
        shared = self.write("_shared/Shared.cs", "class Shared {}")
        self.build()

        for script, text in ((own, "class Own {\n    int x = y;\n}"), (shared, "class Shared {\n    int x = y;\n}")):
            with self.subTest(script.name):
                script.write_text(text)
                with self.assertRaises(BuildError) as raised:
                    self.build()
                self.assertIn(f"{script}(2,13): error", str(raised.exception))
                self.assertNotIn(str(self.folder / "staging"), str(raised.exception))
                script.write_text(f"class {script.stem} {{}}")

    def test_a_catalogue_that_is_no_json_fails_the_build_at_its_line_in_the_authors_file(self):
        self.level()
        catalogue = self.write("a.catalogue.json", """{"levels": [
  {"game_id": 1, "category_id": 4, "name": "a", "package": "a"}
  {"game_id": 2, "category_id": 4, "name": "b", "package": "a"}
]}
""")
        with self.assertRaises(BuildError) as raised:
            self.build()
        self.assertEqual(str(raised.exception), f"{catalogue}:3: Expecting ',' delimiter")

    def test_a_hand_written_scene_fails_the_build_at_the_line_of_its_fault_in_the_authors_file(self):
        # Its colours make the staged copy differ from it.
        written = """{
  "objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": {"Camera": {"background": "var(--sky-light)"}}},
    {"name": "Rounds", "children": [
      {"name": "Round1", "children": [
        {"name": "Left", "position": [-3, 0], "components": {
          %s
        }},
        {"name": "Right", "position": [3, 0], "components": {"SpriteRenderer": {"sprite": "Sprites/board"}}}
      ]}
    ]},
    {"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "Count", "template": "Prefabs/Common/Label", "components": {"Text": {"color": "var(--ink)"}}}
    ]}
  ]
}
"""
        # The level's own sprites and sounds, the scene bundle's, and the built-in ones.
        fine = """"SpriteRenderer": {"sprite": "Sprites/apple"},
          "AudioSource": {"clip": "Audio/pop", "volume": 0.8},
          "AudioSource#2": {"clip": null, "enabled": false},
          "Button": {"sound": "Audios/Common/common_click"},
          "AudioClipCache": {"clips": ["Audio/pop", "Audio/pop.ogg"]},
          "ScriptProxyBehaviour": {"objectParams": [{"name": "picture", "value": {"Sprite": "Sprites/apple"}}]}"""
        place = "Rounds/Round1/Left: "
        cases = [
            (fine, None, None),
            ('"SpriteRender": {"sprite": "Sprites/apple"}', '"SpriteRender"',
             place + 'components: unknown component "SpriteRender"'),
            ('"SpriteRenderer": {\n            "sortingOrder": 2,\n            "sprit": "Sprites/apple"}', '"sprit"',
             place + "SpriteRenderer.sprit: unknown field"),
            ('"Text": {"preferredWidth": 1}', '"preferredWidth"', place + "Text.preferredWidth: unknown field"),
            ('"SpriteRenderer": {"sprite": "Sprites/pear"}', '"sprite"',
             place + 'SpriteRenderer.sprite: no such asset: "Sprites/pear"'),
            ('"AudioSource": {"volume": 0.8,\n            "clip": "Audio/pop.mp3"}', '"clip"',
             place + 'AudioSource.clip: no such asset: "Audio/pop.mp3"'),
            ('"AudioClipCache": {"clips": ["Audio/pop", "Audio/hop"]}', '"clips"',
             place + 'AudioClipCache.clips: [1]: no such asset: "Audio/hop"'),
            ('"ScriptProxyBehaviour": {"objectParams": [\n            {"name": "picture", "value": {"Sprite": "Sprites/pear"}}]}',
             '"objectParams"', place + 'ScriptProxyBehaviour.objectParams: [0]: value: no such asset: "Sprites/pear"'),
            ('"SpriteRenderer": {"sprite": "Sprites/apple"}\n          "AudioSource": {}', '"AudioSource"',
             "Expecting ',' delimiter"),
        ]
        self.write("a/resource_android/levelresources/Assets/Resources/Sprites/apple.svg", APPLE)
        self.write("a/resource_android/levelresources/Assets/Resources/Audio/pop.ogg", "OggS")
        self.write("a/resource_android/scene_1/Sprites/board.svg", APPLE)
        for components, marker, failure in cases:
            with self.subTest(components):
                text = written % components
                scene = self.level(text)
                if failure is None:
                    self.build()
                    continue
                with self.assertRaises(BuildError) as raised:
                    self.build()
                line = text[: text.index(marker)].count("\n") + 1
                self.assertEqual(str(raised.exception), f"{scene}:{line}: {failure}")

    def test_a_template_that_neither_the_level_nor_the_app_holds_fails_the_build_at_its_line(self):
        written = """{
  "objects": [
    {"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "Title", "template": "Prefabs/Common/Label", "components": {"Text": {"text": "苹果"}}},
      {"name": "Cards", "children": [
        {"name": "Card1", "template": "%s", "position": [-200, 0]}
      ]}
    ]}
  ]
}
"""
        # A template of the scene's bundle, of the level's resources, and of the app.
        self.write("a/resource_android/scene_1/Prefabs/Card.json", '{"name": "Card", "size": [160, 200]}')
        self.write("a/resource_android/levelresources/Assets/Resources/Prefabs/Star.json", '{"name": "Star"}')
        badge = "a/resource_android/levelresources/Assets/Resources/Prefabs/Badge.json"
        with_ribbon = '{"name": "Badge",\n "children": [\n  {"name": "Ribbon", "template": "Prefabs/%s"}]}'
        self.write(badge, with_ribbon % "Star")
        cases = [
            ("Prefabs/Card", None, None),
            ("Prefabs/Badge", None, None),
            ("Prefabs/Common/Dialog", None, None),
            ("Prefabs/Crad", None, (None, 6, 'Canvas/Cards/Card1: template: no such asset: "Prefabs/Crad"')),
            ("Prefabs/Card.png", None, (None, 6, 'Canvas/Cards/Card1: template: no such asset: "Prefabs/Card.png"')),
            # A template in the level that names a missing one fails in its own file.
            ("Prefabs/Badge", with_ribbon % "Ribbon",
             (self.source / badge, 3, 'Badge/Ribbon: template: no such asset: "Prefabs/Ribbon"')),
        ]
        for template, badge_text, failure in cases:
            with self.subTest(template):
                if badge_text:
                    self.write(badge, badge_text)
                scene = self.level(written % template)
                if failure is None:
                    self.build()
                    continue
                file, line, text = failure
                with self.assertRaises(BuildError) as raised:
                    self.build()
                self.assertEqual(str(raised.exception), f"{file or scene}:{line}: {text}")

    def test_a_scene_nested_deeper_than_the_app_reads_fails_the_build_at_the_first_object_beyond(self):
        def nested(depth):
            lines = ['{"objects": [']
            lines += [f'{"  " * level}{{"name": "Level{level}", "children": [' for level in range(1, depth)]
            lines += [f'{"  " * depth}{{"name": "Level{depth}", "components": {{"SpriteRenderer": {{}}}}}}']
            lines += [f'{"  " * level}]}}' for level in range(depth - 1, 0, -1)]
            return "\n".join(lines + ["]}", ""])

        # An object and its children are two levels, below the file and its objects: the 64th object is the first
        # whose keys stand deeper than 128.
        for depth, fails in ((63, False), (64, True), (400, True)):
            with self.subTest(depth):
                text = nested(depth)
                scene = self.level(text)
                if not fails:
                    self.build()
                    continue
                with self.assertRaises(BuildError) as raised:
                    self.build()
                line = text[: text.index('"name": "Level64"')].count("\n") + 1
                self.assertEqual(str(raised.exception), f"{scene}:{line}: nested more than 128 levels deep")

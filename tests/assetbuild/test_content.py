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


class ContentTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.tools = Path(os.environ["POMARI_PACK"]), Path(os.environ["POMARI_COMPONENTS"])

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

    def test_a_scene_that_names_an_unknown_component_or_field_fails_the_build_at_its_place(self):
        written = """{"objects": [{"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Count", "template": "Prefabs/Common/Label", "components": {%s}}]}]}"""
        cases = [('"Text": {"fontSize": 96, "enabled": true}, "AudioSource#2": {}', None),
                 ('"Txet": {}', 'Canvas/Count: components: unknown component "Txet"'),
                 ('"Text": {"fontsize": 96}', "Canvas/Count: Text.fontsize: unknown field"),
                 ('"Text": {"preferredWidth": 1}', "Canvas/Count: Text.preferredWidth: unknown field")]
        for fields, failure in cases:
            with self.subTest(fields):
                scene = self.level(written % fields)
                if failure is None:
                    self.build()
                else:
                    with self.assertRaises(BuildError) as raised:
                        self.build()
                    self.assertEqual(str(raised.exception), f"{scene}: {failure}")

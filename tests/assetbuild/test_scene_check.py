"""Reading scene files with the line of each key."""

import unittest

from assetbuild import scene_check


class ParseTest(unittest.TestCase):
    def test_each_object_knows_the_lines_of_its_own_keys(self):
        scene = scene_check.parse("""{"objects": [
  {"name": "Sky",
   "active": false,
   "components": {"SpriteRenderer": {"sprite": "Sprites/sky"}}},
  {"name": "Sea", "children": []}
]}
""")
        sky, sea = scene["objects"]
        self.assertEqual(
            [scene.lines, sky.lines, sky["components"].lines, sea.lines],
            [{"objects": 1}, {"name": 2, "active": 3, "components": 4}, {"SpriteRenderer": 4}, {"name": 5, "children": 5}],
        )

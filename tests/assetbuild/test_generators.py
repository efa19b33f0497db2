"""The generators of skeletons and sounds, run with the real tools."""

import itertools
import json
import struct
import tempfile
import unittest
import zlib
from pathlib import Path

from assetbuild import music, named, pictures, sounds
from assetbuild.motions import Motion
from assetbuild.output import BuildError, Output, run
from assetbuild.rigs import ONCE, Rig
from assetbuild.zhuyin import to_zhuyin


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = Output(self.folder)

    def built(self, name):
        self.out.finish()
        return json.loads((self.folder / name).read_text())

    def seconds(self, name):
        self.out.finish()
        return float(run("sox", "--info", "-D", self.folder / name))

    def test_a_part_returns_to_rest_when_the_next_motion_leaves_it_out(self):
        rig = Rig("lamp", scale=2).part("bulb", {"off": "<g/>", "on": "<g></g>"}, (0, -30, 10, 10))
        rig.animate({1: (Motion(1, bulb=dict(y=[0, 5], show="on")) + Motion(3), ONCE)}).write(self.out)
        armature = self.built("skeleton.json")["armatures"]["lamp"]
        self.assertEqual(armature["bones"]["bulb"]["position"], [10, 50])
        self.assertEqual(armature["animations"]["1"]["bones"]["bulb"]["y"], [[0, 0], [1, 10, "hold"], [1, 0]])
        self.assertEqual(armature["animations"]["1"]["slots"]["bulb"], [[0, "on"], [1, "off"]])

    def test_a_motion_of_a_missing_part_fails_the_build(self):
        with self.assertRaisesRegex(BuildError, "no part tail"):
            Rig("cat").animate({1: Motion(1, tail=dict(turn=5))}).write(self.out)

    def test_a_picture_keeps_its_pixels_and_alpha_with_every_row_unfiltered(self):
        body = (
            '<rect width="3" height="2" fill="#ff0000"/>'
            '<rect y="2" width="3" height="1" fill="#0000ff" opacity="0.5"/>'
        )
        pictures.picture(self.out, "flag", pictures.svg(4, 3, body))
        self.out.finish()
        data, chunks, at = (self.folder / "flag.png").read_bytes(), {}, 8
        while at < len(data):
            size, kind = struct.unpack(">I4s", data[at : at + 8])
            chunks[kind] = chunks.get(kind, b"") + data[at + 8 : at + 8 + size]
            at += 12 + size
        width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
        self.assertEqual((width, height, depth, colour), (4, 3, 8, 6))
        rows = zlib.decompress(chunks[b"IDAT"])
        stride = 1 + 4 * width
        self.assertEqual([rows[y * stride] for y in range(height)], [0, 0, 0])

        def pixel(x, y):
            return tuple(rows[y * stride + 1 + 4 * x : y * stride + 5 + 4 * x])

        self.assertEqual((pixel(0, 0), pixel(3, 0), pixel(2, 2)), ((255, 0, 0, 255), (0, 0, 0, 0), (0, 0, 255, 128)))

    def test_atlas_regions_keep_apart(self):
        rig = Rig("boxes")
        for index in range(12):
            rig.part(f"box{index}", "<g/>", (0, 0, 20 + index * 37 % 90, 20 + index * 53 % 70))
        rig.write(self.out)
        regions = self.built("texture.json")["regions"].values()
        self.assertEqual(len(regions), 12)
        for a, b in itertools.combinations(regions, 2):
            self.assertTrue(any(a[i] + a[i + 2] < b[i] or b[i] + b[i + 2] < a[i] for i in (0, 1)), (a, b))

    def test_pinyin_spelling_rules_are_undone(self):
        cases = dict(yi="ㄧ", wu="ㄨ", yue="ㄩㄝ", zhi="ㄓ", jun="ㄐㄩㄣ", lun="ㄌㄨㄣ", liu="ㄌㄧㄡ", xiong="ㄒㄩㄥ", lv="ㄌㄩ")
        self.assertEqual({pinyin: to_zhuyin(pinyin) for pinyin in cases}, cases)

    def test_recorded_unrecorded_and_english_speech_is_made(self):
        sounds.syllable(self.out, "recorded", "ma3")
        sounds.syllable(self.out, "unrecorded", "a2")
        sounds.english(self.out, "english", "cat")
        for name in ("recorded", "unrecorded", "english"):
            self.assertGreater(self.seconds(f"{name}.ogg"), 0.3, name)

    def test_a_tune_is_exactly_as_long_as_its_bars_at_the_rate_that_the_app_plays(self):
        music.tune(self.out, "tune", "C5 - E5 - | G5 - - C6", "C Am", tempo=120)
        self.assertAlmostEqual(self.seconds("tune.ogg"), 2, places=3)
        # The app converts a sound of another rate as it loads it, a little short, and a loop would skip at its seam.
        self.assertEqual(int(run("sox", "--info", "-r", self.folder / "tune.ogg")), 44100)


class NamedAssetsTest(unittest.TestCase):
    def test_every_path_that_code_names_must_be_built(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name in ("out/Audios/Level/level_end.ogg", "out/Sprites/category2.png", "out/Audios/app_math.ogg"):
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).touch()
        code = folder / "src" / "screen.cpp"
        code.parent.mkdir()
        healthy = """
            // "Sprites/only_in_a_comment" is no use of a picture.
            AudioHelper::PlayAudio(Find("AudioDub"), "Level/level_end");
            Load<Sprite>(Format("Sprites/category{}", id));
            PlayCue(audioDub, "app_", subject);
            Open("http://example.org/Sprites/x");
        """
        cases = [(healthy, None),
                 ('PlayAudio(source, "Level/level_over");', r"screen.cpp:1: nothing is built for Audios/Level/level_over"),
                 ('Load<Sprite>("Sprites/" + name);\nLoad<Sprite>("Prefabs/Box");', r"screen.cpp:2: .*Prefabs/Box$")]
        for text, failure in cases:
            with self.subTest(text):
                code.write_text(text)
                if failure is None:
                    named.check(folder / "src", folder / "out")
                else:
                    with self.assertRaisesRegex(BuildError, failure):
                        named.check(folder / "src", folder / "out")

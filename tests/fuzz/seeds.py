"""usage: python3 seeds.py ASSETS CATALOGUE CONFIG FOUND OUTPUT

Writes a small seed corpus for each fuzz target, and a dictionary for each, into OUTPUT/TARGET/ and OUTPUT/TARGET.dict:
scenes, templates, skeletons, pictures and sounds from the built assets, replies made from the sample catalogue, the
start-up data of the sample configuration, and small packages made from built assets. The inputs in FOUND/TARGET/,
which once found a fault, join them.
"""

import io
import json
import shutil
import stat
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

MAX_SEED_BYTES = 16 * 1024
MAX_SKELETONS = 40
MAX_PICTURES = 40
DICTIONARY_WORDS = 400
ZIP_WORDS = [b"PK\x03\x04", b"PK\x01\x02", b"PK\x05\x06", b"PK\x07\x08", b"../", b"/", b"./", b"\x00"]
# The names of PNG chunks, and JPEG markers: start of frame (baseline, progressive), tables, scan, restart, end.
PICTURE_WORDS = [b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND", b"gAMA", b"sRGB", b"iCCP", b"tEXt", b"zTXt", b"iTXt",
                 b"sPLT", b"\x7f\xff\xff\xff", b"\xff\xc0", b"\xff\xc2", b"\xff\xc4", b"\xff\xdb", b"\xff\xda",
                 b"\xff\xdd", b"\xff\xd0", b"\xff\xd9", b"\x20\x00"]
SOUND_WORDS = [b"OggS", b"\x01vorbis", b"\x03vorbis", b"\x05vorbis", b"ID3\x03\x00", b"ID3\x04\x00", b"TIT2",
               b"TXXX", b"APIC", b"\xff\xfb", b"\xff\xf3", b"\xff\xe3", b"Xing", b"Info", b"LAME"]


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def envelope(data, code=0, message=""):
    return compact({"err_code": code, "err_msg": message, "data": data})


def dictionary_entry(word):
    """A word as libFuzzer's dictionaries write it: printable ASCII as it is, every other byte as \\xHH."""
    text = "".join(chr(b) if 32 <= b < 127 and b not in b'\\"' else "\\x%02x" % b for b in word)
    return '"' + text + '"'


def collect_words(value, words):
    if isinstance(value, dict):
        for key, item in value.items():
            words.add(key)
            collect_words(item, words)
    elif isinstance(value, list):
        for item in value:
            collect_words(item, words)
    elif isinstance(value, str) and len(value) <= 24:
        words.add(value)


def write_dictionary(path, texts):
    words = set()
    for text in texts:
        try:
            collect_words(json.loads(text), words)
        except ValueError:
            pass
    # Short words first: they are the names that the readers look for.
    chosen = sorted(words, key=lambda word: (len(word), word))[:DICTIONARY_WORDS]
    tokens = ["{", "}", "[", "]", ":", ",", "null", "true", "false", "-1", "0", "1e39", "\\u0000", "\\ud800"]
    tokens += [json.dumps(word, ensure_ascii=False) for word in chosen]
    write_words(path, [token.encode() for token in tokens])


def write_words(path, words):
    path.write_text("".join("kw%d=%s\n" % (i, dictionary_entry(word)) for i, word in enumerate(words)))


def write_seeds(folder, seeds):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def small_files(root, pattern):
    return sorted(path for path in root.glob(pattern) if path.stat().st_size <= MAX_SEED_BYTES)


def scene_seeds(assets):
    files = []
    for folder in ("Scenes", "Prefabs", "LeadCommon"):
        files += small_files(assets, folder + "/**/*.json")
    return {"%03d-%s" % (i, path.name): path.read_text() for i, path in enumerate(files)}


def skeleton_seeds(assets):
    skeletons = small_files(assets, "Animations/**/skeleton.json")[:MAX_SKELETONS]
    seeds = {}
    for i, path in enumerate(skeletons):
        seeds["%03d-skeleton.json" % i] = path.read_text()
        atlas = path.with_name("texture.json")
        if atlas.exists():
            seeds["%03d-texture.json" % i] = atlas.read_text()
    return seeds


def picture_seeds(assets):
    pictures = small_files(assets, "**/*.png")[:MAX_PICTURES]
    return {"%03d-%s" % (i, path.name): path.read_bytes() for i, path in enumerate(pictures)}


def reply_seeds(catalogue):
    seeds = {}
    for key, records in catalogue.items():
        if not isinstance(records, list) or not records:
            continue
        seeds[key + "-list"] = envelope(records[:3])
        seeds[key + "-record"] = envelope(records[0])
    seeds["value-int"] = envelope(7)
    seeds["value-text"] = envelope("12.5")
    seeds["value-bool"] = envelope(True)
    seeds["action"] = envelope("success")
    seeds["refused"] = envelope(None, 401, "签名错误")
    seeds["home-page"] = envelope({"data": [], "recommend": [], "position": []})
    seeds["progress"] = envelope({"data": [{"game_id": 201, "star": 3}], "user_id": 1})
    return seeds


def startup_seeds(config):
    startup = config["startup"]
    user_only = startup["userBean"]
    return {
        "sample": compact(startup),
        "family-list": compact(dict(startup, loadStyle=1)),
        "no-user": compact(dict(startup, userBean=None)),
        "user-only": compact(user_only),
    }


def zipped(entries, method=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as archive:
        for name, data in entries:
            if name.startswith("link:"):
                info = zipfile.ZipInfo(name[len("link:"):])
                info.create_system = 3
                info.external_attr = (stat.S_IFLNK | 0o777) << 16
                archive.writestr(info, data)
            else:
                archive.writestr(name, data)
    return buffer.getvalue()


def package_seeds(assets):
    scene = (small_files(assets, "Scenes/*.json") or [None])[0]
    text = scene.read_text() if scene else "{}"
    level = [("dll/", ""), ("resource_android/", ""), ("resource_android/scene_1", text[:2048]),
             ("resource_android/levelresources", "levelresources"), ("dll/ZuvProject.dll", "MZ")]
    return {
        "level.zip": zipped(level),
        "stored.zip": zipped(level, zipfile.ZIP_STORED),
        "empty.zip": zipped([]),
        "leaves-folder.zip": zipped([("../outside", "x"), ("a/../../outside", "x")]),
        "link.zip": zipped([("link:resource_android/link", "/etc/passwd")]),
    }


def sound_seeds(assets):
    seeds = {"%03d-%s" % (i, path.name): path.read_bytes() for i, path in enumerate(small_files(assets, "Audios/**/*.ogg"))}
    # The built sounds are all OGG files; MP3 ones come from the same tool that made them, with and without a tag.
    with tempfile.TemporaryDirectory() as folder:
        for rate, channels in (("8000", "1"), ("44100", "2")):
            path = Path(folder) / ("tone-%s.mp3" % rate)
            subprocess.run(["sox", "-n", "-r", rate, "-c", channels, str(path), "synth", "0.5", "sine", "440"], check=True)
            frames = path.read_bytes()[:MAX_SEED_BYTES // 2]
            title = b"\x00A title"
            frame = b"TIT2" + len(title).to_bytes(4, "big") + b"\x00\x00" + title
            size = bytes((len(frame) >> shift) & 0x7F for shift in (21, 14, 7, 0))
            seeds[path.name] = frames
            seeds["tagged-" + path.name] = b"ID3\x03\x00\x00" + size + frame + frames
    return seeds


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    assets, catalogue, config, found, output = (Path(argument) for argument in sys.argv[1:])
    corpora = {
        "scenes": scene_seeds(assets),
        "skeletons": skeleton_seeds(assets),
        "replies": reply_seeds(json.loads(catalogue.read_text())),
        "startup": startup_seeds(json.loads(config.read_text())),
        "packages": package_seeds(assets),
        "pictures": picture_seeds(assets),
        "sounds": sound_seeds(assets),
    }
    for target, seeds in corpora.items():
        if (found / target).is_dir():
            seeds.update({"found-" + path.name: path.read_bytes() for path in (found / target).iterdir()})
        write_seeds(output / target, seeds)
        if target == "packages":
            write_words(output / "packages.dict", ZIP_WORDS)
        elif target == "pictures":
            write_words(output / "pictures.dict", PICTURE_WORDS)
        elif target == "sounds":
            write_words(output / "sounds.dict", SOUND_WORDS)
        else:
            write_dictionary(output / (target + ".dict"), seeds.values())


if __name__ == "__main__":
    main()

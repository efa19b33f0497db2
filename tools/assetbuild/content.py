"""usage: python3 -m assetbuild.content SOURCE_FOLDER STAGING_FOLDER OUTPUT_FOLDER POMARI_PACK COMPONENTS ASSETS

Builds what the local server serves: stages the sources like assets, checks the scenes against the COMPONENTS that
pomari-bindings lists and against the built ASSETS, packs each package, and writes the catalogue.
"""

import hashlib
import json
import os
import re
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import scene_check, sources
from .output import MANIFEST, BuildError, run


def _read_catalogue(staging, name_of):
    """Joins the lists of every *.catalogue.json. A record's "package" becomes a path from the staging folder."""
    catalogue = {}
    for part in sorted(staging.rglob("*.catalogue.json")):
        try:
            lists = json.loads(part.read_text())
        except json.JSONDecodeError as error:
            raise BuildError(f"{name_of(part)}:{error.lineno}: {error.msg}") from None
        for name, records in lists.items():
            for record in records:
                if "package" in record:
                    record["package"] = str((part.parent / record["package"]).relative_to(staging))
            catalogue.setdefault(name, []).extend(records)
    return catalogue


def _source_of(staged, staging, source):
    """The author's file that a staged file was made from, or None. A source at the same place is it, although a
    scene's colours have been filled in since: its lines stay where they were."""
    relative = staged.relative_to(staging)
    if (source / relative).is_file():
        return source / relative
    # A recipe may have copied it from elsewhere, as the levels do with the shared scripts.
    copies = [path for path in source.rglob(staged.name) if path.read_bytes() == staged.read_bytes()]
    return copies[0] if len(copies) == 1 else None


def _name_sources(message, staging, source):
    """Puts the author's files in the place of their staged copies in a tool's message."""
    prefixes = "|".join(re.escape(str(folder)) for folder in {staging, staging.absolute()})

    def original(match):
        staged = Path(match[0])
        if staged.is_dir() and (source / staged.relative_to(match[1])).is_dir():
            return str(source / staged.relative_to(match[1]))
        found = _source_of(staged, Path(match[1]), source) if staged.is_file() else None
        return str(found) if found else match[0]

    return re.sub(rf"({prefixes})/[^\s():]+", original, message)


def _pack_all(folders, staging, store, packer, source):
    """Packs the folders whose files, or whose tools, have changed, and returns each one's file name."""
    staged = sorted(json.loads((staging / MANIFEST).read_text()).items())
    tools = hashlib.sha1(packer.read_bytes() + packer.with_name("Pomari.dll").read_bytes()).hexdigest()
    record = store.parents[1] / ".packed.json"
    known = json.loads(record.read_text()) if record.exists() else {}

    def pack(folder):
        files = [entry for entry in staged if entry[0].startswith(folder + "/")]
        key = hashlib.sha1(repr((tools, files)).encode()).hexdigest()
        if key in known and (store / known[key]).exists():
            return key, known[key]
        try:
            return key, run(packer, staging / folder, store).decode().strip()
        except BuildError as failure:
            raise BuildError(_name_sources(str(failure), staging, source)) from None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        packed = list(pool.map(pack, folders))
    record.write_text(json.dumps(dict(packed)))
    return {folder: name for folder, (_, name) in zip(folders, packed)}


def build(source, staging, output, packer, components, assets):
    sources.build(source, staging)
    store = output / "files/packages"
    store.mkdir(parents=True, exist_ok=True)
    if (staging / "files").is_dir():
        shutil.copytree(staging / "files", output / "files", dirs_exist_ok=True)

    def name_of(staged):
        return _source_of(staged, staging, source) or staged

    catalogue = _read_catalogue(staging, name_of)
    packaged = [record for records in catalogue.values() for record in records if "package" in record]
    known = json.loads(components.read_text())
    scene_check.check({record["package"] for record in packaged}, staging, known, assets, name_of)
    names = _pack_all([record["package"] for record in packaged], staging, store, packer, source)
    for record in packaged:
        record["file"] = f"files/packages/{names[record.pop('package')]}"

    # Last and by rename, so that a running server never lists a file that is not there yet.
    draft = output / "catalogue.json.temp"
    draft.write_text(json.dumps(catalogue, ensure_ascii=False, indent=1) + "\n")
    draft.replace(output / "catalogue.json")
    for package in store.glob("*.zip"):
        if package.name not in names.values():
            package.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    try:
        build(*map(Path, sys.argv[1:]))
    except BuildError as failure:
        sys.exit(f"content build: {failure}")

"""Checks the scenes and templates of a package's bundles as loading them would, and names the line of each fault."""

import bisect
import json
import re
from json.decoder import JSONDecodeError, scanstring
from json.scanner import py_make_scanner
from pathlib import Path

from .output import BuildError

_SPACE = re.compile(r"[ \t\n\r]*")
# A bundle of this name is a resource bundle, whose assets lie below this folder.
_RESOURCES_SUFFIX = "resources"
_RESOURCES_ROOT = "Assets/Resources"
# The app refuses a file in which anything stands inside more objects and lists than this.
_MAX_DEPTH = 128


class Located(dict):
    """A JSON object that knows the line on which each of its keys stands."""

    def __init__(self):
        super().__init__()
        self.lines = {}


class Fault(Exception):
    """A fault in a scene file, at a line of it."""

    def __init__(self, line, text):
        super().__init__(text)
        self.line = line


def parse(text):
    """Reads JSON whose objects are `Located`. Raises `Fault` at the line of a syntax error, or of the first thing
    nested deeper than the app reads."""
    newlines = [at for at, char in enumerate(text) if char == "\n"]
    decoder = json.JSONDecoder()
    depth = 0

    def line_at(at):
        return bisect.bisect_left(newlines, at) + 1

    def nested(parse_container):
        """Counts the containers around the one that `parse_container` reads, which also keeps the recursion within
        Python's bounds."""

        def parse_nested(text_and_end, *rest):
            nonlocal depth
            text, end = text_and_end
            inside = _SPACE.match(text, end).end()
            if depth >= _MAX_DEPTH and text[inside : inside + 1] not in ("}", "]"):
                raise Fault(line_at(inside), f"nested more than {_MAX_DEPTH} levels deep")
            depth += 1
            try:
                return parse_container(text_and_end, *rest)
            finally:
                depth -= 1

        return parse_nested

    def parse_object(text_and_end, strict, scan_once, *_):
        text, end = text_and_end
        located = Located()
        end = _SPACE.match(text, end).end()
        while text[end : end + 1] != "}":
            if located:
                if text[end : end + 1] != ",":
                    raise JSONDecodeError("Expecting ',' delimiter", text, end)
                end = _SPACE.match(text, end + 1).end()
            if text[end : end + 1] != '"':
                raise JSONDecodeError("Expecting property name enclosed in double quotes", text, end)
            line = line_at(end)
            key, end = scanstring(text, end + 1, strict)
            end = _SPACE.match(text, end).end()
            if text[end : end + 1] != ":":
                raise JSONDecodeError("Expecting ':' delimiter", text, end)
            try:
                located[key], end = scan_once(text, _SPACE.match(text, end + 1).end())
            except StopIteration as stop:
                raise JSONDecodeError("Expecting value", text, stop.value) from None
            located.lines[key] = line
            end = _SPACE.match(text, end).end()
        return located, end + 1

    decoder.parse_object = nested(parse_object)
    decoder.parse_array = nested(decoder.parse_array)
    decoder.scan_once = py_make_scanner(decoder)
    try:
        return decoder.decode(text)
    except JSONDecodeError as error:
        raise Fault(error.lineno, error.msg) from None


class Assets:
    """The assets that a bundle's files can name, found as the app finds them: in the bundle, then in the resource
    bundle beside it, then among the built-in assets."""

    def __init__(self, known, built_in):
        self.extensions = known["assets"]
        self._built_in = built_in
        self._listings = {}
        self._chains = {}

    def _listing(self, root):
        """The files below a folder, listed once however many bundles look there."""
        if root not in self._listings:
            self._listings[root] = _files(root)
        return self._listings[root]

    def finder(self, bundle):
        """What finds an asset by path and extensions, for the files of the bundle in the folder `bundle`."""
        if bundle not in self._chains:
            own = bundle / _RESOURCES_ROOT if bundle.name.endswith(_RESOURCES_SUFFIX) else bundle
            beside = [] if own != bundle else sorted(bundle.parent.glob(f"*{_RESOURCES_SUFFIX}"))
            roots = [own] + [other / _RESOURCES_ROOT for other in beside] + [self._built_in]
            self._chains[bundle] = [self._listing(root) for root in roots]
        chain = self._chains[bundle]

        def finds(path, extensions):
            names = (path.removesuffix(extension) + extension for extension in extensions)
            return any(name in files for name in names for files in chain)

        return finds


def _files(root):
    return {path.relative_to(root).as_posix() for path in root.rglob("*") if path.is_file()} if root.is_dir() else set()


def _missing(value, shape, finds, extensions):
    """What in a field's value names no asset, with its place inside the value, or None."""
    if not shape:
        return None
    if "asset" in shape and isinstance(value, str) and not finds(value, shape["asset"]):
        return f'no such asset: "{value}"'
    if "assetOfClass" in shape and isinstance(value, dict) and len(value) == 1:
        (kind, path), = value.items()
        if kind in extensions and isinstance(path, str) and not finds(path, extensions[kind]):
            return f'no such asset: "{path}"'
    if "list" in shape and isinstance(value, list):
        entries, inner = ((f"[{at}]", entry) for at, entry in enumerate(value)), shape["list"]
    elif "map" in shape and isinstance(value, dict):
        entries, inner = value.items(), shape["map"]
    elif "members" in shape and isinstance(value, dict):
        entries, inner = value.items(), None
    else:
        return None
    for place, entry in entries:
        found = _missing(entry, inner or shape["members"].get(place), finds, extensions)
        if found:
            return f"{place}: {found}"
    return None


def check_object(node, path, known, finds):
    """Checks an object of a scene or template and those below it, and raises a `Fault` at the first fault."""
    name = node.get("name")
    here = f"{path}/{name}" if path else str(name or "(unnamed)")
    template = node.get("template")
    # The app reads a template as a text asset, looked for where the file's other assets are.
    if isinstance(template, str) and not finds(template, known["assets"]["TextAsset"]):
        raise Fault(node.lines["template"], f'{here}: template: no such asset: "{template}"')
    components = node.get("components", {})
    for key, fields in components.items() if isinstance(components, dict) else ():
        kind = key.split("#")[0]
        if kind not in known["components"]:
            raise Fault(components.lines[key], f'{here}: components: unknown component "{key}"')
        for field, value in fields.items() if isinstance(fields, dict) else ():
            if field not in known["components"][kind]:
                raise Fault(fields.lines[field], f"{here}: {key}.{field}: unknown field")
            missing = _missing(value, known["components"][kind][field], finds, known["assets"])
            if missing:
                raise Fault(fields.lines[field], f"{here}: {key}.{field}: {missing}")
    children = node.get("children", [])
    for child in children if isinstance(children, list) else ():
        if isinstance(child, dict):
            check_object(child, here, known, finds)


def check_file(text, known, finds):
    """Checks a scene, `{"objects": [...]}`, or a template, which is one object."""
    scene = parse(text)
    is_scene = isinstance(scene, dict) and isinstance(scene.get("objects"), list)
    for node in scene["objects"] if is_scene else [scene]:
        if isinstance(node, dict):
            check_object(node, "", known, finds)


def check(folders, staging, known, built_in, name_of):
    """Checks the scenes and templates in the bundles of the staged package folders. `name_of` gives the file that
    an error names in the place of a staged one."""
    assets = Assets(known, built_in)
    for folder in folders:
        for path in sorted((staging / folder).rglob("resource_android/*/**/*.json")):
            parts = path.relative_to(staging / folder).parts
            at = parts.index("resource_android")
            if "Scenes" not in parts[at + 2 : -1] and "Prefabs" not in parts[at + 2 : -1]:
                continue
            try:
                check_file(path.read_text(), known, assets.finder(staging / folder / Path(*parts[: at + 2])))
            except Fault as fault:
                raise BuildError(f"{name_of(path)}:{fault.line}: {fault}") from None

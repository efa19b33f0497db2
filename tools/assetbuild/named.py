"""Checks that every built-in asset that the app's code names by a literal path was built.

Scene and template files are checked when they load; this covers the paths that only the C++ code holds, such as
`resources::Load<AudioClip>("Audios/Write/Down")`, `Format("Sprites/category{}", id)` or the clips of
`AudioHelper::PlayAudio(source, "Level/level_end")`, which live below "Audios/".
"""

import fnmatch
import re
from pathlib import Path

from .output import BuildError

# The folders of the output that code reaches by path.
ROOTS = ("Animations", "Audios", "Fonts", "Json", "LeadCommon", "Materials", "Pages", "Particles", "Prefabs", "Scenes",
         "Shaders", "Sprites", "_Materials")

# Raw strings, comments and character literals are matched too, so that a quote inside them starts no literal.
_TOKEN = re.compile(r'R"\((?:.|\n)*?\)"|//[^\n]*|/\*(?:.|\n)*?\*/|\'(?:[^\'\\\n]|\\.)*\'|"((?:[^"\\\n]|\\.)*)"(\s*\+)?')
# The calls whose clip is a path below "Audios/": the first literal after the source, which is never the first argument.
_AUDIO_CALL = re.compile(r"\b(?:PlayAudio|PlayAudioHosted|PlayCue)\s*\(")


def _arguments(code, opening):
    """Where the second argument of the call whose bracket opens at `opening` begins, and where the call ends."""
    depth, at, second = 0, opening, None
    while at < len(code):
        token = _TOKEN.match(code, at)
        if token and token.end() > at:
            at = token.end()
            continue
        depth += {"(": 1, ")": -1}.get(code[at], 0)
        if depth == 1 and code[at] == "," and second is None:
            second = at
        at += 1
        if depth == 0:
            break
    return second or at, at


def _patterns(code):
    """Yields (pattern, line) for each named path of one source text, as a glob over the output's files."""
    clips = {}
    for call in _AUDIO_CALL.finditer(code):
        first = next((token for token in _TOKEN.finditer(code, *_arguments(code, call.end() - 1))
                      if token.group(1) is not None), None)
        if first and first.group(1).split("/")[0] not in ROOTS:
            clips[first.start()] = "Audios/" + first.group(1)
    for literal in _TOKEN.finditer(code):
        text, joined = literal.group(1), literal.group(2)
        if text is None:
            continue
        text = clips.get(literal.start(), text)
        root = text.split("/")[0]
        if root not in ROOTS or "/" not in text or " " in text or text.endswith(".json") and "NAME" in text:
            continue
        pattern = re.sub(r"\{[^}]*\}", "*", text)
        if joined or text.endswith("/") or literal.start() in clips and "PlayCue" in code[:literal.start()][-40:]:
            # A stem that code completes: some file must start with it.
            pattern += "*"
        yield pattern, code.count("\n", 0, literal.start()) + 1


def _built(out):
    """The output's files and folders, without extensions, as paths relative to it."""
    names = set()
    for path in out.rglob("*"):
        relative = path.relative_to(out).as_posix()
        names.add(relative)
        if path.is_file():
            names.add(relative.rsplit(".", 1)[0])
    return names


def check(code_folder, out):
    """Raises a `BuildError` that lists every path named in the code under `code_folder` that `out` lacks."""
    built = _built(Path(out))
    missing = []
    for source in sorted(Path(code_folder).rglob("*")):
        if source.suffix not in (".cpp", ".h"):
            continue
        for pattern, line in _patterns(source.read_text()):
            if pattern in built or "*" in pattern and any(fnmatch.fnmatchcase(name, pattern) for name in built):
                continue
            missing.append(f"{source.relative_to(Path(code_folder).parent)}:{line}: nothing is built for {pattern}")
    if missing:
        raise BuildError("the code names assets that are not built:\n" + "\n".join(missing))

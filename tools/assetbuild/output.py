"""The output folder: collects what is to be made, then makes only what has changed."""

import functools
import hashlib
import inspect
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

MANIFEST = ".manifest.json"


class BuildError(Exception):
    """A fault in the sources, or a tool that failed."""


def run(*command, stdin=b""):
    """Runs a tool and returns what it printed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BuildError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@functools.cache
def _code_of(function):
    return Path(inspect.getsourcefile(function)).read_text()


def _write(target, data):
    target.write_bytes(data)


class Output:
    """A folder of the output. `out / "name"` is a folder inside it."""

    def __init__(self, folder, jobs=None):
        self.folder = Path(folder)
        self._jobs = {} if jobs is None else jobs

    def __truediv__(self, name):
        return Output(self.folder / name, self._jobs)

    def make(self, name, function, *inputs):
        """Has `function(path, *inputs)` write a file, unless its inputs and the function's module are as last time.

        The inputs are compared by their `repr`, so they are plain values.
        """
        path = Path(os.path.normpath(self.folder / name))
        if path in self._jobs:
            raise BuildError(f"{path} is made twice")
        key = hashlib.sha1(repr((function.__name__, _code_of(function), inputs)).encode()).hexdigest()
        self._jobs[path] = (key, function, inputs)

    def write(self, name, data):
        self.make(name, _write, data.encode() if isinstance(data, str) else data)

    def write_json(self, name, value):
        self.write(name, json.dumps(value, ensure_ascii=False) + "\n")

    def finish(self):
        """Makes the files that are new or changed, and deletes those that nothing asks for any more."""
        manifest = self.folder / MANIFEST
        previous = json.loads(manifest.read_text()) if manifest.exists() else {}
        keys = {str(path.relative_to(self.folder)): job[0] for path, job in self._jobs.items()}
        for name in previous.keys() - keys.keys():
            (self.folder / name).unlink(missing_ok=True)
        done = {name: key for name, key in keys.items() if previous.get(name) == key and (self.folder / name).exists()}

        def make(name):
            path = self.folder / name
            key, function, inputs = self._jobs[Path(os.path.normpath(path))]
            path.parent.mkdir(parents=True, exist_ok=True)
            try:
                function(path, *inputs)
            except BuildError as error:
                raise BuildError(f"{name}: {error}") from None
            done[name] = key

        # Written first too, so that an interrupted build does not vouch for a half-made file.
        self.folder.mkdir(parents=True, exist_ok=True)
        manifest.write_text(json.dumps(done))
        try:
            with ThreadPoolExecutor(os.cpu_count()) as pool:
                list(pool.map(make, sorted(keys.keys() - done.keys())))
        finally:
            manifest.write_text(json.dumps(done))

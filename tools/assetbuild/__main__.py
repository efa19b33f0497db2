"""usage: python3 -m assetbuild SOURCE_FOLDER OUTPUT_FOLDER [CODE_FOLDER]

With CODE_FOLDER, also checks that every asset that the C++ code there names was built.
"""

import sys
from pathlib import Path

from . import named, sources
from .output import BuildError

if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    try:
        sources.build(Path(sys.argv[1]), Path(sys.argv[2]))
        if len(sys.argv) == 4:
            named.check(Path(sys.argv[3]), Path(sys.argv[2]))
    except BuildError as failure:
        sys.exit(f"asset build: {failure}")

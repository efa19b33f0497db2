"""usage: python3 -m assetbuild SOURCE_FOLDER OUTPUT_FOLDER"""

import sys
from pathlib import Path

from . import sources
from .output import BuildError

if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        sources.build(Path(sys.argv[1]), Path(sys.argv[2]))
    except BuildError as failure:
        sys.exit(f"asset build: {failure}")

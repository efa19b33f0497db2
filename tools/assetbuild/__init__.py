"""The asset build: turns a folder of sources into the files that the app loads. See docs/assets.md."""

from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

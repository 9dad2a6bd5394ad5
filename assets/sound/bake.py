"""Bakes every clip whose recipe has changed.

voices/*.ini  who speaks and what they say
tunes/*.abc   music, fanfares and chimes
foley.py      sounds that no instrument makes
clips.py      how those are layered into the clips that the game asks for by name
studio.py     the tools that render, mix and encode them
"""

import argparse
import hashlib
import json
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import clips
import studio


def fingerprint(clip):
    """A recipe holds its own words, notes or code, so only the studio has to be added."""
    return hashlib.sha256(repr(clip).encode() + Path(studio.__file__).read_bytes()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ledger", type=Path, help="the record of what is baked; the clips go beside it")
    parser.add_argument("--soundfont", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()

    folder = options.ledger.parent
    folder.mkdir(parents=True, exist_ok=True)
    try:
        baked = json.loads(options.ledger.read_text())
    except (OSError, ValueError):
        baked = {}

    recipes = {f"{clip.name}.ogg": clip for clip in clips.all_clips()}
    wanted = {file: fingerprint(clip) for file, clip in recipes.items()}
    fresh = {file: mark for file, mark in wanted.items() if baked.get(file) == mark and (folder / file).exists()}
    for path in folder.glob("*.ogg"):
        if path.name not in fresh:
            path.unlink()
    # A bake that is cut short leaves no ledger, so nothing half made is ever taken for fresh.
    options.ledger.unlink(missing_ok=True)

    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(options.jobs) as pool:
        desk = studio.Studio(Path(scratch), options.soundfont)
        stale = [file for file in recipes if file not in fresh]
        list(pool.map(lambda file: desk.bake(recipes[file], folder / file), stale))
    options.ledger.write_text(json.dumps(wanted, indent=0))


if __name__ == "__main__":
    try:
        main()
    except studio.BakeError as error:
        sys.exit(f"Cannot bake the sound: {error}")

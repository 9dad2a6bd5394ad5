"""Bakes every picture below this folder to PNG, and writes the index that the engine reads.

A picture is named by its folder and its own name ("ui/coin"). It comes from one of three kinds of source:
  name.svg        drawn by hand; data-slice, data-bleed and data-density on its root mean what they do in kit.Art
  *.py            a generator whose pictures() yields kit.Art
  pictograms.txt  lines of "name emoji"
Only what has changed is baked again. Pictures below served/ are the local server's.
"""

import base64
import functools
import hashlib
import importlib.util
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import kit

SOURCES = Path(__file__).parent
EMOJI_LINK = re.compile(r'href="emoji:([^"]+)"')


def from_svg(path):
    text = path.read_text()
    root = ElementTree.fromstring(text)
    body = text[text.index(">", text.index("<svg")) + 1 : text.rindex("</svg>")]
    borders = [float(n) for n in root.get("data-slice", "0").split()]
    yield kit.Art(path.stem, float(root.get("width")), float(root.get("height")), body, (borders[0], borders[-1]),
                  float(root.get("data-bleed", 0)), float(root.get("data-density", 2)))


def from_generator(path):
    loader = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    return module.pictures() if hasattr(module, "pictures") else []


def from_pictograms(path):
    for line in path.read_text().splitlines():
        if line and not line.startswith("#"):
            name, glyph = line.split()
            yield kit.Art(name, 68, 68, kit.emoji(glyph, 34, 34, 68))


def collect():
    pictures = {}
    for pattern, read in (("*.svg", from_svg), ("*.py", from_generator), ("pictograms.txt", from_pictograms)):
        for path in sorted(SOURCES.glob(f"*/**/{pattern}")):
            for art in read(path):
                name = f"{path.parent.relative_to(SOURCES)}/{art.name}"
                if name in pictures:
                    sys.exit(f"{path}: there is a picture {name} already")
                pictures[name] = art
    return pictures


@functools.cache
def emoji_link(glyph):
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        subprocess.run(["pango-view", "-q", "--font", "Noto Color Emoji 82", "--background=transparent", "--margin=0",
                        "-t", glyph, "-o", file.name], check=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
        return f'href="data:image/png;base64,{base64.b64encode(file.read()).decode()}"'


def render(svg, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    svg = EMOJI_LINK.sub(lambda link: emoji_link(link[1]), svg)
    if subprocess.run(["rsvg-convert", "-o", target], input=svg.encode()).returncode != 0:
        sys.exit(f"cannot bake {target}")


def main(out):
    pictures = collect()
    record = out / "baked.json"
    before = json.loads(record.read_text()) if record.exists() else {}
    documents = {name: art.svg() for name, art in pictures.items()}
    after = {name: hashlib.sha256(svg.encode()).hexdigest() for name, svg in documents.items()}

    stale = [name for name in pictures if before.get(name) != after[name] or not (out / f"{name}.png").exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: render(documents[name], out / f"{name}.png"), stale))
    for name in before.keys() - after.keys():
        (out / f"{name}.png").unlink(missing_ok=True)

    record.write_text(json.dumps(after))
    (out / "index.txt").write_text("".join(
        f"{name} {art.width} {art.height} {art.slice[0]} {art.slice[1]} {art.bleed} {art.density}\n"
        for name, art in pictures.items()))


if __name__ == "__main__":
    main(Path(sys.argv[1]))

"""Fails when an include points up the layers, or from one game into another."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = ["platform", "core", "account", "games", "app"]
MAY_INCLUDE = {
    "engine": {"engine"},
    "wire": {"wire"},
    "localserver": {"localserver", "wire"},
    **{layer: {"engine", "wire", *LAYERS[: i + 1]} for i, layer in enumerate(LAYERS)},
}
MAY_INCLUDE["app"].add("localserver")
SHARED_BY_GAMES = {"tables/framework", "minigames/shell"}


def game(parts):
    return "/".join(parts[1:3]) if parts[1] in ("tables", "betting", "minigames") else parts[1]


def allowed(source, header):
    if header[0] not in MAY_INCLUDE[source[0]]:
        return False
    return source[0] != "games" or header[0] != "games" or game(header) in {game(source), *SHARED_BY_GAMES}


faults = [
    f"{path.relative_to(SOURCES)} includes {header}"
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])
    for header in re.findall(r'^#include "(.+)"', path.read_text(), re.MULTILINE)
    if not header.endswith(".pb.h") and not allowed(path.relative_to(SOURCES).parts, header.split("/"))
]
sys.exit("\n".join(faults) or 0)

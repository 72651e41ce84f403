#!/usr/bin/env python3
"""Writes the game's levels from their layouts: one module per level, easy/easy_NN.py for the easy
set ("EasyModelvN", build index 21 + N) and normal/lv_NN.py for the normal set ("lvNN", build index
1 + N). Each module has `level()`, which returns the map, and IDEA and PIECES, which docs/levels.md
lists. The maps are plain Tiled 1.8 JSON in assets/scenes/levels/, their tile layers in Tiled's
"Base64 (zlib compressed)" format (one string to read instead of a level's thousands of numbers:
about a millisecond off each load): edit them in Tiled, or change a module and run this again (it
overwrites them):

    python3 tools/levels/make_levels.py

It also writes the levels' entries of assets/scenes/scenes.json (other scenes are kept as they are)
and docs/levels.md, with the length of each level's recorded win in tests/replays/<name>.json.
"""

import glob
import importlib
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from tiledmap import SCENES, write  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVELS = os.path.join(SCENES, "levels")
TABLE = os.path.join(SCENES, "scenes.json")
DOC = os.path.join(ROOT, "docs", "levels.md")
REPLAYS = os.path.join(ROOT, "tests", "replays")
FPS = 60


class Entry:
    def __init__(self, path, name, index, set_name):
        folder = os.path.dirname(path)
        if folder not in sys.path:
            sys.path.insert(0, folder)
        self.module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        self.name, self.index, self.set_name = name, index, set_name


def levels():
    found = []
    for path in sorted(glob.glob(os.path.join(HERE, "easy", "easy_*.py"))):
        n = int(re.search(r"easy_(\d+)\.py$", path).group(1))
        found.append(Entry(path, "EasyModelv%d" % n, 21 + n, "easy"))
    for path in sorted(glob.glob(os.path.join(HERE, "normal", "lv_*.py"))):
        n = int(re.search(r"lv_(\d+)\.py$", path).group(1))
        found.append(Entry(path, "lv%02d" % n, 1 + n, "normal"))
    return sorted(found, key=lambda e: e.index)


def write_table(entries):
    """The levels first, by build index, then every other scene as it was."""
    with open(TABLE) as f:
        table = json.load(f)
    others = [s for s in table if not s["file"].startswith("scenes/levels/")]
    rows = [{"index": e.index, "name": e.name, "file": "scenes/levels/%s.tmj" % e.name} for e in entries]
    with open(TABLE, "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(r) for r in rows + others) + "\n]\n")


def win_seconds(name):
    try:
        with open(os.path.join(REPLAYS, name + ".json")) as f:
            script = json.load(f)
    except (OSError, ValueError):
        return "no recorded win yet"
    return "%.1f s" % (script["frames"] / FPS)


def write_doc(entries):
    lines = ["# The levels", "",
             "Every level of the game in the order of its build index (the normal set, then the easy set, which",
             "new players meet first), what it teaches and what it is built from. Written by",
             "`tools/levels/make_levels.py` from the level modules; the win is the length of the level's recorded",
             "win in `tests/replays/`, which CI plays through the game. `tools/levels/level-sheet.sh` draws the",
             "contact sheet of every level, `docs/screenshots/levels.png`.", "",
             "| index | name | the idea | pieces | win |", "|---|---|---|---|---|"]
    for e in entries:
        lines.append("| %d | %s | %s | %s | %s |" % (e.index, e.name, e.module.IDEA, e.module.PIECES, win_seconds(e.name)))
    with open(DOC, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    os.makedirs(LEVELS, exist_ok=True)
    entries = levels()
    for e in entries:
        write(os.path.join(LEVELS, e.name + ".tmj"), e.module.level())
    write_table(entries)
    write_doc(entries)
    print("%d levels written" % len(entries))

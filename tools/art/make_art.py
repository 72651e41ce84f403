#!/usr/bin/env python3
"""Writes every SVG of the game into the asset folder (default: assets/ next to tools/).

    python3 tools/art/make_art.py [ASSET_DIR]   write the SVGs
    python3 tools/art/make_art.py --tables      print the palette and tile tables of docs/art.md
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
import palette  # noqa: E402
import pickups  # noqa: E402
import doors  # noqa: E402
import tileset  # noqa: E402
import hazards  # noqa: E402
import backdrop  # noqa: E402
import ui  # noqa: E402
import mechanisms  # noqa: E402
import beams  # noqa: E402
import lifts  # noqa: E402
import title  # noqa: E402
import icon  # noqa: E402
import effects  # noqa: E402
import hints  # noqa: E402
import houseads  # noqa: E402
import menu  # noqa: E402
import promo  # noqa: E402
import watch  # noqa: E402

MODULES = [characters, pickups, doors, tileset, hazards, backdrop, ui, mechanisms, beams, lifts, icon, title,
           houseads, effects, hints, menu, watch, promo]


def tables():
    """Markdown for docs/art.md: the palette, grouped as in palette.py, then the tiles."""
    import re
    with open(palette.__file__, encoding="utf-8") as f:
        source = f.read()
    for block in source.split("\n\n")[1:]:
        lines = block.strip().splitlines()
        if not lines or not lines[0].startswith("#"):
            continue
        print(f"**{lines[0].lstrip('# ').rstrip('.')}**\n")
        print("| name | colour | note |\n|---|---|---|")
        for line in lines[1:]:
            m = re.match(r'(\w+) = "(#[0-9a-f]{6})"\s*(?:#\s*(.*))?', line)
            if m:
                print(f"| {m.group(1)} | `{m.group(2)}` | {m.group(3) or ''} |")
        print()
    print(tileset.table())


def main():
    if sys.argv[1:] == ["--tables"]:
        tables()
        return
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets")
    if out.startswith("-"):
        sys.exit(f"usage: {sys.argv[0]} [--tables | OUTPUT_FOLDER] (unknown option {out})")
    for module in MODULES:
        module.build(out)


if __name__ == "__main__":
    main()

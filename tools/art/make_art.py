#!/usr/bin/env python3
"""Writes every SVG of the game into the asset folder (default: assets/ next to tools/)."""
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
import pickups  # noqa: E402
import doors  # noqa: E402
import tileset  # noqa: E402
import hazards  # noqa: E402
import backdrop  # noqa: E402
import ui  # noqa: E402
import mechanisms  # noqa: E402

MODULES = [characters, pickups, doors, tileset, hazards, backdrop, ui, mechanisms]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets")
    for module in MODULES:
        module.build(out)


if __name__ == "__main__":
    main()

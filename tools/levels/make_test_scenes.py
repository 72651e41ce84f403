#!/usr/bin/env python3
"""Writes the engine's test scenes (assets/scenes/test/: terrain.tmj, features.tmj, box.tj) and the
stone tileset (assets/tilesets/stone.tsj). Plain Tiled 1.8 JSON: open and edit them in Tiled, or
change this script and run it again (it overwrites them): python3 tools/levels/make_test_scenes.py
"""

import os

from tiledmap import *  # noqa: F401,F403 - the map-writing toolkit

HERE = os.path.join(SCENES, "test")


def terrain():
    """Flat ground, slopes both ways, a wall, raised ledges and every piece in its basin."""
    w, h = 60, 20
    g = Grid(w, h)
    g.fill(0, 16, w - 1, 16, TOP)
    g.fill(0, 17, w - 1, h - 1, FILL)
    g.fill(0, 4, 1, 15, FILL)             # the left wall
    g.fill(w - 1, 4, w - 1, 15, FILL)     # the right wall
    g.put(6, 15, SLOPE_R)                 # a 45-degree hill with a flat top
    g.put(6, 16, UNDER_SLOPE_R)
    g.fill(7, 15, 9, 15, TOP)
    g.put(10, 15, SLOPE_L)
    g.put(10, 16, UNDER_SLOPE_L)
    g.put(12, 15, GENTLE_R_LOW)           # a gentle hill, two tiles up, two down
    g.put(12, 16, UNDER_GENTLE_R)
    g.put(13, 15, GENTLE_R_HIGH)
    g.fill(14, 15, 15, 15, TOP)
    g.put(16, 15, GENTLE_L_HIGH)
    g.put(17, 15, GENTLE_L_LOW)
    g.put(17, 16, UNDER_GENTLE_L)
    g.put(19, 15, SLAB_SINGLE, FLIP_V)    # a half step: the slab flipped onto the ground
    for col0 in (22, 34, 52):             # basins for water, fire and the black pool
        g.clear(col0, 16, col0 + 3, 17)
    g.put(40, 11, PLANK_L)                # a thin floating ledge
    g.fill(41, 11, 44, 11, PLANK_M)
    g.put(45, 11, PLANK_R)
    g.fill(47, 12, 50, 12, TOP)           # a raised block ledge
    g.fill(47, 13, 50, 15, FILL)
    back = Grid(w, h)                     # backdrop blocks without collision on their own layer
    back.fill(3, 6, 18, 11, WALL_BLOCK)

    pool_y, pool_h = 16 * TILE, 2 * TILE
    objects = [
        obj(1, "water", "Water", 22 * TILE, pool_y, 4 * TILE, pool_h),
        obj(2, "snow", "Snow", 28 * TILE, pool_y - 16, 4 * TILE, 16),
        obj(3, "fire", "FirePool", 34 * TILE, pool_y, 4 * TILE, pool_h),
        obj(4, "black", "BlackPool", 52 * TILE, pool_y, 4 * TILE, pool_h),
        obj(5, "box", "Box", 20 * TILE, pool_y - TILE, TILE, TILE),
        obj(6, "ledgeBox", "Box", 42 * TILE, 11 * TILE - TILE, TILE, TILE),
        obj(7, "start", "", 4 * TILE, pool_y, point=True),
    ]
    layers = [tile_layer(1, "back", back, solid=False), tile_layer(2, "ground", g),
              object_layer(3, "pieces", objects)]
    return game_map(w, h, layers, 4, 8, camera_bounds(w, h))


def features():
    """The file features the loader handles: compressed layers, flips, a hidden layer, a group
    with an offset, templates, rotation and a parent reference."""
    w, h = 40, 15
    g = Grid(w, h)
    g.fill(0, 12, w - 1, 12, TOP)
    g.fill(0, 13, w - 1, h - 1, FILL)
    g.put(8, 11, SLOPE_R, FLIP_H)         # mirrored: rises to the left
    g.put(9, 11, SLAB_SINGLE, FLIP_D | FLIP_H)  # transposed then mirrored: the right half of the cell
    g.put(14, 11, SLOPE_R, FLIP_V)        # upside down: an overhang under the ledge above
    g.fill(14, 10, 17, 10, FILL)
    g.fill(24, 9, 27, 9, PLANK_M)
    decor = Grid(w, h)
    decor.fill(0, 4, w - 1, 11, WALL_BLOCK)

    props = [
        {"id": 1, "template": "box.tj", "x": 6 * TILE, "y": 11 * TILE},
        {"id": 2, "template": "box.tj", "x": 25 * TILE, "y": 8 * TILE, "name": "highBox"},
        obj(3, "tilted", "Box", 20 * TILE, 10 * TILE, TILE, TILE, rotation=30),
        obj(4, "rider", "Box", 25 * TILE, 7 * TILE, TILE / 2, TILE / 2,
            props=[{"name": "parent", "type": "object", "value": 2}, prop("layer", "int", 3)]),
        obj(5, "puddle", "Water", 30 * TILE, 11 * TILE, 3 * TILE, TILE),
        obj(6, "spawn", "", 3 * TILE, 12 * TILE, point=True),
    ]
    group = {"id": 4, "layers": [object_layer(5, "props", props)], "name": "group", "offsetx": 16,
             "offsety": -8, "opacity": 1, "type": "group", "visible": True, "x": 0, "y": 0}
    layers = [tile_layer(1, "ground", g, "zlib"),
              tile_layer(2, "decor", decor, "gzip", visible=False, solid=False), group]
    return game_map(w, h, layers, 6, 7, camera_bounds(w, h))


def box_template():
    return {"object": {"height": TILE, "id": 1, "name": "box", "rotation": 0, "type": "Box",
                       "visible": True, "width": TILE}, "type": "template"}


if __name__ == "__main__":
    write(os.path.join(TILESETS, "stone.tsj"), stone_tileset())
    write(os.path.join(HERE, "terrain.tmj"), terrain())
    write(os.path.join(HERE, "features.tmj"), features())
    write(os.path.join(HERE, "box.tj"), box_template())

#!/usr/bin/env python3
"""Writes the test scenes (terrain.tmj, features.tmj, box.tj) and the stone tileset (stone.tsj).

The files are plain Tiled 1.8 JSON; open and edit them in Tiled, or change this script and run
it again (it overwrites them). Run from anywhere: python3 assets/scenes/test/make_test_scenes.py
"""

import base64
import gzip
import json
import os
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TILESETS = os.path.join(HERE, "..", "..", "tilesets")
TILE = 32
FLIP_H, FLIP_V, FLIP_D = 0x80000000, 0x40000000, 0x20000000

# Stone tileset: 8 columns by 5 rows of 32-pixel tiles (local ids; map gids are id + 1), as the
# art lays them out in docs/art.md.
FILL, TOP, WALL_BLOCK = 0, 2, 6
SLOPE_R, SLOPE_L, UNDER_SLOPE_R, UNDER_SLOPE_L = 16, 17, 18, 19
GENTLE_R_LOW, GENTLE_R_HIGH, GENTLE_L_HIGH, GENTLE_L_LOW = 20, 21, 22, 23
UNDER_GENTLE_R, UNDER_GENTLE_L = 24, 25
PLANK_L, PLANK_M, PLANK_R = 28, 29, 30
SLAB_SINGLE = 37

FULL_TILES = [0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 24, 25, 32, 33, 34, 38, 39]
POLYGONS = {
    7: [(0, 0), (32, 0), (32, 12), (0, 12)],
    16: [(0, 32), (32, 0), (32, 32)],
    17: [(0, 0), (32, 32), (0, 32)],
    20: [(0, 32), (32, 16), (32, 32)],
    21: [(0, 16), (32, 0), (32, 32), (0, 32)],
    22: [(0, 0), (32, 16), (32, 32), (0, 32)],
    23: [(0, 16), (32, 32), (0, 32)],
    26: [(0, 0), (32, 0), (0, 32)],
    27: [(0, 0), (32, 0), (32, 32)],
    28: [(0, 0), (32, 0), (32, 12), (0, 12)],
    29: [(0, 0), (32, 0), (32, 12), (0, 12)],
    30: [(0, 0), (32, 0), (32, 12), (0, 12)],
    31: [(0, 0), (32, 0), (32, 16), (0, 16)],
    35: [(0, 0), (32, 0), (32, 16), (0, 16)],
    36: [(0, 0), (32, 0), (32, 16), (0, 16)],
    37: [(0, 0), (32, 0), (32, 16), (0, 16)],
}


def rect(x, y, w, h):
    return {"height": h, "id": 1, "name": "", "rotation": 0, "type": "", "visible": True,
            "width": w, "x": x, "y": y}


def polygon(points):
    return {"height": 0, "id": 1, "name": "", "polygon": [{"x": x, "y": y} for x, y in points],
            "rotation": 0, "type": "", "visible": True, "width": 0, "x": 0, "y": 0}


def shapes(*objects):
    return {"draworder": "index", "id": 2, "name": "", "objects": list(objects), "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


def stone_tileset():
    collision = {tid: rect(0, 0, 32, 32) for tid in FULL_TILES}
    collision.update({tid: polygon(points) for tid, points in POLYGONS.items()})
    tiles = [{"id": tid, "objectgroup": shapes(obj)} for tid, obj in sorted(collision.items())]
    return {"columns": 8, "image": "stone.png", "imageheight": 160, "imagewidth": 256, "margin": 0,
            "name": "stone", "spacing": 0, "tilecount": 40, "tiledversion": "1.8.2", "tileheight": 32,
            "tiles": tiles, "tilewidth": 32, "type": "tileset", "version": "1.8"}


class Grid:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.cells = [0] * (width * height)

    def put(self, col, row, tile, flags=0):
        self.cells[row * self.width + col] = (tile + 1) | flags

    def fill(self, col0, row0, col1, row1, tile, flags=0):
        for r in range(row0, row1 + 1):
            for c in range(col0, col1 + 1):
                self.put(c, r, tile, flags)

    def clear(self, col0, row0, col1, row1):
        for r in range(row0, row1 + 1):
            for c in range(col0, col1 + 1):
                self.cells[r * self.width + c] = 0


def tile_layer(layer_id, name, grid, encoding=None, visible=True, solid=True):
    layer = {"height": grid.height, "id": layer_id, "name": name, "opacity": 1, "type": "tilelayer",
             "visible": visible, "width": grid.width, "x": 0, "y": 0}
    if not solid:
        layer["properties"] = [prop("collision", "bool", False)]
    if encoding is None:
        layer["data"] = grid.cells
        return layer
    raw = b"".join(c.to_bytes(4, "little") for c in grid.cells)
    packed = zlib.compress(raw) if encoding == "zlib" else gzip.compress(raw, mtime=0)
    layer.update({"compression": encoding, "encoding": "base64", "data": base64.b64encode(packed).decode()})
    return layer


def obj(oid, name, cls, x, y, w=0, h=0, rotation=0, props=None, **extra):
    o = {"height": h, "id": oid, "name": name, "rotation": rotation, "type": cls, "visible": True,
         "width": w, "x": x, "y": y}
    if props:
        o["properties"] = props
    o.update(extra)
    return o


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def object_layer(layer_id, name, objects, **extra):
    layer = {"draworder": "topdown", "id": layer_id, "name": name, "objects": objects, "opacity": 1,
             "type": "objectgroup", "visible": True, "x": 0, "y": 0}
    layer.update(extra)
    return layer


def game_map(width, height, layers, next_layer, next_object, properties):
    return {"compressionlevel": -1, "height": height, "infinite": False, "layers": layers,
            "nextlayerid": next_layer, "nextobjectid": next_object, "orientation": "orthogonal",
            "properties": properties, "renderorder": "right-down", "tiledversion": "1.8.2",
            "tileheight": TILE, "tilesets": [{"firstgid": 1, "source": "../../tilesets/stone.tsj"}],
            "tilewidth": TILE, "type": "map", "version": "1.8", "width": width}


def camera_bounds(width, height):
    w, h = width * TILE / 64, height * TILE / 64
    return [prop("highX", "float", w - 4), prop("highY", "float", h - 2), prop("lowX", "float", 4),
            prop("lowY", "float", 2), prop("music", "file", "../../sounds/music.ogg"),
            prop("smoothing", "float", 4)]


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


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(TILESETS, "stone.tsj"), stone_tileset())
    write(os.path.join(HERE, "terrain.tmj"), terrain())
    write(os.path.join(HERE, "features.tmj"), features())
    write(os.path.join(HERE, "box.tj"), box_template())

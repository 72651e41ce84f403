#!/usr/bin/env python3
"""Building blocks for writing Tiled 1.8 JSON maps from a script: the stone tileset's tile ids
and collision shapes, tile grids, layers, objects and properties. Map files sit two folders below
assets/ (assets/scenes/<group>/), so they name the tileset as ../../tilesets/stone.tsj.
"""

import base64
import gzip
import json
import os
import zlib

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
SCENES = os.path.join(ASSETS, "scenes")
TILESETS = os.path.join(ASSETS, "tilesets")
TILE = 32
FLIP_H, FLIP_V, FLIP_D = 0x80000000, 0x40000000, 0x20000000

# Stone tileset: 8 columns by 6 rows of 32-pixel tiles (local ids; map gids are id + 1), as the
# art lays them out in docs/art.md.
FILL, TOP, WALL_BLOCK = 0, 2, 6
SLOPE_R, SLOPE_L, UNDER_SLOPE_R, UNDER_SLOPE_L = 16, 17, 18, 19
GENTLE_R_LOW, GENTLE_R_HIGH, GENTLE_L_HIGH, GENTLE_L_LOW = 20, 21, 22, 23
UNDER_GENTLE_R, UNDER_GENTLE_L = 24, 25
PLANK_L, PLANK_M, PLANK_R = 28, 29, 30
SLAB_SINGLE = 37

FULL_TILES = [0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 24, 25, 32, 33, 34, 38, 39,
              40, 41, 42, 43, 44, 45, 46, 47]
# The fill by its depth under the surface (1 = the row right under a top edge), with variants,
# and the top edge with its variants: ground darkens downwards, so it reads as one solid mass.
FILL_BY_DEPTH = {1: (0, 0, 1, 0, 34, 0, 0, 1), 2: (40, 40, 41, 40), 3: (42,), 4: (43,), 5: (44, 44, 44, 45)}
TOP_EDGES = (2, 2, 2, 46, 2, 2, 38, 2, 2, 47, 2, 2)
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
    return {"columns": 8, "image": "stone.png", "imageheight": 192, "imagewidth": 256, "margin": 0,
            "name": "stone", "spacing": 0, "tilecount": 48, "tiledversion": "1.8.2", "tileheight": 32,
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


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")




# --- levels: a solid mask painted with the right edge, corner and slope tiles ---

class Level:
    """A level being laid out: a grid of solid cells (painted with edges and corners by
    paint()), slope tiles placed by hand, and objects placed in tile coordinates (column, row from
    the top; an object's (col, row) is the bottom-left of its rectangle)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.solid = [[False] * width for _ in range(height)]
        self.fixed = {}  # (col, row) -> tile id placed by hand
        self.objects = []
        self.next_id = 1

    def block(self, col0, row0, col1, row1):
        for r in range(row0, row1 + 1):
            for c in range(col0, col1 + 1):
                self.solid[r][c] = True

    def carve(self, col0, row0, col1, row1):
        for r in range(row0, row1 + 1):
            for c in range(col0, col1 + 1):
                self.solid[r][c] = False
                self.fixed.pop((c, r), None)

    def tile(self, col, row, tile_id):
        self.fixed[(col, row)] = tile_id

    def slope_up(self, col, row):
        """A 45-degree slope rising to the right in (col, row), ground one row lower on its left."""
        self.tile(col, row, SLOPE_R)
        self.tile(col, row + 1, UNDER_SLOPE_R)
        self.solid[row + 1][col] = True

    def slope_down(self, col, row):
        """A 45-degree slope falling to the right in (col, row)."""
        self.tile(col, row, SLOPE_L)
        self.tile(col, row + 1, UNDER_SLOPE_L)
        self.solid[row + 1][col] = True

    def plank(self, col0, col1, row, chains=True):
        """A wooden plank along the top of `row`; it hangs on two chains from the stone above it
        (or the top of the map) unless `chains` is false."""
        for c in range(col0, col1 + 1):
            self.tile(c, row, PLANK_L if c == col0 else PLANK_R if c == col1 else PLANK_M)
        if not chains:
            return
        for col in (col0 + 0.05, col1 + 0.45):  # over the bolts at the plank's ends
            top = row - 1
            while top >= 0 and not self.solid[top][int(col)]:
                top -= 1
            bottom = row * TILE + 6          # the bolt, 6 pixels into the plank
            height = (bottom - (top + 1) * TILE) / TILE
            self.add("chain", "Decor", col, (bottom / TILE) - 1, 0.5, height,
                     props=[prop("sprite", "string", "sprites/background/chain.svg"), prop("order", "int", -15),
                            {"name": "tile", "type": "class", "propertytype": "Vector2",
                             "value": {"x": 0.25, "y": 0.5}}])

    def add(self, name, cls, col, row, w=0, h=0, props=None, point=False):
        """An object whose rectangle's bottom-left corner is at tile (col, row + 1)'s top left,
        i.e. standing on the top of row `row + 1`; sizes in tiles."""
        oid = self.next_id
        self.next_id += 1
        x, y = col * TILE, (row + 1) * TILE
        if point:
            self.objects.append(obj(oid, name, cls, x, y, props=props, point=True))
        else:
            self.objects.append(obj(oid, name, cls, x, y - h * TILE, w * TILE, h * TILE, props=props))
        return oid

    def _open(self, c, r):
        if c < 0 or c >= self.width or r < 0 or r >= self.height:
            return False  # the map's edge counts as solid: no lips along the border
        return not self.solid[r][c] and (c, r) not in self.fixed

    def paint(self):
        g = Grid(self.width, self.height)
        for r in range(self.height):
            for c in range(self.width):
                if (c, r) in self.fixed:
                    g.put(c, r, self.fixed[(c, r)])
                    continue
                if not self.solid[r][c]:
                    continue
                up, down = self._open(c, r - 1), self._open(c, r + 1)
                left, right = self._open(c - 1, r), self._open(c + 1, r)
                if up:
                    t = 8 if left else 9 if right else TOP_EDGES[(c * 5 + r * 3) % len(TOP_EDGES)]
                elif down:
                    t = 10 if left else 11 if right else 3
                elif left:
                    t = 4
                elif right:
                    t = 5
                elif self._open(c - 1, r - 1):
                    t = 12
                elif self._open(c + 1, r - 1):
                    t = 13
                elif self._open(c - 1, r + 1):
                    t = 14
                elif self._open(c + 1, r + 1):
                    t = 15
                else:
                    choices = FILL_BY_DEPTH[min(self._depth(c, r), 5)]
                    t = choices[(c * 7 + r * 13) % len(choices)]  # a little variety in the fill
                g.put(c, r, t)
        return g

    POOLS = ("Water", "FirePool", "BlackPool")

    def _depth(self, c, r):
        """How many solid cells lie between this one and the open cell above it (the map's top
        counts as deep). A pool's basin counts as solid here, so the ground under a pool is as dark
        as the ground beside it."""
        basins = set()
        for o in self.objects:
            if o["type"] in self.POOLS:
                c0, r0 = int(o["x"] // TILE), int(o["y"] // TILE)
                for rr in range(r0, r0 + int(o["height"] // TILE)):
                    for cc in range(c0, c0 + int(o["width"] // TILE)):
                        basins.add((cc, rr))
        d = 0
        while r - d - 1 >= 0 and (not self._open(c, r - d - 1) or (c, r - d - 1) in basins):
            d += 1
        return d if r - d - 1 >= 0 else 99

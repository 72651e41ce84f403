"""The kit that levels and playgrounds are laid out with: a room in world units (x right, y up from
the map's bottom-left corner, 1 unit = 2 tiles = 64 map pixels) over the tile toolkit's Level, and
the pieces the mechanisms are made of (gates, plates, lifts, beams), wired by object references as
docs/mechanisms.md describes."""

import math

from tiledmap import *  # noqa: F401,F403 - the map-writing toolkit
from make_playgrounds import common, decor, level_props  # noqa: F401 - part of the kit

UNIT = 64  # map pixels per world unit


def ref(name, oid):
    return prop(name, "object", oid)


def vec2(name, x, y):
    return {"name": name, "type": "class", "propertytype": "Vector2", "value": {"x": x, "y": y}}


class Room:
    """A level laid out in world units: solid ground from `ground` units down, a wall at each end,
    the backdrop, camera and interface every level has. `ground` 3.5 is the floor line, the lowest a
    level's floor may be with the interface's buttons below it."""

    def __init__(self, width, height, ground=3.5, backdrop="amber"):
        self.lv = Level(int(width * 2), int(height * 2))
        self.height = height
        self.ground = ground
        self.backdrop = backdrop
        rows = int(round(ground * 2))
        self.lv.block(0, self.lv.height - rows, self.lv.width - 1, self.lv.height - 1)
        self.lv.block(0, 0, 1, self.lv.height - 1)
        self.lv.block(self.lv.width - 2, 0, self.lv.width - 1, self.lv.height - 1)
        common(self.lv)

    def _add(self, o):
        o["id"] = self.lv.next_id
        self.lv.next_id += 1
        self.lv.objects.append(o)
        return o["id"]

    # --- objects ---

    def thing(self, name, cls, x, y, w, h, props=None, rotation=0):
        """A rectangle centred on (x, y), turned `rotation` degrees clockwise as Tiled turns it
        (about its top-left corner, which is put where the centre lands on (x, y))."""
        cx, cy = x * UNIT, (self.height - y) * UNIT
        a = math.radians(rotation)
        hw, hh = w * UNIT / 2, h * UNIT / 2
        ox, oy = hw * math.cos(a) - hh * math.sin(a), hw * math.sin(a) + hh * math.cos(a)
        return self._add(obj(0, name, cls, round(cx - ox, 3), round(cy - oy, 3), w * UNIT, h * UNIT,
                             rotation=rotation, props=props))

    def standing(self, name, cls, x, w, h, props=None, floor=None):
        """A rectangle standing on the floor (or at height `floor`), centred on x."""
        base = self.ground if floor is None else floor
        return self.thing(name, cls, x, base + h / 2, w, h, props)

    def point(self, name, x, y, cls="", props=None):
        """A point object: a placed point, or an emitter of class `cls`."""
        return self._add(obj(0, name, cls, round(x * UNIT, 3), round((self.height - y) * UNIT, 3), props=props,
                             point=True))

    def characters(self, fire_x, ice_x, floor=None, fire_floor=None):
        self.standing("fire", "FireCharacter", fire_x, 1, 1.25, floor=fire_floor if fire_floor is not None else floor)
        self.standing("ice", "IceCharacter", ice_x, 1, 1.25, floor=floor)

    def doors(self, fire_x, ice_x, floor=None, fire_floor=None):
        self.standing("fireDoor", "FireDoor", fire_x, 1.25, 1.625, floor=fire_floor if fire_floor is not None else floor)
        self.standing("iceDoor", "IceDoor", ice_x, 1.25, 1.625, floor=floor)

    def diamond(self, n, colour, x, y):
        """Diamond number n: colour 0 blue (ice), 1 red (fire), 2 white (either), centred on (x, y)."""
        return self.thing("diamond%d" % n, "Diamond", x, y, 0.5, 0.5, props=[prop("index", "int", colour)])

    def pool(self, name, cls, x0, x1, depth=1.0):
        """A basin from x0 to x1 in the floor, filled with water, fire or black (cls)."""
        self.carve(x0, x1, depth)
        return self.thing(name, cls, (x0 + x1) / 2, self.ground - depth / 2, x1 - x0, depth)

    def decor(self, name, sprite, x, y, w, h, animation=None):
        """Scenery whose bottom-left corner is at (x, y)."""
        col, row = x * 2, self.lv.height - y * 2 - 1
        decor(self.lv, name, sprite, col, row, w * 2, h * 2, animation)

    def torch(self, name, x, y):
        self.decor(name, "sprites/background/torch_1.svg", x, y, 0.5, 1, "anim/torch.json")

    def link(self, colour, *points):
        """Marks a switch and what it moves as a pair: a rune of one colour (gold, jade, violet or
        rose: sprites/background/link_<colour>.svg) carved in the wall behind each (x, y) given."""
        for i, (x, y) in enumerate(points):
            self.decor("link_%s%d" % (colour, i + 1), "sprites/background/link_%s.svg" % colour, x - 0.375,
                       y - 0.375, 0.75, 0.75)

    def hint(self, kind, x, floor=None):
        """A signpost standing on the floor at x: what to do here (sprites/hints/<kind>.svg)."""
        self.decor("hint_" + kind, f"sprites/hints/{kind}.svg", x - 0.75, self.ground if floor is None else floor,
                   1.5, 1.75)

    # --- stone ---

    def carve(self, x0, x1, depth):
        """A basin in the ground from x0 to x1, `depth` units deep."""
        c0, c1 = int(round(x0 * 2)), int(round(x1 * 2)) - 1
        top = self.lv.height - int(round(self.ground * 2))
        self.lv.carve(c0, top, c1, top + int(round(depth * 2)) - 1)

    def block(self, x0, x1, y0, y1):
        """Solid stone over [x0, x1] x [y0, y1]."""
        r0 = self.lv.height - int(round(y1 * 2))
        r1 = self.lv.height - int(round(y0 * 2)) - 1
        self.lv.block(int(round(x0 * 2)), r0, int(round(x1 * 2)) - 1, r1)

    def clear(self, x0, x1, y0, y1):
        """Open space over [x0, x1] x [y0, y1], cut out of the stone."""
        r0 = self.lv.height - int(round(y1 * 2))
        r1 = self.lv.height - int(round(y0 * 2)) - 1
        self.lv.carve(int(round(x0 * 2)), r0, int(round(x1 * 2)) - 1, r1)

    def plank(self, x0, x1, y, chains=True):
        """A wooden plank from x0 to x1 with its top at height y, hung on chains from the stone above."""
        self.lv.plank(int(round(x0 * 2)), int(round(x1 * 2)) - 1, self.lv.height - int(round(y * 2)), chains)

    # --- the map ---

    def map(self):
        lv = self.lv
        layers = [tile_layer(1, "ground", lv.paint(), encoding="zlib"), object_layer(2, "things", lv.objects)]
        return game_map(lv.width, lv.height, layers, 3, lv.next_id,
                        level_props(lv.width, lv.height, backdrop=self.backdrop))


# --- mechanism pieces ---

def gate(p, name, x, closed_y, open_y, h=2.5):
    """A gate 0.5 wide and `h` tall with its closed and open points; returns (gate, off, on)."""
    g = p.thing(name, "Gate", x, closed_y, 0.5, h)
    off = p.point(name + "Closed", x, closed_y)
    on = p.point(name + "Open", x, open_y)
    return g, off, on


def glide_points(p, name, rest, moved):
    """The two points an object glides between: where it rests and where it goes."""
    return p.point(name + ".rest", *rest), p.point(name + ".moved", *moved)


def plate(p, name, cls, x, driven, rest, moved, extra=(), floor=None):
    """A pressure plate (RopePlate or RopePlate2) that glides `driven` from `rest` to `moved`."""
    pos1, pos2 = glide_points(p, name, rest, moved)
    props = [ref("Rope", driven), ref("pos1", pos1), ref("pos2", pos2)] + list(extra)
    return p.standing(name, cls, x, 1.5, 0.25, props=props, floor=floor)


def timer_plate(p, name, x, driven, rest, moved, seconds, floor=None):
    """A RopePlate2 whose bar, shown above it, holds `driven` at `moved` for `seconds` after it is left."""
    base = p.ground if floor is None else floor
    bar = p.point(name + "Bar", x, base + 1.25, "TimerBar")
    return plate(p, name, "RopePlate2", x, driven, rest, moved,
                 [ref("deNut", bar), ref("timeSlider", bar), prop("timeOpen", "float", float(seconds))], floor)


def hanging(p, name, at, anchor_y):
    """A platform hung on a rope from height anchor_y, centred on `at`."""
    return p.thing(name, "HangingPlatform", at[0], at[1], 2, 0.5, props=[prop("ropeTop", "float", anchor_y - at[1])])


def shuttle(p, name, a, b, w=2):
    """A platform shuttling for ever between the centres a and b, starting at a."""
    pos1, pos2 = glide_points(p, name, a, b)
    return p.thing(name, "MovingPlatform", a[0], a[1], w, 0.375, props=[ref("pos1", pos1), ref("pos2", pos2)])


# --- levels laid out in tiles (column, row from the top), as the first easy levels are ---

def diamond(lv, n, index, col, row):
    lv.add("diamond%d" % n, "Diamond", col, row, 1, 1, props=[prop("index", "int", index)])


def walled(width, height, ground):
    """A level of ground from row `ground` down, walled on both sides."""
    lv = Level(width, height)
    lv.block(0, ground, width - 1, height - 1)
    lv.block(0, 0, 1, ground - 1)
    lv.block(width - 2, 0, width - 1, ground - 1)
    return lv


def start_and_doors(lv, ground, fire_door_col, ice_door_col):
    """The two characters at the left end, their doors where the level ends."""
    lv.add("fire", "FireCharacter", 3, ground - 1, 2, 2.5)
    lv.add("ice", "IceCharacter", 6, ground - 1, 2, 2.5)
    lv.add("fireDoor", "FireDoor", fire_door_col, ground - 1, 2.5, 3.25)
    lv.add("iceDoor", "IceDoor", ice_door_col, ground - 1, 2.5, 3.25)


def hint(lv, kind, col, ground):
    """A signpost standing on the floor at `col`: what to do here (sprites/hints/)."""
    decor(lv, "hint_" + kind, f"sprites/hints/{kind}.svg", col, ground - 1, 3, 3.5)


def tiles_map(lv, backdrop):
    layers = [tile_layer(1, "ground", lv.paint(), encoding="zlib"), object_layer(2, "things", lv.objects)]
    return game_map(lv.width, lv.height, layers, 3, lv.next_id, level_props(lv.width, lv.height, backdrop=backdrop))

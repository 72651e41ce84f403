#!/usr/bin/env python3
"""Writes the mechanism playgrounds (assets/scenes/play/): "lifts" (two shared rope plates and a
timer plate with a box to push onto it), "chains" (a chain that lowers its load when the plate
slides its support away, and a chain that rises meanwhile), "shuttles" (a platform shuttling
between two ledges over a black pool, a lift platform up to the doors, the swap badge) and "pads"
(a push pad that lifts both characters and a box onto a ledge). Plain Tiled 1.8 JSON: edit them
in Tiled, or change this script and run it again (it overwrites them):
python3 tools/levels/play_lifts.py
"""

import os

from tiledmap import *  # noqa: F401,F403 - the map-writing toolkit
from make_playgrounds import build, common

HERE = os.path.join(SCENES, "play")
UNIT = 64  # map pixels per world unit
HEIGHT = 24  # tiles: every playground is 12 units high, the floor's top at 3


class Playground(Level):
    """A level laid out in world units (x right, y up from the map's bottom-left corner)."""

    def rock(self, x0, y0, x1, y1):
        """Solid ground over the world rectangle [x0, x1] x [y0, y1] (multiples of 0.5)."""
        self.block(int(x0 * 2), HEIGHT - int(y1 * 2), int(x1 * 2) - 1, HEIGHT - int(y0 * 2) - 1)

    def hollow(self, x0, y0, x1, y1):
        self.carve(int(x0 * 2), HEIGHT - int(y1 * 2), int(x1 * 2) - 1, HEIGHT - int(y0 * 2) - 1)

    def put(self, name, cls, cx, cy, w=0.0, h=0.0, props=None):
        """An object by its centre and size in world units; a point when it has no size."""
        oid = self.next_id
        self.next_id += 1
        top = HEIGHT * TILE
        if w == 0 and h == 0:
            o = obj(oid, name, cls, cx * UNIT, top - cy * UNIT, props=props, point=True)
        else:
            o = obj(oid, name, cls, (cx - w / 2) * UNIT, top - (cy + h / 2) * UNIT, w * UNIT, h * UNIT, props=props)
        self.objects.append(o)
        return oid

    def stand(self, name, cls, x, w, h, floor=3.0, props=None):
        """An object of w x h units standing on the floor at height `floor`, centred on x."""
        return self.put(name, cls, x, floor + h / 2, w, h, props)


def ref(name, oid):
    return prop(name, "object", oid)


CEILING = 11.5


def room(width):
    """Floor at 3 all along, a wall at each end and a ceiling for ropes to hang from."""
    lv = Playground(width * 2, HEIGHT)
    lv.rock(0, 0, width, 3)
    lv.rock(0, 3, 1, 12)
    lv.rock(width - 1, 3, width, 12)
    lv.rock(1, CEILING, width - 1, 12)
    return lv


def start(lv, fire_x, ice_x, door_fire_x, door_ice_x, floor=3.0, door_floor=3.0):
    lv.stand("fire", "FireCharacter", fire_x, 1, 1.25, floor)
    lv.stand("ice", "IceCharacter", ice_x, 1, 1.25, floor)
    lv.stand("fireDoor", "FireDoor", door_fire_x, 1.25, 1.625, door_floor)
    lv.stand("iceDoor", "IceDoor", door_ice_x, 1.25, 1.625, door_floor)


def glide_points(lv, name, rest, pressed):
    """The two points an object glides between: where it rests and where it goes."""
    return lv.put(name + ".rest", "", *rest), lv.put(name + ".moved", "", *pressed)


def plate(lv, name, cls, x, rope, rest, pressed, extra=()):
    pos1, pos2 = glide_points(lv, name, rest, pressed)
    props = [ref("Rope", rope), ref("pos1", pos1), ref("pos2", pos2)] + list(extra)
    return lv.stand(name, cls, x, 1.5, 0.25, props=props)


def hanging(lv, name, at, anchor_y):
    return lv.put(name, "HangingPlatform", at[0], at[1], 2, 0.5,
                  props=[prop("ropeTop", "float", anchor_y - at[1])])


def lifts():
    """Two shared plates work two lifts at once: the first rises from the floor to the ledge, the
    second sinks from the ledge to the floor. The timer plate raises the third lift to the shelf
    and holds it for 3 seconds; a box pushed onto the plate holds it for good."""
    lv = room(40)
    lv.rock(19, 3, 26, 6)        # the ledge
    lv.rock(37.5, 3, 39, 7)      # the shelf
    common(lv)
    start(lv, 6.5, 8, 2.5, 4.5)
    lift_a = hanging(lv, "liftA", (18, 3.25), CEILING)
    lift_b = hanging(lv, "liftB", (27.5, 6.25), CEILING)
    plate(lv, "plateA", "RopePlate", 11, lift_a, (18, 3.25), (18, 6.25))
    plate(lv, "plateB", "RopePlate", 14, lift_b, (27.5, 6.25), (27.5, 3.25))
    lift_c = hanging(lv, "liftC", (36.5, 3.25), CEILING)
    bar = lv.put("barC", "TimerBar", 31, 4.25)
    plate(lv, "plateC", "RopePlate2", 31, lift_c, (36.5, 3.25), (36.5, 7.25),
          [ref("deNut", bar), ref("timeSlider", bar), prop("timeOpen", "float", 3.0)])
    lv.stand("box", "Box", 34, 0.875, 0.875)
    return build(lv)


def chains():
    """The lowering chain's load rests on a stone support that the plate slides away: the load then
    goes down until it lands on the stone below, and the other chain rises meanwhile. Steps lead
    up to the load, to ride it down."""
    lv = room(30)
    lv.rock(11, 9, 25, 12)       # the ceiling the chains hang from
    lv.rock(11.5, 3, 13, 4.5)    # steps up to the load
    lv.rock(13, 3, 16, 5.5)
    common(lv)
    start(lv, 6, 4.5, 27, 28.5)
    support = lv.put("support", "StoneBlock", 17, 5.25, 2, 0.5, props=[prop("tag", "string", "pos")])
    lv.put("base", "StoneBlock", 17, 3.25, 2, 0.5, props=[prop("tag", "string", "pos")])
    plate(lv, "plate", "RopePlate2", 9, support, (17, 5.25), (19.5, 5.25))
    lv.put("chainA", "Chain", 17, 7.25, 1.75, 3.5)
    lv.put("chainB", "Chain", 22, 9 - 3.125 / 2, 1.75, 3.125,
           props=[prop("xich.xichlen", "bool", True), prop("movexich.scrollSpeed", "float", -0.6)])
    return build(lv)


def shuttles():
    """A platform shuttles between two ledges over a black pool; on the far ledge a second one goes
    up and down to the shelf with the doors. The badge shows who is steered."""
    lv = room(32)
    lv.rock(1, 3, 11, 5)         # the near ledge
    lv.rock(21, 3, 31, 5)        # the far ledge
    lv.rock(27, 5, 31, 8.5)      # the shelf with the doors
    lv.hollow(14, 2, 18, 3)       # the pool's basin
    common(lv)
    start(lv, 4, 5.5, 28.5, 30, floor=5.0, door_floor=8.5)
    lv.put("blackPool", "BlackPool", 16, 2.5, 4, 1)
    pos1, pos2 = glide_points(lv, "shuttle", (12.25, 4.8125), (19.75, 4.8125))
    lv.put("shuttle", "MovingPlatform", 12.25, 4.8125, 2, 0.375, props=[ref("pos1", pos1), ref("pos2", pos2)])
    pos1, pos2 = glide_points(lv, "elevator", (25.5, 5.1875), (25.5, 8.3125))
    lv.put("elevator", "MovingPlatform", 25.5, 5.1875, 2, 0.375, props=[ref("pos1", pos1), ref("pos2", pos2)])
    lv.put("badge", "SwapBadge", 6, 8)
    return build(lv)


def pads():
    """A push pad before a ledge two units high, too high to jump: its updraft lifts both
    characters, and the box, high enough to step onto it."""
    lv = room(28)
    lv.rock(15, 3, 27, 5)        # the ledge, right beside the pad
    common(lv)
    start(lv, 4, 5.5, 22, 24, door_floor=5.0)
    lv.stand("pad", "PushPad", 14, 2, 4)
    lv.stand("box", "Box", 10, 0.875, 0.875)
    return build(lv)


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, layout in (("lifts", lifts), ("chains", chains), ("shuttles", shuttles), ("pads", pads)):
        write(os.path.join(HERE, name + ".tmj"), layout())

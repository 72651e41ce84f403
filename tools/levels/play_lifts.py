#!/usr/bin/env python3
"""Writes the mechanism playgrounds (assets/scenes/play/): "lifts" (two shared rope plates and a
timer plate with a box to push onto it), "chains" (a chain that lowers its load when the plate
slides its support away, and a chain that rises meanwhile), "shuttles" (a platform shuttling
between two ledges over a black pool, a lift platform up to the doors, the swap badge), "pads"
(a push pad that lifts both characters and a box onto a ledge) and "pad-ceilings" (push pads
under ceilings). Plain Tiled 1.8 JSON: edit them in Tiled, or change this script and run it
again (it overwrites them):
python3 tools/levels/play_lifts.py
"""

import os

from tiledmap import SCENES, write
from levelkit import Room, hanging, plate, prop, ref, shuttle

HERE = os.path.join(SCENES, "play")
CEILING = 11.5


def room(width):
    """Floor at 3 all along, a wall at each end and a ceiling for ropes to hang from."""
    p = Room(width, 12, ground=3.0)
    p.block(1, width - 1, CEILING, 12)
    return p


def start(p, fire_x, ice_x, door_fire_x, door_ice_x, floor=3.0, door_floor=3.0):
    p.characters(fire_x, ice_x, floor)
    p.doors(door_fire_x, door_ice_x, door_floor)


def lifts():
    """Two shared plates work two lifts at once: the first rises from the floor to the ledge, the
    second sinks from the ledge to the floor. The timer plate raises the third lift to the shelf
    and holds it for 3 seconds; a box pushed onto the plate holds it for good."""
    lv = room(40)
    lv.block(19, 26, 3, 6)        # the ledge
    lv.block(37.5, 39, 3, 7)      # the shelf
    start(lv, 6.5, 8, 2.5, 4.5)
    lift_a = hanging(lv, "liftA", (18, 3.25), CEILING)
    lift_b = hanging(lv, "liftB", (27.5, 6.25), CEILING)
    plate(lv, "plateA", "RopePlate", 11, lift_a, (18, 3.25), (18, 6.25))
    plate(lv, "plateB", "RopePlate", 14, lift_b, (27.5, 6.25), (27.5, 3.25))
    lift_c = hanging(lv, "liftC", (36.5, 3.25), CEILING)
    bar = lv.point("barC", 31, 4.25, "TimerBar")
    plate(lv, "plateC", "RopePlate2", 31, lift_c, (36.5, 3.25), (36.5, 7.25),
          [ref("deNut", bar), ref("timeSlider", bar), prop("timeOpen", "float", 3.0)])
    lv.standing("box", "Box", 34, 0.875, 0.875)
    return lv.map()


def chains():
    """The lowering chain's load rests on a stone support that the plate slides away: the load then
    goes down until it lands on the stone below, and the other chain rises meanwhile. Steps lead
    up to the load, to ride it down."""
    lv = room(30)
    lv.block(11, 25, 9, 12)       # the ceiling the chains hang from
    lv.block(11.5, 13, 3, 4.5)    # steps up to the load
    lv.block(13, 16, 3, 5.5)
    start(lv, 6, 4.5, 27, 28.5)
    support = lv.thing("support", "StoneBlock", 17, 5.25, 2, 0.5, props=[prop("tag", "string", "pos")])
    lv.thing("base", "StoneBlock", 17, 3.25, 2, 0.5, props=[prop("tag", "string", "pos")])
    plate(lv, "plate", "RopePlate2", 9, support, (17, 5.25), (19.5, 5.25))
    lv.thing("chainA", "Chain", 17, 7.25, 1.75, 3.5)
    lv.thing("chainB", "Chain", 22, 9 - 3.125 / 2, 1.75, 3.125,
           props=[prop("xich.xichlen", "bool", True), prop("movexich.scrollSpeed", "float", -0.6)])
    return lv.map()


def shuttles():
    """A platform shuttles between two ledges over a black pool; on the far ledge a second one goes
    up and down to the shelf with the doors. The badge shows who is steered."""
    lv = room(32)
    lv.block(1, 11, 3, 5)         # the near ledge
    lv.block(21, 31, 3, 5)        # the far ledge
    lv.block(27, 31, 5, 8.5)      # the shelf with the doors
    lv.clear(14, 18, 2, 3)       # the pool's basin
    start(lv, 4, 5.5, 28.5, 30, floor=5.0, door_floor=8.5)
    lv.thing("blackPool", "BlackPool", 16, 2.5, 4, 1)
    shuttle(lv, "shuttle", (12.25, 4.8125), (19.75, 4.8125))
    shuttle(lv, "elevator", (25.5, 5.1875), (25.5, 8.3125))
    lv.point("badge", 6, 8, "SwapBadge")
    return lv.map()


def pads():
    """A push pad before a ledge two units high, too high to jump: its updraft lifts both
    characters, and the box, high enough to step onto it."""
    lv = room(28)
    lv.block(15, 27, 3, 5)        # the ledge, right beside the pad
    start(lv, 4, 5.5, 22, 24, door_floor=5.0)
    lv.standing("pad", "PushPad", 14, 2, 4)
    lv.standing("box", "Box", 10, 0.875, 0.875)
    return lv.map()


def pad_ceilings():
    """Push pads under ceilings: a small box under the stone and a box under a thin slab. The
    draught holds each against its ceiling, never through it."""
    lv = Room(20, 9, ground=3.0)
    start(lv, 2.5, 4, 16, 17.5)
    lv.standing("stonePad", "PushPad", 7, 2, 4)
    lv.block(6, 8, 5.5, 6)
    lv.standing("smallBox", "Box", 7, 0.5, 0.5)
    lv.standing("slabPad", "PushPad", 12, 2, 4)
    lv.thing("slab", "StoneBlock", 12, 5.625, 2, 0.25)
    lv.standing("box", "Box", 12, 0.875, 0.875)
    return lv.map()


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, layout in (("lifts", lifts), ("chains", chains), ("shuttles", shuttles), ("pads", pads),
                         ("pad-ceilings", pad_ceilings)):
        write(os.path.join(HERE, name + ".tmj"), layout())

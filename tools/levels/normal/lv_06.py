"""The relay: the fire character walks a high gallery, the ice character the flooded hall under
it. The gallery has a gap in it, over the water, and a gate further on. Both are the ice
character's to open, from the hall: a plate under the gap raises a stone into it as a bridge for
as long as it is held, and a timer plate at the far left raises the gate and holds it a while
after it is left. The plates are far apart, so the ice character must press the timer plate, go
to the bridge's plate, and the fire character must cross and reach the gate before its bar (shown
over the gate) runs out.

Solution: the fire character walks to the gap's edge; the ice character waits on the timer plate
until the gate is up, wades to the bridge's plate and stands on it; the fire character runs over
the bridge, through the gate and to its door; the ice character wades on to its own."""

from levelkit import Room, plate, prop, ref

IDEA = "a timer plate and a bridge's plate far apart: the other character must be fast"
PIECES = "timer plate, shared plate, bridge, gate, gallery, water"


def level():
    p = Room(48, 15, backdrop="moss")
    g = p.ground
    deck = g + 4.0                                          # the gallery's floor
    gap = (12.0, 16.0)
    p.block(1.0, gap[0], deck - 0.5, deck)
    p.block(gap[1], 31.0, deck - 0.5, deck)
    p.block(30.5, 31.0, deck, deck + 1.5)                   # the gallery's end: no way down
    p.pool("water1", "Water", 10.0, 20.0)
    p.pool("water2", "Water", 24.0, 31.0)

    bridge_x = (gap[0] + gap[1]) / 2
    bridge = p.thing("bridge", "StoneBlock", bridge_x, deck - 2.0, gap[1] - gap[0] - 0.1, 0.5)
    plate(p, "bridgePlate", "RopePlate", 22.0, bridge, (bridge_x, deck - 2.0), (bridge_x, deck - 0.25))

    gate_x = 25.0
    door = p.thing("gate", "Gate", gate_x, deck + 1.25, 0.5, 2.5)
    bar = p.point("gateBar", gate_x, deck + 3.5, "TimerBar")
    plate(p, "timerPlate", "RopePlate2", 4.0, door, (gate_x, deck + 1.25), (gate_x, deck + 3.25),
          [ref("deNut", bar), ref("timeSlider", bar), prop("timeOpen", "float", 9.5)])

    p.link("gold", (4.0, g + 2.2), (gate_x + 0.75, deck + 1.8))
    p.link("jade", (22.0, g + 2.0), (bridge_x, deck - 1.2))
    p.characters(3.0, 6.0, fire_floor=deck)
    p.doors(29.0, 42.0, fire_floor=deck)
    p.diamond(1, 1, 8.0, deck + 0.6)
    p.diamond(2, 1, bridge_x, deck + 0.6)                   # over the gap: on the bridge's way
    p.diamond(3, 1, 20.0, deck + 0.6)
    p.diamond(4, 0, 15.0, g + 0.4)                          # in the water: the ice character wades
    p.diamond(5, 0, 27.5, g + 0.4)
    p.diamond(6, 2, 27.0, deck + 0.6)                       # past the gate

    p.torch("torch1", 6.0, deck + 3.0)
    p.torch("torch2", 21.0, deck + 3.0)
    p.torch("torch3", 36.0, g + 4.0)
    p.decor("vine1", "sprites/background/vine.svg", 14.5, 13.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 27.0, 14.0, 0.5, 1.0)
    p.decor("vine3", "sprites/background/vine.svg", 40.0, 13.0, 0.5, 2.0)
    p.decor("crystals", "sprites/background/crystal_blue.svg", 45.0, g, 0.75, 0.75)
    return p.map()


TRACE = ("gate", "bridge")


def win(p):
    from win import walk_to
    deck = 7.5
    p.swap()
    walk_to(p, "fire", 11.4, "the fire character at the gap")
    p.swap()
    walk_to(p, "ice", 4.0, "the ice character on the timer plate")
    p.until(lambda f: f.y("gate") >= deck + 3.24, "the gate up")
    walk_to(p, "ice", 22.0, "the ice character on the bridge's plate")
    p.until(lambda f: f.y("bridge") >= deck - 0.26, "the bridge up")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("fire"), "fire in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door")

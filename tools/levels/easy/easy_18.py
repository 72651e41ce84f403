"""The lever: the characters start before a closed gate, with a lever behind them. Walked into
from the right, the lever tips over to the left and stays there, and the gate marked with its
colour rises for good. The fire character starts by the gate, the ice character by the lever.
Solution: the ice character walks left (a hop takes the white diamond) into the lever until it
tips; swap; the fire character walks through the open gate, jumps the water and the fire pool and
walks to its door; swap; the ice character wades the water, jumps the fire pool and walks to its door."""

from levelkit import Room, gate, ref

IDEA = "a lever drives a gate"
PIECES = "lever, gate, water, fire pool"
TRACE = ("gate",)
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(38, 13, backdrop="amber")
    g = p.ground
    p.characters(13.5, 10.0)  # the ice character, who has the controls first, nearer the lever
    door, closed, opened = gate(p, "gate", 16.0, g + 1.25, g + 4.0)
    p.standing("lever", "Lever", 5.0, 1.0, 1.0, props=[ref("Rope", door), ref("pos1", closed), ref("pos2", opened)])
    p.link("rose", (6.0, g + 0.35), (15.35, g + 0.35))
    p.hint("lever", 12.0)                       # the first lever: walk into it from this side
    p.pool("water", "Water", 20.0, 21.5)       # the ice character wades, the fire character jumps
    p.pool("firePool", "FirePool", 25.0, 26.5)  # the other way round
    p.diamond(1, BLUE, 7.5, g + 0.5)
    p.diamond(2, WHITE, 8.5, g + 1.6)           # a hop on the way to the lever
    p.diamond(3, RED, 18.5, g + 0.5)
    p.diamond(4, BLUE, 20.75, g + 0.2)          # over the water
    p.diamond(5, RED, 25.75, g + 1.6)           # over the fire: the fire character's jump takes it
    p.torch("torch1", 8.0, 7.0)
    p.torch("torch2", 23.0, 7.0)
    p.decor("vine", "sprites/background/vine_short.svg", 12.5, 8.0, 0.5, 1.0)
    p.decor("crystals", "sprites/background/crystal_red.svg", 29.0, g, 0.75, 0.75)
    p.doors(34.5, 32.5)  # the fire character, home first, goes to the far one
    return p.map()


def win(p):
    p.hold("btnA").until(lambda s: s.x("ice") < 9.0, "ice under the white diamond").jump()
    p.until(lambda s: s.y("gate") > 5.2, "the gate rising").let_go("btnA")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("fire") > 18.3, "fire before the water").jump()
    p.until(lambda s: s.x("fire") > 23.3, "fire before the fire pool").jump()
    p.until(lambda s: s.in_door("fire"), "fire in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("ice") > 23.3, "ice before the fire pool").jump()
    p.until(lambda s: s.in_door("ice"), "ice in its door")

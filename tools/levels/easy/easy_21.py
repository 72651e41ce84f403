"""Holding the way open: a gate that only stays up while someone stands on a plate of its colour;
one plate behind the start, one beyond the gate. Neither character can pass alone. Solution: the
ice character steps back onto the near plate and the gate rises; swap; the fire character walks
through, past the ice door, onto the far plate; swap; the ice character walks through the gate,
held up from the far side now, into its door; swap; the fire character walks on, jumps the water
and walks to its door."""

from levelkit import Room, gate, plate

IDEA = "one holds a plate while the other crosses"
PIECES = "two shared plates, gate, water, both characters"
TRACE = ("gate",)
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(38, 13, backdrop="frost")
    g = p.ground
    p.characters(7.5, 5.5)
    door = p.thing("gate", "Gate", 12.0, g + 1.25, 0.5, 2.5)
    up = (12.0, g + 3.9)
    plate(p, "nearPlate", "RopePlate", 3.0, door, (12.0, g + 1.25), up)
    plate(p, "farPlate", "RopePlate", 19.0, door, (12.0, g + 1.25), up)
    p.link("rose", (3.0, g + 0.75), (11.35, g + 0.35), (19.0, g + 0.75))
    p.pool("water", "Water", 23.0, 24.5)
    p.diamond(1, BLUE, 9.5, g + 0.5)
    p.diamond(2, WHITE, 14.0, g + 0.5)
    p.diamond(3, BLUE, 15.0, g + 0.5)
    p.diamond(4, RED, 21.0, g + 0.5)
    p.diamond(5, RED, 23.75, g + 1.6)         # over the water: the fire character's jump takes it
    p.torch("torch1", 5.0, 7.5)
    p.torch("torch2", 17.0, 7.5)
    p.torch("torch3", 29.0, 7.5)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 13.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_blue.svg", 33.0, g, 0.75, 0.75)
    p.decor("pillar", "sprites/background/pillar.svg", 26.5, g, 1.0, 5.0)
    p.doors(31.0, 16.5)
    return p.map()


def win(p):
    p.hold("btnA").until(lambda s: s.x("ice") < 3.2, "ice on the near plate").let_go("btnA")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("fire") > 18.9, "fire on the far plate").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("fire") > 21.3, "fire before the water").jump()
    p.until(lambda s: s.in_door("fire"), "fire in its door")

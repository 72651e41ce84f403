"""The box on the plate: a gate closes the way to the doors and a plate in the floor raises it, but
only while something stands on it. The plate lies against the foot of a step one unit high, and a
box stands back along the floor: the ice character pushes the box until the step stops it, on the
plate, and the gate stays up for good. Both characters hop onto the step, pass the gate and walk to
their doors."""

from levelkit import Room, plate

IDEA = "a box holds a plate down for you"
PIECES = "box plate, box, gate, step"

BLUE, RED, WHITE = 0, 1, 2
GATE_X = 27.0
LINTEL = 6.0
PLATE_X = 15.2
STEP = (16.0, 21.0)
TRACE = ("gate", "box")


def level():
    lv = Room(40, 12, backdrop="amber")
    lv.block(STEP[0], STEP[1], 3.5, 4.5)              # the step the box is pushed against
    lv.block(GATE_X - 1, GATE_X + 1, LINTEL, 12)

    lv.characters(2.5, 4)
    lv.doors(33, 35.5)
    closed, opened = (GATE_X, 3.5 + 1.25), (GATE_X, LINTEL + 1.25)
    gate = lv.thing("gate", "Gate", *closed, 0.5, 2.5)
    plate(lv, "plate", "RopePlate2", PLATE_X, gate, closed, opened)
    lv.standing("box", "Box", 9, 0.875, 0.875)
    lv.link("gold", (PLATE_X - 1.5, 6.0), (GATE_X - 1.5, LINTEL + 0.9))
    lv.hint("box", 6.5)

    lv.diamond(1, BLUE, 11.5, 4.4)
    lv.diamond(2, RED, 18, 5.4)
    lv.diamond(3, BLUE, 20, 5.4)
    lv.diamond(4, RED, 23.5, 4.4)
    lv.diamond(5, WHITE, 30.5, 4.4)

    lv.torch("torch1", 7.5, 7.5)
    lv.torch("torch2", 23, 7.5)
    lv.torch("torch3", 31, 7.5)
    lv.decor("pillar", "sprites/background/pillar.svg", 12.5, 3.5, 1, 4)
    lv.decor("vine1", "sprites/background/vine.svg", 25, 9.5, 0.5, 2)
    lv.decor("vine2", "sprites/background/vine_short.svg", 36.5, 10.5, 0.5, 1)
    lv.decor("crystals", "sprites/background/crystal_red.svg", 16.3, 4.5, 0.75, 0.75)
    return lv.map()


def win(p):
    p.walk("ice", PLATE_X - 0.4, what="the box pushed onto the plate")
    p.until(lambda s: s.y("gate") > LINTEL + 1.0, "the gate up")
    p.walk("ice", 35.5, jumps=(PLATE_X - 0.5,), what="ice at its door")
    p.swap()
    p.walk("fire", 33, jumps=(13.6,), what="fire at its door")

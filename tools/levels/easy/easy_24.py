"""Up with the box: the floor ends at a ledge two units high, a push pad blowing at its foot, and
up on the ledge, right beside the draught, lies a plate for boxes. It raises the stone gate down on the far floor, in front of the doors, for as long as something
stays on it. The ice character pushes the box into the draught and follows it up; the draught
drops the box onto the plate (a box that lands further on is pushed back onto it), and the gate
rises for good. Down off the ledge's end and through the gate to its door; swap, and the fire character rides the draught up
and takes the same way."""

from levelkit import Room, plate

IDEA = "a push pad lifts the box up to the plate it must hold"
PIECES = "push pad, box, plate for boxes, gate"
TRACE = ("box", "gate")

BLUE, RED, WHITE = 0, 1, 2
PAD_X = 14.0
LEDGE = 5.5
PLATE_X = PAD_X + 1.9      # where the draught drops a box: just off its column
LEDGE_END = 23.0
GATE_X = 30.0
LINTEL = 3.5 + 2.5
FIRE_DOOR, ICE_DOOR = 35.5, 38.5

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    lv = Room(44, 13, backdrop="frost")
    lv.block(PAD_X + 1, LEDGE_END, 3.5, LEDGE)       # the ledge
    lv.block(GATE_X - 1, GATE_X + 1, LINTEL, 13)     # the wall the gate slides up into

    lv.characters(2.5, 4)
    lv.doors(FIRE_DOOR, ICE_DOOR)
    lv.standing("pad", "PushPad", PAD_X, 2, 4)
    lv.standing("box", "Box", 9, 0.875, 0.875)
    closed, opened = (GATE_X, 3.5 + 1.25), (GATE_X, LINTEL + 1.25)
    gate = lv.thing("gate", "Gate", *closed, 0.5, 2.5)
    plate(lv, "plate", "RopePlate2", PLATE_X, gate, closed, opened, floor=LEDGE)
    lv.link("violet", (PLATE_X, LEDGE + 1.6), (GATE_X - 1.5, LINTEL + 0.6))

    lv.diamond(1, RED, 6, 4.4)
    lv.diamond(2, BLUE, 21.5, LEDGE + 0.9)
    lv.diamond(3, WHITE, 25, 4.4)
    lv.diamond(4, RED, 27, 4.4)
    lv.diamond(5, BLUE, 33, 4.4)

    lv.torch("torch1", 7, 7.5)
    lv.torch("torch2", 18, 9.5)
    lv.torch("torch3", 33.5, 7.5)
    lv.decor("vine1", "sprites/background/vine.svg", 11.5, 10.5, 0.5, 2)
    lv.decor("vine2", "sprites/background/vine_short.svg", 26, 11, 0.5, 1)
    lv.decor("crystals1", "sprites/background/crystal_blue.svg", 2, 3.5, 0.75, 0.75)
    lv.decor("crystals2", "sprites/background/crystal_blue.svg", 41, 3.5, 0.75, 0.75)
    return lv.map()


def win(p):
    p.wait(SETTLE)
    on_plate = lambda s: abs(s.x("box") - PLATE_X) < 0.75 and abs(s.y("box") - (LEDGE + 0.6)) < 0.15  # noqa: E731
    p.walk("ice", LEDGE_END - 1.0, what="ice through the draught behind the box")
    p.until(lambda s: on_plate(s) and s.y("gate") > LINTEL + 1.0, "the box on the plate, the gate up")
    p.walk("ice", ICE_DOOR, what="ice at its door")
    p.swap()
    p.walk("fire", FIRE_DOOR, what="fire up the draught, over the box, at its door")

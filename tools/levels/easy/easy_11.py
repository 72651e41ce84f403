"""The updraft: the floor ends at a ledge two units high, too high to jump, and a push pad blows
upwards at its foot; on the ledge a second pad does the same at the foot of a shelf as high again,
with the doors on it. Each character walks into the draught, rises above the ledge (taking the white
diamond floating over the first pad) and walks off onto it, then rides the second draught up onto
the shelf and walks to its door."""

from levelkit import Room

IDEA = "a push pad lifts you to a high ledge"
PIECES = "two push pads, a high ledge and a shelf"

BLUE, RED, WHITE = 0, 1, 2
LEDGE = 5.5
PAD_X = 20.0
SHELF = 7.5
PAD2_X = 29.0


def level():
    lv = Room(40, 12, backdrop="amber")
    lv.block(PAD_X + 1, 39, 3.5, LEDGE)
    lv.block(PAD2_X + 1, 39, LEDGE, SHELF)

    lv.characters(2.5, 4)
    lv.doors(34, 36.5, floor=SHELF)
    lv.standing("pad", "PushPad", PAD_X, 2, 4)
    lv.standing("pad2", "PushPad", PAD2_X, 2, 4, floor=LEDGE)
    lv.hint("pad", 16)

    lv.diamond(1, BLUE, 8, 4.4)
    lv.diamond(2, RED, 11, 4.4)
    lv.diamond(3, WHITE, PAD_X, 6.6)
    lv.diamond(4, BLUE, 25, LEDGE + 0.9)
    lv.diamond(5, RED, 32, SHELF + 0.9)

    lv.torch("torch1", 6, 7)
    lv.torch("torch2", 14, 7)
    lv.torch("torch3", 32.5, 10.5)
    lv.decor("pillar1", "sprites/background/pillar.svg", 23.5, LEDGE, 1, 4)
    lv.decor("vine", "sprites/background/vine.svg", 18, 9.5, 0.5, 2)
    lv.decor("crystals", "sprites/background/crystal_blue.svg", 38, SHELF, 0.75, 0.75)
    return lv.map()


def win(p):
    p.walk("ice", 36.5, what="ice up the draught and at its door")
    p.swap()
    p.walk("fire", 34, what="fire up the draught and at its door")

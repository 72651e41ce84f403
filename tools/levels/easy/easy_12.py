"""The box rides too: the floor ends at a ledge two units high, a push pad blowing at its foot, and
a little way beyond the pad a shelf rises a unit and a half higher still, too high to jump onto,
with the doors on it: between the two, the ledge is a notch. A box stands on the floor: the ice
character pushes it into the draught and walks on; the draught, lifting the box higher than a
character, drops it into the notch while the ice character lands beside it. There it is the step
up: onto the box, then up onto the shelf. The fire character rides the draught onto the box and
jumps up the same way."""

from levelkit import Room

IDEA = "a push pad lifts a box too"
PIECES = "push pad, box, notch, shelf"

BLUE, RED, WHITE = 0, 1, 2
LEDGE = 5.5
PAD_X = 16.0
SHELF_X = 19.25
SHELF = 7.0
TRACE = ("box",)


def level():
    lv = Room(40, 12, backdrop="frost")
    lv.block(PAD_X + 1, 39, 3.5, LEDGE)
    lv.block(SHELF_X, 39, LEDGE, SHELF)

    lv.characters(2.5, 4)
    lv.doors(33, 35.5, floor=SHELF)
    lv.standing("pad", "PushPad", PAD_X, 2, 4)
    lv.standing("box", "Box", 10, 0.875, 0.875)
    lv.hint("padbox", 7)

    lv.diamond(1, RED, 5.5, 4.4)
    lv.diamond(2, BLUE, 12.5, 4.4)
    lv.diamond(3, WHITE, 23, SHELF + 0.9)
    lv.diamond(4, BLUE, 27, SHELF + 0.9)
    lv.diamond(5, RED, 30, SHELF + 0.9)

    lv.torch("torch1", 7, 7.5)
    lv.torch("torch2", 21, 9.5)
    lv.torch("torch3", 31, 10.5)
    lv.decor("vine1", "sprites/background/vine.svg", 14, 9.5, 0.5, 2)
    lv.decor("vine2", "sprites/background/vine_short.svg", 25, 10.5, 0.5, 1)
    lv.decor("crystals", "sprites/background/crystal_blue.svg", 37.5, SHELF, 0.75, 0.75)
    return lv.map()


ON_BOX = LEDGE + 0.875 + 0.6     # a character's origin standing on the box in the notch


def climb(p, who):
    """From the notch or the box: onto the box, then up onto the shelf."""
    if p.state().y(who) < ON_BOX - 0.2:
        p.hold("btnA").jump()
        p.until(lambda s: s.ground(who) and s.y(who) > ON_BOX - 0.1, "%s on the box" % who).let_go("btnA")
    p.hold("btnD").jump()
    p.until(lambda s: s.ground(who) and s.y(who) > SHELF + 0.5, "%s up on the shelf" % who).let_go("btnD")


def win(p):
    p.walk("ice", SHELF_X - 0.7, what="ice through the draught behind the box")
    p.until(lambda s: s.x("box") > PAD_X + 1.2 and abs(s.y("box") - (LEDGE + 0.45)) < 0.1,
            "the box down in the notch")
    climb(p, "ice")
    p.walk("ice", 35.5, what="ice at its door")
    p.swap()
    p.hold("btnD").until(lambda s: s.ground("fire") and s.y("fire") > LEDGE + 0.5 and s.x("fire") > PAD_X + 1.3,
                         "fire up the draught")
    p.let_go("btnD")
    climb(p, "fire")
    p.walk("fire", 33, what="fire at its door")

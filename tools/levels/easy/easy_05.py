"""The lift: the hall ends in a ledge three units high, too high for anyone, with the ice door and
two blue diamonds on it. A lift rests on the floor at its foot, and a plate in the floor further
back raises it; the same gold mark shines over both. The ice character walks onto the lift; the
fire character, steered now, stands on the plate, and the lift carries the ice character up while
it stays there. The ice character walks to its door on the ledge; the fire character steps off (the
lift goes down again) and walks to its own door below, taking the red diamonds on the way."""

from levelkit import Room, hanging, plate

IDEA = "a pressure plate raises a lift for the other character"
PIECES = "pressure plate, hanging lift, ledge"

BLUE, RED = 0, 1
LEDGE = 6.5
CEILING = 11.0
LIFT_X = 24.5
PLATE_X = 12


def level():
    lv = Room(40, 12, backdrop="amber")
    lv.block(25.5, 39, 3.5, LEDGE)          # the ledge
    lv.block(21, 28, CEILING, 12)           # the beam the lift hangs from

    lv.characters(2.5, 4)
    lv.doors(20.5, 35, floor=LEDGE, fire_floor=3.5)
    rest, up = (LIFT_X, 3.75), (LIFT_X, LEDGE + 0.25)
    lift = hanging(lv, "lift", rest, CEILING)
    plate(lv, "plate", "RopePlate", PLATE_X, lift, rest, up)
    lv.link("gold", (PLATE_X, 6.0), (LIFT_X - 1.6, 8.5))
    lv.hint("plate", 9)

    lv.diamond(1, RED, 8, 4.4)
    lv.diamond(2, BLUE, 17, 4.4)
    lv.diamond(3, RED, 15.5, 4.4)
    lv.diamond(4, BLUE, 29, LEDGE + 0.9)
    lv.diamond(5, BLUE, 32, LEDGE + 0.9)
    lv.diamond(6, RED, 19, 4.4)

    lv.torch("torch1", 6.5, 7)
    lv.torch("torch2", 14.5, 7.5)
    lv.torch("torch3", 33, 9)
    lv.decor("vine1", "sprites/background/vine.svg", 22, CEILING - 2, 0.5, 2)
    lv.decor("vine2", "sprites/background/vine_short.svg", 27, CEILING - 1, 0.5, 1)
    lv.decor("crystals", "sprites/background/crystal_blue.svg", 37, LEDGE, 0.75, 0.75)
    return lv.map()


def win(p):
    p.walk("ice", LIFT_X, what="ice on the lift")
    p.swap()
    p.walk("fire", PLATE_X, what="fire on the plate")
    p.until(lambda s: s.y("ice") > LEDGE + 0.5, "the lift up at the ledge")
    p.swap()
    p.walk("ice", 35, what="ice at its door")
    p.swap()
    p.walk("fire", 20.5, what="fire at its door")

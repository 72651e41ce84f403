"""Two plates, one pair of lifts: a wall three units high splits the hall, a lift at each of its
faces, and a plate on each side; the doors are beyond the wall. Every plate and lift carries the
same gold mark: standing on either plate raises both lifts. The ice character rides the near lift
up while the fire character stands on the near plate, crosses the wall onto the far lift and rides
it down as the fire character steps off. Then the ice character stands on the far plate, and the
near lift, on the other side of the wall, carries the fire character up; it steps across onto the
far lift, which brings it down as the ice character leaves the plate for its door."""

from levelkit import Room, hanging, plate

IDEA = "two plates of one kind work together"
PIECES = "two shared pressure plates, two hanging lifts, a high wall"

BLUE, RED, WHITE = 0, 1, 2
WALL = (20, 24)
TOP = 6.5
CEILING = 11.0
NEAR, FAR = 19.0, 25.0
PLATES = (11.0, 33.0)


def level():
    lv = Room(44, 12, backdrop="dusk")
    lv.block(WALL[0], WALL[1], 3.5, TOP)
    lv.block(16, 28, CEILING, 12)          # the beam both lifts hang from

    lv.characters(2.5, 4)
    lv.doors(38, 40.5)
    marks = []
    for name, x, p in (("near", NEAR, PLATES[0]), ("far", FAR, PLATES[1])):
        rest, up = (x, 3.75), (x, TOP + 0.25)
        lift = hanging(lv, name + "Lift", rest, CEILING)
        plate(lv, name + "Plate", "RopePlate", p, lift, rest, up)
        marks += [(p, 6.0), (x + (-1.6 if x < WALL[0] else 1.6), 8.5)]
    lv.link("gold", *marks)
    lv.hint("plate", 8)

    lv.diamond(1, BLUE, 8, 4.4)
    lv.diamond(2, RED, 14.5, 4.4)
    lv.diamond(3, WHITE, 22, TOP + 0.9)
    lv.diamond(4, BLUE, 29, 4.4)
    lv.diamond(5, RED, 35.5, 4.4)

    lv.torch("torch1", 6, 7)
    lv.torch("torch2", 22, 9)
    lv.torch("torch3", 36.5, 7)
    lv.decor("pillar1", "sprites/background/pillar.svg", 13, 3.5, 1, 4)
    lv.decor("pillar2", "sprites/background/pillar.svg", 30.5, 3.5, 1, 4)
    lv.decor("vine", "sprites/background/vine_short.svg", 17, CEILING - 1, 0.5, 1)
    lv.decor("crystals", "sprites/background/crystal_red.svg", 42, 3.5, 0.75, 0.75)
    return lv.map()


def win(p):
    p.walk("ice", NEAR, what="ice on the near lift")
    p.swap()
    p.walk("fire", PLATES[0], what="fire on the near plate")
    p.until(lambda s: s.y("ice") > TOP + 0.5, "ice up at the top of the wall")
    p.swap()
    p.walk("ice", FAR, what="ice on the far lift")
    p.swap()
    p.walk("fire", NEAR, what="fire on the near lift, coming down")
    p.until(lambda s: s.ground("fire") and s.y("fire") < 4.5 and s.y("ice") < 4.5, "both lifts down")
    p.swap()
    p.walk("ice", PLATES[1], what="ice on the far plate")
    p.until(lambda s: s.y("fire") > TOP + 0.5, "fire up at the top of the wall")
    p.swap()
    p.walk("fire", FAR, what="fire on the far lift")
    p.swap()
    p.walk("ice", 40.5, what="ice at its door")
    p.until(lambda s: s.y("fire") < 4.5, "the far lift down with fire")
    p.swap()
    p.walk("fire", 38, what="fire at its door")

"""Colours and doors: the doors stand in the middle of the hall, and each character's diamonds lie
on both sides of them, on two low steps and out by the far wall. The ice character takes the blue
ones and the white one on the second step, the fire character the red ones; walking past its door
early, a character sees it stay shut and the bubble over it show the colour still missing. The ice
character goes out to the far wall and waits there; the fire character takes its red diamonds out
to the wall and comes back to its door, and the ice character follows it back to its own (the one
standing in a door is in the other's way)."""

from levelkit import Room

IDEA = "diamonds by colour; a door opens only when its colours are done"
PIECES = "blue, red and white diamonds, doors, low steps"

BLUE, RED, WHITE = 0, 1, 2


def level():
    lv = Room(40, 12, backdrop="moss")
    lv.block(12, 16, 3.5, 4.5)          # the first step, one unit high
    lv.block(27, 31, 3.5, 4.5)          # the second step

    lv.characters(2.5, 4)
    lv.doors(21, 23)
    lv.hint("gems", 7)
    lv.diamond(1, BLUE, 9, 4.4)
    lv.diamond(2, RED, 10.5, 4.4)
    lv.diamond(3, BLUE, 13.5, 5.3)
    lv.diamond(4, RED, 15, 5.3)
    lv.diamond(5, WHITE, 29, 5.3)
    lv.diamond(6, RED, 36.5, 4.4)
    lv.diamond(7, BLUE, 38, 4.4)

    lv.torch("torch1", 5.5, 7)
    lv.torch("torch2", 19, 7)
    lv.torch("torch3", 25, 7)
    lv.decor("vine1", "sprites/background/vine.svg", 11, 9.5, 0.5, 2)
    lv.decor("vine2", "sprites/background/vine_short.svg", 33, 10.5, 0.5, 1)
    lv.decor("pillar", "sprites/background/pillar.svg", 32.5, 3.5, 1, 4)
    lv.decor("crystals", "sprites/background/crystal_red.svg", 17.5, 3.5, 0.75, 0.75)
    return lv.map()


def win(p):
    p.walk("ice", 38.3, jumps=(10.6, 25.6))       # the blue diamonds and the white one; waits there
    p.swap()
    p.walk("fire", 37, jumps=(10.6, 25.6))
    p.walk("fire", 21, jumps=(32.4,), what="fire at its door")
    p.swap()
    p.walk("ice", 23, jumps=(32.4,), what="ice at its door")

"""The race: a stone gate closes the way to the doors, and a timer plate well back from it raises
the gate and, once left, holds it up while its bar runs out; then the gate comes down again. Each
character in turn stands on the plate until the gate is up, steps off and runs for the gap before
the bar is empty: first the ice character, then the fire character."""

from levelkit import Room, timer_plate

IDEA = "a timer plate: step off and race the bar"
PIECES = "timer plate, gate"

BLUE, RED, WHITE = 0, 1, 2
GATE_X = 25.0
LINTEL = 6.0          # the gate fills the doorway below this
PLATE_X = 13.0
SECONDS = 3.5
TRACE = ("gate",)


def level():
    lv = Room(40, 12, backdrop="frost")
    lv.block(GATE_X - 1, GATE_X + 1, LINTEL, 12)   # the wall the gate slides up into

    lv.characters(2.5, 4)
    lv.doors(32, 35)
    closed, opened = (GATE_X, 3.5 + 1.25), (GATE_X, LINTEL + 1.25)
    gate = lv.thing("gate", "Gate", *closed, 0.5, 2.5)
    timer_plate(lv, "plate", PLATE_X, gate, closed, opened, SECONDS)
    lv.link("gold", (PLATE_X, 6.5), (GATE_X - 1.5, LINTEL + 0.9))
    lv.hint("timer", 9.5)

    lv.diamond(1, BLUE, 7, 4.4)
    lv.diamond(2, RED, 17, 4.4)
    lv.diamond(3, BLUE, 21, 4.4)
    lv.diamond(4, WHITE, 28.5, 4.4)
    lv.diamond(5, RED, 30.5, 4.4)

    lv.torch("torch1", 6, 7)
    lv.torch("torch2", 20, 7.5)
    lv.torch("torch3", 30, 7.5)
    lv.decor("pillar", "sprites/background/pillar.svg", 16.5, 3.5, 1, 4)
    lv.decor("vine", "sprites/background/vine.svg", 27, 9.5, 0.5, 2)
    lv.decor("crystals", "sprites/background/crystal_blue.svg", 2, 3.5, 0.75, 0.75)
    return lv.map()


def win(p):
    for who in ("ice", "fire"):
        p.walk(who, PLATE_X, what="%s on the plate" % who)
        p.until(lambda s: s.y("gate") > LINTEL + 1.0, "the gate up")
        p.walk(who, 35 if who == "ice" else 32, what="%s at its door" % who)
        if who == "ice":
            p.swap()

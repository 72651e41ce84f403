"""The ferry and the bar: a black pool eight units wide between two low ledges, a platform
shuttling over it for ever, and on the far ledge a stone gate under a wall up to the roof. A timer
plate on the near ledge, by the ferry's landing, raises the gate and holds it up for ten seconds
after it is left: long enough for the ride, if the ferry is waiting. Each character in turn steps
up onto the near ledge, stands on the plate until the ferry comes in, steps off onto it, rides it
over and walks through the gate to its door; the gate closes behind the ice character and the fire
character does the same."""

from levelkit import Room, shuttle, timer_plate

IDEA = "a timer plate and a shuttle: leave the plate when the ferry comes in"
PIECES = "timer plate, gate, moving platform, black pool, low ledges"
TRACE = ("ferry", "gate")

BLUE, RED, WHITE = 0, 1, 2
LEDGE = 4.5
POOL = (16.0, 24.0)
NEAR, FAR = POOL[0] + 1.25, POOL[1] - 1.25
PLATE_X = 13.5
GATE_X = 28.0
LINTEL = LEDGE + 2.5       # the gate fills the way below this
SECONDS = 10.0
FIRE_DOOR, ICE_DOOR = 35.0, 38.0

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    lv = Room(44, 13, backdrop="moss")
    lv.block(10, POOL[0], 3.5, LEDGE)                # the near ledge
    lv.block(POOL[1], 43, 3.5, LEDGE)                # the far ledge, up to the doors
    lv.block(GATE_X - 1, GATE_X + 1, LINTEL, 13)     # the wall the gate slides up into
    lv.pool("blackPool", "BlackPool", *POOL)

    lv.characters(2.5, 4)
    lv.doors(FIRE_DOOR, ICE_DOOR, floor=LEDGE)
    top = LEDGE - 0.1875
    shuttle(lv, "ferry", (NEAR, top), (FAR, top))
    closed, opened = (GATE_X, LEDGE + 1.25), (GATE_X, LINTEL + 1.25)
    gate = lv.thing("gate", "Gate", *closed, 0.5, 2.5)
    timer_plate(lv, "plate", PLATE_X, gate, closed, opened, SECONDS, floor=LEDGE)
    lv.link("rose", (PLATE_X - 1.3, LEDGE + 0.5), (GATE_X - 1.5, LINTEL + 0.6))

    lv.diamond(1, BLUE, 7, 4.4)
    lv.diamond(2, RED, 11.5, LEDGE + 0.9)
    lv.diamond(3, WHITE, 20, LEDGE + 1.1)            # over the pool: taken on the ride
    lv.diamond(4, BLUE, 31, LEDGE + 0.9)
    lv.diamond(5, RED, 32.5, LEDGE + 0.9)

    lv.torch("torch1", 5.5, 7)
    lv.torch("torch2", 14.5, 8)
    lv.torch("torch3", 33.5, 8)
    lv.decor("chain1", "sprites/background/chain.svg", 18, 11, 0.25, 2)
    lv.decor("chain2", "sprites/background/chain.svg", 22, 11.5, 0.25, 1.5)
    lv.decor("vine1", "sprites/background/vine.svg", 25, 11, 0.5, 2)
    lv.decor("vine2", "sprites/background/vine_short.svg", 40, 11.5, 0.5, 1)
    lv.decor("pillar", "sprites/background/pillar.svg", 41, LEDGE, 1, 4)
    return lv.map()


def win(p):
    p.wait(SETTLE)
    ferry_at = lambda x: (lambda s: abs(s.x("ferry") - x) < 0.02)  # noqa: E731
    # Set off as the ferry comes in: it is there, turning back, when the walker reaches the edge.
    coming_in = lambda s: s.state["moveGround"][0]["target"] == "ferry.rest" and s.x("ferry") < NEAR + 0.7  # noqa: E731
    for who, door in (("ice", ICE_DOOR), ("fire", FIRE_DOOR)):
        p.walk(who, PLATE_X, jumps=(8.7,), what="%s on the plate" % who)
        p.until(lambda s: s.y("gate") > LINTEL + 1.0, "the gate up")
        p.until(coming_in, "the ferry coming in to the near ledge")
        p.walk(who, NEAR + 0.3, what="%s on the ferry" % who)
        p.until(ferry_at(FAR), "the ferry at the far ledge")
        p.walk(who, door, what="%s at its door" % who)
        if who == "ice":
            p.swap()

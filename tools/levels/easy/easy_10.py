"""Out of step: a long black pool with a stone island in its middle, and a platform shuttling on
each side of the island. The two are out of step: when the first reaches the island the second
has just left it, and comes back only when the first has gone. Each character in turn rides the
first platform to the island, waits there for the second, and rides it on to the far ledge and
the doors."""

from levelkit import Room, shuttle

IDEA = "two platforms out of step: timing"
PIECES = "two moving platforms, island, black pools"

BLUE, RED, WHITE = 0, 1, 2
LEDGE = 4.5
LEFT_POOL = (12.0, 18.0)
ISLAND = (18.0, 21.0)
RIGHT_POOL = (21.0, 27.0)
RUNS = {"first": (LEFT_POOL[0] + 1.25, LEFT_POOL[1] - 1.25), "second": (RIGHT_POOL[0] + 1.25, RIGHT_POOL[1] - 1.25)}
TRACE = tuple(RUNS)


def level():
    lv = Room(40, 12, backdrop="moss")
    lv.block(8, LEFT_POOL[0], 3.5, LEDGE)
    lv.block(RIGHT_POOL[1], 31, 3.5, LEDGE)
    lv.pool("poolLeft", "BlackPool", *LEFT_POOL)
    lv.pool("poolRight", "BlackPool", *RIGHT_POOL)
    lv.block(ISLAND[0], ISLAND[1], 2.5, LEDGE)       # the island, standing in the pools' basin

    lv.characters(2.5, 4)
    lv.doors(35, 37.5)
    top = LEDGE - 0.1875
    # Both start at the right end of their run, heading left: the first reaches the near ledge
    # as the second reaches the island, so they are half a run apart for ever.
    for name, (a, b) in RUNS.items():
        shuttle(lv, name, (b, top), (a, top))

    lv.diamond(1, RED, 10, 5.4)
    lv.diamond(2, BLUE, 19, 5.4)
    lv.diamond(3, RED, 20, 5.4)
    lv.diamond(4, WHITE, 24, 5.4)
    lv.diamond(5, BLUE, 29, 5.4)

    lv.torch("torch1", 6, 7)
    lv.torch("torch2", 19.5, 8)
    lv.torch("torch3", 33, 7)
    lv.decor("vine1", "sprites/background/vine.svg", 14.5, 9.5, 0.5, 2)
    lv.decor("vine2", "sprites/background/vine_short.svg", 24.5, 10.5, 0.5, 1)
    lv.decor("vine3", "sprites/background/vine.svg", 30, 9.5, 0.5, 2)
    lv.decor("crystals", "sprites/background/crystal_red.svg", 38.5, 3.5, 0.75, 0.75)
    return lv.map()


def at(name, end):
    x = RUNS[name][end]
    return lambda s: abs(s.x(name) - x) < 0.02


def win(p):
    p.walk("ice", LEFT_POOL[0] - 0.8, jumps=(6.7,), what="ice at the near edge")
    p.until(at("first", 0), "the first platform at the near ledge")
    p.walk("ice", RUNS["first"][0] + 0.3, what="ice on the first platform")
    p.until(at("first", 1), "the first platform at the island")
    p.walk("ice", ISLAND[1] - 0.6, what="ice across the island")
    p.swap()
    p.walk("fire", LEFT_POOL[0] - 0.8, jumps=(6.7,), what="fire at the near edge")
    p.swap()
    p.until(at("second", 0), "the second platform at the island")
    p.walk("ice", RUNS["second"][0] + 0.3, what="ice on the second platform")
    p.until(at("second", 1), "the second platform at the far ledge")
    p.walk("ice", 37.5, what="ice at its door")
    p.swap()
    p.until(at("first", 0), "the first platform back at the near ledge")
    p.walk("fire", RUNS["first"][0] + 0.3, what="fire on the first platform")
    p.until(at("first", 1), "the first platform at the island")
    p.walk("fire", ISLAND[1] - 0.6, what="fire across the island")
    p.until(at("second", 0), "the second platform at the island")
    p.walk("fire", RUNS["second"][0] + 0.3, what="fire on the second platform")
    p.until(at("second", 1), "the second platform at the far ledge")
    p.walk("fire", 35, what="fire at its door")

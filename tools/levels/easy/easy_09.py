"""The ferry: a black pool eight units wide, far too wide to jump, lies between two low ledges, and a
stone platform shuttles over it from ledge to ledge and back, for ever. Both characters step up
onto the near ledge, wait there for the platform, walk onto it and ride it across, one after the
other (or both together, for a player quick with the swap), and step off onto the far ledge; the
doors are below it."""

from levelkit import Room, shuttle

IDEA = "ride a shuttling platform over a black pool"
PIECES = "moving platform, black pool, low ledges"

BLUE, RED, WHITE = 0, 1, 2
LEDGE = 4.5
POOL = (14.0, 22.0)
NEAR, FAR = POOL[0] + 1.25, POOL[1] - 1.25
TRACE = ("ferry",)


def level():
    lv = Room(40, 12, backdrop="dusk")
    lv.block(10, POOL[0], 3.5, LEDGE)                # the near ledge
    lv.block(POOL[1], 26, 3.5, LEDGE)                # the far ledge
    lv.pool("blackPool", "BlackPool", *POOL)

    lv.characters(2.5, 4)
    lv.doors(33, 35.5)
    top = LEDGE - 0.1875
    shuttle(lv, "ferry", (FAR, top), (NEAR, top))   # on its way over to the near ledge

    lv.diamond(1, BLUE, 7, 4.4)
    lv.diamond(2, RED, 12, 5.4)
    lv.diamond(3, WHITE, 18, 5.6)
    lv.diamond(4, BLUE, 24, 5.4)
    lv.diamond(5, RED, 31, 4.4)

    lv.torch("torch1", 5.5, 7)
    lv.torch("torch2", 12, 8)
    lv.torch("torch3", 24.5, 8)
    lv.decor("chain1", "sprites/background/chain.svg", 16.5, 10, 0.25, 2)
    lv.decor("chain2", "sprites/background/chain.svg", 20, 10.5, 0.25, 1.5)
    lv.decor("pillar", "sprites/background/pillar.svg", 30, 3.5, 1, 4)
    lv.decor("crystals", "sprites/background/crystal_blue.svg", 37.5, 3.5, 0.75, 0.75)
    return lv.map()


def win(p):
    ferry_at = lambda x: (lambda s: abs(s.x("ferry") - x) < 0.02)  # noqa: E731
    p.walk("ice", NEAR - 1.5, jumps=(8.7,), what="ice at the near edge")
    p.until(ferry_at(NEAR), "the ferry at the near ledge")
    p.walk("ice", NEAR + 0.5, what="ice on the ferry")
    p.swap()
    p.walk("fire", NEAR - 1.5, jumps=(8.7,), what="fire at the near edge")
    p.swap()
    p.until(ferry_at(FAR), "the ferry at the far ledge")
    p.walk("ice", 35.5, what="ice at its door")
    p.swap()
    p.until(ferry_at(NEAR), "the ferry back at the near ledge")
    p.walk("fire", NEAR + 0.3, what="fire on the ferry")
    p.until(ferry_at(FAR), "the ferry at the far ledge")
    p.walk("fire", 33, what="fire at its door")

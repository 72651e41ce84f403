"""The lift to the chain: a black pool lies across the way to the doors, and over its middle a
stone weight hangs on a chain, resting high on a support. The plate that slides the support away
is up on a shelf, and the shelf is reached by a lift that a plate on the floor under the shelf
raises. The fire character walks onto the lift, the ice character onto the floor plate behind it; the fire character rides up, steps onto the shelf's
plate, and the weight comes down into the pool as a stepping stone. The fire character drops off
the shelf, hops over the pool by the weight to its door; swap, and the ice character follows."""

from levelkit import Room, glide_points, hanging, plate, prop, ref

IDEA = "a lift up to the lever that lets a chain down"
PIECES = "plate, hanging lift, lever, chain with its weight, supports, black pool, shelf"
TRACE = ("liftUp", "support")

BLUE, RED, WHITE = 0, 1, 2
FLOOR_PLATE = 8.0
LIFT_X = 12.0
SHELF = (13.25, 17.5, 7.0)          # from, to, top
LEVER_X = 15.0
POOL = (22.0, 26.5)
CX = sum(POOL) / 2                  # the chain, over the middle of the pool
CEILING = 12.0
FIRE_DOOR, ICE_DOOR = 37.0, 34.0

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    p = Room(42, 14, backdrop="amber")
    g = p.ground
    p.characters(4.5, 3.0)
    p.doors(FIRE_DOOR, ICE_DOOR)
    p.block(10, 19, CEILING, 14)                                    # the roof the lift hangs from
    p.block(SHELF[0], SHELF[1], SHELF[2] - 0.5, SHELF[2])          # the shelf, over the floor

    rest, up = (LIFT_X, g + 0.25), (LIFT_X, SHELF[2] + 0.25)
    lift = hanging(p, "liftUp", rest, CEILING)
    plate(p, "floorPlate", "RopePlate", FLOOR_PLATE, lift, rest, up)
    p.link("rose", (FLOOR_PLATE, g + 1.2), (LIFT_X, CEILING - 0.6))

    p.pool("blackPool", "BlackPool", *POOL)
    p.thing("base", "StoneBlock", CX, g - 0.25, 1.0, 0.5, props=[prop("tag", "string", "pos")])
    support = p.thing("support", "StoneBlock", CX, g + 1.75, 2.0, 0.5, props=[prop("tag", "string", "pos")])
    p.block(CX - 1.75, CX + 1.75, g + 5.5, g + 6.0)                 # the beam the chain hangs from
    p.thing("chain", "Chain", CX, g + 3.75, 1.75, 3.5)
    rest, away = glide_points(p, "support", (CX, g + 1.75), (CX + 5.5, g + 3.5))  # up and off, clear of the jumps
    p.standing("lever", "Lever", LEVER_X, 1.0, 1.0, props=[ref("Rope", support), ref("pos1", rest), ref("pos2", away)],
               floor=SHELF[2])
    p.link("violet", (LEVER_X, SHELF[2] + 1.4), (CX - 1.4, g + 1.75))

    p.diamond(1, BLUE, 6.0, g + 0.5)
    p.diamond(2, RED, 14.5, SHELF[2] + 0.6)        # up on the shelf, where the fire character goes
    p.diamond(3, RED, 17.0, SHELF[2] + 0.6)
    p.diamond(4, WHITE, CX, g + 1.6)               # over the weight's landing
    p.diamond(5, BLUE, 30.0, g + 0.5)

    p.torch("torch1", 6.5, 7.5)
    p.torch("torch2", 20.5, 8.0)
    p.torch("torch3", 31.5, 7.5)
    p.decor("vine1", "sprites/background/vine.svg", 9.0, 10.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 28.5, 11.0, 0.5, 1.0)
    p.decor("crystals", "sprites/background/crystal_red.svg", 39.0, g, 0.75, 0.75)
    return p.map()


def win(p):
    p.wait(SETTLE)
    p.swap()
    p.walk("fire", LIFT_X, what="fire on the lift")
    p.swap()
    p.walk("ice", FLOOR_PLATE, what="ice on the floor plate")
    p.until(lambda s: s.y("liftUp") > SHELF[2], "the lift up at the shelf")
    p.swap()
    p.walk("fire", LEVER_X + 1.4, what="fire over the lever")
    p.hold("btnA").until(lambda s: s.state["gatCan"][0]["on"], "the lever tipped").let_go("btnA")
    p.until(lambda s: s.x("support") > CX + 1.5, "the support away")
    p.until(lambda s: not s.state["xich.len"] and s.state["xich"][0]["height"] > 4.0, "the weight down", limit=1500)
    p.walk("fire", POOL[0] - 0.8, what="fire at the pool")
    p.walk("fire", FIRE_DOOR, jumps=(POOL[0] - 0.7, CX + 0.3), what="fire at its door")
    p.swap()
    p.walk("ice", ICE_DOOR, jumps=(POOL[0] - 0.7, CX + 0.3), what="ice at its door")

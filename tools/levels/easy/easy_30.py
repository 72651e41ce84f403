"""The finale, one hall after another, each piece once: snow, then a fire pool and a water pool
side by side; a box that the draught of a push pad lifts onto the plate that holds a gate open
on the ledge above; the lever up there that slides the frost lantern's shutter aside and freezes
the pool below the ledge; a ferry over a black pool, with a timer plate holding the gate on the
far landing; and last the lift to the shelf with the doors, raised by a plate on the floor or by
the plate up on the shelf. The ice character leads: over the snow, the fire pool and through the
water, pushing the box into the draught, through the gate, over the lever and back into it, over
the ice, onto the timer plate until the ferry comes in, across and through the gate, and onto the
lift. The fire character follows the same way, waits on the floor plate while the lift takes the
ice character up, then boards the lift itself; the ice character steps onto the shelf's plate to
raise it, and both walk to their doors."""

from levelkit import Room, hanging, plate, prop, ref, shuttle, timer_plate

IDEA = "the finale: every piece once, and each character helping the other"
PIECES = ("snow, fire pool, water, box, push pad, plate for boxes, gates, lever, cold beam, freezing pool, "
          "moving platform, black pool, timer plate, plates, hanging lift, shelf")
TRACE = ("box", "boxGate", "ferry", "ferryGate", "lift")

BLUE, RED, WHITE = 0, 1, 2
SNOW = (6.0, 10.0)
FIRE_POOL, WATER = (12.5, 14.0), (16.0, 17.5)
BOX_X, PAD_X = 19.5, 24.0
LEDGE = (PAD_X + 1.0, 40.0, 5.5)            # from, to, top
BOX_PLATE = PAD_X + 1.9                     # where the draught drops a box
BOX_GATE = 31.0
LEVER_X = 35.0
POOL, LANTERN_X = (41.5, 47.0), 44.25
LANDINGS = ((49.0, 52.0), (58.0, 62.0), 4.5)
NEAR, FAR = LANDINGS[0][1] + 1.25, LANDINGS[1][0] - 1.25
TIMER_PLATE = 50.5
FERRY_GATE = 60.5
FLOOR_PLATE, LIFT_X = 66.0, 69.5
SHELF = (70.75, 7.5)
SHELF_PLATE = 80.5
FIRE_DOOR, ICE_DOOR = 74.0, 77.0
ROOF = 12.5


def hall_gate(p, name, x, floor):
    """A gate standing on `floor` under a wall up to the roof; returns it with its two points."""
    p.block(x - 0.5, x + 0.5, floor + 2.5, 14)
    return p.thing(name, "Gate", x, floor + 1.25, 0.5, 2.5), (x, floor + 1.25), (x, floor + 3.75)

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    p = Room(84, 14, backdrop="amber")
    g = p.ground
    p.characters(2.5, 4.0)
    p.doors(FIRE_DOOR, ICE_DOOR, floor=SHELF[1])

    # Snow and the two pools.
    p.standing("snow", "Snow", sum(SNOW) / 2, SNOW[1] - SNOW[0], 0.25)
    p.pool("firePool", "FirePool", *FIRE_POOL)
    p.pool("water", "Water", *WATER)

    # The box, the draught and the plate on the ledge that holds the gate.
    p.block(LEDGE[0], LEDGE[1], g, LEDGE[2])
    p.standing("box", "Box", BOX_X, 0.875, 0.875)
    p.standing("pad", "PushPad", PAD_X, 2, 4)
    box_gate, shut, opened = hall_gate(p, "boxGate", BOX_GATE, LEDGE[2])
    plate(p, "boxPlate", "RopePlate2", BOX_PLATE, box_gate, shut, opened, floor=LEDGE[2])
    p.link("violet", (BOX_PLATE, LEDGE[2] + 1.6), (BOX_GATE - 0.9, LEDGE[2] + 2.9))

    # The lever and the frost lantern over the pool below the ledge.
    p.carve(*POOL, 1.0)
    p.thing("pool", "FreezingWater", sum(POOL) / 2, g - 0.5, POOL[1] - POOL[0], 1.0)
    p.block(LANTERN_X - 1, LANTERN_X + 1, 10.0, 10.5)
    p.point("coldBeam", LANTERN_X, 9.2, "FreezeBeam", props=[
        ref("pos1", p.point("coldBeamToward", LANTERN_X, 8.0)), ref("pos2", p.point("coldBeamFrom", LANTERN_X, 9.0)),
        prop("tiado", "bool", False)])
    shutter = p.thing("shutter", "Gate", LANTERN_X, 8.3, 1.5, 0.4)
    p.standing("lever", "Lever", LEVER_X, 1.0, 1.0, floor=LEDGE[2], props=[
        ref("Rope", shutter), ref("pos1", p.point("shutterShut", LANTERN_X, 8.3)),
        ref("pos2", p.point("shutterAside", LANTERN_X + 2.25, 8.3))])
    p.link("jade", (LEVER_X, LEDGE[2] + 1.4), (LANTERN_X - 1.4, 8.3))

    # The ferry, the timer plate and the gate on the far landing.
    for x0, x1 in LANDINGS[:2]:
        p.block(x0, x1, g, LANDINGS[2])
    p.pool("blackPool", "BlackPool", LANDINGS[0][1], LANDINGS[1][0])
    top = LANDINGS[2] - 0.1875
    shuttle(p, "ferry", (NEAR, top), (FAR, top))
    ferry_gate, shut, opened = hall_gate(p, "ferryGate", FERRY_GATE, LANDINGS[2])
    timer_plate(p, "timerPlate", TIMER_PLATE, ferry_gate, shut, opened, 10.0, floor=LANDINGS[2])
    p.link("rose", (TIMER_PLATE - 1.3, LANDINGS[2] + 0.5), (FERRY_GATE - 0.9, LANDINGS[2] + 2.9))

    # The lift to the shelf, and its two plates.
    p.block(SHELF[0], 83, g, SHELF[1])
    p.block(67.5, 71.5, ROOF, 14)
    rest, up = (LIFT_X, g + 0.25), (LIFT_X, SHELF[1] + 0.25)
    lift = hanging(p, "lift", rest, ROOF)
    plate(p, "floorPlate", "RopePlate", FLOOR_PLATE, lift, rest, up)
    plate(p, "shelfPlate", "RopePlate", SHELF_PLATE, lift, rest, up, floor=SHELF[1])
    p.link("gold", (FLOOR_PLATE, g + 1.2), (LIFT_X, ROOF - 0.6), (SHELF_PLATE, SHELF[1] + 1.2))

    p.diamond(1, RED, 8.0, g + 0.75)            # over the snow
    p.diamond(2, BLUE, 15.0, g + 0.5)           # between the pools
    p.diamond(3, WHITE, 28.0, LEDGE[2] + 0.6)
    p.diamond(4, RED, 42.75, g + 0.6)           # over the pool, clear of the cold light: taken on the ice
    p.diamond(5, BLUE, 55.0, LANDINGS[2] + 1.1)  # over the black pool: taken on the ferry
    p.diamond(6, RED, 72.5, SHELF[1] + 0.6)

    for i, (x, y) in enumerate(((5.0, 7.0), (18.5, 7.0), (33.0, 9.0), (50.0, 8.0), (65.0, 7.5), (78.5, 10.5))):
        p.torch("torch%d" % i, x, y)
    p.decor("vine1", "sprites/background/vine.svg", 11.0, 11.5, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 38.0, 12.0, 0.5, 1.0)
    p.decor("chain1", "sprites/background/chain.svg", 54.0, 11.5, 0.25, 2.0)
    p.decor("chain2", "sprites/background/chain.svg", 58.0, 12.0, 0.25, 1.5)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 48.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 82.0, SHELF[1], 0.75, 0.75)
    return p.map()


def cross_ferry(p, who):
    ferry_at = lambda x: (lambda s: abs(s.x("ferry") - x) < 0.02)  # noqa: E731
    p.walk(who, TIMER_PLATE, jumps=(POOL[1] + 1.3,), what="%s up on the timer plate" % who)
    p.until(lambda s: s.y("ferryGate") > LANDINGS[2] + 3.5, "the ferry's gate up")
    p.until(ferry_at(NEAR), "the ferry at the near landing")
    p.walk(who, NEAR + 0.3, what="%s on the ferry" % who)
    p.until(ferry_at(FAR), "the ferry at the far landing")


def win(p):
    p.wait(SETTLE)
    p.walk("ice", BOX_GATE - 1.0, jumps=(FIRE_POOL[0] - 0.9,),
           what="ice over the fire pool, through the water, pushing the box into the draught and up behind it")
    p.until(lambda s: s.y("boxGate") > LEDGE[2] + 3.5 and abs(s.x("box") - BOX_PLATE) < 0.75, "the box on the plate")
    p.walk("ice", LEVER_X + 1.4, what="ice through the gate, over the lever")
    p.hold("btnA").until(lambda s: s.state["gatCan"][0]["on"], "the lever tipped").let_go("btnA")
    p.until(lambda s: s.state["dongBang"][0]["dongbang"], "the pool freezing")
    p.until(lambda s: not s.state["dongBang"][0]["dongbang"], "the pool frozen")
    cross_ferry(p, "ice")
    p.walk("ice", LIFT_X, what="ice on the lift")
    p.swap()
    p.walk("fire", WATER[1] + 1.0, jumps=(WATER[0] - 0.9,), what="fire through the fire pool, over the water")
    p.walk("fire", BOX_GATE + 1.0, what="fire up the draught, through the gate")
    cross_ferry(p, "fire")
    p.walk("fire", FLOOR_PLATE, what="fire on the floor plate")
    p.until(lambda s: s.y("lift") > SHELF[1], "the lift up with the ice character")
    p.swap()
    p.walk("ice", SHELF_PLATE - 1.3, what="ice along the shelf, before its plate")
    p.swap()
    p.walk("fire", LIFT_X, what="fire off the plate, under the lift")
    p.until(lambda s: s.y("lift") < 3.9 and s.ground("fire"), "fire on the lift, down")
    p.swap()
    p.walk("ice", SHELF_PLATE, what="ice on the shelf's plate")
    p.until(lambda s: s.y("lift") > SHELF[1], "the lift up with the fire character")
    p.swap()
    p.walk("fire", FIRE_DOOR, what="fire at its door")
    p.swap()
    p.walk("ice", ICE_DOOR, what="ice at its door")

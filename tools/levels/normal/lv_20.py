"""The relay: two long galleries, one over the other, and a high hall at the far end where both
doors stand together. The fire character starts shut in at the left end of the upper gallery,
the ice character in the lower one, and neither gallery has a switch for its own gates: every
way on is opened from the other floor, so the two take turns, each one's work moving the other on.

The lower gallery, left to right: a lever under a high beam, whose mirror it stands up; a gate;
the chain's plate; a gate; the frost plate, a pit with a platform shuttling over its black pool,
a fire pool, and the last gate. The upper gallery: a gate; a box, a push pad beside a high ledge
with a plate for boxes on its lip; a beam that a shutter stops, over a pit with a chain's load
hung above it; a plate; a timer plate before a flooded trench with a cold beam hung above it
behind a shutter, and the gate the timer holds up; a plate; a last gate before the drop into the
hall, raised by the hall's plate.

Solution: the ice character walks left into the lever: the mirror stands up in the lower beam,
whose second line reaches the target that raises the fire character's gate. The fire character
pushes the box into the updraft, which throws it onto the plate on the ledge: the ice character's
first gate rises. The fire character walks on and drops off the ledge to the shutter. The ice
character stands on the chain's plate: the shutter rises, the upper beam meets its mirror and its
second line the chain, whose support slides away, and the load comes down into the pit as a
bridge. The fire character crosses it and stands on the plate beyond, which raises the ice
character's second gate; the ice character goes through to the frost plate, which slides the
cold beam's shutter aside, and the trench freezes. The fire character steps on the timer plate
until its gate is up, then races over the ice, fast on it, and through the gate before the bar
runs out, on to the last plate, which raises the ice character's last gate. The ice character
rides the shuttle over the pit, jumps the fire pool, goes through into the hall and stands on its
plate: the gate at the upper gallery's end rises. The fire character walks on, drops into the hall
over the ice character and walks into the far door; the ice character walks into the near one.
"""

from levelkit import Room, gate, plate, prop, ref, shuttle, timer_plate

IDEA = "the finale: two galleries, each one's gates opened from the other, one piece of each kind on the way"
PIECES = ("lever, mirror, beam switch, target, gates, box, push pad, plate for boxes, chain, supports, shutter, "
          "shared plate, plates, timer plate, cold beam, freezing water, moving platform, black pools, fire pool, water")

WIDTH, HEIGHT = 90, 22
SLAB = (10.0, 13.5)          # the floor between the galleries
U = SLAB[1]                  # the upper gallery's floor
CEILING = 20.5
HALL = 78.0                  # where both galleries open into the hall

LEVER_X = 3.5
LOW_BEAM_Y = 3.5 + 4.5
MIRROR_X = 15.0
TARGET = (7.0, 9.6)

FIRE_GATE1_X = 8.5
BOX_X = 13.0
PAD_X = 18.75
LEDGE = (20.0, 28.0, U + 2.0)
BOX_PLATE_X = 20.9
ICE_GATE1_X = 17.0

CHAIN_PLATE_X = 24.0
PIT = (33.0, 37.5)
HIGH_BEAM_Y = U + 1.3        # over the fire character's head
SHUTTER_X = PIT[0] - 1.25
CHAIN_MIRROR_X = PIT[1] + 2.5

BRIDGE_PLATE_X = 42.5
ICE_GATE2_X = 30.0

TIMER_PLATE_X = 46.0
TRENCH = (48.0, 54.0)
FIRE_GATE2_X = 57.0
FROST_PLATE_X = 38.0

LAST_PLATE_X = 64.0
ICE_GATE3_X = 72.0
SHUTTLE_PIT = (44.0, 58.0)
FIRE_POOL = (63.0, 64.5)
WATER = (33.5, 35.0)
FIRE_GATE3_X = HALL - 1.5
HALL_PLATE_X = 81.0


def gated(p, name, x, floor, rise, housing_to):
    """A gate 2.5 tall in its housing of stone up to `housing_to`; returns (gate, closed, open)."""
    g, closed, opened = gate(p, name, x, floor + 1.25, floor + rise)
    p.block(x - 0.5, x + 0.5, floor + rise + 1.25, housing_to)
    return g, closed, opened


def lever_beam(p, fire_gate1):
    """The lower beam: the lever stands its mirror up, whose second line meets the target."""
    g = p.ground
    mirror = p.thing("mirror", "Mirror", MIRROR_X, LOW_BEAM_Y - 0.4, 0.25, 1.0, rotation=-90)
    p.thing("target", "BeamTarget", TARGET[0], TARGET[1], 0.75, 0.75)
    second = p.thing("mirrorLine", "BeamLine", MIRROR_X, LOW_BEAM_Y, 0.5, 0.5)
    p.block(2.0, 4.0, LOW_BEAM_Y - 0.75, LOW_BEAM_Y - 0.5)   # the emitter's ledge
    start = p.point("lowBeamFrom", 3.5, LOW_BEAM_Y)
    toward = p.point("lowBeamToward", 4.5, LOW_BEAM_Y)
    aim = p.point("lowBeamBack", *TARGET)
    gate_obj, closed, opened = fire_gate1
    p.point("lowBeam", 3.5, LOW_BEAM_Y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope2", gate_obj), ref("posR3", opened), ref("posR4", closed)])
    p.standing("lever", "Lever", LEVER_X, 1.0, 1.0, props=[ref("guong", mirror)])
    p.link("gold", (LEVER_X, g + 2.0), (MIRROR_X, LOW_BEAM_Y - 1.3))
    p.link("jade", (TARGET[0] - 1.0, TARGET[1] - 0.2), (FIRE_GATE1_X - 1.0, U + 3.0))


def chain_bridge(p):
    """The upper beam: past the raised shutter it meets a mirror beyond the pit, whose second line
    goes up to the chain and slides the support from under its load."""
    lip, far = PIT
    mid = (lip + far) / 2
    p.clear(lip, far, U - 3.0, U)
    p.thing("blackPool", "BlackPool", mid, U - 2.5, far - lip, 1.0)
    anchor = U + 4.0
    p.block(lip - 1.5, far + 2.0, anchor, anchor + 1.0)      # the beam the chain hangs from
    load_bottom = U + 2.0
    p.thing("chain", "Chain", mid, (anchor + load_bottom) / 2, 4.0, anchor - load_bottom)
    support = p.thing("support", "StoneBlock", mid, load_bottom - 0.25, 2.0, 0.5, props=[prop("tag", "string", "pos")])
    away = p.point("supportAway", mid - 4.75, load_bottom - 0.25)   # clear of the load, the shutter and the beam
    home = p.point("supportHome", mid, load_bottom - 0.25)
    p.thing("base", "StoneBlock", mid, U - 0.35 - 0.25, 2.0, 0.5, props=[prop("tag", "string", "pos")])
    p.thing("chainMirror", "Mirror", CHAIN_MIRROR_X, HIGH_BEAM_Y + 0.3, 0.25, 1.0)
    second = p.thing("chainLine", "BeamLine", CHAIN_MIRROR_X, HIGH_BEAM_Y, 0.5, 0.5)
    start = p.point("highBeamFrom", LEDGE[1] + 0.4, HIGH_BEAM_Y)
    toward = p.point("highBeamToward", LEDGE[1] + 1.4, HIGH_BEAM_Y)
    aim = p.point("highBeamUp", mid, anchor - 0.6)
    p.point("highBeam", LEDGE[1] + 0.4, HIGH_BEAM_Y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope3", support), ref("posR5", home), ref("posR6", away)])
    return mid


def frozen_trench(p):
    """The flooded trench and the cold beam hung over it behind its shutter; returns the shutter."""
    x0, x1 = TRENCH
    p.clear(x0, x1, U - 1.0, U)
    p.thing("trench", "FreezingWater", (x0 + x1) / 2, U - 0.5, x1 - x0, 1.0)
    x = (x0 + x1) / 2
    top = U + 6.0
    p.block(x - 1.0, x + 1.0, top, CEILING)
    origin = p.point("coldBeamFrom", x, top - 0.2)
    toward = p.point("coldBeamToward", x, top - 1.2)
    p.point("coldBeam", x, top - 0.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin),
                                                           prop("tiado", "bool", False)])
    return p.thing("coldShutter", "StoneBlock", x, U + 4.25, 1.5, 0.5), x


def level():
    p = Room(WIDTH, HEIGHT, backdrop="deep")
    g = p.ground
    p.block(1.0, HALL, SLAB[0], SLAB[1])
    p.block(1.0, WIDTH - 1.0, CEILING, HEIGHT)
    p.characters(4.0, 12.0, floor=g, fire_floor=U)
    p.doors(86.5, 84.0)

    # The first turn: the lever below opens the fire character's cell above.
    fire_gate1 = gated(p, "fireGate1", FIRE_GATE1_X, U, 3.5, CEILING)
    lever_beam(p, fire_gate1)

    # The second: the box thrown onto the ledge's plate holds the ice character's first gate up.
    ice_gate1, closed, opened = gated(p, "iceGate1", ICE_GATE1_X, g, 3.5, SLAB[0])
    p.standing("box", "Box", BOX_X, 0.875, 0.875, floor=U)
    p.standing("pad", "PushPad", PAD_X, 2.0, 4.0, floor=U)
    p.block(LEDGE[0], LEDGE[1], U, LEDGE[2])
    plate(p, "boxPlate", "RopePlate2", BOX_PLATE_X, ice_gate1, (ICE_GATE1_X, g + 1.25), (ICE_GATE1_X, g + 3.5),
          floor=LEDGE[2])
    p.link("violet", (BOX_PLATE_X, LEDGE[2] + 2.2), (ICE_GATE1_X - 1.0, g + 3.0))

    # The third: the chain's plate below lifts the shutter from the upper beam; the load comes down.
    shutter, s_closed, s_open = gate(p, "shutter", SHUTTER_X, U + 1.25, U + 3.75)
    plate(p, "chainPlate", "RopePlate", CHAIN_PLATE_X, shutter, (SHUTTER_X, U + 1.25), (SHUTTER_X, U + 3.75))
    mid = chain_bridge(p)
    p.link("rose", (CHAIN_PLATE_X, g + 2.2), (SHUTTER_X - 1.0, U + 2.2))

    # The fourth: the plate past the bridge raises the ice character's second gate.
    ice_gate2, closed, opened = gated(p, "iceGate2", ICE_GATE2_X, g, 3.5, SLAB[0])
    plate(p, "bridgePlate", "RopePlate2", BRIDGE_PLATE_X, ice_gate2, (ICE_GATE2_X, g + 1.25),
          (ICE_GATE2_X, g + 3.5), floor=U)
    p.link("gold", (BRIDGE_PLATE_X, U + 2.2), (ICE_GATE2_X - 1.0, g + 3.0))

    # The fifth: the frost plate below slides the cold beam's shutter aside; the trench freezes.
    cold_shutter, cold_x = frozen_trench(p)
    plate(p, "frostPlate", "RopePlate2", FROST_PLATE_X, cold_shutter, (cold_x, U + 4.25), (cold_x + 2.5, U + 4.25))
    p.link("jade", (FROST_PLATE_X, g + 2.2), (cold_x + 1.5, U + 5.05))

    # The sixth: the timer holds the fire character's gate past the ice for a short run.
    fire_gate2, closed, opened = gated(p, "fireGate2", FIRE_GATE2_X, U, 3.25, CEILING)
    timer_plate(p, "timerPlate", TIMER_PLATE_X, fire_gate2, (FIRE_GATE2_X, U + 1.25), (FIRE_GATE2_X, U + 3.25),
                1.0, floor=U)
    p.link("violet", (TIMER_PLATE_X - 1.2, U + 1.0), (FIRE_GATE2_X - 1.0, U + 3.0))

    # The seventh: the plate at the upper gallery's end raises the ice character's last gate.
    ice_gate3, closed, opened = gated(p, "iceGate3", ICE_GATE3_X, g, 3.5, SLAB[0])
    plate(p, "lastPlate", "RopePlate2", LAST_PLATE_X, ice_gate3, (ICE_GATE3_X, g + 1.25), (ICE_GATE3_X, g + 3.5),
          floor=U)
    p.link("rose", (LAST_PLATE_X, U + 2.2), (ICE_GATE3_X - 1.0, g + 3.0))

    # And back: the hall's plate raises the gate at the upper gallery's end.
    fire_gate3, closed, opened = gated(p, "fireGate3", FIRE_GATE3_X, U, 3.5, CEILING)
    plate(p, "hallPlate", "RopePlate2", HALL_PLATE_X, fire_gate3, (FIRE_GATE3_X, U + 1.25), (FIRE_GATE3_X, U + 3.5))
    p.link("jade", (HALL_PLATE_X, g + 2.2), (FIRE_GATE3_X - 1.0, U + 3.0))

    # The ice character's own way: water to wade, the shuttle over the black pit, a fire pool.
    p.pool("water", "Water", *WATER)
    lip, far = SHUTTLE_PIT
    p.carve(lip, far, 3.0)
    p.thing("lowBlackPool", "BlackPool", (lip + far) / 2, g - 2.5, far - lip, 1.0)
    shuttle(p, "shuttle", (lip + 1.25, g - 0.1875), (far - 1.25, g - 0.1875))
    p.pool("firePool", "FirePool", *FIRE_POOL)

    diamonds = [
        (0, 10.0, g + 1.6),                    # the ice character's, over its first steps
        (0, (WATER[0] + WATER[1]) / 2, g + 0.4),  # in the water: the ice character wades
        (2, (lip + far) / 2, g + 0.9),         # over the black pit, taken on the ride
        (0, (FIRE_POOL[0] + FIRE_POOL[1]) / 2, g + 1.6),  # over the fire pool
        (1, PAD_X, U + 3.0),                   # in the updraft
        (1, 25.0, LEDGE[2] + 0.6),             # on the ledge
        (1, mid, U + 0.9),                     # over the pit: on the bridge
        (1, TRENCH[0] + 1.5, U + 0.6),          # over the trench, clear of the cold beam: on the ice
        (1, 69.0, U + 1.6),
        (2, 80.0, g + 1.6),                    # in the hall
    ]
    for n, (colour, x, y) in enumerate(diamonds, start=1):
        p.diamond(n, colour, x, y)

    p.hint("lever", 9.0)
    p.hint("padbox", 10.5, floor=U)
    p.hint("timer", 44.0, floor=U)
    decorate(p)
    return p.map()


def decorate(p):
    """Torches along both galleries, pillars holding the slab, crystals, and a grand hall."""
    g = p.ground
    for i, x in enumerate((12.0, 27.0, 42.0, 60.5, 68.0)):
        p.torch("lowTorch%d" % i, x, g + 3.0)     # under the lower beam, clear of the mirror's rune
    for i, x in enumerate((6.0, 39.0, 60.0, 71.0)):
        p.torch("highTorch%d" % i, x, U + 4.0)
    for i, x in enumerate((21.5, 40.5, 66.5)):
        p.decor("pillar%d" % i, "sprites/background/pillar.svg", x, g, 1.0, 5.5)
    for i, x in enumerate((79.0, 88.0)):
        p.decor("hallPillar%d" % i, "sprites/background/pillar.svg", x, g, 1.0, 14.0)
    for i, x in enumerate((80.5, 87.75)):
        p.torch("hallTorch%d" % i, x, g + 6.0)
        p.torch("hallTorchHigh%d" % i, x, g + 11.0)
    crystals = [("blue", 1.5, g), ("blue", 27.5, g), ("red", 1.5, U), ("red", 29.0, U), ("blue", 59.0, g),
                ("red", 74.5, U), ("blue", 83.0, g), ("red", 85.3, g), ("red", 88.2, g)]
    for i, (colour, x, y) in enumerate(crystals):
        p.decor("crystal%d" % i, "sprites/background/crystal_%s.svg" % colour, x, y, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 23.0, CEILING - 2.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 47.0, SLAB[0] - 1.0, 0.5, 1.0)
    p.decor("vine3", "sprites/background/vine.svg", 83.5, CEILING - 2.0, 0.5, 2.0)


TRACE = ("box", "shutter", "support", "chain.head", "fireGate1", "iceGate1", "iceGate2", "fireGate2", "iceGate3", "fireGate3",
         "shuttle")


def win(p):
    from win import hold_until, jump_at, walk_to
    g = 3.5
    p.hold("btnA")
    jump_at(p, "ice", 10.7, "the ice character's first diamond")
    p.until(lambda f: f.state["gatCan"][0]["on"], "the ice character tips the lever").let_go("btnA")
    p.until(lambda f: f.y("fireGate1") >= U + 3.49, "the fire character's first gate up", limit=600)
    p.swap()
    p.hold("btnD").until(lambda f: f.x("box") > PAD_X - 1.35, "the box pushed into the updraft", limit=900)
    p.until(lambda f: f.y("iceGate1") >= g + 3.49, "the box on the plate, the ice character's gate up")
    p.until(lambda f: f.x("fire") > SHUTTER_X - 0.9 and f.ground("fire"), "the fire character at the shutter")
    p.let_go("btnD")
    p.swap()
    walk_to(p, "ice", CHAIN_PLATE_X, "the ice character on the chain's plate")
    p.until(lambda f: f.state.get("xich.len") is False and f.y("chain.head") < U + 0.5, "the bridge down",
            limit=1500)
    p.swap()
    walk_to(p, "fire", BRIDGE_PLATE_X, "the fire character over the bridge, on the plate beyond")
    p.until(lambda f: f.y("iceGate2") >= g + 3.49, "the ice character's second gate up")
    p.swap()
    walk_to(p, "ice", FROST_PLATE_X, "the ice character on the frost plate")
    p.until(lambda f: f.state["dongBang"][0]["dongbang"], "the trench freezing", limit=600)
    p.until(lambda f: not f.state["dongBang"][0]["dongbang"], "the trench frozen", limit=600)
    p.swap()
    walk_to(p, "fire", TIMER_PLATE_X, "the fire character on the timer plate")
    p.until(lambda f: f.y("fireGate2") >= U + 3.24, "the fire character's second gate up")
    p.hold("btnD").until(lambda f: f.x("fire") > FIRE_GATE2_X + 0.8, "over the ice and through the gate")
    p.until(lambda f: f.x("fire") > LAST_PLATE_X - 0.1, "the fire character on the last plate").let_go("btnD")
    p.until(lambda f: f.y("iceGate3") >= g + 3.49, "the ice character's last gate up")
    p.swap()
    p.hold("btnD").until(lambda f: f.x("ice") > SHUTTLE_PIT[0] - 0.9, "the ice character at the pit's lip")
    p.let_go("btnD")
    p.until(lambda f: f.state["moveGround"][0]["target"] == "shuttle.rest" and f.x("shuttle") < SHUTTLE_PIT[0] + 2.0,
            "the shuttle coming back", limit=1500)
    walk_to(p, "ice", SHUTTLE_PIT[0] + 0.9, "the ice character on the shuttle")
    p.until(lambda f: f.x("shuttle") > SHUTTLE_PIT[1] - 1.26, "the shuttle across", limit=900)
    p.hold("btnD")
    jump_at(p, "ice", FIRE_POOL[0] - 1.4, "over the fire pool")
    jump_at(p, "ice", 79.3, "the white diamond in the hall")
    p.until(lambda f: f.x("ice") > HALL_PLATE_X, "the ice character on the hall's plate").let_go("btnD")
    p.until(lambda f: f.y("fireGate3") >= U + 3.49, "the fire character's last gate up")
    p.swap()
    p.hold("btnD")
    jump_at(p, "fire", 68.2, "the fire character's last diamond")
    p.until(lambda f: f.in_door("fire"), "fire dropped into the hall, over the ice character, in its door")
    p.let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door")

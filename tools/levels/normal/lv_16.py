"""Two cells and one beam: the ice character starts shut in a cell at the left end, the fire
character in one at the right end, each with a lever and an open hall between them. High overhead
a beam crosses the whole level from the left wall, over a mirror above each lever, to a target on
the right wall. A lever left upright stands its mirror in the beam; tipped (walked into from the
right) it lays the mirror flat and lets the beam on. So the beam goes as far as the levers let it:

- the left mirror up: it throws the beam into the left cell's wall, and nothing is lit;
- the left mirror down, the right one up: the right mirror throws it down onto the target in the
  fire cell, and the fire cell's gate rises;
- both down: the beam runs on to the right wall's target, and the ice cell's gate rises. The fire
  cell's gate stays up, since no mirror catches the beam to say otherwise.

Each lever opens the other's cell, and only in this order: the ice character's first, then the
fire character's. Tipped the other way round, the beam goes straight to the end, the ice cell opens
and the fire cell stays shut; the fire character then sets its lever upright again (the beam drops
onto its target, the gate rises) and tips it once more.

Solution: the ice character tips its lever; the fire character takes its diamond from the fire
pool in its cell and tips its own lever as its gate rises, waits for the gate, jumps the water in
the hall and rides the updraft onto the dais to its door. The ice character walks out of its cell,
jumps the fire pool and rides the other updraft to its own door."""

from levelkit import Room, gate, ref

IDEA = "two levers in one beam: the first lets the beam on to the other's target, the second on to the end"
PIECES = "beam switch, two levers, two mirrors, two targets, two gates, push pads, dais, water, fire pool"

BEAM_Y = 8.0
WINDOW = (7.5, 8.5)             # the slot in each cell's wall that the beam runs through
DOORWAY = 2.0
ICE_WALL, FIRE_WALL = 16.0, 43.0
ICE_LEVER, FIRE_LEVER = 7.0, 50.0
CELL_TARGET = (46.0, 9.5)       # the fire cell's target, up the right mirror's second line
END_TARGET = (58.4, BEAM_Y)
DAIS = (27.0, 33.0, 3.5 + 2.0)


def line_start(mirror_x):
    """Where a second line starts: just up-left of where the beam meets an upright mirror's face."""
    return mirror_x - 0.125 - 0.03, BEAM_Y + 0.03


# The second line aims as far past the cell's target as the target is from the right mirror:
# steeply enough that the left mirror's line, aimed at the same point, meets its cell's wall over
# the slot.
LINE_AIM = tuple(2 * t - s for t, s in zip(CELL_TARGET, line_start(FIRE_LEVER)))


def mirror(p, name, x):
    """A mirror over a lever, drawn lying flat so that the lever's upright setting stands it up:
    in the beam when the lever is upright, under it when the lever is tipped."""
    return p.thing(name, "Mirror", x, BEAM_Y - 0.3, 1.0, 0.25, rotation=-90)


def level():
    p = Room(60, 16, backdrop="amber")
    g = p.ground
    closed, opened = g + DOORWAY / 2, g + DOORWAY * 1.5     # a raised gate stays under the slot
    for x in (ICE_WALL, FIRE_WALL):
        p.block(x, x + 1.0, g + DOORWAY, WINDOW[0])         # a cell's wall: over its doorway,
        p.block(x, x + 1.0, WINDOW[1], 16.0)                # and over the beam's slot
    ice_gate, ice_closed, ice_open = gate(p, "iceGate", ICE_WALL + 0.5, closed, opened, DOORWAY)
    fire_gate, fire_closed, fire_open = gate(p, "fireGate", FIRE_WALL + 0.5, closed, opened, DOORWAY)

    ice_mirror = mirror(p, "iceMirror", ICE_LEVER)
    fire_mirror = mirror(p, "fireMirror", FIRE_LEVER)
    p.thing("cellTarget", "BeamTarget", *CELL_TARGET, 0.75, 0.75)
    p.thing("endTarget", "BeamTarget", *END_TARGET, 0.75, 0.75)
    second = p.thing("secondLine", "BeamLine", FIRE_LEVER, BEAM_Y, 0.5, 0.5)
    p.block(1.0, 3.0, BEAM_Y - 1.0, BEAM_Y - 0.5)          # the emitter's ledge
    start = p.point("from", 2.5, BEAM_Y)
    toward = p.point("toward", 3.5, BEAM_Y)
    aim = p.point("down", *LINE_AIM)
    p.point("emitter", 2.5, BEAM_Y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope", ice_gate), ref("posR1", ice_closed), ref("posR2", ice_open),
        ref("Rope2", fire_gate), ref("posR3", fire_open), ref("posR4", fire_closed)])
    p.standing("iceLever", "Lever", ICE_LEVER, 1.0, 1.0, props=[ref("guong", ice_mirror)])
    p.standing("fireLever", "Lever", FIRE_LEVER, 1.0, 1.0, props=[ref("guong", fire_mirror)])

    p.link("gold", (ICE_LEVER, g + 2.0), (ICE_LEVER, BEAM_Y - 1.3))
    p.link("rose", (FIRE_LEVER, g + 2.0), (FIRE_LEVER, BEAM_Y - 1.3))
    p.link("violet", (CELL_TARGET[0] + 1.0, CELL_TARGET[1]), (FIRE_WALL + 1.5, g + 3.0))
    p.link("jade", (END_TARGET[0] - 0.3, BEAM_Y - 1.0), (ICE_WALL - 0.5, g + 3.0))

    p.block(DAIS[0], DAIS[1], g, DAIS[2])
    p.standing("icePad", "PushPad", DAIS[0] - 1.0, 2.0, 4.0)
    p.standing("firePad", "PushPad", DAIS[1] + 1.0, 2.0, 4.0)
    p.pool("flames", "FirePool", 20.0, 22.0)                # on the ice character's way
    p.pool("water", "Water", 38.0, 40.0)                    # on the fire character's way
    p.pool("cellFlames", "FirePool", 55.0, 57.0)            # in the fire cell

    p.characters(53.0, 11.0)
    p.doors(31.4, 28.6, floor=DAIS[2])
    p.diamond(1, 0, 12.5, g + 1.6)                          # the ice character's, in its cell
    p.diamond(2, 0, 21.0, g + 1.5)                          # over the fire pool
    p.diamond(3, 1, 56.0, g + 0.4)                          # the fire character's, in the cell's fire
    p.diamond(4, 1, 39.0, g + 1.5)                          # over the water
    p.diamond(5, 2, DAIS[1] + 1.0, g + 3.0)                 # up the fire character's updraft

    p.torch("torch1", 5.0, g + 3.5)
    p.torch("torch2", 24.0, g + 4.5)
    p.torch("torch3", 36.5, g + 4.5)
    p.torch("torch4", 54.5, g + 3.5)
    p.decor("pillar1", "sprites/background/pillar.svg", 29.0, DAIS[2], 0.75, 3.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 2.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 57.5, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 19.0, 14.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 41.0, 15.0, 0.5, 1.0)
    return p.map()


TRACE = ("iceGate", "fireGate", "iceLever", "fireLever")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    up = g + 2.99

    def lever_on(f, name):
        return next(l["on"] for l in f.state["gatCan"] if l["parent"] == name)

    p.hold("btnA").until(lambda f: lever_on(f, "iceLever"), "the ice lever tipped").let_go("btnA")
    p.swap()
    p.hold("btnD").until(lambda f: f.x("fire") > 55.6, "the fire character in its cell's fire")
    p.let_go("btnD")
    p.until(lambda f: f.state["tia2"][0]["move2"], "the beam on the fire cell's target")
    p.hold("btnA").jump()                                   # out of the fire
    p.until(lambda f: lever_on(f, "fireLever"), "the fire lever tipped")
    p.let_go("btnA")
    p.until(lambda f: f.y("fireGate") >= up, "the fire cell's gate up")
    p.hold("btnA")
    jump_at(p, "fire", 41.3, "over the water")
    p.until(lambda f: f.x("fire") < 34.6, "the fire character in its updraft")
    p.let_go("btnA")
    p.until(lambda f: f.y("fire") > 6.2, "the fire character high in its updraft")
    p.hold("btnA").until(lambda f: f.in_door("fire"), "fire in its door").let_go("btnA")
    p.swap()
    p.until(lambda f: f.y("iceGate") >= up, "the ice cell's gate up")
    p.hold("btnD")
    jump_at(p, "ice", 10.9, "the ice character's diamond in its cell")
    jump_at(p, "ice", 19.0, "over the fire pool")
    p.until(lambda f: f.x("ice") > 25.4, "the ice character in its updraft")
    p.let_go("btnD")
    p.until(lambda f: f.y("ice") > 6.2, "the ice character high in its updraft")
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door")

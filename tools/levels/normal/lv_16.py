"""Two cells and one beam: the ice character starts shut in a cell at the left end, the fire
character in one at the right end, each with a lever, and each character's door is in the other's
cell. Between the cells lies a hall cut in two by a wall too high to jump, ridden over on an
updraft either side, with pools of fire and water on each side of it. High overhead a beam
crosses the whole level from the left wall, through a slot in each cell's wall and over a mirror
above each lever, to a target on the right wall. A lever left upright stands its mirror in the
beam; tipped (walked into from the right) it lays the mirror flat and lets the beam on. So the
beam goes as far as the levers let it:

- the left mirror up: it stops the beam, and nothing is lit;
- the left mirror down, the right one up: the right mirror throws it up onto the target in the
  fire cell, and the fire cell's gate rises;
- both down: the beam runs on to the right wall's target, and the ice cell's gate rises. The fire
  cell's gate stays up, since no mirror catches the beam to say otherwise.

Each lever opens the other's cell, and only in this order: the ice character's first, then the
fire character's. Tipped the other way round, the beam goes straight to the end, the ice cell opens
and the fire cell stays shut; the fire character then walks back over its lever and into it from
the left to set it upright (the beam drops onto its target, the gate rises) and tips it once more.
And the ice door stands past the fire lever: walking to it from the left sets that lever upright
and shuts the ice cell again, so the fire character must be inside first.

Solution: the ice character tips its lever and steps aside; the fire character takes its diamond
from the fire pool in its cell and, once its gate is rising, tips its own lever, walks out and
across the hall, jumping the water and riding the updrafts over the wall, into the ice cell (over
the ice character) and to its door. The ice character then walks out the other way, jumping the
fire, through the fire cell's gate and over the fire lever, jumps the fire in the cell for its last
diamond and comes back to its own door."""

from levelkit import Room, gate, ref

IDEA = "two levers in one beam: the first lets it on to the other's target, the second on to the end"
PIECES = "beam switch, two levers, two mirrors, two targets, two gates, push pads, dividing wall, water, fire pools"

WIDTH = 70.0
BEAM_Y = 8.0
WINDOW = (7.5, 8.5)             # the slot in each cell's wall that the beam runs through
DOORWAY = 2.0
ICE_WALL, FIRE_WALL = 16.0, 53.0
ICE_LEVER, FIRE_LEVER = 5.0, 59.0
CELL_TARGET = (56.0, 9.5)       # the fire cell's target, up the right mirror's second line
END_TARGET = (WIDTH - 1.6, BEAM_Y)
DIVIDE = (33.0, 37.0, 3.5 + 2.0)   # too high to jump: ridden over on the updrafts
PAD_HEIGHT = 3.0                # the updrafts stop short of the beam
# The hall's pools, by their left edge: the ice character jumps the fire, the fire character the water.
HALL_POOLS = ((19.5, "FirePool"), (23.5, "Water"), (27.5, "FirePool"),
              (42.0, "FirePool"), (45.0, "Water"), (49.5, "Water"))


def mirror(p, name, x):
    """A mirror over a lever, drawn lying flat so that the lever's upright setting stands it up:
    in the beam when the lever is upright, under it when the lever is tipped."""
    return p.thing(name, "Mirror", x, BEAM_Y - 0.3, 1.0, 0.25, rotation=-90)


def level():
    p = Room(WIDTH, 16, backdrop="frost")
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
    # Both mirrors aim their second line at the cell's target: the right one's runs up and left to
    # it, the left one's, starting on the mirror's left face, meets the mirror itself at once.
    aim = p.point("up", *CELL_TARGET)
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

    p.block(DIVIDE[0], DIVIDE[1], g, DIVIDE[2])             # the hall's dividing wall
    p.standing("westPad", "PushPad", DIVIDE[0] - 1.0, 2.0, PAD_HEIGHT)
    p.standing("eastPad", "PushPad", DIVIDE[1] + 1.0, 2.0, PAD_HEIGHT)
    for i, (x, kind) in enumerate(HALL_POOLS):              # the ice character jumps the fire,
        p.pool("pool%d" % (i + 1), kind, x, x + 1.5)        # the fire character the water
    p.pool("cellFlames", "FirePool", 65.0, 66.5)            # in the fire cell, past the ice door

    p.characters(60.75, 9.5)
    p.doors(2.75, 62.5)                                     # each door in the other's cell
    n = 0
    for x, kind in HALL_POOLS:                              # over every pool, for whoever jumps it
        n += 1
        p.diamond(n, 0 if kind == "FirePool" else 1, x + 0.75, g + 1.5)
    for colour, x, y in ((0, 14.0, g + 1.6),                # by the ice cell's gate,
                         (0, 68.0, g + 0.6),                # past the fire cell's fire,
                         (0, DIVIDE[0] - 1.0, g + 2.6),     # up the updrafts,
                         (1, DIVIDE[1] + 1.0, g + 2.6),
                         (1, 65.75, g + 0.4),               # in the fire cell's fire
                         (2, (DIVIDE[0] + DIVIDE[1]) / 2, DIVIDE[2] + 0.6)):  # and on the wall
        n += 1
        p.diamond(n, colour, x, y)

    p.torch("torch1", 10.5, g + 3.0)
    p.torch("torch2", 26.0, g + 3.5)
    p.torch("torch3", 44.0, g + 3.5)
    p.torch("torch4", 63.5, g + 3.0)
    p.decor("pillar1", "sprites/background/pillar.svg", (DIVIDE[0] + DIVIDE[1]) / 2 - 0.375, DIVIDE[2], 0.75, 3.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 12.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 57.0, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 19.0, 14.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 40.0, 15.0, 0.5, 1.0)
    p.decor("vine3", "sprites/background/vine_short.svg", 50.5, 15.0, 0.5, 1.0)
    p.decor("vine4", "sprites/background/vine.svg", 8.5, 14.0, 0.5, 2.0)
    return p.map()


TRACE = ("iceGate", "fireGate", "iceLever", "fireLever")


def win(p):
    from win import jump_at
    g = 3.5
    up = g + 1.99

    def lever_on(f, name):
        return next(l["on"] for l in f.state["gatCan"] if l["parent"] == name)

    p.hold("btnA").until(lambda f: lever_on(f, "iceLever"), "the ice lever tipped").let_go("btnA")
    p.hold("btnD").until(lambda f: f.x("ice") > 12.5, "the ice character out of the way").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda f: f.x("fire") > 65.6, "the fire character in its cell's fire")
    p.let_go("btnD")
    p.until(lambda f: f.state["tia2"][0]["move2"], "the beam on the fire cell's target")
    p.hold("btnA").jump()                                   # out of the fire
    p.until(lambda f: lever_on(f, "fireLever"), "the fire lever tipped")
    p.let_go("btnA")
    p.until(lambda f: f.y("fireGate") >= up, "the fire cell's gate up")
    p.hold("btnA")
    jump_at(p, "fire", 52.3, "over the water by the fire cell")
    jump_at(p, "fire", 47.6, "over the next water")
    p.until(lambda f: f.x("fire") < 31.0, "over the dividing wall")
    jump_at(p, "fire", 26.0, "over the west water")
    p.until(lambda f: f.y("iceGate") >= up, "the ice cell's gate up")
    jump_at(p, "fire", 16.0, "over the ice character")
    p.until(lambda f: f.in_door("fire"), "fire in its door")
    p.let_go("btnA")
    p.swap()
    p.hold("btnD")
    jump_at(p, "ice", 13.2, "the ice character's diamond by its gate")
    jump_at(p, "ice", 18.5, "over the first fire pool")
    jump_at(p, "ice", 26.5, "over the second")
    p.until(lambda f: f.x("ice") > 39.0, "over the dividing wall")
    jump_at(p, "ice", 41.0, "over the third")
    jump_at(p, "ice", 64.0, "over the fire cell's fire")
    p.until(lambda f: f.x("ice") > 68.2, "the ice character's diamond past the fire")
    p.let_go("btnD")
    p.hold("btnA")
    jump_at(p, "ice", 67.5, "back over the fire")
    p.until(lambda f: f.in_door("ice"), "ice in its door")

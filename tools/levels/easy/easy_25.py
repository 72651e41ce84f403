"""The dark target: a warm beam runs high over the start to a target that holds a shutter shut
under the frost lantern beyond; below the lantern, a pool too wide for the fire character. The
lever at the start stands a mirror up in the warm beam: the target goes dark, the shutter slides
aside and the cold light freezes the pool. The ice character walks left into the lever until it
tips, then both cross: the ice character first, slowly over the ice to the nearer door, then the
fire character, climbing over the lever and racing over the ice to the far one."""

from levelkit import Room, prop, ref, vec2

IDEA = "a lever cuts a beam, and the dark target lets the cold light through"
PIECES = "lever, mirror, beam, beam target, shutter, cold beam, freezing pool"
TRACE = ("shutter",)

BLUE, RED, WHITE = 0, 1, 2
BEAM_Y = 9.5
MIRROR_X = 11.0
TARGET_X = 20.0
POOL = (24.0, 30.0)
LANTERN_X = 27.0
FIRE_DOOR, ICE_DOOR = 38.5, 35.5

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    p = Room(44, 13, backdrop="dusk")
    g = p.ground
    p.characters(4.5, 9.5)                      # the ice character, who has the controls first, right of the lever
    p.doors(FIRE_DOOR, ICE_DOOR)

    # The warm beam, over the heads from the left wall to the target.
    p.block(1, 3, BEAM_Y - 0.9, BEAM_Y - 0.4)   # the emitter's ledge
    mirror = p.thing("mirror", "Mirror", MIRROR_X, BEAM_Y - 0.4, 0.25, 1.0, rotation=-90)
    p.block(TARGET_X + 0.4, TARGET_X + 1.5, BEAM_Y - 1.0, BEAM_Y + 1.0)
    p.thing("target", "BeamTarget", TARGET_X, BEAM_Y, 0.75, 0.75)
    shutter = p.thing("shutter", "Gate", LANTERN_X, 8.3, 1.5, 0.4)
    shut = p.point("shutterShut", LANTERN_X, 8.3)
    aside = p.point("shutterAside", LANTERN_X + 2.25, 8.3)
    p.point("beam", 2.5, BEAM_Y, "BeamEmitter", props=[
        vec2("huongChieu", 1, 0), ref("Rope", shutter), ref("pos1", aside), ref("pos2", shut)])
    p.standing("lever", "Lever", 7.0, 1.0, 1.0, props=[ref("guong", mirror)])
    p.link("rose", (7.0, g + 1.4), (MIRROR_X + 0.9, BEAM_Y - 0.4))
    p.link("jade", (TARGET_X - 0.2, BEAM_Y - 0.9), (LANTERN_X - 1.4, 8.3))

    # The frost lantern over the pool.
    p.carve(*POOL, 1.0)
    p.thing("pool", "FreezingWater", sum(POOL) / 2, g - 0.5, POOL[1] - POOL[0], 1.0)
    p.block(LANTERN_X - 1, LANTERN_X + 1, 10.0, 10.5)
    origin = p.point("coldBeamFrom", LANTERN_X, 9.0)
    toward = p.point("coldBeamToward", LANTERN_X, 8.0)
    p.point("coldBeam", LANTERN_X, 9.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin),
                                                              prop("tiado", "bool", False)])

    p.diamond(1, BLUE, 15.0, g + 0.5)
    p.diamond(2, RED, 18.0, g + 0.5)
    p.diamond(3, BLUE, 25.0, g + 0.3)           # over the water, where only the ice character wades
    p.diamond(4, RED, 29.0, g + 0.6)            # over the pool: the fire character takes it on the ice
    p.diamond(5, WHITE, 33.0, g + 0.5)

    p.torch("torch1", 5.0, 6.5)
    p.torch("torch2", 16.0, 6.5)
    p.torch("torch3", 33.5, 7.0)
    p.decor("vine", "sprites/background/vine.svg", 23.0, 10.5, 0.5, 2.0)
    p.decor("crystals", "sprites/background/crystal_blue.svg", 31.0, g, 0.75, 0.75)
    p.decor("pillar", "sprites/background/pillar.svg", 41.0, g, 1.0, 5.0)
    return p.map()


def win(p):
    p.wait(SETTLE)
    p.hold("btnA").until(lambda s: s.state["gatCan"][0]["on"], "the lever tipped").let_go("btnA")
    p.until(lambda s: s.state["dongBang"][0]["dongbang"], "the pool freezing")
    p.until(lambda s: not s.state["dongBang"][0]["dongbang"], "the pool frozen")
    p.walk("ice", ICE_DOOR, what="ice at its door")
    p.swap()
    p.walk("fire", FIRE_DOOR, what="fire over the lever and the ice, at its door")

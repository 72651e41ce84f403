"""The lowered bridge: a pit too wide to jump, a black pool at its bottom, and over it a chain's
load resting on a stone support. A beam from the ledge at the left runs over the characters' heads,
under the load, to an upright mirror beyond the pit whose second line goes back up to the chain; a
gate at the pit's lip stands in its way. Standing on the plate raises the gate: the beam meets the
chain and slides the support from under the load, the chain runs
out and lowers the load onto the stone in the pit, level with the floor, and there it stops: a
bridge that stays.

The gate drops again as soon as the plate is left; the second plate, of the same kind, at the far
end, holds it for whoever is still behind.

Solution: the ice character stands on the plate; once the load is down the fire character crosses,
jumps the water, wades the fire and stands on the far plate; the ice character crosses, wades the
water, jumps the fire and walks into its door; the fire character walks back into its own."""

from levelkit import Room, plate, prop, ref

IDEA = "a beam on a chain slides its support away: the load comes down as a bridge"
PIECES = "beam switch, mirror, chain, supports, shutter, shared plate, black pool, water, fire pool"


def level():
    p = Room(46, 14, backdrop="deep")
    g = p.ground
    lip, far = 20.0, 24.5
    mid = (lip + far) / 2
    p.carve(lip, far, 3.0)
    p.thing("blackPool", "BlackPool", mid, g - 2.5, far - lip, 1.0)
    beam_y = g + 1.3                                        # over the characters' heads
    anchor = g + 4.0
    p.block(18.5, 26.5, anchor, anchor + 1.0)               # the beam the chain hangs from
    load_bottom = g + 2.0
    p.thing("chain", "Chain", mid, (anchor + load_bottom) / 2, 4.0, anchor - load_bottom)
    support = p.thing("support", "StoneBlock", mid, load_bottom - 0.25, 2.0, 0.5, props=[prop("tag", "string", "pos")])
    away = p.point("supportAway", mid - 4.75, load_bottom - 0.25)   # clear of the load, the gate and the beam
    home = p.point("supportHome", mid, load_bottom - 0.25)
    p.thing("base", "StoneBlock", mid, g - 0.35 - 0.25, 2.0, 0.5, props=[prop("tag", "string", "pos")])

    mirror_x = 27.0
    p.thing("mirror", "Mirror", mirror_x, beam_y + 0.3, 0.25, 1.0)
    second = p.thing("secondLine", "BeamLine", mirror_x, beam_y, 0.5, 0.5)
    p.block(5.0, 7.0, beam_y + 0.5, beam_y + 0.75)          # the emitter hangs from a ledge
    start = p.point("from", 6.0, beam_y)
    toward = p.point("toward", 7.0, beam_y)
    aim = p.point("up", mid, anchor - 0.6)
    p.point("emitter", 6.0, beam_y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope3", support), ref("posR5", home), ref("posR6", away)])
    shutter = p.thing("shutter", "Gate", 18.75, g + 1.25, 0.5, 2.5)   # stands in the beam's way
    for name, x in (("plate", 3.5), ("farPlate", 44.5)):    # plates of one kind: either holds the gate
        plate(p, name, "RopePlate", x, shutter, (18.75, g + 1.25), (18.75, g + 3.75))

    p.link("gold", (3.5, g + 2.2), (44.5, g + 2.2), (18.0, g + 3.0))
    p.pool("water", "Water", 29.0, 30.5)
    p.pool("firePool", "FirePool", 34.0, 35.5)
    p.characters(8.0, 6.5)
    p.doors(42.0, 39.5)
    p.diamond(1, 0, 3.5, g + 1.7)                           # over the plate: the ice character jumps
    p.diamond(2, 1, 14.0, g + 0.6)
    p.diamond(3, 0, 29.75, g + 0.6)                         # in the water: the ice character wades
    p.diamond(4, 1, 34.75, g + 0.6)                         # in the fire: the fire character wades
    p.diamond(5, 2, mid, g + 0.55)                          # over the pit, under the beam: on the bridge

    p.torch("torch1", 10.0, g + 4.0)
    p.torch("torch2", 14.0, g + 4.5)
    p.torch("torch3", 38.0, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 26.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 44.0, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 9.0, 11.5, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 31.0, 12.5, 0.5, 1.0)
    return p.map()


TRACE = ("shutter", "support", "chain.head")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    walk_to(p, "ice", 3.5, "the ice character on the plate")
    p.jump()                                                # its diamond over the plate
    p.until(lambda f: f.state.get("xich.len") is False and f.y("chain.head") < g + 0.5, "the bridge down",
            limit=1500)
    p.swap()
    p.hold("btnD")
    jump_at(p, "fire", 27.7, "over the water")
    p.until(lambda f: f.x("fire") > 44.4, "fire on the far plate", limit=900)
    p.let_go("btnD")
    p.swap()
    p.hold("btnD")
    jump_at(p, "ice", 32.7, "over the fire")
    p.until(lambda f: f.in_door("ice"), "ice in its door", limit=900)
    p.let_go("btnD")
    p.swap()
    p.hold("btnA").until(lambda f: f.in_door("fire"), "fire in its door")

"""The window: a beam runs right along the floor from an emitter into a block on wheels, which
passes it up to a high mirror, across to a second mirror and down onto the target that raises the
gate of the fire character's cell. The block turns both mirrors as it rolls, the high one twice as
fast as the other: the high one catches the beam only once the block is well off the middle of its
rail, the other lets it by once the block is too far, so the beam reaches the target only from a
short stretch right of the middle (a rune on the wall marks it). Whoever pushes the block stands
in the beam and cuts it, so the ice character must push, step back out of the beam and look; the
gate, once up, stays up while nobody walks into the beam.

The fire character, let out, holds the plate by its own door at the far left: the lift beyond the
cell rises to the shelf where the ice character's door stands.

Solution: the ice character pushes the block right into the marked stretch and walks back left of
the emitter; the gate rises. The fire character walks out, over the block and the ice character,
and waits by the plate; the ice character goes over the block, through the gate (up again once it
is out of the beam) and onto the lift; the fire character steps onto the plate, the lift rises,
the ice character walks to its door and the fire character steps off into its own."""

from levelkit import Room, gate, hanging, plate, prop, ref, vec2

IDEA = "a block turns two mirrors at different rates: they line up only in one stretch of its rail"
PIECES = "beam controller, beam emitter, two turning mirrors, target, gate, shared plate, lift"

CART = 20.0          # the block's start, the rail's middle
TURN = 15.0          # degrees a unit for the low mirror, twice that for the high one
WINDOW = (CART + 1.4, CART + 3.3)


def level():
    p = Room(48, 14, backdrop="moss")
    g = p.ground
    emitter = (12.5, g + 0.45)
    high = (22.0, g + 6.0)                                  # the high mirror, turned twice as fast
    low_aim = (14.5, g + 5.3)                               # where the second leg crosses under the low mirror
    low = (low_aim[0], low_aim[1] + 0.45)
    target = (9.5, g + 3.0)
    mirror_high = p.thing("mirrorHigh", "Mirror", high[0], high[1], 0.25, 1.0)
    mirror_low = p.thing("mirrorLow", "Mirror", low[0], low[1], 0.25, 1.0)
    p.thing("target", "BeamTarget", target[0], target[1], 0.75, 0.75)
    cell, closed, opened = gate(p, "cellGate", 31.25, g + 1.25, g + 3.5)
    p.block(31.0, 37.0, g + 2.5, g + 3.0)                   # the cell's roof
    p.point("emitter", emitter[0], emitter[1], "BeamEmitter", props=[
        vec2("huongChieu", 1, 0), ref("Rope", cell), ref("pos1", closed), ref("pos2", opened),
        ref("pos12", p.point("aim12", high[0] + 0.45, high[1])), ref("pos13", p.point("aim13", *low_aim)),
        ref("pos14", p.point("aim14", *target))])
    p.standing("cart", "BeamController", CART, 14.0, 1.0, props=[prop("angle", "float", TURN),
                                                                 ref("guong", mirror_low), ref("guong2", mirror_high)])
    p.link("violet", (target[0], target[1] + 1.0), (31.25, g + 3.5), (sum(WINDOW) / 2, g + 1.6))

    shelf = g + 3.0
    p.block(41.0, 47.0, g, shelf)                           # the shelf with the ice character's door
    lift = hanging(p, "lift", (39.5, g + 0.25), 12.0)
    p.block(38.0, 41.0, 12.0, 14.0)
    plate(p, "plate", "RopePlate", 6.0, lift, (39.5, g + 0.25), (39.5, shelf + 0.25))
    p.link("gold", (6.0, g + 2.0), (39.5, g + 5.0))

    p.characters(34.0, 16.0)
    p.doors(3.0, 44.5, floor=shelf, fire_floor=g)
    p.diamond(1, 1, 33.0, g + 0.6)                          # in the cell
    p.diamond(2, 1, 22.8, g + 2.2)                          # over the block: taken jumping it
    p.diamond(3, 0, 11.0, g + 0.6)                          # behind the emitter, where the ice looks
    p.diamond(4, 0, 39.5, g + 2.2)                          # on the lift's way up
    p.diamond(5, 2, 36.0, g + 0.6)

    p.torch("torch1", 8.0, g + 4.5)
    p.torch("torch2", 26.0, g + 4.5)
    p.torch("torch3", 36.0, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 14.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 29.0, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 18.0, 13.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 43.0, 13.0, 0.5, 1.0)
    return p.map()


TRACE = ("block", "cellGate", "lift")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    walk_to(p, "ice", 10.8, "the ice character's diamond behind the emitter")
    p.hold("btnD").until(lambda f: f.x("block") > sum(WINDOW) / 2, "the block in the marked stretch").let_go("btnD")
    walk_to(p, "ice", 11.0, "the ice character out of the beam")
    p.until(lambda f: f.y("cellGate") >= g + 3.49, "the cell's gate up")
    p.swap()
    p.hold("btnA")
    jump_at(p, "fire", 24.2, "over the block")
    jump_at(p, "fire", 12.8, "over the ice character")
    p.until(lambda f: f.x("fire") < 8.2 and f.ground("fire"), "the fire character by the plate")
    p.let_go("btnA")
    p.swap()
    p.hold("btnD")
    jump_at(p, "ice", sum(WINDOW) / 2 - 1.6, "over the block")
    p.until(lambda f: f.x("ice") > 30.0 and f.ground("ice"), "the ice character at the gate")
    p.let_go("btnD")
    p.until(lambda f: f.y("cellGate") >= g + 2.8, "the gate up again, the ice character out of the beam")
    walk_to(p, "ice", 39.5, "the ice character on the lift")
    p.swap()
    walk_to(p, "fire", 6.0, "the fire character on the plate")
    p.until(lambda f: f.y("lift") >= g + 3.24, "the lift up")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnA").until(lambda f: f.in_door("fire"), "fire in its door")

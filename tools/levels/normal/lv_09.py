"""The cart: the characters start apart, the ice character far left beyond a flooded trench, the
fire character far right behind a gate. Between them a beam runs right along the floor from an
emitter, and a block on wheels waits on a rail just left of it, out of the beam. Pushed into the
beam it passes it up to a flat mirror and back left to a second mirror that the block turns as
it rolls (a half turn over the rail's length): upright, the second mirror sends the beam onto the
target that raises the gate; lying flat, it lets the beam run on, down onto the trench, which
freezes. The rail's far end stands the mirror upright; halfway it lies flat. The beam holds what
it has done when it stops short of the target, so the gate stays up once raised.

Solution: the ice character wades the trench, pushes the block to the rail's far end and stays
right of it: the gate rises. The fire character comes through, pushes the block back halfway
from the right: the trench freezes. The ice character goes through the gate to its door before the
fire character, walking back past the block, cuts the beam (the gate then drops); the fire
character runs over the ice to its door at the far left."""

from levelkit import Room, gate, prop, ref, vec2

IDEA = "a block on a rail turns a mirror as it rolls: the far end opens the gate, halfway freezes"
PIECES = "beam controller, beam emitter, box leg, two mirrors, target, gate, freezing water, swap badge"

CART = 22.0          # the block's start, the rail's middle
TURN = 30.0          # degrees a unit


def level():
    p = Room(46, 14, backdrop="deep")
    g = p.ground
    p.characters(40.0, 4.5)                                 # first: the frozen trench has a part named "ice"
    trench = (CART - 14.0, CART - 9.0)
    p.carve(trench[0], trench[1], 1.0)
    p.thing("trench", "FreezingWater", sum(trench) / 2, g - 0.5, trench[1] - trench[0], 1.0)

    m1 = (CART + 2.0, g + 4.5)
    m2_x = CART - 2.5
    leg3_from = (m1[0] + 0.1, m1[1] - 0.225)
    slope = (leg3_from[1] - g) / (leg3_from[0] - (trench[0] + 4.0))   # leg three comes down on the trench
    aim13 = (m2_x, leg3_from[1] - (leg3_from[0] - m2_x) * slope)
    m2 = (m2_x, aim13[1] + 0.425)
    target = (CART - 0.5, g + 1.5)
    p.thing("mirror1", "Mirror", m1[0], m1[1], 0.25, 1.0, rotation=90)
    mirror2 = p.thing("mirror2", "Mirror", m2[0], m2[1], 0.25, 1.0)
    p.thing("target", "BeamTarget", target[0], target[1], 0.75, 0.75)
    door, closed, opened = gate(p, "gate", CART + 8.25, g + 1.25, g + 3.5)
    p.point("emitter", CART + 1.0, g + 0.45, "BeamEmitter", props=[
        vec2("huongChieu", 1, 0), prop("tiaxanh", "bool", True), ref("Rope", door), ref("pos1", closed),
        ref("pos2", opened), ref("pos12", p.point("aim12", *m1)), ref("pos13", p.point("aim13", *aim13)),
        ref("pos14", p.point("aim14", *target))])
    p.standing("cart", "BeamController", CART, 14.0, 1.0, props=[prop("angle", "float", TURN), ref("guong", mirror2)])
    p.link("violet", (target[0], target[1] + 1.0), (CART + 7.5, g + 3.0))
    p.point("badge", 3.0, 11.0, "SwapBadge")

    p.doors(3.0, 43.5)
    p.diamond(1, 1, 2.0, g + 1.6)                           # the fire character's, by its door
    p.diamond(2, 1, 6.0, g + 0.6)
    p.diamond(3, 0, 10.5, g + 0.4)                          # in the trench: the ice character wades
    p.diamond(4, 0, 35.0, g + 1.6)                          # beyond the gate
    p.diamond(5, 2, 17.0, g + 0.6)

    p.torch("torch1", 6.5, g + 4.0)
    p.torch("torch2", 15.0, g + 5.0)
    p.torch("torch3", 34.0, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 14.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 37.5, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 26.5, 12.0, 0.5, 2.0)
    return p.map()


TRACE = ("block", "gate")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    p.hold("btnD")
    p.until(lambda f: f.x("block") > CART + 6.2, "the block at the rail's far end", limit=900)
    p.let_go("btnD")
    walk_to(p, "ice", 26.5, "a run-up")
    p.hold("btnD")
    jump_at(p, "ice", 27.0, "over the block")
    p.until(lambda f: f.x("ice") > 29.3 and f.ground("ice"), "the ice character right of the block")
    p.let_go("btnD")
    p.until(lambda f: f.y("gate") >= g + 3.49, "the gate up")
    p.swap()
    p.hold("btnA").until(lambda f: f.x("block") < CART + 3.6, "the block back halfway").let_go("btnA")
    p.until(lambda f: f.state["dongBang"][0]["dongbang"], "the trench freezing", limit=300)
    p.until(lambda f: not f.state["dongBang"][0]["dongbang"], "the trench frozen", limit=600)
    p.swap()
    p.hold("btnD")
    jump_at(p, "ice", 34.2, "the ice character's diamond beyond the gate")
    p.until(lambda f: f.in_door("ice"), "ice in its door")
    p.let_go("btnD")
    p.swap()
    walk_to(p, "fire", CART + 6.5, "a run-up")
    p.hold("btnA")
    jump_at(p, "fire", CART + 4.6, "over the block")
    jump_at(p, "fire", 2.7, "the fire character's high diamond")
    p.let_go("btnA")
    p.settle(("fire",))
    p.hold("btnD").until(lambda f: f.in_door("fire"), "fire in its door")

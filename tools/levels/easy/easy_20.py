"""The chain: a black pool too wide to jump, and over it a stone weight on a chain, resting high on
a support. A low beam runs from the left over the pool to a mirror that the lever stands up: then
the light glances up to the chain, the support slides away, and the chain pays out until the
weight comes down on the stone in the middle of the pool, a stepping stone. Solution: the ice
character walks left into the lever until it tips, and steps back out of the beam; the weight
comes down; swap; the fire character hops onto the weight and off it to the far side and on to
its door; swap; the ice character does the same to its door."""

from levelkit import Room, glide_points, prop, ref

IDEA = "a beam on a chain sends its support away: the chain pays out"
PIECES = "beam switch, lever, mirror, chain with its weight, supports, black pool"
TRACE = ("support",)
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(38, 13, backdrop="moss")
    g = p.ground
    p.characters(12.5, 11.0)                     # the ice character, who has the controls first, by the lever
    cx = 16.75                                   # the chain, over the middle of the pool
    p.pool("blackPool", "BlackPool", 14.5, 19.0)
    p.thing("base", "StoneBlock", cx, g - 0.25, 1.0, 0.5, props=[prop("tag", "string", "pos")])
    support = p.thing("support", "StoneBlock", cx, g + 1.75, 2.0, 0.5, props=[prop("tag", "string", "pos")])
    rest, away = glide_points(p, "support", (cx, g + 1.75), (cx - 5.0, g + 1.75))  # off to the left, clear of the jumps
    p.block(cx - 1.75, cx + 1.75, g + 5.5, g + 6.0)  # the beam the chain hangs from
    p.thing("chain", "Chain", cx, g + 3.75, 1.75, 3.5)
    hb = g + 1.35                                # the low beam, just over the heads
    mirror = p.thing("mirror", "Mirror", 22.0, hb - 0.4, 0.25, 1.0, rotation=-90)
    p.block(2.0, 4.0, hb - 0.9, hb - 0.4)        # the emitter's ledge
    p.point("beam", 3.0, hb, "BeamSwitch", props=[
        ref("pos2", p.point("from", 3.0, hb)), ref("pos1", p.point("toward", 4.0, hb)),
        ref("pos3", p.point("up", cx, g + 4.0)), ref("lr2", p.thing("second", "BeamLine", 22.0, hb, 0.5, 0.5)),
        ref("Rope3", support), ref("posR5", rest), ref("posR6", away)])
    p.standing("lever", "Lever", 9.0, 1.0, 1.0, props=[ref("guong", mirror)])
    p.link("jade", (9.0, g + 1.3), (22.6, hb - 0.4))
    p.diamond(1, RED, 14.0, g + 0.5)
    p.diamond(2, BLUE, 20.5, g + 0.5)
    p.diamond(3, WHITE, 24.5, g + 0.5)
    p.diamond(4, RED, 27.0, g + 0.5)
    p.diamond(5, BLUE, 29.0, g + 0.5)
    p.torch("torch1", 6.0, 7.5)
    p.torch("torch2", 25.0, 7.5)
    p.decor("vine1", "sprites/background/vine.svg", 12.0, 7.5, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 20.0, 8.0, 0.5, 1.0)
    p.doors(33.5, 31.0)                          # the fire character, home first, goes to the far one
    return p.map()


def win(p):
    p.hold("btnA").until(lambda s: s.state["gatCan"][0]["on"], "the lever tipped").let_go("btnA")
    p.hold("btnD").until(lambda s: s.x("ice") > 10.6, "ice out of the beam").let_go("btnD")
    p.until(lambda s: s.x("support") < 16.0, "the support sliding away")
    p.until(lambda s: not s.state["xich.len"] and s.state["xich"][0]["height"] > 4.0, "the weight down", limit=1500)
    p.swap()
    p.hold("btnD").until(lambda s: s.x("fire") > 13.6, "fire at the pool").jump()
    p.until(lambda s: s.x("fire") > 17.2, "fire on the weight").jump()
    p.until(lambda s: s.in_door("fire"), "fire in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("ice") > 13.6, "ice at the pool").jump()
    p.until(lambda s: s.x("ice") > 17.2, "ice on the weight").jump()
    p.until(lambda s: s.in_door("ice"), "ice in its door")

"""The beam controller: a beam falls from a lantern to the floor beside a mirror that hangs upright,
just clear of it. The block on wheels on the rail to the left turns the mirror as it goes: pushed
along, it lays the mirror over into the falling light, which then glances back left to the target
hung over the rail, and the gate marked with the same colour rises. Solution:
the ice character pushes the controller to the right end of its rail, jumps over it and walks
through the open gate to its door; swap; the fire character jumps the block and follows."""

from levelkit import Room, gate, prop, ref

IDEA = "slide a beam controller to turn a mirror into the beam"
PIECES = "beam switch, mirror, beam controller on a rail, beam target, gate"
TRACE = ("gate",)
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(38, 13, backdrop="frost")
    g = p.ground
    p.characters(2.0, 3.2)
    bx = 14.0                                   # where the light falls
    mirror = p.thing("mirror", "Mirror", bx + 0.4, g + 4.0, 0.25, 1.0)
    p.standing("controller", "BeamController", 8.0, 8.0, 1.0, props=[
        prop("angle", "float", 30.0), ref("guong", mirror)])  # three units right: the mirror lies flat
    p.block(bx - 1.0, bx + 1.0, 9.0, 9.5)       # the lantern's ledge
    tx, ty = 8.5, g + 4.6                       # the target, hung under a bracket over the rail
    p.block(tx - 0.75, tx + 0.75, ty + 0.4, ty + 0.9)
    p.thing("target", "BeamTarget", tx, ty, 0.75, 0.75)
    door, closed, opened = gate(p, "gate", 24.0, g + 1.25, g + 4.0)
    p.point("beam", bx, 8.3, "BeamSwitch", props=[
        ref("pos2", p.point("from", bx, 8.3)), ref("pos1", p.point("toward", bx, 7.3)),
        ref("pos3", p.point("along", tx, ty)), ref("lr2", p.thing("second", "BeamLine", bx, g + 4, 0.5, 0.5)),
        ref("Rope2", door), ref("posR3", opened), ref("posR4", closed)])
    p.link("gold", (12.3, g + 1.3), (tx - 0.8, ty - 0.2), (23.35, g + 0.35))
    p.diamond(1, BLUE, 5.0, g + 0.5)
    p.diamond(2, RED, 16.5, g + 0.5)
    p.diamond(3, WHITE, 21.5, g + 0.5)
    p.diamond(4, BLUE, 27.0, g + 0.5)
    p.diamond(5, RED, 29.0, g + 0.5)
    p.torch("torch1", 4.0, 7.5)
    p.torch("torch2", 26.0, 7.5)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 17.0, g + 0.0, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_blue.svg", 31.0, g + 0.0, 0.75, 0.75)
    p.doors(33.0, 35.0)
    return p.map()


def win(p):
    p.hold("btnD").until(lambda s: s.y("gate") > 7.0, "the gate up")
    p.jump()
    p.until(lambda s: s.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("fire") > 9.6, "fire at the block").jump()
    p.until(lambda s: s.in_door("fire"), "fire in its door")

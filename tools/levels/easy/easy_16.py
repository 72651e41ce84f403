"""Bending a beam: a beam runs along the floor under a stone shelf and out to the right wall. A box
stands on the shelf; pushed off its end it drops into the beam, which then glances up off the box
to a flat mirror, along under it to an upright mirror, and down onto the target on the shelf: the
gate marked with the target's colour rises. Solution: the ice character climbs the step onto the
shelf and pushes the box off its right end; the gate opens; jump down past the box, walk to the
ice door; swap, and the fire character goes the same way to its door."""

from levelkit import Room, gate, ref, vec2

IDEA = "push a box into the beam to bend it past the mirrors onto a target"
PIECES = "beam, box, two mirrors, beam target, gate"
TRACE = ("box", "gate")
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(38, 13, backdrop="dusk")
    g = p.ground
    p.characters(2.5, 4.0)
    p.block(6.0, 8.0, g, g + 1.0)            # the step up
    p.block(8.0, 12.0, g + 1.5, g + 2.0)     # the shelf, the beam running under it
    p.standing("box", "Box", 10.0, 0.875, 0.875, floor=g + 2.0)
    m1 = (13.4, g + 4.0)                     # flat, over where the box lands
    leg3_y = m1[1] - 0.225
    m2 = (9.0, leg3_y + 0.425)               # upright, over the step
    target = (11.0, g + 2.4)                 # on the shelf, where the box stood
    p.thing("mirror1", "Mirror", m1[0], m1[1], 0.25, 1.0, rotation=90)
    p.thing("mirror2", "Mirror", m2[0], m2[1], 0.25, 1.0)
    p.thing("target", "BeamTarget", target[0], target[1], 0.75, 0.75)
    door, closed, opened = gate(p, "gate", 19.0, g + 1.25, g + 4.0)
    p.point("beam", 8.3, g + 0.5, "BeamEmitter", props=[
        vec2("huongChieu", 1, 0), ref("Rope", door), ref("pos1", closed), ref("pos2", opened),
        ref("pos12", p.point("aim12", *m1)), ref("pos13", p.point("aim13", m2[0], leg3_y)),
        ref("pos14", p.point("aim14", *target))])
    p.link("violet", (11.8, g + 2.3), (18.35, g + 0.35))
    p.diamond(1, BLUE, 15.5, g + 0.5)        # past the box
    p.diamond(2, RED, 7.0, g + 1.5)          # on the step
    p.diamond(3, WHITE, 22.0, g + 0.5)
    p.diamond(4, RED, 25.0, g + 0.5)
    p.diamond(5, BLUE, 28.0, g + 0.5)
    p.torch("torch1", 3.5, 7.0)
    p.torch("torch2", 16.0, 7.5)
    p.torch("torch3", 27.0, 7.0)
    p.decor("crystals", "sprites/background/crystal_blue.svg", 30.0, g, 0.75, 0.75)
    p.doors(32.0, 34.0)
    return p.map()


def win(p):
    p.hold("btnD").until(lambda s: s.x("ice") > 4.6, "ice before the step").jump()
    p.until(lambda s: s.x("ice") > 6.6 and s.ground("ice"), "ice on the step").jump()
    p.until(lambda s: s.x("box") > 12.4 and s.y("box") < 4.5, "the box in the beam")
    p.until(lambda s: s.y("gate") > 7.0, "the gate up")
    p.until(lambda s: s.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("fire") > 4.6, "fire before the step").jump()
    p.until(lambda s: s.x("fire") > 6.6 and s.ground("fire"), "fire on the step").jump()
    p.until(lambda s: s.in_door("fire"), "fire in its door")

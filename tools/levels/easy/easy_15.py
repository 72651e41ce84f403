"""The beam target: a beam shines down from a lantern under a ledge, but a box stands in it and
takes the light. Pushed aside, the box lets the beam reach the target on the floor, and the gate
marked with the target's colour rises out of the way to the doors. Solution: the ice character
walks right and pushes the box off the target, on to the gate's foot; the gate opens; jump the box,
walk to the ice door; swap, and the fire character walks to its door."""

from levelkit import Room, gate, ref, vec2

IDEA = "a beam on a target opens a gate"
PIECES = "beam, beam target, gate, box"
TRACE = ("box", "gate")
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(38, 13, backdrop="moss")
    g = p.ground
    p.characters(2.5, 4.0)
    p.block(11.0, 13.0, 9.0, 9.5)          # the lantern's ledge
    p.thing("target", "BeamTarget", 12.0, g + 0.375, 0.75, 0.75)
    p.standing("box", "Box", 12.0, 0.875, 0.875)
    door, closed, opened = gate(p, "gate", 20.0, g + 1.25, g + 4.0)
    glance = p.point("glance", 11.0, g + 0.3)  # what the box sends on: a glint into the floor beside it
    p.point("beam", 12.0, 8.2, "BeamEmitter", props=[
        vec2("huongChieu", 0, -1), ref("Rope", door), ref("pos1", closed), ref("pos2", opened), ref("pos12", glance)])
    p.link("jade", (12.8, g + 0.35), (19.35, g + 0.35))  # the target and the gate it opens
    p.diamond(1, RED, 7.0, g + 0.5)
    p.diamond(2, BLUE, 9.0, g + 0.5)
    p.diamond(3, WHITE, 22.0, g + 0.5)     # past the gate (a diamond in the beam would take the light)
    p.diamond(4, RED, 24.0, g + 0.5)
    p.diamond(5, BLUE, 27.0, g + 0.5)
    p.torch("torch1", 5.0, 7.5)
    p.torch("torch2", 26.0, 7.5)
    p.decor("vine1", "sprites/background/vine.svg", 15.0, 7.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 23.0, 8.0, 0.5, 1.0)
    p.decor("pillar", "sprites/background/pillar.svg", 29.5, g, 1.0, 5.0)
    p.doors(32.0, 34.0)
    return p.map()


def win(p):
    p.hold("btnD").until(lambda s: s.x("box") > 18.5, "the box pushed to the gate's foot").let_go("btnD")
    p.until(lambda s: s.y("gate") > 7.0, "the gate up")
    p.hold("btnD").until(lambda s: s.x("ice") > 17.0, "ice at the box").jump()
    p.until(lambda s: s.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.x("fire") > 17.0, "fire at the box").jump()
    p.until(lambda s: s.in_door("fire"), "fire in its door")

"""Through the box: the fire character starts shut in a cell behind a gate. A beam runs right along
the floor from an emitter; a box waits left of it. Pushed into the beam, the box passes it up to a
flat mirror, which sends it left to an upright one, which sends it down onto the target that
raises the cell's gate. Whoever stands in the beam between the emitter and the box cuts it and the
gate drops again, so the ice character must push and then step back behind the emitter. Further
on, a shared plate on the floor raises a lift for the ice character to the shelf with its door:
the fire character holds it.

Solution: the ice character pushes the box well into the beam and walks back left of the emitter;
the gate rises; the fire character walks out, over the box, jumps the water and stands on the
plate; the ice character follows and rides the lift to its door; the fire character walks to its
own."""

from levelkit import Room, gate, hanging, plate, ref, vec2

IDEA = "push a box into a beam, then stay out of it: the beam opens the other's cell"
PIECES = "beam emitter, box, two mirrors, target, gate, shared plate, lift, water"


def level():
    p = Room(46, 14, backdrop="dusk")
    g = p.ground
    p.block(1.0, 8.0, 6.5, 7.5)                             # the cell's roof
    cell, closed, opened = gate(p, "cellGate", 7.75, g + 1.25, g + 3.5)
    emitter = (15.5, g + 0.5)
    m1 = (18.5, g + 4.0)
    leg3_y = m1[1] - 0.225
    m2 = (14.0, leg3_y + 0.425)
    target = (16.5, g + 2.0)
    p.standing("box", "Box", 11.5, 0.875, 0.875)
    p.thing("mirror1", "Mirror", m1[0], m1[1], 0.25, 1.0, rotation=90)
    p.thing("mirror2", "Mirror", m2[0], m2[1], 0.25, 1.0)
    aim12 = p.point("aim12", *m1)
    aim13 = p.point("aim13", m2[0], leg3_y)
    aim14 = p.point("aim14", *target)
    p.thing("target", "BeamTarget", target[0], target[1], 0.75, 0.75)
    p.point("emitter", emitter[0], emitter[1], "BeamEmitter", props=[
        vec2("huongChieu", 1, 0), ref("Rope", cell), ref("pos1", closed), ref("pos2", opened),
        ref("pos12", aim12), ref("pos13", aim13), ref("pos14", aim14)])

    p.pool("water", "Water", 26.5, 28.0)
    shelf_top = g + 3.0
    p.block(37.0, 45.0, g, shelf_top)                       # the shelf with the ice character's door
    p.block(31.0, 39.0, 12.0, 14.0)                         # the lift's beam
    lift = hanging(p, "lift", (35.75, g + 0.25), 12.0)
    plate(p, "plate", "RopePlate", 24.0, lift, (35.75, g + 0.25), (35.75, shelf_top + 0.25))

    p.link("violet", (target[0] + 1.0, target[1]), (8.5, g + 3.0))
    p.link("gold", (24.0, g + 2.0), (34.25, g + 1.5))
    p.characters(4.0, 9.5)
    p.doors(31.5, 41.5, fire_floor=g, floor=shelf_top)
    p.diamond(1, 1, 3.0, g + 0.6)                           # in the cell
    p.diamond(2, 1, 5.5, g + 1.6)
    p.diamond(3, 0, 27.25, g + 0.6)                         # in the water: the ice character wades
    p.diamond(4, 0, 35.75, g + 2.2)                         # taken on the lift's way up
    p.diamond(5, 2, 21.0, g + 1.6)

    p.torch("torch1", 10.0, g + 3.5)
    p.torch("torch2", 23.0, g + 4.0)
    p.torch("torch3", 43.0, shelf_top + 2.5)
    p.decor("crystals1", "sprites/background/crystal_red.svg", 2.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_blue.svg", 39.0, shelf_top, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 20.0, 11.5, 0.5, 2.0)
    return p.map()


TRACE = ("box", "cellGate", "lift")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    walk_to(p, "ice", 17.8, "the box pushed well into the beam")
    walk_to(p, "ice", 15.2, "a run-up")
    p.hold("btnD")
    jump_at(p, "ice", 15.9, "over the box")
    jump_at(p, "ice", 34.0, "onto the lift")
    p.until(lambda f: f.x("ice") > 35.5 and f.ground("ice"), "the ice character on the lift")
    p.let_go("btnD")
    p.until(lambda f: f.y("cellGate") >= g + 3.49, "the cell's gate up")
    p.swap()
    walk_to(p, "fire", 2.6, "the first red diamond")
    p.hold("btnD")
    jump_at(p, "fire", 5.0, "the second red diamond")
    jump_at(p, "fire", 16.2, "over the box")
    jump_at(p, "fire", 20.6, "the white diamond")
    p.until(lambda f: f.x("fire") > 23.9, "the fire character on the plate")
    p.let_go("btnD")
    p.until(lambda f: f.y("lift") >= g + 3.24, "the lift up")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD")
    jump_at(p, "fire", 25.4, "over the water")
    p.until(lambda f: f.in_door("fire"), "fire in its door")

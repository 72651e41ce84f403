"""The lifted weight: a gate stands far along the hall from a stone ledge too high to climb, and
a timer plate at the ledge's lip raises it. Stepped on, the plate's bar runs out long before anyone
can reach the gate, so the plate needs a weight that stays: a box, waiting on the floor at the
start. Boxes do not climb, but a push pad blows up beside the ledge: pushed into its updraft, the
box is thrown higher than its pusher and comes down on the plate, while the pusher rides on under
it. The box then sits at the lip, in the way of whoever comes up next: walked into, it slides off
the plate and the gate drops, so the second one up must jump over it from the top of the updraft.

Solution: the ice character pushes the box into the updraft and walks on along the ledge; the box
lands on the plate and the gate rises and stays. The ice character drops off the ledge, goes
through the gate, jumps the fire pool and walks into its door; the fire character rides the
updraft, jumps over the box from its top and walks on, wading the fire pool, to its own door."""

from levelkit import Room, gate, timer_plate

IDEA = "the updraft throws a box onto a timer plate too far from its gate: then jump it, never push it"
PIECES = "push pad, box, ledge, timer plate, gate, fire pool"

LEDGE = (16.0, 25.0, 3.5 + 2.0)
PLATE_X = 16.9
GATE_X = 35.0


def level():
    p = Room(48, 14, backdrop="moss")
    g = p.ground
    p.block(LEDGE[0], LEDGE[1], g, LEDGE[2])
    p.standing("pad", "PushPad", 14.75, 2.0, 4.0)
    p.standing("box", "Box", 9.0, 0.875, 0.875)
    door, closed, opened = gate(p, "gate", GATE_X, g + 1.25, g + 3.5)
    p.block(GATE_X - 0.5, GATE_X + 0.5, g + 4.75, 14.0)     # the gate's housing
    timer_plate(p, "plate", PLATE_X, door, (GATE_X, g + 1.25), (GATE_X, g + 3.5), 1.0, floor=LEDGE[2])
    p.link("violet", (PLATE_X, LEDGE[2] + 2.25), (GATE_X - 1.0, g + 3.75))
    p.pool("flames", "FirePool", 38.0, 40.0)

    p.characters(3.0, 5.5)
    p.doors(43.0, 45.5)
    p.diamond(1, 0, 14.75, g + 3.0)                         # in the updraft
    p.diamond(2, 1, 21.0, LEDGE[2] + 0.6)                   # on the ledge
    p.diamond(3, 2, 28.0, g + 0.6)                          # under the ledge's far end
    p.diamond(4, 0, 39.0, g + 1.6)                          # over the fire pool
    p.diamond(5, 1, 39.0, g + 0.4)                          # in the fire pool

    p.torch("torch1", 7.0, g + 3.5)
    p.torch("torch2", 23.5, LEDGE[2] + 3.0)
    p.torch("torch3", 41.5, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 1.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 46.0, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 11.0, 12.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 30.0, 13.0, 0.5, 1.0)
    return p.map()


TRACE = ("box", "gate")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    p.hold("btnD").until(lambda f: f.x("box") > 13.4, "the box pushed into the updraft")
    p.until(lambda f: f.y("gate") >= g + 3.49, "the box on the plate, the gate up")
    jump_at(p, "ice", 37.0, "over the fire pool")
    p.until(lambda f: f.in_door("ice"), "ice in its door")
    p.let_go("btnD")
    p.swap()
    walk_to(p, "fire", 13.6, "the fire character at the updraft")
    p.until(lambda f: f.y("fire") > 6.1, "the fire character high in the updraft")
    p.hold("btnD").jump()                                   # over the box: pushed, it leaves the plate
    p.until(lambda f: f.in_door("fire"), "fire in its door", limit=900)

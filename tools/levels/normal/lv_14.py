"""The weight and the step: both doors stand on a shelf too high to jump, at the far end, past a
gate. A box is the only step up, and it is also the gate's weight: a timer plate that boxes press
holds the gate up for as long as the box sits on it, and for a short bar after it leaves.

So one character goes through while the box holds the gate, and waits; the other pushes the box
off the plate and through the gate before its bar runs out, on to near the foot of the shelf,
where both climb it. Push too late, or stop, and the box or its pusher is shut out.

Solution: the ice character pushes the box onto the plate; the fire character runs through the
gate to the shelf's foot and waits out of the way; the ice character pushes the box on, off the
plate, through the gate and against the shelf, climbs it and goes to its door; the fire character
climbs after it to its own."""

from levelkit import Room, gate, timer_plate

IDEA = "the box is the timer plate's weight and the only step: push it through before the bar runs out"
PIECES = "box, timer plate, gate, shelf"

PLATE_X = 14.0
GATE_X = 21.75
SHELF = (33.0, 3.5 + 1.75)


def level():
    p = Room(46, 14, backdrop="dusk")
    g = p.ground
    p.block(SHELF[0], 45.0, g, SHELF[1])
    door, closed, opened = gate(p, "gate", GATE_X, g + 1.25, g + 3.5)
    p.block(GATE_X - 0.5, GATE_X + 0.5, g + 4.75, 14.0)     # the gate's housing
    timer_plate(p, "plate", PLATE_X, door, (GATE_X, g + 1.25), (GATE_X, g + 3.5), 2.5)
    p.standing("box", "Box", 10.5, 0.875, 0.875)
    p.link("rose", (PLATE_X, g + 2.25), (GATE_X - 1.0, g + 3.75))

    p.characters(5.0, 8.0)
    p.doors(42.0, 36.5, floor=SHELF[1])
    p.diamond(1, 1, 18.0, g + 1.6)
    p.diamond(2, 1, 39.5, SHELF[1] + 0.6)
    p.diamond(3, 0, 19.5, g + 0.6)                          # taken pushing the box
    p.diamond(4, 0, 34.5, SHELF[1] + 0.6)
    p.diamond(5, 2, 3.0, g + 1.6)

    p.torch("torch1", 7.0, g + 4.0)
    p.torch("torch2", 24.0, g + 4.5)
    p.torch("torch3", 40.0, SHELF[1] + 3.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 2.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 43.5, SHELF[1], 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 16.0, 12.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 29.0, 13.0, 0.5, 1.0)
    return p.map()


TRACE = ("box", "gate")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    p.hold("btnD").until(lambda f: f.x("box") > PLATE_X - 0.05, "the box on the plate").let_go("btnD")
    p.until(lambda f: f.y("gate") >= g + 3.49, "the gate up")
    p.swap()
    p.hold("btnA")
    jump_at(p, "fire", 3.6, "the white diamond")
    p.let_go("btnA")
    p.settle(("fire",))
    p.hold("btnD")
    jump_at(p, "fire", 7.0, "over the ice character")
    jump_at(p, "fire", 12.2, "over the box")
    jump_at(p, "fire", 17.0, "its diamond past the plate")
    p.until(lambda f: f.x("fire") > 32.3, "the fire character waiting at the shelf's foot")
    p.let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda f: f.x("box") > 30.8, "the box pushed through the gate, by the shelf", limit=900)
    p.let_go("btnD")
    p.swap()
    hop_onto_box(p, "fire", "btnA", lambda f: f.x("fire") < 31.3)
    p.hold("btnD").jump()
    p.until(lambda f: f.in_door("fire"), "fire in its door")
    p.let_go("btnD")
    p.swap()
    hop_onto_box(p, "ice", "btnD", lambda f: f.x("ice") > 30.4)
    p.hold("btnD").jump()
    p.until(lambda f: f.in_door("ice"), "ice in its door")


def hop_onto_box(p, who, key, over_it):
    """A short hop from beside the box onto its top."""
    p.hold(key).jump()
    p.until(over_it, who + " over the box")
    p.let_go(key)
    p.until(lambda f: f.ground(who) and f.y(who) > 3.5 + 1.3, who + " on the box")

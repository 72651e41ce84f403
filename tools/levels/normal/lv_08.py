"""Two chains, one stop: the fire character starts on a high shelf over a black pit, the ice
character below, its door on a shelf far to the right. Two chains hang from one beam: the left
one's load rests level with the fire character's shelf on a stone support, the right one's load
lies on the floor. A plate that boxes press slides the support away: the left chain runs out and
its load goes down, the right one draws in and its load goes up, both at once, and both stop
when the first chain reaches its limit (the left one, drawn out to its longest): the left load
then hangs just over the floor past the pit, the right one just under the ice character's shelf.
The chains run once: whoever is not on a load when they go is left behind.

Solution: the fire character walks onto the left load; the ice character pushes the box onto the
plate and steps onto the right load before it rises out of reach; both ride to where the chains
stop; the fire character steps off to its door (taking the white diamond), the ice character
walks onto its shelf."""

from levelkit import Room, plate, prop

IDEA = "two chains run together and stop when the first reaches its limit: board before they go"
PIECES = "two chains, support, box plate, box, black pool, shelves"

SHELF = 8.0          # the fire character's shelf
ICE_SHELF = 8.0
ANCHOR = 9.0         # the beam both chains hang from
LOAD_SLAB = 0.344    # from a load's bottom to where characters stand on it


def level():
    p = Room(46, 14, backdrop="dusk")
    g = p.ground
    p.block(1.0, 11.0, g, SHELF)
    pit = (11.0, 14.5)
    p.carve(pit[0], pit[1], 2.0)
    p.thing("blackPool", "BlackPool", sum(pit) / 2, g - 1.5, pit[1] - pit[0], 1.0)
    p.block(10.5, 33.5, ANCHOR, ANCHOR + 0.5)                # the beam

    left_x, right_x = 12.75, 31.0
    left_bottom = SHELF - LOAD_SLAB
    p.thing("leftChain", "Chain", left_x, (ANCHOR + left_bottom) / 2, 3.0, ANCHOR - left_bottom)
    support = p.thing("support", "StoneBlock", left_x, left_bottom - 0.25, 2.0, 0.5, props=[prop("tag", "string", "pos")])
    p.thing("rightChain", "Chain", right_x, (ANCHOR + g) / 2, 2.5, ANCHOR - g,
            props=[prop("xich.xichlen", "bool", True), prop("movexich.scrollSpeed", "float", -0.6)])
    plate(p, "plate", "RopePlate2", 24.0, support, (left_x, left_bottom - 0.25), (left_x + 3.0, left_bottom - 0.25))
    p.standing("box", "Box", 26.5, 0.875, 0.875)

    p.link("gold", (24.0, g + 2.0), (left_x + 1.9, left_bottom - 0.25))
    p.block(32.5, 45.0, g, ICE_SHELF)                       # the ice character's shelf, where its load stops

    p.characters(6.0, 28.0, fire_floor=SHELF)
    p.doors(18.0, 41.0, fire_floor=g, floor=ICE_SHELF)
    p.diamond(1, 1, 4.0, SHELF + 0.6)
    p.diamond(2, 1, 8.5, SHELF + 1.6)
    p.diamond(3, 0, 28.0, g + 1.6)
    p.diamond(4, 0, 36.0, ICE_SHELF + 0.6)
    p.diamond(5, 2, 16.5, g + 0.6)

    p.torch("torch1", 3.0, SHELF + 2.5)
    p.torch("torch2", 22.0, g + 3.5)
    p.torch("torch3", 38.0, ICE_SHELF + 2.5)
    p.decor("crystals1", "sprites/background/crystal_red.svg", 1.5, SHELF, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_blue.svg", 43.5, ICE_SHELF, 0.75, 0.75)
    p.decor("vine", "sprites/background/vine.svg", 20.0, 12.0, 0.5, 2.0)
    return p.map()


TRACE = ("box", "leftChain.head", "rightChain.head")


def win(p):
    from win import jump_at, walk_to
    p.settle(("ice",))
    p.jump()                                                # the ice character's diamond over the start
    p.settle(("ice",))
    p.swap()
    walk_to(p, "fire", 3.8, "the fire character's first diamond")
    p.hold("btnD")
    jump_at(p, "fire", 7.7, "the fire character's high diamond")
    p.until(lambda f: f.x("fire") > 12.5 and f.parent("fire") == "leftChain.head", "the fire character on the left load")
    p.let_go("btnD")
    p.swap()
    p.hold("btnA").until(lambda f: f.x("box") < 24.1, "the box on the plate").let_go("btnA")
    p.hold("btnD")
    jump_at(p, "ice", 28.9, "onto the right load")
    p.until(lambda f: f.x("ice") > 30.8 and f.ground("ice"), "the ice character on the right load")
    p.let_go("btnD")
    p.until(lambda f: f.state["xich.len"], "the chains running", limit=600)
    p.until(lambda f: not f.state["xich.len"], "the chains stopped", limit=1800)
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("fire"), "fire in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door")

"""The dropped weight: the fire character starts behind a flooded trench too wide to jump. Past it
a push pad blows up beside a stone ledge too high to climb, and on the ledge sits a box. At the
ledge's far foot a plate that boxes press holds a bridge over the trench. Only the ice character
can wade the trench: the updraft lifts it onto the ledge, it pushes the box off the far edge, and
the box falls onto the plate: the bridge comes down and stays. The fire character crosses, rides
the updraft too and drops down beside the box to the doors.

Solution: the ice character wades the trench, steps into the updraft and walks onto the ledge,
pushes the box off the far end onto the plate, jumps down after it and goes to its door; the fire
character crosses the bridge, rides the updraft, walks over the ledge and down to its own."""

from levelkit import Room, plate

IDEA = "a box pushed off a ledge the updraft reaches falls onto the plate that holds the bridge"
PIECES = "push pad, ledge, box, box plate, bridge, water"


def level():
    p = Room(46, 14, backdrop="deep")
    g = p.ground
    trench = (8.0, 12.5)
    p.pool("trench", "Water", *trench)
    ledge = (16.0, 25.0, g + 2.0)
    p.block(ledge[0], ledge[1], g, ledge[2])
    p.standing("pad", "PushPad", 14.75, 2.0, 4.0)
    p.standing("box", "Box", 21.0, 0.875, 0.875, floor=ledge[2])
    bridge_x = (trench[0] + trench[1]) / 2
    bridge = p.thing("bridge", "StoneBlock", bridge_x, g + 3.0, trench[1] - trench[0] + 0.4, 0.5)
    plate(p, "plate", "RopePlate2", ledge[1] + 0.85, bridge, (bridge_x, g + 3.0), (bridge_x, g - 0.25))

    p.link("jade", (ledge[1] + 0.85, g + 1.8), (bridge_x, g + 4.0))
    p.characters(3.0, 5.5)
    p.doors(38.0, 41.0)
    p.diamond(1, 0, 10.25, g + 0.5)                         # in the trench: the ice character wades
    p.diamond(2, 0, 14.75, g + 3.0)                         # in the updraft
    p.diamond(3, 1, 18.0, ledge[2] + 0.6)                   # on the ledge
    p.diamond(4, 1, 23.0, ledge[2] + 0.6)
    p.diamond(5, 2, 32.0, g + 1.6)

    p.torch("torch1", 6.0, g + 3.5)
    p.torch("torch2", 20.5, ledge[2] + 3.0)
    p.torch("torch3", 35.0, g + 3.5)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 2.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 43.5, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 12.0, 12.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 29.0, 13.0, 0.5, 1.0)
    return p.map()


TRACE = ("box", "bridge")


def win(p):
    from win import walk_to
    g = 3.5
    walk_to(p, "ice", 13.6, "the ice character at the updraft")
    p.wait(20)
    p.hold("btnD").until(lambda f: f.x("ice") > 31.8 and f.ground("ice"), "the box pushed off, the ice character down")
    p.let_go("btnD")
    p.jump()                                                # the white diamond over the far floor
    p.settle(("ice",))
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door").let_go("btnD")
    p.until(lambda f: f.y("bridge") <= g - 0.24, "the bridge down", limit=900)
    p.swap()
    walk_to(p, "fire", 13.6, "the fire character over the bridge, at the updraft")
    p.wait(20)
    p.hold("btnD").until(lambda f: f.in_door("fire"), "fire in its door", limit=900)

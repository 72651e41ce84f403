"""The hot beam: under a long stone shelf lies a basin of snow, and a fire lantern hangs under the
shelf over it. Its beam melts the snow into water a moment after the start: the ice character
wades through where it would have crawled, and the fire character, who would die in it, takes the
stairs to the shelf above and walks to its door up there. Solution: the ice character walks right
through the water to its door beyond the shelf; swap; the fire character climbs the three stairs
and walks along the shelf to its door."""

from levelkit import Room, prop, ref

IDEA = "a hot beam melts snow into water: the ice character wades where the fire character cannot"
PIECES = "hot beam, melting snow, stairs, shelf"
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(40, 14, backdrop="amber")
    g = p.ground
    p.characters(2.5, 10.0)
    p.block(5.0, 7.0, g, g + 1.0)           # the stairs up to the shelf
    p.block(7.0, 9.0, g, g + 2.0)
    p.block(9.0, 28.0, g + 2.5, g + 3.0)    # the shelf, high over the ice character's way
    p.carve(15.0, 21.0, 1.0)
    p.thing("snowBasin", "MeltingSnow", 18.0, g - 0.5, 6.0, 1.0)
    origin = p.point("hotBeamFrom", 18.0, g + 2.1)
    toward = p.point("hotBeamToward", 18.0, g + 1.1)
    p.point("hotBeam", 18.0, g + 2.3, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin),
                                                           prop("tiado", "bool", True)])
    p.diamond(1, BLUE, 16.5, g + 0.5)       # over the water: only the ice character wades there
    p.diamond(2, BLUE, 19.5, g + 0.5)
    p.diamond(3, RED, 8.0, g + 2.6)         # on the stairs
    p.diamond(4, RED, 20.0, g + 3.5)        # along the shelf
    p.diamond(5, WHITE, 24.5, g + 0.5)
    p.torch("torch1", 3.0, 8.0)
    p.torch("torch2", 21.5, g + 4.2)
    p.torch("torch3", 24.0, g + 1.2)
    p.decor("crystals", "sprites/background/crystal_red.svg", 11.5, g + 3.0, 0.75, 0.75)
    p.decor("vine", "sprites/background/vine.svg", 13.0, g + 0.5, 0.5, 2.0)
    p.decor("pillar", "sprites/background/pillar.svg", 30.5, g, 1.0, 5.0)
    p.doors(26.5, 35.0, fire_floor=g + 3.0)
    return p.map()


def win(p):
    p.hold("btnD").until(lambda s: s.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD")
    for step in (4.2, 6.2, 8.2):
        p.until(lambda s: s.x("fire") > step, "fire before the step at %.1f" % (step + 0.8)).jump()
    p.until(lambda s: s.in_door("fire"), "fire in its door")

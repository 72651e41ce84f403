"""Freezing the way for the other: a wide pool, a frost lantern over it with a stone shutter
closed under its mouth, and beyond the pool the lever that slides the shutter aside. Only the ice
character can wade across to the lever; then the cold light falls on the pool and freezes it for
the fire character. Solution: the ice character wades the pool, walks over the lever and back
into it from the right until it tips; the shutter slides open and the pool freezes; the ice
character walks on to its door at the far end; swap; the fire character walks across the ice and
on to its door."""

from levelkit import Room, gate, prop, ref

IDEA = "one freezes the water the other must walk on"
PIECES = "lever, shutter, cold beam, freezing pool, both characters"
TRACE = ("shutter",)
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(40, 13, backdrop="dusk")
    g = p.ground
    p.characters(3.0, 4.5)
    p.carve(10.0, 16.0, 1.0)
    p.thing("pool", "FreezingWater", 13.0, g - 0.5, 6.0, 1.0)
    p.block(12.0, 14.0, 9.0, 9.5)                # the lantern's ledge
    origin = p.point("coldBeamFrom", 13.0, 8.0)
    toward = p.point("coldBeamToward", 13.0, 7.0)
    p.point("coldBeam", 13.0, 8.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin),
                                                         prop("tiado", "bool", False)])
    shutter = p.thing("shutter", "Gate", 13.0, 7.3, 1.5, 0.4)
    closed = p.point("shutterClosed", 13.0, 7.3)
    opened = p.point("shutterOpen", 15.25, 7.3)
    p.standing("lever", "Lever", 22.0, 1.0, 1.0, props=[ref("Rope", shutter), ref("pos1", closed), ref("pos2", opened)])
    p.link("violet", (23.0, g + 0.35), (12.0, 7.3))
    p.diamond(1, BLUE, 12.0, g + 0.3)            # over the water, where only the ice character wades
    p.diamond(2, RED, 11.0, g + 0.6)             # over the pool: the fire character takes them on the ice
    p.diamond(3, RED, 15.0, g + 0.6)
    p.diamond(4, WHITE, 26.0, g + 0.5)
    p.diamond(5, BLUE, 28.5, g + 0.5)
    p.torch("torch1", 6.0, 7.0)
    p.torch("torch2", 19.0, 7.0)
    p.torch("torch3", 30.0, 7.0)
    p.decor("crystals", "sprites/background/crystal_blue.svg", 17.0, g, 0.75, 0.75)
    p.decor("vine", "sprites/background/vine_short.svg", 9.0, 8.5, 0.5, 1.0)
    p.doors(31.5, 34.5)                          # the ice character, home first, goes to the far one
    return p.map()


def win(p):
    p.hold("btnD").until(lambda s: s.x("ice") > 23.6, "ice over the lever").let_go("btnD")
    p.hold("btnA").until(lambda s: s.state["gatCan"][0]["on"], "the lever tipped").let_go("btnA")
    p.until(lambda s: s.x("shutter") > 14.5, "the shutter open")
    p.hold("btnD").until(lambda s: s.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.in_door("fire"), "fire in its door")

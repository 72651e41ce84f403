"""Ice for one, water for the other: a flooded trench blocks the fire character, then a long
field of snow runs up to a gate that a timer plate raises and soon drops again. A cold beam hangs
over the trench and a hot one over the snow, each behind a stone shutter. Beyond the trench a
lever slides the cold beam's shutter aside: the trench freezes. On snow the fire character races
and the ice character crawls, so the fire character can beat the gate's bar over the snow and the
ice character cannot: beyond the gate, at the far end, a plate slides the hot beam's shutter
aside, the snow melts, and the ice character wades where it crawled.

Solution: the ice character wades the trench, climbs over the lever and tips it back from the
right: the trench freezes. The fire character crosses the ice, steps on the timer plate until the
gate is up, races over the snow, through the gate, and on to the far plate: the snow melts. The
ice character steps on the timer plate, wades through the melted field and the gate to its door;
the fire character walks back to its own."""

from levelkit import Room, plate, prop, ref, timer_plate

IDEA = "freeze the trench for one, melt the snow for the other, each racing the same gate"
PIECES = "freezing water, melting snow, cold and hot beams, shutters, lever, timer plate, gate, plate"


def hanging_beam(p, name, x, hot):
    """A beam hung from a ledge high over x, shining straight down."""
    top = p.ground + 6.0
    p.block(x - 1.0, x + 1.0, top, top + 0.5)
    origin = p.point(name + "From", x, top - 0.2)
    toward = p.point(name + "Toward", x, top - 1.2)
    p.point(name, x, top - 0.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin), prop("tiado", "bool", hot)])


def level():
    p = Room(48, 14, backdrop="frost")
    g = p.ground
    trench = (8.0, 14.0)
    field = (23.0, 31.0)
    shutter_y = g + 4.25
    p.characters(3.0, 5.0)                                  # first: the frozen trench has a part named "ice"
    for name, cls, (x0, x1) in (("trench", "FreezingWater", trench), ("field", "MeltingSnow", field)):
        p.carve(x0, x1, 1.0)
        p.thing(name, cls, (x0 + x1) / 2, g - 0.5, x1 - x0, 1.0)
    cold_x, hot_x = sum(trench) / 2, sum(field) / 2
    hanging_beam(p, "coldBeam", cold_x, False)
    hanging_beam(p, "hotBeam", hot_x, True)
    cold_shutter = p.thing("coldShutter", "StoneBlock", cold_x, shutter_y, 1.5, 0.5)
    hot_shutter = p.thing("hotShutter", "StoneBlock", hot_x, shutter_y, 1.5, 0.5)
    cold_off = p.point("coldShutter.rest", cold_x, shutter_y)
    cold_on = p.point("coldShutter.moved", cold_x + 2.5, shutter_y)
    p.standing("lever", "Lever", 17.0, 1.0, 1.0, props=[ref("Rope", cold_shutter), ref("pos1", cold_off),
                                                         ref("pos2", cold_on)])
    plate(p, "farPlate", "RopePlate", 44.5, hot_shutter, (hot_x, shutter_y), (hot_x + 2.5, shutter_y))

    p.link("gold", (17.0, g + 2.0), (cold_x + 1.5, shutter_y + 0.8))
    p.link("jade", (44.5, g + 2.0), (hot_x + 1.5, shutter_y + 0.8))
    p.link("violet", (20.0, g + 1.0), (33.5, g + 3.0))
    door = p.thing("gate", "Gate", 32.75, g + 1.25, 0.5, 2.5)
    timer_plate(p, "timerPlate", 21.25, door, (32.75, g + 1.25), (32.75, g + 3.25), 2.8)

    p.doors(41.0, 37.5)
    p.diamond(1, 0, 11.0, g + 0.4)                          # in the trench: the ice character's
    p.diamond(2, 1, 19.0, g + 1.6)
    p.diamond(3, 1, 27.0, g + 0.6)                          # over the snow
    p.diamond(4, 0, 29.0, g + 0.4)
    p.diamond(5, 2, 35.0, g + 1.6)

    p.torch("torch1", 5.0, g + 4.0)
    p.torch("torch2", 20.0, g + 4.0)
    p.torch("torch3", 35.0, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 15.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_blue.svg", 33.5, g, 0.75, 0.75)
    p.decor("crystals3", "sprites/background/crystal_red.svg", 46.0, g, 0.75, 0.75)
    return p.map()


TRACE = ("gate", "lever")


def win(p):
    from win import walk_to
    g = 3.5
    walk_to(p, "ice", 18.2, "the ice character over the lever")
    p.jump()                                                # a red diamond is here: not the ice's
    p.settle(("ice",))
    p.hold("btnA").until(lambda f: f.state["gatCan"][0]["on"], "the lever tipped back").let_go("btnA")
    p.until(lambda f: f.state["dongBang"][0]["dongbang"], "the trench freezing", limit=600)
    p.until(lambda f: not f.state["dongBang"][0]["dongbang"], "the trench frozen", limit=600)
    p.swap()
    p.hold("btnD")
    p.until(lambda f: f.x("fire") > 18.0, "the fire character over the ice")
    p.jump()                                                # its diamond over the lever
    p.until(lambda f: f.x("fire") > 21.2, "the fire character on the timer plate")
    p.let_go("btnD")
    p.until(lambda f: f.y("gate") >= g + 3.24, "the gate up")
    p.hold("btnD").until(lambda f: f.x("fire") > 44.4, "through the gate, on the far plate", limit=900)
    p.let_go("btnD")
    p.until(lambda f: f.state["tanBang"][0]["tanbang"], "the snow melting")
    p.swap()
    p.hold("btnD").until(lambda f: f.x("ice") > 21.2, "the ice character on the timer plate").let_go("btnD")
    p.until(lambda f: f.y("gate") >= g + 3.24, "the gate up again")
    p.hold("btnD")
    p.until(lambda f: f.x("ice") > 34.0, "the ice character through the gate")
    p.jump()                                                # the white diamond
    p.until(lambda f: f.in_door("ice"), "ice in its door")
    p.let_go("btnD")
    p.swap()
    p.hold("btnA").until(lambda f: f.in_door("fire"), "fire in its door")

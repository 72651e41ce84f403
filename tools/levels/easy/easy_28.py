"""Cold, then warm: a pool too wide for the fire character, a frost lantern over it with its
shutter closed, and further on a basin of snow under a fire lantern, shuttered too, with a blue
diamond caught in the snow. The fire character goes first: on the plate before the pool the
frost lantern's shutter slides aside and the pool freezes; it races over the ice and the snow to
the plate beyond them, and the fire lantern melts the snow into water. Then the ice character
follows, slowly over the ice, and wades through the melted basin to take the diamond the snow
held."""

from levelkit import Room, plate, prop, ref

IDEA = "freeze the way for one, melt it for the other"
PIECES = "two plates for boxes, two shutters, cold beam, freezing pool, hot beam, melting snow"
TRACE = ("frostShutter", "fireShutter")

BLUE, RED, WHITE = 0, 1, 2
COLD_PLATE, WARM_PLATE = 8.0, 31.0
POOL, SNOW = (11.0, 17.0), (22.0, 28.0)
FIRE_DOOR, ICE_DOOR = 40.0, 36.0
MOUTH = 8.3                     # the shutters' height, just under the lanterns' mouths


def lantern(p, name, x, hot):
    """A lantern hanging from a ledge, shining straight down, and the shutter under its mouth."""
    p.block(x - 1, x + 1, 10.0, 10.5)
    origin = p.point(name + "From", x, 9.0)
    toward = p.point(name + "Toward", x, 8.0)
    p.point(name, x, 9.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin), prop("tiado", "bool", hot)])
    return p.thing(name + "Shutter", "Gate", x, MOUTH, 1.5, 0.4)

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    p = Room(46, 13, backdrop="frost")
    g = p.ground
    p.characters(4.0, 2.5)                      # the fire character goes first
    p.doors(FIRE_DOOR, ICE_DOOR)

    for (x0, x1), cls in ((POOL, "FreezingWater"), (SNOW, "MeltingSnow")):
        p.carve(x0, x1, 1.0)
        p.thing(cls, cls, (x0 + x1) / 2, g - 0.5, x1 - x0, 1.0)
    for name, (x0, x1), hot, at, colour in (("frost", POOL, False, COLD_PLATE, "jade"),
                                           ("fire", SNOW, True, WARM_PLATE, "rose")):
        x = (x0 + x1) / 2
        shutter = lantern(p, name, x, hot)
        plate(p, name + "Plate", "RopePlate2", at, shutter, (x, MOUTH), (x + 2.25, MOUTH))
        p.link(colour, (at, g + 1.0), (x - 1.4, MOUTH))

    p.diamond(1, RED, 12.5, g + 0.6)            # over the pool: taken on the ice
    p.diamond(2, RED, 15.5, g + 0.6)
    p.diamond(3, BLUE, 19.5, g + 0.5)
    p.diamond(4, BLUE, 24.0, g - 0.3)           # in the snow: only wading reaches it
    p.diamond(5, WHITE, 33.5, g + 0.5)

    p.torch("torch1", 6.0, 7.0)
    p.torch("torch2", 19.5, 7.5)
    p.torch("torch3", 34.5, 7.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 9.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 29.5, g, 0.75, 0.75)
    p.decor("vine", "sprites/background/vine_short.svg", 38.0, 11.0, 0.5, 1.0)
    p.decor("pillar", "sprites/background/pillar.svg", 43.0, g, 1.0, 5.0)
    return p.map()


def win(p):
    p.wait(SETTLE)
    p.swap()
    p.walk("fire", COLD_PLATE, what="fire on the plate before the pool")
    p.until(lambda s: s.state["dongBang"][0]["dongbang"], "the pool freezing")
    p.until(lambda s: not s.state["dongBang"][0]["dongbang"], "the pool frozen")
    p.walk("fire", WARM_PLATE, what="fire over the ice and the snow, on the far plate")
    p.until(lambda s: s.state["tanBang"][0]["tanbang"], "the snow melting")
    p.until(lambda s: not s.state["tanBang"][0]["tanbang"], "the snow melted")
    p.walk("fire", FIRE_DOOR, what="fire at its door")
    p.swap()
    p.walk("ice", ICE_DOOR, what="ice over the ice and through the water, at its door")

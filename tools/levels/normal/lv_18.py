"""The shade cart: a low tunnel runs the length of the hall above its floor, and in the middle
of the tunnel a cart on a short rail blocks the way. Two lamps hang from the tunnel's roof just
over the cart, a cold one and a hot one side by side, and the cart holds back both: each shines
down through its own slot in the tunnel's floor, the cold one onto a basin of water on the hall's
floor, the hot one onto the basin of snow beside it. The cart is too tall to climb over in the
tunnel, so each half of the tunnel is a side of its own, and pushing the cart is the only way to
let a lamp through: pushed right from the left half, it leaves the cold lamp's slot and the water
freezes; pushed left from the right half, it leaves the hot lamp's slot and the snow melts. The
pusher's own body shades the slot it has just opened, so each push ends with a step back. Neither
change can be undone, and neither half is open to both characters: an updraft lifts onto each,
the left one standing beyond a pool of water, the right one beyond a pool of flames. A small
mirror on the roof over the cart leans with it and shows which lamp is free.

The fire character cannot cross the water until it is frozen, and must cross the snow (its
diamond lies on it) before it melts. The ice character has a diamond in the water, lost under the
ice once it freezes, and one hanging over the snow, too high to reach without a jump: nobody jumps
on snow, and the snow's rims are too far off, so it takes a jump from the melted basin's bed. So
the ice character must freeze the water for the fire character, but not before its diamond is
out, and the fire character, once over the snow, must melt it for the ice character.

Solution: the ice character wades into the water for its diamond, then back and through the pool
at the left end, rides the updraft into the tunnel,
pushes the cart right and steps back: the water freezes. The fire character crosses the ice and
the snow, wades the flames at the right end, rides the updraft into the tunnel, pushes the cart
left and steps back: the snow melts. The fire character drops back down the updraft and walks to
its door; the ice character drops down its own, crosses the ice, wades the melted snow, jumps
for its diamond and climbs out to its door."""

from levelkit import Room, prop, ref

IDEA = "one cart shades a cold and a hot lamp: pushed from one side it frees one, from the other the other"
PIECES = "beam controller, cold and hot beams, freezing water, melting snow, two push pads, water, fire pool, tunnel"

TUNNEL = (4.5, 41.5)          # the tunnel's ends
CART_X = 22.75                # the rail's middle, between the two slots
COLD_X, HOT_X = 22.45, 23.05  # the lamps' lines: both under the cart in the rail's middle
CART_RAIL = 2.375             # half a unit of travel each way from the middle
GAUGE_TURN = 60.0             # degrees a unit: the gauge leans 30 degrees at either end


def lamp(p, name, x, y, hot):
    """A lamp under the tunnel's roof at (x, y), shining straight down."""
    origin = p.point(name + "From", x, y)
    toward = p.point(name + "Toward", x, y - 1.0)
    p.point(name, x, y, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin), prop("tiado", "bool", hot)])


def updraft_side(p, name, pad, pool, shelf, step):
    """An updraft against an end wall, a pool in front of it, and over the pool a shelf beside the
    updraft and a jump from it up the step into the tunnel; the gap between them is the way down."""
    g = p.ground
    p.standing(name + "Pad", "PushPad", sum(pad) / 2, pad[1] - pad[0], 4.0)
    p.pool(name + "Pool", pool[2], pool[0], pool[1])
    p.block(shelf[0], shelf[1], g + 1.5, g + 2.0)
    p.block(step[0], step[1], g + 2.0, g + 3.0)


def level():
    p = Room(46, 12, backdrop="deep")
    g = p.ground
    floor = g + 3.0                                         # the tunnel's floor
    p.characters(8.5, 11.0)                                 # first: the frozen water has a part named "ice"

    p.block(TUNNEL[0], TUNNEL[1], floor - 0.5, floor)      # the tunnel's floor
    p.block(TUNNEL[0] + 1.0, TUNNEL[1] - 1.0, floor + 1.5, floor + 2.0)  # its roof, open over the steps
    for name, (x0, x1), lit in (("coldSlot", (22.0, 22.5), COLD_X), ("hotSlot", (23.0, 23.5), HOT_X)):
        p.clear(x0, x1, floor - 0.5, floor)                 # a lamp's slot: a whole tile lets a character
        # through, so a stone narrows it to a slit
        stone = (x0, lit - 0.05) if lit > (x0 + x1) / 2 else (lit + 0.05, x1)
        p.thing(name, "StoneBlock", sum(stone) / 2, floor - 0.25, round(stone[1] - stone[0], 3), 0.5)
    updraft_side(p, "left", (1.0, 2.5), (2.5, 7.0, "Water"), (2.5, 3.5), (4.5, 5.5))
    updraft_side(p, "right", (43.5, 45.0), (39.0, 43.5, "FirePool"), (42.5, 43.5), (40.5, 41.5))

    for name, cls, (x0, x1) in (("water", "FreezingWater", (16.5, 22.5)), ("snow", "MeltingSnow", (23.0, 31.0))):
        p.carve(x0, x1, 1.0)
        p.thing(name, cls, (x0 + x1) / 2, g - 0.5, x1 - x0, 1.0)
    lamp(p, "coldLamp", COLD_X, floor + 1.3, False)
    lamp(p, "hotLamp", HOT_X, floor + 1.3, True)
    gauge = p.thing("gauge", "Mirror", CART_X, floor + 2.6, 0.25, 1.0)
    p.standing("cart", "BeamController", CART_X, CART_RAIL, 1.0, floor=floor,
               props=[prop("angle", "float", GAUGE_TURN), ref("guong", gauge)])
    p.link("jade", (CART_X - 1.5, floor + 1.0), (CART_X - 0.9, floor + 2.6))

    p.doors(35.5, 33.0)
    p.diamond(1, 0, 5.5, g - 0.1)                           # in the water pool: the ice character's side
    p.diamond(2, 0, 19.5, g - 0.3)                          # in the water: before it freezes, not under the ice
    p.diamond(3, 2, 14.0, floor + 0.45)                     # in the tunnel's left half
    p.diamond(4, 1, 25.0, g + 0.45)                         # on the snow: before it melts
    p.diamond(5, 0, 27.0, g + 1.9)                          # over the snow, out of a jump's reach from its rims
    p.diamond(6, 1, 40.0, g - 0.1)                          # in the flames: the fire character's side

    p.torch("torch1", 13.0, g + 1.0)
    p.torch("torch2", 37.5, g + 1.0)
    p.torch("torch3", 11.0, floor + 2.6)
    p.torch("torch4", 36.0, floor + 2.6)
    for i, x in enumerate((8.0, 16.0, 30.5, 38.5)):
        p.decor("pillar%d" % (i + 1), "sprites/background/pillar.svg", x, floor + 2.0, 0.75, 2.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 14.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 37.0, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 19.0, 10.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 26.0, 11.0, 0.5, 1.0)
    return p.map()


TRACE = ("block",)


def win(p):
    from win import hold_until, jump_at
    hold_until(p, "btnD", lambda f: f.x("ice") > 19.6, "the ice character's diamond in the water")
    p.hold("btnA")
    jump_at(p, "ice", 10.0, "back over the fire character")
    p.until(lambda f: f.x("ice") < 2.0, "through the pool, in the updraft").let_go("btnA")
    p.until(lambda f: f.y("ice") > 6.2, "lifted above the shelf")
    p.hold("btnD")
    jump_at(p, "ice", 3.0, "over the gap, up the step into the tunnel")
    p.until(lambda f: f.x("block") > CART_X + 0.3, "the cart pushed right").let_go("btnD")
    hold_until(p, "btnA", lambda f: f.x("ice") < COLD_X - 0.6, "a step back off the cold lamp's slot")
    p.until(lambda f: f.state["dongBang"][0]["dongbang"], "the water freezing", limit=120)
    p.until(lambda f: not f.state["dongBang"][0]["dongbang"], "the water frozen", limit=300)
    p.swap()
    hold_until(p, "btnD", lambda f: f.x("fire") > 43.8, "the fire character over the ice, the snow, the flames")
    p.until(lambda f: f.y("fire") > 6.2, "lifted above the shelf")
    p.hold("btnA")
    jump_at(p, "fire", 43.0, "over the gap, up the step into the tunnel")
    p.until(lambda f: f.x("block") < CART_X - 0.3, "the cart pushed left").let_go("btnA")
    hold_until(p, "btnD", lambda f: f.x("fire") > HOT_X + 0.6, "a step back off the hot lamp's slot")
    p.until(lambda f: f.state["tanBang"][0]["tanbang"], "the snow melting", limit=120)
    hold_until(p, "btnD", lambda f: f.x("fire") > 42.0, "the fire character over the gap")
    p.until(lambda f: f.y("fire") < 4.0, "down the gap into the flames")
    p.hold("btnA").until(lambda f: f.in_door("fire"), "fire in its door", limit=900).let_go("btnA")
    p.swap()
    hold_until(p, "btnA", lambda f: f.x("ice") < 4.0, "the ice character over the gap")
    p.until(lambda f: f.y("ice") < 4.0, "down the gap into the pool")
    p.hold("btnD")
    jump_at(p, "ice", 25.4, "a jump from the melted basin's bed for the diamond over it")
    p.until(lambda f: f.in_door("ice"), "ice in its door", limit=600)

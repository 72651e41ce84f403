"""The catch: a timer plate at the start raises the gate at the lip of a deep pit over a black
pool, and a platform shuttles across the pit. The gate stands right at the lip, so whoever goes
through it must step straight onto the platform: step off the plate when the platform is on its
way back, run for the gate, and ride over (each character's diamond hangs over the pit, taken on
the ride). Each character makes the run in turn. On the far side the fire character jumps the
water and wades the fire; the ice character the other way round.

Solution: the ice character stands on the plate until the gate is up, leaves it as the platform
starts back, runs through and rides across; then the fire character does the same."""

from levelkit import Room, shuttle, timer_plate

IDEA = "a timer plate opens the gate at a pit's lip: leave it when the shuttle is coming"
PIECES = "timer plate, gate, shuttle, black pool, water, fire pool"


def level():
    p = Room(48, 14, backdrop="deep")
    g = p.ground
    lip, far = 16.0, 25.0
    p.carve(lip, far, 3.0)                                  # the pit, its black pool at the bottom
    p.thing("blackPool", "BlackPool", (lip + far) / 2, g - 2.5, far - lip, 1.0)
    door = p.thing("gate", "Gate", lip - 0.25, g + 1.25, 0.5, 2.5)
    timer_plate(p, "plate", 9.0, door, (lip - 0.25, g + 1.25), (lip - 0.25, g + 3.25), 3.0)
    p.link("gold", (7.75, g + 1.0), (lip - 1.0, g + 3.0))
    shuttle(p, "shuttle", (lip + 1.25, g - 0.1875), (far - 1.25, g - 0.1875))
    p.pool("water", "Water", 29.0, 30.5)
    p.pool("firePool", "FirePool", 33.5, 35.0)

    p.characters(3.0, 4.5)
    p.doors(41.0, 43.5)
    p.diamond(1, 2, 9.0, g + 1.7)                           # over the plate: a jump takes it
    p.diamond(2, 0, 19.5, g + 0.9)                          # over the pit, taken on the ride
    p.diamond(3, 1, 21.5, g + 0.9)
    p.diamond(4, 0, 29.75, g + 0.7)                         # in the water: the ice character wades
    p.diamond(5, 1, 34.25, g + 0.7)                         # in the fire: the fire character wades

    p.torch("torch1", 6.0, g + 4.0)
    p.torch("torch2", 27.0, g + 4.0)
    p.torch("torch3", 45.0, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 12.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 37.5, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 19.0, 11.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 23.0, 12.0, 0.5, 1.0)
    return p.map()


TRACE = ("gate", "shuttle")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    for who, take_off in (("ice", 32.2), ("fire", 27.6)):
        walk_to(p, who, 9.0)
        p.jump()                                            # the white diamond, for whoever is first
        p.until(lambda f: f.y("gate") >= g + 3.24, "the gate up")
        p.until(lambda f: f.state["moveGround"][0]["target"] == "shuttle.rest" and f.x("shuttle") < 18.6,
                "the shuttle coming back")
        walk_to(p, who, 16.9, who + " on the platform")
        p.until(lambda f: f.x("shuttle") > 23.74, "the platform across")
        p.hold("btnD")
        jump_at(p, who, take_off)
        p.until(lambda f, w=who: f.in_door(w), who + " in its door", limit=900)
        p.let_go("btnD")
        if who == "ice":
            p.swap()

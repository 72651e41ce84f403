"""The turnstile: a low passage floored with snow joins the start hall to the middle one, and a
lever stands in it with no room to jump it (nobody jumps on snow), so whoever goes through tips it the way it walks: going right lays it
off, going left sets it on. The lever holds a bridge over a flooded trench beyond the middle hall:
on, the bridge is down; off, it hangs high. Both doors are past the trench.

So the lever shows who went through last, and which way. The fire character cannot cross the
water unless the last passage was leftwards, yet it goes through rightwards itself; the ice
character, who wades the trench anyway, must go through the passage three times: right, back
left to bring the bridge down for the fire character waiting in the middle hall, and right again.

Solution: the fire character goes through the passage and waits in the middle hall; the ice
character goes through and comes back, and the bridge comes down; the fire character crosses to its
door; the ice character goes through once more (the bridge rises behind the fire character) and
wades the trench to its own."""

from levelkit import Room, ref

IDEA = "a lever in a low passage is tipped by every passage: the last one's direction holds the bridge"
PIECES = "lever, low passage, snow, bridge, water"

PASSAGE = (14.0, 20.0)
LEVER_X = 17.0
TRENCH = (25.0, 29.5)


def level():
    p = Room(48, 14, backdrop="frost")
    g = p.ground
    p.block(PASSAGE[0], PASSAGE[1], g + 1.75, 14.0)        # the passage's roof
    p.standing("passageSnow", "Snow", LEVER_X, 10.0, 0.25)    # nobody jumps on snow: nor over the lever
    p.pool("trench", "Water", *TRENCH)
    bridge_x = sum(TRENCH) / 2
    raised, lowered = (bridge_x, g + 3.25), (bridge_x, g - 0.25)
    bridge = p.thing("bridge", "StoneBlock", raised[0], raised[1], TRENCH[1] - TRENCH[0] + 0.4, 0.5)
    off, on = p.point("bridge.raised", *raised), p.point("bridge.lowered", *lowered)
    p.standing("lever", "Lever", LEVER_X, 1.0, 1.0, props=[ref("Rope", bridge), ref("pos1", off), ref("pos2", on)])
    p.link("jade", (PASSAGE[0] - 0.75, g + 2.25), (bridge_x, g + 4.25))

    p.characters(9.0, 5.5)
    p.doors(42.0, 38.0)
    p.diamond(1, 0, 5.5, g + 1.6)                           # the ice character's, over the start
    p.diamond(2, 1, 24.0, g + 1.6)                          # in the middle hall
    p.diamond(3, 0, bridge_x, g + 0.4)                      # in the trench: the ice character wades
    p.diamond(4, 1, 33.0, g + 1.6)
    p.diamond(5, 2, 18.5, g + 0.6)                          # in the passage

    p.torch("torch1", 4.0, g + 4.0)
    p.torch("torch2", 23.0, g + 4.5)
    p.torch("torch3", 35.5, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 12.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 45.0, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 10.0, 12.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 31.0, 13.0, 0.5, 1.0)
    return p.map()


TRACE = ("bridge", "lever")


def lever_on(f):
    return f.state["gatCan"][0]["on"]


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    p.settle(("ice",))
    p.jump()                                                # its diamond over the start
    p.settle(("ice",))
    p.swap()
    p.hold("btnD")
    p.until(lambda f: f.x("fire") > 22.5, "the fire character through the passage")
    jump_at(p, "fire", 23.4, "its diamond in the middle hall")
    p.let_go("btnD")
    p.settle(("fire",))
    p.swap()
    p.hold("btnD").until(lambda f: f.x("ice") > 22.3, "the ice character through the passage").let_go("btnD")
    p.hold("btnA").until(lambda f: lever_on(f) and f.x("ice") < 15.5, "back through it, the lever on").let_go("btnA")
    p.until(lambda f: f.y("bridge") <= g - 0.24, "the bridge down")
    p.swap()
    p.hold("btnD")
    jump_at(p, "fire", 32.2, "its diamond past the trench")
    p.until(lambda f: f.in_door("fire"), "fire in its door")
    p.let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door", limit=900)

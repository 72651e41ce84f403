"""The cold beam: a wide pool lies across the floor, too wide for the fire character to jump, and
a frost lantern hangs over it from a ledge. Its beam freezes the pool within a moment of the start,
in sight of both characters: the ice character may wade or walk, the fire character races across
the ice (no jumping on it; plain ground follows before the step up). Solution: walk the ice
character right over the pool, hop up the step, on to its door; swap, and the fire character the same
way across the ice."""

from levelkit import Room, prop, ref

IDEA = "a cold beam freezes water: the fire character walks across the ice"
PIECES = "cold beam, freezing pool"
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(40, 13, backdrop="frost")
    g = p.ground
    p.characters(3.0, 4.5)
    p.carve(11.0, 17.0, 1.0)
    p.thing("pool", "FreezingWater", 14.0, g - 0.5, 6.0, 1.0)
    p.block(13.0, 15.0, 9.0, 9.5)          # the lantern's ledge
    origin = p.point("coldBeamFrom", 14.0, 8.0)
    toward = p.point("coldBeamToward", 14.0, 7.0)
    p.point("coldBeam", 14.0, 8.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin),
                                                         prop("tiado", "bool", False)])
    p.hint("snow", 8.5)                    # ice like snow: nobody jumps on it
    p.diamond(1, BLUE, 7.0, g + 0.5)          # blue, on the way
    p.diamond(2, RED, 12.5, g + 0.5)         # red, over the ice: only the fire character may take it
    p.diamond(3, RED, 15.5, g + 0.5)
    p.diamond(4, WHITE, 24.0, g + 1.0)      # white, up the step
    p.block(22.0, 26.0, g, g + 0.5)        # a low step
    p.diamond(5, BLUE, 29.0, g + 0.5)
    p.torch("torch1", 6.0, 7.0)
    p.torch("torch2", 30.0, 7.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 18.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_blue.svg", 33.0, g, 0.75, 0.75)
    p.decor("pillar", "sprites/background/pillar.svg", 20.0, g, 1.0, 5.0)
    p.doors(35.0, 37.0)
    return p.map()


def win(p):
    for who in ("ice", "fire"):
        p.hold("btnD").until(lambda s: s.x(who) > 20.6, who + " before the step").jump()
        p.until(lambda s: s.in_door(who), who + " in its door").let_go("btnD")
        if who == "ice":
            p.swap()

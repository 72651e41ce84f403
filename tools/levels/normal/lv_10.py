"""The sinking island: a chasm over a black pool, crossed in three hops: a platform shuttling from
the near lip to a hanging island in the middle, the island, and a second platform, out of step
with the first, from the island to the far lip. The island hangs low, over the pool, unless a
plate is pressed: one on a ledge at the start, reached by an updraft, and one of the same kind at
the far end; either holds the island up. So one character holds it from the ledge while the
other makes the crossing, waiting on the island for the second platform, and holds it from the
far end for the first.

Solution: the ice character rides the updraft onto the ledge and stands on the plate; the fire
character goes over the ledge (jumping the ice character), rides the first platform, steps onto
the island, rides the second platform when it comes, and stands on the far plate; the ice
character makes the same crossing to its door; the fire character walks back to its own."""

from levelkit import Room, glide_points, hanging, plate, ref, shuttle

IDEA = "two platforms out of step and an island held up from either end: hold it for each other"
PIECES = "two shuttles, hanging island, two shared plates, push pad, ledge, black pool, swap badge"

LIP, FAR = 14.0, 38.0
ISLAND = 26.0
S1 = (LIP + 1.25, ISLAND - 2.25)
S2 = (ISLAND + 2.25, FAR - 1.25)


def level():
    p = Room(52, 15, backdrop="dusk")
    g = p.ground
    p.carve(LIP, FAR, 3.0)
    p.thing("blackPool", "BlackPool", (LIP + FAR) / 2, g - 2.5, FAR - LIP, 1.0)
    p.standing("pad", "PushPad", 6.0, 2.0, 4.0)
    ledge_top = g + 2.0
    p.block(7.0, 13.0, g, ledge_top)

    p.block(24.0, 28.0, 12.0, 13.0)                          # the island's pulleys hang from here
    up, sunk = (ISLAND, g - 0.03), (ISLAND, g - 1.5)
    island = hanging(p, "island", sunk, 12.0)
    plate(p, "ledgePlate", "RopePlate", 10.0, island, sunk, up, floor=ledge_top)
    plate(p, "farPlate", "RopePlate", 49.0, island, sunk, up)
    p.link("gold", (10.0, ledge_top + 2.0), (49.0, g + 2.0), (ISLAND, g + 2.0))
    y = g - 0.1875
    shuttle(p, "nearShuttle", (S1[0], y), (S1[1], y))
    # The second one starts halfway, heading for the island: out of step with the first.
    ends = glide_points(p, "farShuttle", (S2[0], y), (S2[1], y))
    p.thing("farShuttle", "MovingPlatform", (S2[0] + S2[1]) / 2, y, 2, 0.375, props=[ref("pos1", ends[0]), ref("pos2", ends[1])])
    p.point("badge", 3.0, 11.5, "SwapBadge")

    p.characters(2.5, 4.0)
    p.doors(45.0, 42.0)
    p.diamond(1, 0, 11.5, ledge_top + 0.6)                  # on the ledge
    p.diamond(2, 1, (S1[0] + S1[1]) / 2, g + 0.9)            # over the chasm, taken on the rides
    p.diamond(3, 0, (S2[0] + S2[1]) / 2, g + 0.9)
    p.diamond(4, 2, ISLAND, g + 0.6)
    p.diamond(5, 1, 40.0, g + 1.6)

    p.torch("torch1", 3.5, g + 4.0)
    p.torch("torch2", 20.0, g + 5.0)
    p.torch("torch3", 32.0, g + 5.0)
    p.torch("torch4", 46.5, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 8.0, ledge_top, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 40.5, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 17.0, 13.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 35.0, 14.0, 0.5, 1.0)
    return p.map()


TRACE = ("nearShuttle", "farShuttle", "island")


def heading(f, platform):
    return next(m["target"] for m in f.state["moveGround"] if m["name"] == platform)


def hop(p, who, platform, end, toward, where, what):
    """Waits for the platform to come within a quarter unit of an end and walks `who` to `where`."""
    from win import walk_to
    p.until(lambda f: heading(f, platform) == toward and abs(f.x(platform) - end) < 0.25, what, limit=1200)
    walk_to(p, who, where, who + " " + what.replace("the", "onto the", 1))


def cross(p, who):
    """From the near lip to the far one, hop by hop."""
    hop(p, who, "nearShuttle", S1[0], "nearShuttle.rest", S1[0], "the first platform at the lip")
    hop(p, who, "nearShuttle", S1[1], "nearShuttle.moved", ISLAND + 0.6, "the island, from the first platform")
    hop(p, who, "farShuttle", S2[0], "farShuttle.rest", S2[0], "the second platform at the island")
    p.until(lambda f: abs(f.x("farShuttle") - S2[1]) < 0.25 and heading(f, "farShuttle") == "farShuttle.moved",
            "the second platform at the far lip", limit=900)


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    p.hold("btnD").until(lambda f: f.x("ice") > 9.9 and f.ground("ice"), "the ice character on the ledge's plate")
    p.let_go("btnD")
    p.until(lambda f: f.y("island") >= g - 0.04, "the island up")
    p.swap()
    p.hold("btnD")
    jump_at(p, "fire", 8.7, "over the ice character")
    p.until(lambda f: f.x("fire") > LIP - 0.45 and f.ground("fire"), "the fire character at the lip")
    p.let_go("btnD")
    cross(p, "fire")
    p.hold("btnD")
    jump_at(p, "fire", 39.2, "its diamond past the lip")
    p.until(lambda f: f.x("fire") > 48.9, "the fire character on the far plate")
    p.let_go("btnD")
    p.swap()
    walk_to(p, "ice", LIP - 0.45, "the ice character at the lip")
    cross(p, "ice")
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnA").until(lambda f: f.in_door("fire"), "fire in its door")

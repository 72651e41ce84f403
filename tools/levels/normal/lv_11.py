"""The shade: a basin of snow lies across the hall, and a hot beam shines straight down onto its
middle from the vault; only a box sitting on the snow under it keeps the snow from melting. The
fire character starts left of the basin, the ice character right of it, each with its door on the
other's side, and the ice character's own diamonds lie on the snow.

The box is in the fire character's way: walking over the snow it pushes the box out of the beam,
and the snow starts to melt from the middle outwards. On snow the fire character races, so it
outruns the water if it keeps going; whoever stops on the snow, or pushes the box back, drowns.
The order is the puzzle: should the ice character cross first, it pushes the box out of the beam
the other way and the fire character is left behind the water. Once the fire character is over,
the ice character wades the melted basin for its diamonds and comes out at the left, where its
door stands behind a gate that a plate on the right side holds up.

Solution: the fire character crosses the snow without stopping, pushing the box off the far
edge, jumps it and stands on the plate; the ice character wades the melted basin, takes its diamonds, goes
through the gate to its door (jumping the fire character and the box on its way); the fire character walks on to its own."""

from levelkit import Room, gate, plate, prop, ref

IDEA = "push the shade out of a hot beam as you cross the snow, and outrun the melt"
PIECES = "hot beam, melting snow, box, shared plate, gate"

BASIN = (14.0, 20.0)
BEAM_X = 18.0


def level():
    p = Room(44, 14, backdrop="deep")
    g = p.ground
    p.characters(10.5, 31.0)                                 # first: the melted basin has a part named "water"
    p.carve(BASIN[0], BASIN[1], 1.0)
    p.thing("basin", "MeltingSnow", sum(BASIN) / 2, g - 0.5, BASIN[1] - BASIN[0], 1.0)
    top = g + 7.0
    p.block(BEAM_X - 1.0, BEAM_X + 1.0, top, 14.0)           # the vault the beam hangs from
    origin = p.point("sunFrom", BEAM_X, top - 0.2)
    toward = p.point("sunToward", BEAM_X, top - 1.2)
    p.point("sun", BEAM_X, top - 0.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin),
                                                            prop("tiado", "bool", True)])
    p.standing("box", "Box", BEAM_X, 0.875, 0.875)

    door, closed, opened = gate(p, "gate", 8.75, g + 1.25, g + 3.5)
    plate(p, "plate", "RopePlate", 25.0, door, (8.75, g + 1.25), (8.75, g + 3.5))
    p.link("gold", (25.0, g + 2.0), (9.5, g + 3.0))

    p.doors(38.0, 4.0)
    p.diamond(1, 1, 12.5, g + 1.6)                          # the fire character's, taken on the run-up
    p.diamond(2, 1, 23.5, g + 0.6)
    p.diamond(3, 0, 15.0, g + 0.4)                          # over the basin: the ice character wades
    p.diamond(4, 0, 17.0, g + 0.4)
    p.diamond(5, 2, 28.5, g + 0.6)

    p.torch("torch1", 11.0, g + 4.5)
    p.torch("torch2", 21.0, g + 4.0)
    p.torch("torch3", 41.0, g + 4.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 6.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 28.0, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 13.0, 12.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 30.0, 13.0, 0.5, 1.0)
    return p.map()


TRACE = ("box", "gate")


def win(p):
    from win import jump_at, walk_to
    g = 3.5
    p.swap()                                                # the ice character is steered first
    p.hold("btnD")
    jump_at(p, "fire", 11.9, "the fire character's first diamond")
    p.until(lambda f: f.state["tanBang"][0]["tanbang"], "the box out of the beam, the snow melting")
    jump_at(p, "fire", 20.7, "the fire character off the snow, over the box")
    p.until(lambda f: f.x("fire") > 25.0, "the fire character on the plate")
    p.let_go("btnD")
    p.until(lambda f: not f.state["tanBang"][0]["tanbang"], "the snow melted")
    p.until(lambda f: f.y("gate") >= g + 3.49, "the gate up")
    p.swap()
    p.hold("btnA")
    jump_at(p, "ice", 26.9, "the ice character over the fire character")
    p.until(lambda f: f.ground("ice") and f.x("ice") < 24.5, "the ice character down")
    jump_at(p, "ice", 23.0, "the ice character over the box")
    p.until(lambda f: f.in_door("ice"), "ice in its door", limit=900).let_go("btnA")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("fire"), "fire in its door")

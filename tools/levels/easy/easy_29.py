"""The long way round: from the start the floor runs right under a long gallery, through a pool
of water the fire character cannot cross, to a gate before the ice door. The fire character's
way is the gallery, up through a gap in it by a lift; the lever that raises the floor's gate is
up there too. Each character works the other's switch: the ice character stands on the plate
that raises the lift, and the fire character rides up, fetches its diamond from the gallery's far
end, walks back along the gallery over the lever
and back into it, which raises the floor's gate for good, and on to its door at the gallery's
end; swap, and the ice character wades the pool under the gallery and walks through its gate
home."""

from levelkit import Room, gate, hanging, plate, ref

IDEA = "the long way round: each character works the other's switch"
PIECES = "gallery, plate, hanging lift, water, lever, gate"
TRACE = ("lift", "floorGate")

BLUE, RED, WHITE = 0, 1, 2
TOP = 6.5                           # the gallery's floor
GAP = (8.0, 10.0)                   # where the lift comes up through it
LIFT_X = sum(GAP) / 2
PLATE_X = 5.0
POOL = (18.0, 22.0)
LEVER_X = 26.0
FLOOR_GATE = 33.0
ROOF = 12.0
FIRE_DOOR, ICE_DOOR = 28.5, 40.0

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    p = Room(46, 14, backdrop="moss")
    g = p.ground
    p.block(1.0, GAP[0], TOP - 0.5, TOP)                       # the gallery, over the floor, with the gap
    p.block(GAP[1], 30.0, TOP - 0.5, TOP)
    p.block(6.5, 11.5, ROOF, 14)                               # the roof the lift hangs from
    p.block(FLOOR_GATE - 0.5, FLOOR_GATE + 0.5, TOP - 0.5, 14)  # what the gate slides up into
    p.pool("water", "Water", *POOL)

    p.characters(7.0, 3.0)
    p.doors(FIRE_DOOR, ICE_DOOR, fire_floor=TOP)

    rest, up = (LIFT_X, g + 0.25), (LIFT_X, TOP + 0.25)
    lift = hanging(p, "lift", rest, ROOF)
    plate(p, "plate", "RopePlate", PLATE_X, lift, rest, up)
    p.link("jade", (PLATE_X, g + 1.2), (LIFT_X, ROOF - 0.6))
    lower, shut, opened = gate(p, "floorGate", FLOOR_GATE, g + 1.25, g + 3.75)
    p.standing("lever", "Lever", LEVER_X, 1.0, 1.0, props=[ref("Rope", lower), ref("pos1", shut), ref("pos2", opened)],
               floor=TOP)
    p.link("rose", (LEVER_X, TOP + 1.4), (FLOOR_GATE - 0.9, g + 2.0))

    p.diamond(1, BLUE, 12.0, g + 0.5)
    p.diamond(2, RED, 3.0, TOP + 0.6)           # back along the gallery, at its far end
    p.diamond(3, BLUE, 20.0, g + 0.3)           # in the water
    p.diamond(4, RED, 20.0, TOP + 0.6)
    p.diamond(5, WHITE, 37.0, g + 0.5)

    p.torch("torch1", 3.0, 8.5)
    p.torch("torch2", 16.5, 9.5)
    p.torch("torch3", 27.0, 9.5)
    p.torch("torch4", 37.5, 7.0)
    p.decor("vine1", "sprites/background/vine.svg", 12.5, 12.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 31.0, 12.5, 0.5, 1.0)
    p.decor("crystals", "sprites/background/crystal_blue.svg", 43.0, g, 0.75, 0.75)
    p.decor("pillar", "sprites/background/pillar.svg", 13.0, g, 1.0, 2.5)
    return p.map()


def win(p):
    p.wait(SETTLE)
    p.swap()
    p.walk("fire", LIFT_X, what="fire on the lift")
    p.swap()
    p.walk("ice", PLATE_X, what="ice on the plate")
    p.until(lambda s: s.y("lift") > TOP, "the lift up in the gallery")
    p.swap()
    p.walk("fire", 2.5, what="fire back along the gallery to its diamond")
    p.walk("fire", LEVER_X + 1.3, what="fire along the gallery, over the lever")
    p.hold("btnA").until(lambda s: s.state["gatCan"][0]["on"], "the lever tipped").let_go("btnA")
    p.walk("fire", FIRE_DOOR, what="fire at its door")
    p.swap()
    p.until(lambda s: s.y("floorGate") > 3.5 + 3.5, "the floor's gate up")
    p.walk("ice", ICE_DOOR, what="ice through the water and its gate, at its door")

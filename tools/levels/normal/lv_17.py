"""The ballast: the doors lie in a low hall behind a gate that only a box's weight holds open, and
the one box sits on a chain's load, flush with the top of a high dock and boxed in there by the
dock's end and a stone lintel. Nobody climbs the dock: a lift beside it rises only while someone
stands on one of its two plates, the near one at the start, the far one by the doors. The load
rests on a catch. A beam from under the roof turns off a mirror onto the chain once its shutter is
up, and the light trips the catch, which slides out from under the load; the shutter rises only
while someone stands on its plate at the dock's end, and the catch stays tripped when the shutter
falls again. The chain pays out slowly and stops at its limit with the load just over the hall's
floor; once it has sunk under the lintel, the box can be pushed off it.

Solution: the fire character stands on the near plate and lifts the ice character to the dock; the
ice character crosses it and stands on the shutter's plate until the light reaches the chain,
then steps onto the load and rides down with the box. The fire character steps off its plate and
onto the lift, now down again. Below, the ice character pushes the box off the load and onto the
plate that holds the gate, jumps over it, goes through, wades the water, jumps the fire and stands
on the far plate by the doors: the lift takes the fire character up. The fire character crosses
the dock, drops down the shaft onto the load, walks under the lintel, jumps the box and the water,
wades the fire and walks into its door; the ice character walks into its own."""

from levelkit import Room, gate, hanging, plate, prop, ref

IDEA = "a chain lowers the box that holds the gate: one lifts the other to send it, the other lifts back"
PIECES = ("beam switch, shutter, mirror, chain, catch, two shared plates, hanging lift, two plates for boxes, "
          "box, gate, water, fire pool")

ROOF = 14.5
DOCK = (12.0, 19.5, 8.0)              # the dock: from x, to x, its top
SHAFT = (19.5, 23.5)                  # where the load goes down
LINTEL = (23.5, 25.0, 8.0, 9.5)       # boxes the load in at the top; the hall opens under it
ANCHOR = 9.5                          # the chain's pulley, under the column it hangs from
LOAD_WIDTH = 3.9
LOAD_SLAB = 0.344                     # from a load's bottom to where boxes and characters stand on it
BEAM_Y = 11.25
LIFT_X = 11.0
GATE_X = 33.0


def level():
    p = Room(54, 16, backdrop="moss")
    g = p.ground
    p.block(1.0, 53.0, ROOF, 16.0)
    p.block(DOCK[0], DOCK[1], g, DOCK[2])
    p.block(LINTEL[0], LINTEL[1], LINTEL[2], LINTEL[3])
    mid = sum(SHAFT) / 2
    p.block(mid - 0.5, mid + 0.5, ANCHOR, ROOF)              # the column the chain hangs from

    # The chain: its load flush with the dock at the start, just over the floor at its limit.
    load_bottom = DOCK[2] - LOAD_SLAB
    p.thing("chain", "Chain", mid, (ANCHOR + load_bottom) / 2, LOAD_WIDTH, ANCHOR - load_bottom)
    catch_y = load_bottom - 0.25
    catch_home = (SHAFT[1] - 0.6, catch_y)
    catch = p.thing("catch", "StoneBlock", catch_home[0], catch_y, 1.0, 0.5, props=[prop("tag", "string", "pos")])
    home = p.point("catchHome", *catch_home)
    away = p.point("catchAway", LINTEL[0] + 1.0, catch_y)     # under the lintel, clear of the load
    p.standing("box", "Box", mid - 0.5, 0.875, 0.875, floor=DOCK[2])

    # The beam: from a bracket under the roof, through the shutter, off the mirror onto the chain.
    emitter_x, mirror_x, shutter_x = 25.0, 29.0, 27.0
    p.block(emitter_x - 0.5, emitter_x + 0.5, BEAM_Y + 0.25, ROOF)
    p.block(mirror_x - 0.5, mirror_x + 0.5, BEAM_Y + 0.75, ROOF)
    p.thing("mirror", "Mirror", mirror_x, BEAM_Y, 0.25, 1.0)
    second = p.thing("secondLine", "BeamLine", mirror_x, BEAM_Y, 0.5, 0.5)
    start = p.point("from", emitter_x, BEAM_Y)
    toward = p.point("toward", emitter_x + 1.0, BEAM_Y)
    aim = p.point("onChain", mid, ANCHOR - 0.4)
    p.point("emitter", emitter_x, BEAM_Y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope3", catch), ref("posR5", home), ref("posR6", away)])
    shutter, _, _ = gate(p, "shutter", shutter_x, BEAM_Y, BEAM_Y + 1.75, h=1.5)
    p.block(shutter_x - 0.5, shutter_x + 0.5, BEAM_Y + 0.75, ROOF)   # the shutter's housing
    shutter_plate_x = DOCK[1] - 1.5
    plate(p, "shutterPlate", "RopePlate2", shutter_plate_x, shutter, (shutter_x, BEAM_Y), (shutter_x, BEAM_Y + 1.75),
          floor=DOCK[2])

    # The lift up the dock's near face, and its two plates of one kind.
    lift_rest, lift_up = (LIFT_X, g + 0.25), (LIFT_X, DOCK[2])
    lift = hanging(p, "lift", lift_rest, ROOF)
    near_x, far_x = 8.0, 49.0
    for name, x in (("nearPlate", near_x), ("farPlate", far_x)):
        plate(p, name, "RopePlate", x, lift, lift_rest, lift_up)

    # The hall: the box's plate holds the gate; past it the hazards and the doors.
    box_plate_x = 27.5
    door, _, _ = gate(p, "gate", GATE_X, g + 1.25, g + 3.5)
    p.block(GATE_X - 0.5, GATE_X + 0.5, g + 2.5, ROOF)        # the gate's housing
    plate(p, "boxPlate", "RopePlate2", box_plate_x, door, (GATE_X, g + 1.25), (GATE_X, g + 3.5))
    p.pool("water", "Water", 35.5, 37.0)
    p.pool("flames", "FirePool", 40.0, 41.5)

    p.link("gold", (near_x, g + 2.0), (LIFT_X - 1.4, g + 1.0), (far_x, g + 2.0))
    p.link("violet", (shutter_plate_x, DOCK[2] + 2.0), (shutter_x - 1.0, BEAM_Y + 1.0))
    p.link("jade", (box_plate_x, g + 2.0), (GATE_X - 1.0, g + 2.0))

    p.characters(3.0, 5.0)
    p.doors(46.0, 51.5)
    p.diamond(1, 1, 5.5, g + 0.6)                            # on the way to the near plate
    p.diamond(2, 0, 15.0, DOCK[2] + 0.6)                     # on the dock, first crossing
    p.diamond(3, 1, 14.0, DOCK[2] + 1.7)                     # over the dock: the fire character jumps
    p.diamond(4, 2, mid - 1.5, g + 1.2)                      # at the foot of the shaft
    p.diamond(5, 0, 36.25, g + 0.5)                          # in the water: the ice character wades
    p.diamond(6, 1, 40.75, g + 0.5)                          # in the fire: the fire character wades

    p.torch("torch1", 2.0, g + 3.0)
    p.torch("torch2", 16.0, DOCK[2] + 3.0)
    p.torch("torch3", 38.5, g + 4.0)
    p.decor("pillar1", "sprites/background/pillar.svg", 30.5, g, 1.0, 5.0)
    p.decor("crystals1", "sprites/background/crystal_red.svg", 43.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_blue.svg", 52.2, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 9.0, ROOF - 2.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 46.5, ROOF - 1.0, 0.5, 1.0)
    return p.map()


TRACE = ("box", "lift", "gate")


def win(p):
    from win import jump_at, walk_to
    walk_to(p, "ice", LIFT_X, "the ice character on the lift")
    p.swap()
    walk_to(p, "fire", 8.0, "the fire character on the near plate")
    p.until(lambda f: f.y("lift") > DOCK[2] - 0.01, "the lift at the dock")
    p.swap()
    walk_to(p, "ice", DOCK[1] - 1.5, "the ice character on the shutter's plate")
    p.until(lambda f: f.state["tia2"][0]["move3"], "the beam on the chain")
    walk_to(p, "ice", SHAFT[0] + 0.3, "the ice character on the load")
    p.until(lambda f: f.state["xich.len"], "the chain paying out", limit=600)
    p.swap()
    walk_to(p, "fire", LIFT_X - 1.8, "the fire character off its plate")
    p.until(lambda f: f.y("lift") < 3.76, "the lift down again", limit=600)
    walk_to(p, "fire", LIFT_X, "the fire character on the lift")
    p.swap()
    p.until(lambda f: not f.state["xich.len"], "the chain at its limit", limit=1200)
    p.hold("btnD").until(lambda f: f.x("box") > 27.35, "the box on its plate").let_go("btnD")
    p.until(lambda f: f.y("gate") > 3.5 + 2.5, "the gate up", limit=600)
    p.jump()                                                # over the box: pushed, it leaves the plate
    p.hold("btnD")
    jump_at(p, "ice", 38.9, "over the fire")
    p.until(lambda f: f.x("ice") > 49.0, "the ice character on the far plate", limit=900)
    p.let_go("btnD")
    p.swap()
    p.until(lambda f: f.y("lift") > DOCK[2] - 0.01, "the lift at the dock", limit=600)
    walk_to(p, "fire", 13.4)
    p.jump()                                                # its diamond over the dock
    p.hold("btnD")
    jump_at(p, "fire", 26.2, "over the box")
    jump_at(p, "fire", 34.4, "over the water")
    p.until(lambda f: f.in_door("fire"), "fire in its door", limit=1200)
    p.let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda f: f.in_door("ice"), "ice in its door")

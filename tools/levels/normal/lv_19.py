"""The step and the prism: the doors stand at the left end on a stone ledge too high to climb,
behind a gate that a beam raises; only the updraft of a push pad beside the ledge gets anyone up,
and the pad stands behind a gate in the passage under a long gallery, held open by a timer plate up
on that gallery. On the gallery a block on a rail turns a mirror. The beam runs from a stud on the
ledge; a box thrown up there by the updraft, carried over its pusher, comes to rest in it and
passes it up to a mirror, straight up to the turned mirror, which meets that leg only while it
lies near flat (the stretch near the rail's left end, marked by a rune; the block starts in the
middle, where it misses), and across to the target that raises the doors' gate. Nobody can jump
onto the gallery from the floor: the box is its only step.

So the box does two jobs, in that order: first the step, then the prism. Pushed under the gallery
first, it only meets the shut gate; once it has flown to the ledge there is no step any more. The
one on the gallery must hold the timer plate while the other pushes the box through, then run the
whole passage back before the plate's bar runs out.

Solution: the ice character wades the pool for its diamond and pushes the box to the gallery's
end; the fire character fetches its diamond from the flames, jumps the pool, climbs the box onto
the gallery, pushes the block into the marked stretch and stands on the timer plate. The ice
character pushes the box under the gallery, through the lowered gate and on into the updraft,
riding up under it onto the ledge; the box comes to rest in the beam, the doors' gate rises and the
ice character jumps the stud to its door. The fire character leaves the plate, drops off the
gallery, runs back under it through the gate before it rises again, rides the updraft, jumps the
box and the stud and walks into its own door."""

from levelkit import Room, gate, prop, ref, timer_plate, vec2

IDEA = "the box is the step to the rail first and the prism in the beam after: never the other way round"
PIECES = "box, push pad, ledge, beam emitter, two mirrors, beam controller, target, timer plate, two gates, gallery, water, fire pool"

LEDGE = (1.0, 10.0, 3.5 + 2.0)        # the doors' ledge, where the box comes down in the beam
PAD_X = 11.25
GALLERY = (13.5, 31.0, 3.5 + 2.0)     # the rail's gallery; the passage runs under it
CART = 24.25                          # the block's start, the rail's middle
RAIL = 9.5
TURN = 24.0                           # degrees a unit
PLATE_X = 30.0
LOW_GATE_X = 14.25
STUD = (5.0, 6.0)                     # the emitter's stud, which also stops the landed box
DOOR_GATE_X = 3.9
BOX_X = 36.0


def level():
    p = Room(58, 14, backdrop="dusk")
    g = p.ground
    p.block(LEDGE[0], LEDGE[1], g, LEDGE[2])
    p.standing("pad", "PushPad", PAD_X, 2.5, 4.0)
    p.block(GALLERY[0], GALLERY[1], GALLERY[2] - 0.5, GALLERY[2])

    # The beam: off a stud on the ledge into the box, which the stud stops, up to the upright
    # mirror, straight up to the turned one, which meets that leg only while it lies near flat, and
    # across to the target, which raises the gate before the doors.
    p.block(STUD[0], STUD[1], LEDGE[2], LEDGE[2] + 0.5)
    emitter = ((STUD[0] + STUD[1]) / 2, LEDGE[2] + 0.95)
    m1 = (4.4, LEDGE[2] + 3.0)
    leg3_x = m1[0] + 0.125 + 0.1
    m2 = (leg3_x + 0.48, LEDGE[2] + 5.5)
    target = (8.5, LEDGE[2] + 6.0)
    p.thing("mirror1", "Mirror", m1[0], m1[1], 0.25, 1.0)
    mirror2 = p.thing("mirror2", "Mirror", m2[0], m2[1], 0.25, 1.0)
    p.thing("target", "BeamTarget", target[0], target[1], 0.75, 0.75)
    doors_gate, doors_closed, doors_open = gate(p, "doorsGate", DOOR_GATE_X, LEDGE[2] + 1.25, LEDGE[2] + 3.5)
    p.block(DOOR_GATE_X - 0.25, DOOR_GATE_X + 0.25, LEDGE[2] + 4.75, 14.0)     # the gate's housing
    p.point("emitter", emitter[0], emitter[1], "BeamEmitter", props=[
        vec2("huongChieu", 1, 0), ref("Rope", doors_gate), ref("pos1", doors_closed), ref("pos2", doors_open),
        ref("pos12", p.point("aim12", *m1)), ref("pos13", p.point("aim13", leg3_x, m2[1])),
        ref("pos14", p.point("aim14", *target))])
    p.standing("cart", "BeamController", CART, RAIL, 1.0, props=[prop("angle", "float", TURN), ref("guong", mirror2)],
               floor=GALLERY[2])

    # The passage's gate sinks into a slot in the floor: the gallery hangs over it.
    p.carve(LOW_GATE_X - 0.25, LOW_GATE_X + 0.25, 1.5)
    low, low_closed, low_open = gate(p, "lowGate", LOW_GATE_X, g + 0.75, g - 0.75, h=1.5)
    timer_plate(p, "plate", PLATE_X, low, (LOW_GATE_X, g + 0.75), (LOW_GATE_X, g - 0.75), 5.5, floor=GALLERY[2])

    p.link("violet", (target[0], target[1] + 0.9), (DOOR_GATE_X - 0.9, LEDGE[2] + 3.0))
    p.link("rose", (PLATE_X, GALLERY[2] + 2.25), (LOW_GATE_X + 0.9, g + 0.9))
    p.link("jade", (CART - 3.3, GALLERY[2] + 1.7), (m2[0] - 0.9, m2[1]))

    p.standing("box", "Box", BOX_X, 0.875, 0.875)
    p.pool("water", "Water", 42.5, 44.0)
    p.pool("flames", "FirePool", 51.0, 53.0)

    p.characters(48.0, 39.0)
    p.doors(2.95, 1.7, floor=LEDGE[2])
    p.diamond(1, 0, 43.25, g + 0.4)                         # in the water: the ice character wades
    p.diamond(2, 0, 26.0, g + 0.6)                          # in the passage, taken pushing the box
    p.diamond(3, 1, 52.0, g + 0.4)                          # in the fire pool
    p.diamond(4, 1, CART - 2.0, GALLERY[2] + 0.6)           # on the rail, taken pushing the block
    p.diamond(5, 2, PAD_X, g + 3.0)                         # in the updraft

    p.torch("torch1", 8.5, LEDGE[2] + 3.0)
    p.torch("torch2", 16.0, GALLERY[2] + 3.0)
    p.torch("torch3", 34.0, g + 4.0)
    p.torch("torch4", 49.5, g + 3.5)
    p.decor("pillar1", "sprites/background/pillar.svg", 40.5, g, 1.0, 5.0)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 45.0, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 55.5, g, 0.75, 0.75)
    p.decor("vine1", "sprites/background/vine.svg", 28.0, 13.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 46.5, 13.0, 0.5, 1.0)
    return p.map()


TRACE = ("box", "block", "lowGate", "doorsGate")


def win(p):
    from win import jump_at, walk_to
    walk_to(p, "ice", 43.2, "the ice character's diamond in the water")
    p.hold("btnA").until(lambda f: f.x("box") < GALLERY[1] + 0.6, "the box at the gallery's end, a step").let_go("btnA")
    p.swap()
    walk_to(p, "fire", 52.0, "the fire character's diamond in the flames")
    p.hold("btnA")
    jump_at(p, "fire", 45.0, "over the water")
    p.until(lambda f: f.x("fire") < GALLERY[1] + 2.3, "the fire character by the box")
    p.jump().wait(30).jump()                                # onto the box, onto the gallery
    p.until(lambda f: f.x("block") < CART - 3.2, "the block in the marked stretch").let_go("btnA")
    walk_to(p, "fire", PLATE_X, "the fire character on the timer plate")
    p.swap()
    p.hold("btnA").until(lambda f: f.x("ice") < 6.5 and f.ground("ice") and f.y("ice") > 6.0,
                         "the box thrown, the ice character on the ledge", limit=1500)
    p.until(lambda f: f.y("doorsGate") > 8.0, "the beam through the box: the doors' gate up")
    p.jump()                                                # over the stud
    p.until(lambda f: f.in_door("ice"), "ice in its door").let_go("btnA")
    p.swap()
    walk_to(p, "fire", GALLERY[1] + 0.5, "the fire character off the plate and the gallery")
    p.hold("btnA").until(lambda f: f.x("fire") < LEDGE[1] - 1.4 and f.ground("fire") and f.y("fire") > 6.0,
                         "back under the gallery, through the gate before it rises, up the updraft")
    p.jump()                                                # over the box
    p.until(lambda f: f.x("fire") < STUD[1] + 0.8 and f.ground("fire"), "the fire character past the box")
    p.jump()                                                # over the stud
    p.until(lambda f: f.in_door("fire"), "fire in its door")

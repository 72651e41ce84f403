"""Two targets, one mirror: a hall shut by a gate at each end, and a beam falling from the roof
past a mirror that a beam controller turns. With the mirror upright (the controller in the middle
of its rail, as it starts) the beam falls by it onto the target on the bracket below, which holds
the far gate open. Pushed along to the rail's end, the mirror lies down in the beam and sends it
left to the target by the near gate, which opens; but the far gate sinks while the beam is away. The
fire character starts in the hall, the ice character outside it: the fire character could walk
straight out, but first pushes the controller right to let the ice character in, hops over it and
pushes it back to the middle: the far gate opens for both, and the near one sinks behind them."""

from levelkit import Room, prop, ref

IDEA = "one mirror between two targets: let the other in, then open the way out"
PIECES = "beam controller, mirror, beam switch, two beam targets, two gates"
TRACE = ("nearGate", "farGate")

BLUE, RED, WHITE = 0, 1, 2
BEAM_X = 11.9                                # the beam falls here, 0.4 right of the mirror's pivot
MIRROR = (11.5, 8.2)
NEAR_GATE, FAR_GATE = 8.0, 29.0
NEAR_TARGET = (9.0, MIRROR[1] + 0.155)       # on the near gate's wall, level with where the beam glances off
FAR_TARGET = (BEAM_X, 6.0)                   # under the mirror, on a bracket over the heads
RAIL = (14.0, 22.0)
FIRE_DOOR, ICE_DOOR = 37.0, 33.5

SETTLE = 10                 # frames before the first move: a watched solution cannot feed the first frame


def level():
    p = Room(42, 13, backdrop="dusk")
    g = p.ground
    p.characters(13.5, 4.0)
    p.doors(FIRE_DOOR, ICE_DOOR)

    gates = {}
    for name, x in (("nearGate", NEAR_GATE), ("farGate", FAR_GATE)):
        p.block(x - 0.5, x + 0.5, g + 2.5, 13)                    # what the gate slides up into
        gates[name] = (p.thing(name, "Gate", x, g + 1.25, 0.5, 2.5), p.point(name + "Shut", x, g + 1.25),
                       p.point(name + "Open", x, g + 3.75))

    p.block(BEAM_X - 0.75, BEAM_X + 0.75, 10.4, 10.9)                   # the emitter's bracket
    mirror = p.thing("mirror", "Mirror", *MIRROR, 0.25, 1.0)
    p.block(FAR_TARGET[0] - 0.5, FAR_TARGET[0] + 0.5, FAR_TARGET[1] - 0.9, FAR_TARGET[1] - 0.4)
    p.thing("nearTarget", "BeamTarget", *NEAR_TARGET, 0.75, 0.75)
    p.thing("farTarget", "BeamTarget", *FAR_TARGET, 0.75, 0.75)
    near, near_shut, near_open = gates["nearGate"]
    far, far_shut, far_open = gates["farGate"]
    p.point("beam", BEAM_X, 10.2, "BeamSwitch", props=[
        ref("pos2", p.point("from", BEAM_X, 10.0)), ref("pos1", p.point("toward", BEAM_X, 9.5)),
        ref("pos3", p.point("left", *NEAR_TARGET)), ref("lr2", p.thing("second", "BeamLine", *MIRROR, 0.5, 0.5)),
        ref("Rope", far), ref("posR1", far_shut), ref("posR2", far_open),
        ref("Rope2", near), ref("posR3", near_open), ref("posR4", near_shut)])
    # 32 degrees a unit: at the rail's end, 3.3 units right of the middle, the mirror lies a little
    # past flat, and the beam glances off it to the left.
    p.standing("controller", "BeamController", sum(RAIL) / 2, RAIL[1] - RAIL[0], 1.0,
               props=[prop("angle", "float", 32.0), ref("guong", mirror)])
    p.link("violet", (sum(RAIL) / 2, g + 1.6), (MIRROR[0] + 0.5, MIRROR[1] + 0.9))
    p.link("rose", (NEAR_TARGET[0], NEAR_TARGET[1] + 0.8), (NEAR_GATE + 0.9, g + 1.9))
    p.link("jade", (FAR_TARGET[0] + 0.9, FAR_TARGET[1]), (FAR_GATE - 0.9, g + 2.9))

    p.diamond(1, BLUE, 2.5, g + 0.5)            # outside, where the ice character starts
    p.diamond(2, RED, 10.0, g + 0.5)
    p.diamond(3, WHITE, 24.0, g + 0.5)
    p.diamond(4, BLUE, 26.0, g + 0.5)
    p.diamond(5, RED, 31.0, g + 0.5)

    p.torch("torch1", 5.0, 7.0)
    p.torch("torch2", 20.0, 6.5)
    p.torch("torch3", 32.0, 7.0)
    p.decor("vine1", "sprites/background/vine.svg", 14.0, 11.0, 0.5, 2.0)
    p.decor("vine2", "sprites/background/vine_short.svg", 35.0, 11.5, 0.5, 1.0)
    p.decor("crystals", "sprites/background/crystal_red.svg", 39.5, g, 0.75, 0.75)
    return p.map()


def win(p):
    p.wait(SETTLE)
    controller = lambda s: s.state["TiaController"][0]["x"]  # noqa: E731
    p.swap()
    p.walk("fire", 10.0, what="fire back for its diamond")
    p.hold("btnD").until(lambda s: controller(s) > 100.0, "the mirror pushed down").let_go("btnD")
    p.until(lambda s: s.y("nearGate") > 3.5 + 3.5, "the near gate up")
    p.swap()
    p.walk("ice", 2.5, what="ice back for its diamond")
    p.walk("ice", 13.0, what="ice into the hall")
    p.swap()
    p.hold("btnD").jump()
    p.until(lambda s: s.ground("fire") and s.x("fire") > RAIL[1] + 0.4, "fire over the controller")
    p.let_go("btnD")
    p.hold("btnA").until(lambda s: controller(s) < 15.0, "the mirror pushed back upright").let_go("btnA")
    p.until(lambda s: s.y("farGate") > 3.5 + 3.5, "the far gate up")
    p.walk("fire", FIRE_DOOR, what="fire at its door")
    p.swap()
    block_x = sum(RAIL) / 2 + controller(p.state()) / 32.0
    p.walk("ice", ICE_DOOR, jumps=(block_x - 1.4,), what="ice over the controller, at its door")

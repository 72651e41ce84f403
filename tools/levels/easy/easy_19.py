"""The lever and the mirror: a beam runs high across the hall from the left. With the lever
upright the mirror under it lies flat and the beam flies over it to the amber target, which opens
the gate before the fire door. Tipped to the left, the lever stands the mirror up in the beam,
which then glances up to the jade target, and the gate before the ice door rises and stays up;
but the amber target goes dark and its gate sinks. Solution: the ice character walks left into
the lever until it tips, on over it, and waits for the jade gate; then walks right into the lever
again, tipping it back so that the amber gate rises too, and on to its door; swap; the fire
character walks right over the lever (which it leaves tipped back) to its door."""

from levelkit import Room, gate, prop, ref

IDEA = "a lever turns a mirror: two targets, two gates, the order matters"
PIECES = "lever, mirror, beam switch, two beam targets, two gates"
TRACE = ("fireGate", "iceGate")
BLUE, RED, WHITE = 0, 1, 2  # diamond colours: the ice character's, the fire character's, either's


def level():
    p = Room(40, 14, backdrop="dusk")
    g = p.ground
    p.characters(6.5, 16.5)                      # the ice character, who has the controls first, by the lever
    hb = g + 3.4                                 # the beam's height, over every head
    p.block(2.0, 4.0, hb - 0.9, hb - 0.4)        # the emitter's ledge
    mirror = p.thing("mirror", "Mirror", 12.0, hb - 0.4, 0.25, 1.0, rotation=-90)
    a = (25.0, hb)                               # the amber target, on a bracket
    b = (8.0, hb + 2.0)                          # the jade target, up to the left
    p.block(a[0] - 0.75, a[0] + 0.75, a[1] + 0.4, a[1] + 0.9)
    p.block(b[0] - 0.75, b[0] + 0.75, b[1] + 0.4, b[1] + 0.9)
    p.thing("amberTarget", "BeamTarget", a[0], a[1], 0.75, 0.75)
    p.thing("jadeTarget", "BeamTarget", b[0], b[1], 0.75, 0.75)
    fire_gate, fire_closed, fire_open = gate(p, "fireGate", 28.0, g + 1.25, g + 3.9, h=2.5)
    ice_gate, ice_closed, ice_open = gate(p, "iceGate", 32.5, g + 1.25, g + 3.9, h=2.5)
    p.point("beam", 3.0, hb, "BeamSwitch", props=[
        ref("pos2", p.point("from", 3.0, hb)), ref("pos1", p.point("toward", 4.0, hb)),
        ref("pos3", p.point("up", *b)), ref("lr2", p.thing("second", "BeamLine", 12.0, hb, 0.5, 0.5)),
        ref("Rope", fire_gate), ref("posR1", fire_closed), ref("posR2", fire_open),
        ref("Rope2", ice_gate), ref("posR3", ice_open), ref("posR4", ice_closed)])
    p.standing("lever", "Lever", 14.0, 1.0, 1.0, props=[ref("guong", mirror)])
    p.link("gold", (a[0], a[1] - 0.75), (27.35, g + 0.35))
    p.link("jade", (b[0] + 0.9, b[1]), (31.85, g + 0.35))
    p.diamond(1, BLUE, 11.0, g + 0.5)            # beyond the lever
    p.diamond(2, RED, 22.0, g + 0.5)
    p.diamond(3, WHITE, 20.0, g + 0.5)
    p.diamond(4, RED, 26.0, g + 0.5)
    p.diamond(5, BLUE, 30.5, g + 0.5)            # between the gates
    p.torch("torch1", 6.0, g + 1.5)
    p.torch("torch2", 20.0, g + 4.5)
    p.torch("torch3", 35.0, g + 4.5)
    p.decor("pillar", "sprites/background/pillar.svg", 17.5, g, 1.0, 2.5)
    p.decor("crystals", "sprites/background/crystal_blue.svg", 36.5, g, 0.75, 0.75)
    p.doors(30.0, 35.0)
    return p.map()


def lever_on(s):
    return bool(s.state["gatCan"] and s.state["gatCan"][0]["on"])


def win(p):
    p.hold("btnA").until(lever_on, "the lever tipped left")
    p.until(lambda s: s.x("ice") < 10.8, "ice over the lever").let_go("btnA")
    p.until(lambda s: s.y("iceGate") > 6.5, "the jade gate up")
    p.hold("btnD").until(lambda s: not lever_on(s), "the lever tipped back")
    p.until(lambda s: s.y("fireGate") > 6.5, "the amber gate up too")
    p.until(lambda s: s.in_door("ice"), "ice in its door").let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.in_door("fire"), "fire in its door")

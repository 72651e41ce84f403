"""Two wings and one lever: the start hall has a gate at each end and a lever in its middle; high
overhead a beam crosses the hall. Upright, the lever lays both mirrors flat: the beam runs on to
the right target and the right gate is up. Tipped the other way it stands the first mirror in the
beam, whose second line goes back up to the left target: the left gate rises, the right one drops.
The second mirror turns over with the first and cuts the second line while it turns, so the left
gate drops again whenever the lever is set back. Each character's door is in one wing and its diamonds in
the other, so each must visit both, and whoever is in a wing when the lever turns waits there
for the other to turn it back.

Solution: the ice character fetches its diamonds from the right wing and comes back; walking into
the lever from the right it tips it, and the left wing opens; it jumps over the fire character and
goes on to its door there. The
fire character fetches its own diamonds from the left wing, comes back and tips the lever back
from the left: the left gate drops behind it, the right one rises, and it goes to its door."""

from levelkit import Room, gate, ref

IDEA = "a lever turns two mirrors: the beam opens one wing or the other, never both"
PIECES = "lever, two mirrors, beam switch, two targets, two gates, water, fire pool"


def level():
    p = Room(46, 14, backdrop="frost")
    g = p.ground
    beam_y = g + 4.5                                        # over the raised gates
    lever_x = 23.0
    mirror = p.thing("mirrorA", "Mirror", lever_x + 1.0, beam_y - 0.4, 0.25, 1.0, rotation=-90)
    p.thing("rightTarget", "BeamTarget", 41.0, beam_y, 0.75, 0.75)
    left_target = (14.0, beam_y + 1.6)
    # The second mirror lies just above the second line: flat it lets the line by, but it passes
    # upright as the lever turns and cuts the line then, so the left target goes dark each time.
    line_from = (lever_x + 1.0 - 0.03, beam_y + 0.03)
    b_x = 19.0
    on_line = line_from[1] + (line_from[0] - b_x) * (left_target[1] - line_from[1]) / (line_from[0] - left_target[0])
    mirror_b = p.thing("mirrorB", "Mirror", b_x, on_line + 0.35, 0.25, 1.0, rotation=-90)
    p.thing("leftTarget", "BeamTarget", left_target[0], left_target[1], 0.75, 0.75)
    right, right_off, right_on = gate(p, "rightGate", 33.75, g + 1.25, g + 3.0)
    left, left_off, left_on = gate(p, "leftGate", 12.25, g + 1.25, g + 3.0)
    second = p.thing("secondLine", "BeamLine", lever_x + 1.0, beam_y, 0.5, 0.5)
    p.block(2.0, 4.0, beam_y - 0.75, beam_y - 0.5)          # the emitter's ledge
    start = p.point("from", 3.5, beam_y)
    toward = p.point("toward", 4.5, beam_y)
    aim = p.point("back", *left_target)
    p.point("emitter", 3.5, beam_y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope", right), ref("posR1", right_off), ref("posR2", right_on),
        ref("Rope2", left), ref("posR3", left_on), ref("posR4", left_off)])
    p.standing("lever", "Lever", lever_x, 1.0, 1.0, props=[ref("guong", mirror), ref("guong2", mirror_b)])

    p.link("gold", (lever_x, g + 2.0), (lever_x + 1.0, beam_y - 1.3))
    p.link("jade", (41.0, beam_y - 1.0), (33.0, g + 3.0))
    p.link("violet", (left_target[0] - 1.0, left_target[1]), (13.0, g + 3.0))
    p.pool("firePool", "FirePool", 6.0, 7.5)                # the left wing: the ice character's door
    p.pool("water", "Water", 38.0, 39.5)                    # the right wing: the fire character's door
    p.characters(15.5, 26.0)
    p.doors(43.0, 3.0)
    p.diamond(1, 1, 9.5, g + 0.6)                           # the fire character's, in the left wing
    p.diamond(2, 1, 4.5, g + 1.6)
    p.diamond(3, 0, 36.5, g + 1.6)                          # the ice character's, in the right wing
    p.diamond(4, 0, 38.75, g + 0.6)
    p.diamond(5, 2, 30.0, g + 0.6)

    p.torch("torch1", 10.0, g + 3.5)
    p.torch("torch2", 17.0, g + 3.0)
    p.torch("torch3", 29.0, g + 3.0)
    p.torch("torch4", 36.0, g + 3.5)
    p.decor("crystals1", "sprites/background/crystal_blue.svg", 30.5, g, 0.75, 0.75)
    p.decor("crystals2", "sprites/background/crystal_red.svg", 15.0, g, 0.75, 0.75)
    p.decor("vine", "sprites/background/vine.svg", 27.0, 12.0, 0.5, 2.0)
    return p.map()


TRACE = ("leftGate", "rightGate", "lever")


def win(p):
    from win import jump_at
    g = 3.5
    up = g + 2.99
    p.until(lambda f: f.y("rightGate") >= up, "the right gate up")
    p.hold("btnD")
    jump_at(p, "ice", 35.5, "the ice character's high diamond")
    p.until(lambda f: f.x("ice") > 39.0, "the ice character's diamond in the water")
    p.let_go("btnD")
    p.hold("btnA").until(lambda f: f.state["gatCan"][0]["on"], "the lever tipped")
    p.until(lambda f: f.y("leftGate") >= up, "the left gate up")
    jump_at(p, "ice", 17.4, "over the fire character")
    jump_at(p, "ice", 8.8, "over the fire pool")
    p.until(lambda f: f.in_door("ice"), "ice in its door")
    p.let_go("btnA")
    p.swap()
    p.hold("btnA").until(lambda f: f.x("fire") < 4.6, "the fire character's high diamond, past the fire")
    p.jump()
    p.let_go("btnA")
    p.settle(("fire",))
    p.hold("btnD").until(lambda f: not f.state["gatCan"][0]["on"], "the lever tipped back")
    p.until(lambda f: f.y("rightGate") >= up, "the right gate up again")
    jump_at(p, "fire", 36.6, "over the water")
    p.until(lambda f: f.in_door("fire"), "fire in its door")

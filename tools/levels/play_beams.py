#!/usr/bin/env python3
"""Writes the playgrounds of the light-beam puzzles (assets/scenes/play/): one small level per
mechanism family, each with both characters and their doors so it can be played in the window.

    beams             a beam passed on by a box and two mirrors to a target that opens a gate
    beam-controller   the same, with the second mirror turned by a beam controller on a rail
    beam-chain        a two-line beam: its second line, after a mirror, ends on a chain
    freeze            a cold beam freezes a pool so the fire character can cross; a hot one
                      melts a basin of snow
    lever-gate        a lever that raises a gate
    lever-mirrors     a lever that turns two mirrors, sending a beam to a target or a chain

Plain Tiled 1.8 JSON: edit them in Tiled, or change this script and run it again (it overwrites
them): python3 tools/levels/play_beams.py. docs/mechanisms.md describes the classes and properties.
"""

import os

from tiledmap import SCENES, write
from levelkit import Room, gate, prop, ref, vec2

HERE = os.path.join(SCENES, "play")


GROUND = 1.5  # playgrounds sit lower than levels: nothing of the interface covers them in tests


def save(p, name):
    write(os.path.join(HERE, name + ".tmj"), p.map())


def four_legs(name, controller):
    """A beam from the left, a box in its way, a flat mirror above the box and an upright one
    further left, and the target that opens the gate to the doors. Each further leg starts just
    off the last impact (below and left of a box's face, below and right of a mirror's), so every
    leg leaves its mirror on the side it came in: up to the first mirror's underside, left along
    under it to the second mirror's right face, then down and right to the target.

    With the controller, the second mirror turns by the beam controller on the rail at the left:
    pushed three units right, the mirror lies flat and the third leg runs under it to the wall,
    and the gate stays open until a frame's beam ends elsewhere at its first or fourth leg (the
    box pushed out of the beam)."""
    p = Room(26, 11, GROUND)
    g = p.ground
    p.characters(2.5, 3.5)
    beam_y = g + 0.5
    m1 = (13.5, 5.5)
    leg3_y = m1[1] - 0.125 - 0.1
    m2 = (9.0, leg3_y + 0.425)
    target = (11.5, 3.5)
    p.standing("box", "Box", 13.0, 0.875, 0.875)
    p.thing("mirror1", "Mirror", m1[0], m1[1], 0.25, 1.0, rotation=90)
    mirror2 = p.thing("mirror2", "Mirror", m2[0], m2[1], 0.25, 1.0)
    aim12 = p.point("aim12", m1[0], m1[1])
    aim13 = p.point("aim13", m2[0], leg3_y)
    aim14 = p.point("aim14", target[0], target[1])
    p.thing("target", "BeamTarget", target[0], target[1], 0.75, 0.75)
    door, off, on = gate(p, "gate", 21.5, g + 1.25, g + 4.0)
    p.point("emitter", 10.5, beam_y, "BeamEmitter", props=[
        vec2("huongChieu", 1, 0), ref("Rope", door), ref("pos1", off), ref("pos2", on),
        ref("pos12", aim12), ref("pos13", aim13), ref("pos14", aim14)])
    if controller:
        # 30 degrees a unit: three units right of the rail's middle lays the mirror flat.
        p.standing("controller", "BeamController", 5.5, 8.0, 1.0, props=[
            prop("angle", "float", 30.0), ref("guong", mirror2)])
    p.doors(23.2, 24.5)
    save(p, name)


def beam_chain():
    """A two-line beam at a character's height: the first leg meets an upright mirror, and the
    second line runs up to a hanging chain (a stand-in tagged "xich") that lifts the gate. A
    character standing in the first leg cuts it: the second line goes out a frame later, and the
    gate stays where it was heading."""
    p = Room(26, 11, GROUND)
    g = p.ground
    p.characters(2.5, 3.5)
    beam_y = g + 0.6  # through a character's body
    p.thing("mirror", "Mirror", 14.0, beam_y + 0.3, 0.25, 1.0)
    p.thing("chain", "Gate", 10.0, 7.5, 0.5, 2.0, props=[prop("tag", "string", "xich")])
    door, off, on = gate(p, "gate", 21.5, g + 1.25, g + 4.0)
    second = p.thing("secondLine", "BeamLine", 14.0, beam_y, 0.5, 0.5)
    start = p.point("from", 5.0, beam_y)
    toward = p.point("toward", 6.0, beam_y)
    aim = p.point("up", 10.0, 7.5)
    p.point("emitter", 5.0, beam_y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope3", door), ref("posR5", off), ref("posR6", on)])
    p.doors(23.2, 24.5)
    save(p, "beam-chain")


def freeze():
    """A cold beam from above freezes the pool that blocks the fire character's way; a hot beam
    melts the basin of snow that blocks the ice character's."""
    p = Room(26, 11, ground=2.0)
    g = p.ground
    p.characters(3.5, 2.5)  # the fire character goes first
    p.carve(7.0, 11.0, 1.0)
    p.carve(15.0, 19.0, 1.0)
    p.thing("pool", "FreezingWater", 9.0, g - 0.5, 4.0, 1.0)
    p.thing("snowBasin", "MeltingSnow", 17.0, g - 0.5, 4.0, 1.0)
    for name, x, hot in (("coldBeam", 9.0, False), ("hotBeam", 17.0, True)):
        p.block(x - 1.0, x + 1.0, 9.0, 9.5)  # the emitter hangs from a ledge
        origin = p.point(name + "From", x, 8.0)
        toward = p.point(name + "Toward", x, 7.0)
        p.point(name, x, 8.2, "FreezeBeam", props=[ref("pos1", toward), ref("pos2", origin), prop("tiado", "bool", hot)])
    p.doors(22.5, 23.8)
    save(p, "freeze")


def lever_gate():
    """A lever on the floor: walked into from the right it tips counter-clockwise, which is on,
    and raises the gate before the doors."""
    p = Room(22, 11, GROUND)
    g = p.ground
    p.characters(10.5, 9.5)  # the ice character, who has the controls first, nearer the lever
    door, off, on = gate(p, "gate", 15.0, g + 1.25, g + 3.9)
    p.standing("lever", "Lever", 7.0, 1.0, 1.0, props=[ref("Rope", door), ref("pos1", off), ref("pos2", on)])
    p.doors(18.0, 19.5)
    save(p, "lever-gate")


def lever_mirrors():
    """A lever turning two mirrors. Off (upright or tipped clockwise) both lie flat: the beam runs
    over the first to a target that opens the left gate. On (tipped counter-clockwise), the first
    stands up and catches the beam, whose second line goes up to a hanging chain (a stand-in
    tagged "xich") that lifts the right gate; the second mirror turns over."""
    p = Room(26, 11, GROUND)
    g = p.ground
    p.characters(10.5, 9.5)  # the ice character, who has the controls first, nearer the lever
    beam_y = 7.2
    mirror = p.thing("mirrorA", "Mirror", 12.0, beam_y - 0.4, 0.25, 1.0, rotation=-90)
    mirror_b = p.thing("mirrorB", "Mirror", 14.0, 9.0, 0.25, 1.0, rotation=-90)
    p.thing("target", "BeamTarget", 20.0, beam_y, 0.75, 0.75)
    p.thing("chain", "Gate", 9.5, 8.5, 0.5, 2.0, props=[prop("tag", "string", "xich")])
    left, left_off, left_on = gate(p, "leftGate", 16.5, g + 1.25, g + 3.6)
    right, right_off, right_on = gate(p, "rightGate", 21.5, g + 1.25, g + 3.6)
    second = p.thing("secondLine", "BeamLine", 12.0, beam_y, 0.5, 0.5)
    p.block(4.0, 5.5, 6.0, 6.5)  # the emitter's ledge
    start = p.point("from", 5.0, beam_y)
    toward = p.point("toward", 6.0, beam_y)
    aim = p.point("up", 9.5, 8.0)
    p.point("emitter", 5.0, beam_y, "BeamSwitch", props=[
        ref("pos1", toward), ref("pos2", start), ref("pos3", aim), ref("lr2", second),
        ref("Rope", left), ref("posR1", left_off), ref("posR2", left_on),
        ref("Rope3", right), ref("posR5", right_off), ref("posR6", right_on)])
    p.standing("lever", "Lever", 7.0, 1.0, 1.0, props=[ref("guong", mirror), ref("guong2", mirror_b)])
    p.doors(23.2, 24.5)
    save(p, "lever-mirrors")


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    four_legs("beams", controller=False)
    four_legs("beam-controller", controller=True)
    beam_chain()
    freeze()
    lever_gate()
    lever_mirrors()

#!/usr/bin/env python3
"""Writes the two playgrounds (assets/scenes/play/): "characters", where both characters can be
walked, jumped and killed on every surface and hazard, and "win", a small level that can be won.
Plain Tiled 1.8 JSON: edit them in Tiled, or change this script and run it again (it overwrites
them): python3 tools/levels/make_playgrounds.py
"""

import os

from tiledmap import *  # noqa: F401,F403 - the map-writing toolkit

HERE = os.path.join(SCENES, "play")


def level_props(width, height, smoothing=1.0, backdrop="amber"):
    # The camera keeps 10 x 5.6 units of margin so its view never leaves the map. The backdrop is
    # the temple's theme behind the level: amber, moss, dusk or frost.
    w, h = width * TILE / 64, height * TILE / 64
    return [prop("backdrop", "string", backdrop),
            prop("highX", "float", max(10.0, w - 10.0)), prop("highY", "float", max(5.625, h - 5.625)),
            prop("lowX", "float", 10.0), prop("lowY", "float", 5.625),
            prop("music", "file", "../../sounds/music.ogg"), prop("smoothing", "float", smoothing)]


def common(level):
    """Backdrop, camera and the shared interface."""
    level.add("backdrop", "Backdrop", 0, level.height - 1, level.width, level.height)
    level.add("camera", "MainCamera", 20, level.height - 12, point=True)  # inside the bounds
    level.add("interface", "LevelInterface", 0, 0, point=True)


def decor(level, name, sprite, col, row, w, h, animation=None):
    props = [prop("sprite", "string", sprite)]
    if animation:
        props.append(prop("animation", "string", animation))
    level.add(name, "Decor", col, row, w, h, props=props)


def build(level, extra_layers=()):
    layers = [tile_layer(1, "ground", level.paint()), object_layer(2, "things", level.objects)]
    return game_map(level.width, level.height, layers, 3, level.next_id, level_props(level.width, level.height))


def characters():
    """Left to right: the two doors, the start, water, a fire pool, a black pool, snow, a hill, a
    box, a raised ledge and a wall. Ground top at row 17 (world y 3.5, the floor line)."""
    lv = Level(96, 24)
    G = 17  # ground row
    lv.block(0, G, lv.width - 1, lv.height - 1)
    lv.block(0, 0, 1, G - 1)                  # the left wall
    lv.block(lv.width - 2, 0, lv.width - 1, G - 1)
    for col0 in (18, 28, 38):                 # basins: water, fire, black
        lv.carve(col0, G, col0 + 5, G + 1)
    lv.slope_up(58, G - 1)                    # a hill: 45 degrees up, a flat top, down again
    lv.block(59, G - 1, 62, G - 1)
    lv.slope_down(63, G - 1)
    lv.block(76, G - 2, 79, G - 1)            # a raised ledge, one unit high
    lv.block(86, G - 8, 87, G - 1)            # a wall too high to jump
    lv.plank(68, 71, G - 5)                   # a floating plank

    common(lv)
    decor(lv, "torchL", "sprites/background/torch_1.svg", 6, G - 6, 1, 2, "anim/torch.json")
    decor(lv, "vine", "sprites/background/vine.svg", 24, 4, 2, 6)
    decor(lv, "torchR", "sprites/background/torch_1.svg", 54, G - 6, 1, 2, "anim/torch.json")
    decor(lv, "crystals", "sprites/background/crystal_blue.svg", 82, G - 1, 1.5, 1.5)
    lv.add("fireDoor", "FireDoor", 3, G - 1, 2.5, 3.25)
    lv.add("iceDoor", "IceDoor", 7, G - 1, 2.5, 3.25)
    lv.add("fire", "FireCharacter", 11, G - 1, 2, 2.5)
    lv.add("ice", "IceCharacter", 14, G - 1, 2, 2.5)
    lv.add("water", "Water", 18, G + 1, 6, 2)
    lv.add("firePool", "FirePool", 28, G + 1, 6, 2)
    lv.add("blackPool", "BlackPool", 38, G + 1, 6, 2)
    lv.add("snow", "Snow", 46, G - 1, 8, 0.5)
    lv.add("box", "Box", 70, G - 1, 1.75, 1.75)
    return build(lv)


def win():
    """A short level: each character walks past its diamonds to its door."""
    lv = Level(64, 24)
    G = 17
    lv.block(0, G, lv.width - 1, lv.height - 1)
    lv.block(0, 0, 1, G - 1)
    lv.block(lv.width - 2, 0, lv.width - 1, G - 1)
    lv.block(24, G - 1, 27, G - 1)            # a step to hop over
    common(lv)
    decor(lv, "torch", "sprites/background/torch_1.svg", 20, G - 6, 1, 2, "anim/torch.json")
    decor(lv, "crystals", "sprites/background/crystal_red.svg", 40, G - 1, 1.5, 1.5)
    lv.add("fire", "FireCharacter", 3, G - 1, 2, 2.5)
    lv.add("ice", "IceCharacter", 7, G - 1, 2, 2.5)
    for i, (col, index) in enumerate(((12, 0), (16, 1), (20, 2), (32, 0), (36, 2))):
        lv.add("diamond%d" % (i + 1), "Diamond", col, G - 2, 1, 1, props=[prop("index", "int", index)])
    lv.add("fireDoor", "FireDoor", 44, G - 1, 2.5, 3.25)
    lv.add("iceDoor", "IceDoor", 50, G - 1, 2.5, 3.25)
    return build(lv)


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    write(os.path.join(HERE, "characters.tmj"), characters())
    write(os.path.join(HERE, "win.tmj"), win())

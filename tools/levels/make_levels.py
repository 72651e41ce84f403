#!/usr/bin/env python3
"""Writes the game's levels (assets/scenes/levels/) from their layouts below. Plain Tiled 1.8
JSON: edit them in Tiled, or change this script and run it again (it overwrites them):
python3 tools/levels/make_levels.py. Each level's recorded win is in tests/replays/.
"""

import os

from tiledmap import *  # noqa: F401,F403 - the map-writing toolkit
from make_playgrounds import common, decor, level_props

HERE = os.path.join(SCENES, "levels")


def diamond(lv, n, index, col, row):
    lv.add("diamond%d" % n, "Diamond", col, row, 1, 1, props=[prop("index", "int", index)])


def walled(width, height, ground):
    """A level of ground from row `ground` down, walled on both sides."""
    lv = Level(width, height)
    lv.block(0, ground, width - 1, height - 1)
    lv.block(0, 0, 1, ground - 1)
    lv.block(width - 2, 0, width - 1, ground - 1)
    return lv


def start_and_doors(lv, ground, fire_door_col, ice_door_col):
    """The two characters at the left end, their doors where the level ends."""
    lv.add("fire", "FireCharacter", 3, ground - 1, 2, 2.5)
    lv.add("ice", "IceCharacter", 6, ground - 1, 2, 2.5)
    lv.add("fireDoor", "FireDoor", fire_door_col, ground - 1, 2.5, 3.25)
    lv.add("iceDoor", "IceDoor", ice_door_col, ground - 1, 2.5, 3.25)


def hint(lv, kind, col, ground):
    """A signpost standing on the floor at `col`: what to do here (sprites/hints/)."""
    decor(lv, "hint_" + kind, f"sprites/hints/{kind}.svg", col, ground - 1, 3, 3.5)


def build(lv, backdrop):
    layers = [tile_layer(1, "ground", lv.paint()), object_layer(2, "things", lv.objects)]
    return game_map(lv.width, lv.height, layers, 3, lv.next_id, level_props(lv.width, lv.height, backdrop=backdrop))


def easy_1():
    """Twin paths: the fire character jumps the water that the ice character wades through, and
    the other way round at the fire pool; a black pool both must jump; a plank with the white
    diamond on it."""
    G = 17
    lv = walled(72, 24, G)
    lv.carve(12, G, 14, G + 1)          # water, three tiles: the ice character wades
    lv.carve(22, G, 23, G + 1)          # fire, two tiles: the ice character jumps it
    lv.slope_up(30, G - 1)              # a low hill
    lv.block(31, G - 1, 36, G - 1)
    lv.slope_down(37, G - 1)
    lv.carve(44, G, 45, G + 1)          # a black pool, two tiles: both jump it
    lv.plank(50, 53, G - 2)             # one unit up, the white diamond on top

    common(lv)
    decor(lv, "torch1", "sprites/background/torch_1.svg", 8, G - 6, 1, 2, "anim/torch.json")
    decor(lv, "torch2", "sprites/background/torch_1.svg", 40, G - 6, 1, 2, "anim/torch.json")
    decor(lv, "vine", "sprites/background/vine.svg", 26, 5, 1, 4)
    decor(lv, "crystals", "sprites/background/crystal_blue.svg", 60, G - 1, 1.5, 1.5)
    hint(lv, "jump", 19, G)             # the first jump: the fire ahead
    hint(lv, "white", 47, G)            # the first white diamond, on the plank: either may take it
    hint(lv, "swap", 56, G)             # the first swap: one is home, the other still at the start
    start_and_doors(lv, G, 61, 65)
    lv.add("water", "Water", 12, G + 1, 3, 2)
    lv.add("firePool", "FirePool", 22, G + 1, 2, 2)
    lv.add("blackPool", "BlackPool", 44, G + 1, 2, 2)
    diamond(lv, 1, 0, 9, G - 2)
    diamond(lv, 2, 1, 18, G - 2)
    diamond(lv, 3, 1, 33, G - 3)
    diamond(lv, 4, 0, 40, G - 2)
    diamond(lv, 5, 2, 51, G - 4)
    return build(lv, "amber")


def easy_2():
    """Push and climb: snow first (the fire character races, the ice character crawls, neither
    jumps), then a ledge too high to jump onto until the box is pushed against it."""
    G = 17
    lv = walled(72, 24, G)
    lv.carve(23, G, 24, G + 1)          # fire, two tiles: the ice character jumps it
    lv.block(36, G - 4, 47, G - 1)      # the ledge, 2 units high: a jump from the box reaches it
    lv.carve(50, G, 51, G + 1)          # water, two tiles: the fire character jumps it

    common(lv)
    decor(lv, "torch1", "sprites/background/torch_1.svg", 10, G - 6, 1, 2, "anim/torch.json")
    decor(lv, "torch2", "sprites/background/torch_1.svg", 44, G - 9, 1, 2, "anim/torch.json")
    decor(lv, "vine", "sprites/background/vine_short.svg", 30, 6, 1, 2)
    decor(lv, "crystals", "sprites/background/crystal_red.svg", 58, G - 1, 1.5, 1.5)
    hint(lv, "snow", 8, G)              # the first snow: nobody jumps on it
    start_and_doors(lv, G, 61, 65)
    lv.add("snow", "Snow", 10, G - 1, 8, 0.5)  # ends 2.5 units before the fire: room to jump it
    lv.add("firePool", "FirePool", 23, G + 1, 2, 2)
    lv.add("box", "Box", 30, G - 1, 1.75, 1.75)  # clear of the landing after the fire
    lv.add("water", "Water", 50, G + 1, 2, 2)
    diamond(lv, 1, 0, 12, G - 2)           # over the snow, where no one can jump: within reach
    diamond(lv, 2, 1, 15, G - 2)
    diamond(lv, 3, 2, 41, G - 6)
    diamond(lv, 4, 0, 55, G - 2)
    diamond(lv, 5, 1, 57, G - 2)
    return build(lv, "frost")


def easy_3():
    """Stepping stones: three planks over a long black pool, a diamond on each, then water and fire
    side by side, each character jumping the one that harms it."""
    G = 17
    lv = walled(72, 24, G)
    lv.carve(14, G, 31, G + 1)          # the black pool, nine units long
    for col0 in (16, 22, 28):
        lv.plank(col0, col0 + 2, G - 2)
    lv.carve(38, G, 39, G + 1)          # water
    lv.carve(44, G, 45, G + 1)          # fire

    common(lv)
    decor(lv, "torch1", "sprites/background/torch_1.svg", 12, G - 7, 1, 2, "anim/torch.json")
    decor(lv, "torch2", "sprites/background/torch_1.svg", 34, G - 7, 1, 2, "anim/torch.json")
    decor(lv, "vine1", "sprites/background/vine.svg", 20, 6, 1, 4)
    decor(lv, "vine2", "sprites/background/vine_short.svg", 27, 7, 1, 2)
    decor(lv, "crystals", "sprites/background/crystal_blue.svg", 53, G - 1, 1.5, 1.5)
    start_and_doors(lv, G, 61, 65)
    lv.add("blackPool", "BlackPool", 14, G + 1, 18, 2)
    lv.add("water", "Water", 38, G + 1, 2, 2)
    lv.add("firePool", "FirePool", 44, G + 1, 2, 2)
    diamond(lv, 1, 1, 17, G - 4)
    diamond(lv, 2, 0, 23, G - 4)
    diamond(lv, 3, 2, 29, G - 4)
    diamond(lv, 4, 0, 35, G - 2)
    diamond(lv, 5, 1, 50, G - 2)
    return build(lv, "dusk")


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    write(os.path.join(HERE, "EasyModelv1.tmj"), easy_1())
    write(os.path.join(HERE, "EasyModelv2.tmj"), easy_2())
    write(os.path.join(HERE, "EasyModelv3.tmj"), easy_3())

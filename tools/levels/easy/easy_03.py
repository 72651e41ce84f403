"""Stepping stones: three planks over a long black pool, a diamond on each, then water and fire
side by side, each character jumping the one that harms it."""

from levelkit import common, decor, diamond, hint, start_and_doors, tiles_map, walled

IDEA = "stepping stones over a long black pool"
PIECES = "planks, black pool, water, fire pool"


def level():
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
    return tiles_map(lv, "dusk")

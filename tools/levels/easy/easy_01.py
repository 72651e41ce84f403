"""Twin paths: the fire character jumps the water that the ice character wades through, and
the other way round at the fire pool; a black pool both must jump; a plank with the white
diamond on it."""

from levelkit import common, decor, diamond, hint, start_and_doors, tiles_map, walled

IDEA = "swap, and each character's own hazard"
PIECES = "water, fire pool, black pool, plank, white diamond"


def level():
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
    return tiles_map(lv, "amber")

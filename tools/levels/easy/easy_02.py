"""Push and climb: snow first (the fire character races, the ice character crawls, neither
jumps), then a ledge too high to jump onto until the box is pushed against it."""

from levelkit import common, decor, diamond, hint, start_and_doors, tiles_map, walled

IDEA = "snow, and a box pushed against a ledge"
PIECES = "snow, box, ledge, fire pool, water"


def level():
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
    return tiles_map(lv, "frost")

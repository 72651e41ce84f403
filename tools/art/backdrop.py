"""The temple wall behind the levels and the decorations hung on it.

The wall repeats both ways (128 x 128, 2 x 2 world units). It keeps to dark, greyed stone
colours and low contrast so the characters, hazards and terrain stay the brightest things.
"""
import math

import palette as P
from emblems import flame
from svgkit import Svg, num

WALL = 128


def wall():
    svg = Svg(WALL, WALL)
    svg.rect(0, 0, WALL, WALL, fill=P.BACK_DARK)
    shades = [P.BACK_MID, "#332d2e", "#2c2728", P.BACK_MID, "#342e2e", "#2d2829", "#312b2c", "#2b2627"]
    for row in range(4):
        y = row * 32
        off = 0 if row % 2 == 0 else 32
        for k in range(-1, 3):
            x = off + k * 64
            shade = shades[(row * 2 + (k % 2)) % len(shades)]
            svg.rect(x + 1, y + 1, 62, 30, rx=2, fill=shade)
            svg.rect(x + 1, y + 1, 62, 1.6, fill=P.BACK_EDGE, fill_opacity=0.7)
            svg.rect(x + 1, y + 28.5, 62, 2.5, fill=P.BACK_DARK, fill_opacity=0.6)
    # A carved band and a few worn spots; all inside the tile so it repeats cleanly.
    svg.path("M70 40 L76 47 L74 53 L80 58", fill="none", stroke=P.BACK_DARK, stroke_width=1.2,
             stroke_linecap="round", stroke_linejoin="round")
    svg.path("M14 102 L19 108 L17 114", fill="none", stroke=P.BACK_DARK, stroke_width=1.1,
             stroke_linecap="round", stroke_linejoin="round")
    for cx, cy, r in ((30, 12, 1.4), (100, 20, 1.1), (52, 76, 1.6), (110, 88, 1.2), (84, 116, 1.0), (8, 60, 1.2)):
        svg.circle(cx, cy, r, fill=P.BACK_DARK, fill_opacity=0.8)
    # A glyph block: a faint carved ring with a flame and a flake motif split in it.
    svg.circle(96, 80, 9, fill="none", stroke=P.BACK_EDGE, stroke_width=1.4, stroke_opacity=0.6)
    svg.path("M96 73 Q92 78 94 82 Q96 86 96 87 Q100 83 98 78 Z", fill=P.BACK_EDGE, fill_opacity=0.55)
    return svg


def pillar():
    """A half-round pillar standing against the wall, 64 x 256 (1 x 4 world units)."""
    svg = Svg(64, 256)
    shaft = svg.linear(10, 0, 54, 0, [(0, "#2a2526"), (0.35, "#4a4242"), (0.7, "#3a3333"), (1, "#241f20")])
    svg.rect(10, 20, 44, 216, fill=shaft)
    for x in (19, 28, 37, 46):
        svg.rect(x, 24, 1.5, 208, fill=P.BACK_DARK, fill_opacity=0.5)
    for y, h in ((0, 20), (236, 20)):
        svg.rect(2, y, 60, h, rx=2, fill=svg.linear(0, y, 0, y + h, [(0, "#4c4444"), (1, "#2a2526")]))
        svg.rect(2, y + (h - 4 if y == 0 else 0), 60, 4, fill=P.BACK_DARK, fill_opacity=0.6)
    return svg


def vine(length):
    """A vine hanging from the top edge, 32 wide and `length` tall."""
    svg = Svg(32, length)
    pts = []
    for i in range(0, length + 1, 4):
        pts.append((16 + 5 * math.sin(i / 13.0), i))
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts)
    svg.path(d, fill="none", stroke=P.LEAF_DARK, stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=P.LEAF, stroke_width=1.4, stroke_linecap="round", stroke_linejoin="round")
    for i, y in enumerate(range(10, length - 6, 11)):
        x = 16 + 5 * math.sin(y / 13.0)
        side = 1 if i % 2 == 0 else -1
        tip = (x + side * 11, y + 5)
        with svg.group(f"rotate({side * 25} {num(x)} {num(y)})"):
            svg.path(f"M{num(x)} {num(y)} Q{num(x + side * 6)} {num(y - 5)} {num(tip[0])} {num(tip[1] - 3)} "
                     f"Q{num(x + side * 5)} {num(y + 6)} {num(x)} {num(y)} Z",
                     fill=P.LEAF if i % 3 else P.LEAF_LIGHT, stroke=P.LEAF_DARK, stroke_width=0.9)
    return svg


def torch(frame):
    """A wall torch, 32 x 64: iron bracket, bowl and a flickering flame with its glow."""
    svg = Svg(32, 64)
    svg.circle(16, 22, 16, fill=svg.radial(16, 22, 16, [(0, P.FIRE_AMBER, 0.5), (0.6, P.FIRE_ORANGE, 0.15),
                                                       (1, P.FIRE_ORANGE, 0)]))
    svg.rect(13.5, 34, 5, 22, rx=1.5, fill=P.METAL_DARK)
    svg.rect(10, 54, 12, 8, rx=2, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=1)
    svg.path("M7 30 L25 30 L21 38 L11 38 Z", fill=svg.linear(0, 30, 0, 38, [(0, P.METAL_LIGHT), (1, P.METAL_DARK)]),
             stroke=P.METAL_DARK, stroke_width=1, stroke_linejoin="round")
    sway = (-1.2, 0.0, 1.2)[frame - 1]
    tall = (1.0, 1.12, 0.94)[frame - 1]
    with svg.group(f"translate({num(sway)} 0)"):
        flame(svg, 16, 30 - 10 * tall, 20 * tall, stroke=1.0)
    return svg


def crystal(kind):
    """A cluster of crystals growing out of the floor, 48 x 48."""
    light, mid, deep = ((P.ICE_WHITE, P.ICE_CYAN, P.ICE_DEEP) if kind == "blue"
                        else (P.FIRE_CORE, P.GEM_RED, P.GEM_RED_DEEP))
    svg = Svg(48, 48)
    svg.ellipse(24, 44, 22, 7, fill=svg.radial(24, 44, 22, [(0, mid, 0.45), (1, mid, 0)]))
    shards = [(-30, 14, 30, 5), (28, 34, 28, 5), (-8, 20, 40, 7), (12, 27, 36, 6)]
    for tilt, x, h, w in shards:
        with svg.group(f"rotate({tilt} {x} 46)"):
            svg.polygon([(x - w, 46), (x - w, 46 - h + w * 1.5), (x, 46 - h), (x + w, 46 - h + w * 1.5), (x + w, 46)],
                        fill=mid, stroke=deep, stroke_width=1.2, stroke_linejoin="round")
            svg.polygon([(x - w, 46), (x - w, 46 - h + w * 1.5), (x, 46 - h), (x, 46)], fill=light, fill_opacity=0.6)
    svg.rect(2, 44, 44, 4, rx=2, fill=P.STONE_SHADOW)
    return svg


def build(out):
    wall().save(f"{out}/sprites/background/wall.svg")
    pillar().save(f"{out}/sprites/background/pillar.svg")
    vine(128).save(f"{out}/sprites/background/vine.svg")
    vine(64).save(f"{out}/sprites/background/vine_short.svg")
    for f in (1, 2, 3):
        torch(f).save(f"{out}/sprites/background/torch_{f}.svg")
    crystal("blue").save(f"{out}/sprites/background/crystal_blue.svg")
    crystal("red").save(f"{out}/sprites/background/crystal_red.svg")

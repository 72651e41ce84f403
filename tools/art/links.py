"""Link marks: a small glowing rune set into the wall, 32 x 32 (drawn 0.75 world units across). A level puts the
same colour beside a plate or lever and beside what it moves, so the player sees what works what.

    links/<colour>.svg   gold, violet, green or rose
"""
import palette as P
from svgkit import Svg, regular_polygon

COLOURS = {
    "gold": (P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK),
    "violet": ("#e4c8ff", P.TAR_GLOW, P.DUSK_VIOLET),
    "green": ("#d4f5a8", P.LEAF_LIGHT, P.LEAF_DARK),
    "rose": ("#ffd0da", P.DUSK_PINK, P.FIRE_DEEP),
}


def mark(colour):
    light, mid, deep = COLOURS[colour]
    svg = Svg(32, 32)
    svg.circle(16, 16, 16, fill=svg.radial(16, 16, 16, [(0, mid, 0.55), (0.55, mid, 0.2), (1, mid, 0)]))
    svg.circle(16, 17, 10.5, fill=P.STONE_MORTAR, fill_opacity=0.6)
    svg.circle(16, 16, 10, fill=svg.linear(0, 6, 0, 26, [(0, P.STONE_LIGHT), (1, P.STONE_SHADOW)]),
               stroke=deep, stroke_width=1.5)
    svg.polygon(regular_polygon(16, 16, 6.5, 4), fill=svg.linear(0, 9, 0, 23, [(0, light), (1, mid)]),
                stroke=deep, stroke_width=1.2, stroke_linejoin="round")
    svg.circle(14.5, 13.5, 1.4, fill="#ffffff", fill_opacity=0.8)
    return svg


def build(out):
    for colour in COLOURS:
        mark(colour).save(f"{out}/sprites/links/{colour}.svg")

"""Link marks: a small stone stud with a glowing rune, set beside a switch (plate, lever, beam
target) and beside each thing it moves, the same colour on both, so a level shows at a glance
what is wired to what. 32 x 32 (0.5 x 0.5 world units); one file per colour.

    amber  violet  jade  rose
"""
import palette as P
from svgkit import Svg, regular_polygon

S = 32
COLOURS = {
    "amber": ("#ffb340", "#fff0c4"),
    "violet": ("#b27bff", "#f0e4ff"),
    "jade": ("#3fdc9a", "#d9fff0"),
    "rose": ("#ff6f9f", "#ffe0ea"),
}


def mark(colour):
    glow, core = COLOURS[colour]
    svg = Svg(S, S)
    c = S / 2
    svg.circle(c, c, 15, fill=svg.radial(c, c, 15, [(0, glow, 0.55), (1, glow, 0.0)]))
    svg.circle(c, c + 1, 10, fill=P.STONE_MORTAR, fill_opacity=0.6)
    svg.circle(c, c, 10, fill=svg.linear(0, c - 10, 0, c + 10, [(0, P.STONE_LIGHT), (1, P.STONE_SHADOW)]),
               stroke=P.STONE_DARK, stroke_width=1.2)
    svg.polygon(regular_polygon(c, c, 6.5, 4), fill=glow, stroke=core, stroke_width=1.2)
    svg.circle(c, c, 1.8, fill=core)
    return svg


def build(out):
    for colour in COLOURS:
        mark(colour).save(f"{out}/sprites/links/{colour}.svg")

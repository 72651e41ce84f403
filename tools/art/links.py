"""Link marks: a bronze ring set into the stone with a coloured glass eye, placed beside a switch
(a plate, a lever, a beam target) and beside what it moves, the same colour on both, so the player
sees what works what. 32 x 32; one file per colour.

    links/rose.svg  links/violet.svg  links/sky.svg
"""
import palette as P
from svgkit import Svg

S = 32
COLOURS = {  # glass, its lit highlight
    "rose": ("#f0628f", "#ffd6e4"),
    "violet": ("#a877f2", "#ecdcff"),
    "sky": ("#4fb8f0", "#d8f1ff"),
}


def mark(colour):
    glass, lit = COLOURS[colour]
    svg = Svg(S, S)
    c = S / 2
    svg.circle(c, c, 16, fill=svg.radial(c, c, 16, [(0, glass, 0.5), (0.6, glass, 0.15), (1, glass, 0)]))
    svg.circle(c, c + 1.2, 10.5, fill=P.STONE_MORTAR, fill_opacity=0.55)
    svg.circle(c, c, 10, fill=svg.linear(0, c - 10, 0, c + 10, [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]),
               stroke=P.STONE_DARK, stroke_width=1.0)
    svg.circle(c, c, 6.5, fill=svg.radial(c - 1.5, c - 1.5, 7, [(0, lit, 1), (0.45, glass, 1), (1, glass, 0.85)]),
               stroke=P.STONE_DARK, stroke_width=0.8)
    svg.circle(c - 2.2, c - 2.4, 1.5, fill="#ffffff", fill_opacity=0.85)
    return svg


def build(out):
    for colour in COLOURS:
        mark(colour).save(f"{out}/sprites/links/{colour}.svg")

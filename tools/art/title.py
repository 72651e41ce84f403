"""The title emblem: a round stone seal split between a warm and a cold half, the flame on one
side and the snowflake on the other. The web page shows it while the game loads."""
import os

import palette as P
from emblems import flame, snowflake
from svgkit import Svg

SIZE = 256


def emblem():
    svg = Svg(SIZE, SIZE)
    c = SIZE / 2
    svg.circle(c, c, 120, fill=P.STONE_MORTAR)
    svg.circle(c, c, 114, fill=svg.linear(0, 0, SIZE, SIZE, [(0, P.STONE_LIGHT), (1, P.STONE_SHADOW)]))
    # The two halves meet on a diagonal: fire glows from the top left, frost from the bottom right.
    warm = svg.radial(c - 50, c - 40, 110, [(0, P.FIRE_AMBER, 0.95), (0.55, P.FIRE_RED, 0.85), (1, P.FIRE_DEEP)])
    cold = svg.radial(c + 50, c + 40, 110, [(0, P.ICE_LIGHT, 0.95), (0.55, P.ICE_BLUE, 0.85), (1, P.ICE_DEEP)])
    svg.path(f"M{c - 72} {c + 72} A102 102 0 0 1 {c + 72} {c - 72} Z", fill=warm)
    svg.path(f"M{c + 72} {c - 72} A102 102 0 0 1 {c - 72} {c + 72} Z", fill=cold)
    svg.line(c - 74, c + 74, c + 74, c - 74, stroke=P.STONE_HIGH, stroke_width=5, stroke_linecap="round")
    svg.circle(c, c, 102, fill="none", stroke=P.STONE_HIGH, stroke_width=4)
    flame(svg, c - 36, c - 30, 92, stroke=2.4)
    snowflake(svg, c + 38, c + 34, 84, width=7)
    return svg


def build(out):
    emblem().save(os.path.join(out, "ui", "title.svg"))

"""The two characters' symbols: a flame and a snowflake, drawn in any box."""
import math

import palette as P
from shapes import teardrop_path
from svgkit import num


def flame(svg, cx, cy, size, outline=P.FIRE_OUTLINE, stroke=1.4):
    """A three-tongued flame, `size` tall, centred on (cx, cy)."""
    s = size / 30.0

    def t(tip, base, r, bend=0.0):
        return teardrop_path((cx + tip[0] * s, cy + tip[1] * s), (cx + base[0] * s, cy + base[1] * s), r * s, bend)

    outer = [t((-7.5, -8), (-3.5, 6), 6, 0.3), t((7.5, -9), (3.5, 6), 6, -0.3), t((0.5, -15), (0, 5), 9.5)]
    for d in outer:
        svg.path(d, fill=outline, stroke=outline, stroke_width=stroke * 2, stroke_linejoin="round")
    grad = svg.linear(cx, cy - 15 * s, cx, cy + 15 * s, [(0, P.FIRE_RED), (0.5, P.FIRE_ORANGE), (1, P.FIRE_AMBER)])
    for d in outer:
        svg.path(d, fill=grad)
    svg.path(t((0, -5), (0, 7.5), 6), fill=svg.linear(cx, cy - 5 * s, cx, cy + 13 * s,
                                                       [(0, P.FIRE_AMBER), (0.6, P.FIRE_YELLOW), (1, P.FIRE_CORE)]))


def snowflake(svg, cx, cy, size, color=P.ICE_WHITE, outline=P.ICE_OUTLINE, width=None):
    """A six-armed snowflake of round strokes, `size` across."""
    r = size / 2.0
    w = width if width is not None else max(1.2, size / 11.0)
    arms = []
    for i in range(6):
        a = math.radians(i * 60 - 90)
        ca, sa = math.cos(a), math.sin(a)

        def at(d, side=0.0):
            return (cx + ca * d - sa * side, cy + sa * d + ca * side)

        x1, y1 = at(r)
        arms.append(f"M{num(cx)} {num(cy)} L{num(x1)} {num(y1)}")
        for d, b in ((0.5, 0.26), (0.75, 0.2)):
            px, py = at(r * d)
            lx, ly = at(r * (d + b), r * b)
            rx, ry = at(r * (d + b), -r * b)
            arms.append(f"M{num(lx)} {num(ly)} L{num(px)} {num(py)} L{num(rx)} {num(ry)}")
    d = " ".join(arms)
    svg.path(d, fill="none", stroke=outline, stroke_width=w + 2.2, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=color, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")
    svg.circle(cx, cy, w * 0.9, fill=color)

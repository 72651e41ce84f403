"""The application icon: a flame and a snowflake on a temple stone tile, split warm and cold.

Installed into the desktop's icon theme (hicolor, scalable) and shown by launchers and the
package; it is not drawn in the game itself.
"""
import palette as P
from emblems import flame, snowflake
from svgkit import Svg

SIZE = 256


def icon():
    svg = Svg(SIZE, SIZE)
    r = 44
    # The stone tile: a warm left half and a cold right half under one rim.
    svg.rect(8, 8, SIZE - 16, SIZE - 16, rx=r, ry=r, fill=P.STONE_MORTAR)
    warm = svg.linear(0, 16, 0, SIZE - 16, [(0, P.FIRE_DEEP), (1, P.FIRE_OUTLINE)])
    cold = svg.linear(0, 16, 0, SIZE - 16, [(0, P.ICE_DEEP), (1, P.ICE_OUTLINE)])
    half = (SIZE - 32) / 2
    svg.path(f"M{16 + r} 16 H{16 + half} V{SIZE - 16} H{16 + r} A{r} {r} 0 0 1 16 {SIZE - 16 - r} "
             f"V{16 + r} A{r} {r} 0 0 1 {16 + r} 16 Z", fill=warm)
    svg.path(f"M{16 + half} 16 H{SIZE - 16 - r} A{r} {r} 0 0 1 {SIZE - 16} {16 + r} V{SIZE - 16 - r} "
             f"A{r} {r} 0 0 1 {SIZE - 16 - r} {SIZE - 16} H{16 + half} Z", fill=cold)
    svg.rect(14, 14, SIZE - 28, SIZE - 28, rx=r - 4, ry=r - 4, fill="none", stroke=P.GOLD, stroke_width=6)
    flame(svg, 84, 134, 124, stroke=2.4)
    snowflake(svg, 172, 128, 112, width=7)
    return svg


def build(out):
    icon().save(f"{out}/icons/emberfrost.svg")

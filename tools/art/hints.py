"""Signposts for the first levels: a wooden sign standing on the floor whose board shows what to
do there, with the on-screen button and the key that does it (ghosted, as a hint and not a
control). 96 x 112 (1.5 x 1.75 world units); the post's foot is the bottom edge.

    jump   the jump button and the up-arrow key: jump the hazard ahead
    swap   the swap button and the Tab key: pass the controls to the other character
    snow   a snowflake over a struck-out jump arrow: nobody jumps on snow
    white  a white diamond between a flame and a snowflake: either character may take it
"""
import palette as P
import pickups
import ui
from emblems import flame, snowflake
from svgkit import Svg

W, H = 96, 112
BOARD = (6, 8, 84, 62)  # x, y, w, h


def post_and_board(svg):
    svg.rect(43, 60, 10, 52, rx=2, fill=P.WOOD_DARK)
    svg.rect(45, 60, 3, 52, fill=P.WOOD_LIGHT, fill_opacity=0.5)
    x, y, w, h = BOARD
    svg.rect(x, y + 3, w, h, rx=8, fill=P.UI_INK, fill_opacity=0.35)
    svg.rect(x, y, w, h, rx=8, fill=P.WOOD_DARK)
    svg.rect(x + 3, y + 3, w - 6, h - 6, rx=6, fill=svg.linear(0, y, 0, y + h, [(0, P.WOOD_LIGHT), (1, P.WOOD)]))
    svg.path(f"M{x + 8} {y + 20} Q{x + 30} {y + 17} {x + 50} {y + 21} M{x + 20} {y + 44} Q{x + 44} {y + 41} {x + 74} {y + 45}",
             fill="none", stroke=P.WOOD_DARK, stroke_opacity=0.35, stroke_width=1.2)
    for cx in (x + 7, x + w - 7):
        svg.circle(cx, y + 7, 2, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=0.8)


def button_icon(svg, kind, x, y, size):
    """The interface's touch button of `kind`, ghosted, `size` pixels across at (x, y)."""
    with svg.group(f"translate({x} {y}) scale({size / ui.B})"):
        ui._embed(svg, ui.button("touch", kind))


def key_cap(svg, x, y, w, h, glyph):
    svg.rect(x, y + 2, w, h, rx=4, fill=P.UI_INK, fill_opacity=0.5)
    svg.rect(x, y, w, h, rx=4, fill=P.UI_ICON, fill_opacity=0.85, stroke=P.UI_INK, stroke_width=1.4)
    cx, cy = x + w / 2, y + h / 2
    if glyph == "up":
        svg.path(f"M{cx} {cy - 6} L{cx + 6} {cy + 1} L{cx + 2} {cy + 1} L{cx + 2} {cy + 6} L{cx - 2} {cy + 6} "
                 f"L{cx - 2} {cy + 1} L{cx - 6} {cy + 1} Z", fill=P.UI_INK)
    else:  # tab: an arrow to a bar
        svg.path(f"M{cx - 9} {cy} L{cx + 4} {cy} M{cx} {cy - 4} L{cx + 4} {cy} L{cx} {cy + 4} M{cx + 7} {cy - 5} "
                 f"L{cx + 7} {cy + 5}", fill="none", stroke=P.UI_INK, stroke_width=2, stroke_linecap="round",
                 stroke_linejoin="round")


def signpost(kind):
    svg = Svg(W, H)
    post_and_board(svg)
    if kind == "jump":
        button_icon(svg, "jump", 12, 13, 48)
        key_cap(svg, 60, 26, 24, 22, "up")
    elif kind == "swap":
        button_icon(svg, "swap", 12, 13, 48)
        key_cap(svg, 58, 26, 28, 22, "tab")
    elif kind == "snow":
        snowflake(svg, 32, 39, 34)
        svg.path("M64 52 L64 28 M56 36 L64 27 L72 36", fill="none", stroke=P.UI_INK, stroke_width=4,
                 stroke_linecap="round", stroke_linejoin="round")
        svg.line(54, 50, 76, 26, stroke=P.FIRE_RED, stroke_width=4, stroke_linecap="round")
    else:  # white
        flame(svg, 20, 40, 22, stroke=1.0)
        with svg.group("translate(32 23) scale(1)"):
            pickups.white_gem(svg)
        snowflake(svg, 77, 40, 20)
    return svg


def build(out):
    for kind in ("jump", "swap", "snow", "white"):
        signpost(kind).save(f"{out}/sprites/hints/{kind}.svg")

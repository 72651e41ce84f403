"""Signposts for the first levels: a wooden sign standing on the floor whose board shows what to
do there, with the on-screen button and the key that does it (ghosted, as a hint and not a
control). 96 x 112 (1.5 x 1.75 world units); the post's foot is the bottom edge.

    jump   the jump button and the up-arrow key: jump the hazard ahead
    swap   the swap button and the Tab key: pass the controls to the other character
    snow   a snowflake over a struck-out jump arrow: nobody jumps on snow
    white  a white diamond between a flame and a snowflake: either character may take it
    gems   a flame over a red diamond, a snowflake over a blue one: each takes its own colour
    plate  a pressure plate pressed down, and a lift going up: stand here to raise it
    timer  a plate with its bar running out: step off, then hurry
    box    a box sitting on a plate: it holds the plate down
    pad    a push pad blowing upwards: walk in and ride the draught
    padbox a box over a push pad: the draught lifts boxes too
    lever  a lever tipped over to the left by an arrow from the right: walk into it from that side
"""
import hazards
import palette as P
import pickups
import ui
from emblems import flame, snowflake
import mechanisms
from mechanisms import hanging_platform, plate_base, plate_button, push_pad
from lifts import plate_button_box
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


def embed(svg, art, x, y, scale):
    """Another piece of the game's art drawn small on the board, its top-left at (x, y)."""
    with svg.group(f"translate({x} {y}) scale({scale})"):
        ui._embed(svg, art)


def arrow(svg, x, y0, y1, color=P.UI_INK):
    """A bold arrow from y0 to y1 (pointing at y1)."""
    d = 5 if y1 > y0 else -5
    svg.path(f"M{x} {y0} L{x} {y1} M{x - 6} {y1 - d} L{x} {y1} L{x + 6} {y1 - d}", fill="none", stroke=color,
             stroke_width=4, stroke_linecap="round", stroke_linejoin="round")


def crate(svg, x, y, size):
    """The pushable box, drawn `size` pixels across with its top-left at (x, y)."""
    embed(svg, hazards.box("wood"), x, y, size / 58)


def plate(svg, x, y, boxes=False):
    """A pressure plate 48 pixels wide with its top-left at (x, y), its button pressed in."""
    embed(svg, plate_base(), x, y + 2, 0.5)
    embed(svg, plate_button_box() if boxes else plate_button(), x + 4, y, 0.5)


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
    elif kind == "gems":
        flame(svg, 27, 24, 18, stroke=1.0)
        with svg.group("translate(15 36) scale(0.75)"):
            pickups.red_gem(svg)
        snowflake(svg, 69, 24, 18)
        with svg.group("translate(57 36) scale(0.75)"):
            pickups.blue_gem(svg)
    elif kind == "plate":
        arrow(svg, 24, 14, 34)
        plate(svg, 6, 42)
        arrow(svg, 70, 52, 30)
        embed(svg, hanging_platform(), 54, 50, 0.25)
    elif kind == "timer":
        arrow(svg, 30, 12, 30)
        plate(svg, 6, 34)
        embed(svg, mechanisms.bar(False), 14, 50, 0.42)
        with svg.group("translate(14 50) scale(0.42)"):
            svg.rect(3, 3, 60, 18, rx=9, fill=P.FIRE_ORANGE)
        svg.path("M68 36 L84 36 M74 30 L84 36 L74 42 M62 28 L70 28 M60 44 L68 44", fill="none",
                 stroke=P.UI_INK, stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round")
    elif kind == "box":
        crate(svg, 34, 18, 28)
        plate(svg, 24, 44, boxes=True)
    elif kind in ("pad", "padbox"):
        if kind == "padbox":
            crate(svg, 36, 26, 24)
        else:
            arrow(svg, 48, 46, 16)
        for x in (30, 66):
            arrow(svg, x, 50, 26, P.ICE_DEEP)
        embed(svg, push_pad(), 24, 52, 0.75)
    elif kind == "lever":
        svg.path("M26 58 L26 54 A14 10 0 0 1 54 54 L54 58 Z", fill=P.STONE_DARK)
        with svg.group("rotate(-40 40 50)"):
            svg.rect(38, 20, 4, 30, rx=2, fill=P.METAL)
            svg.circle(40, 20, 5, fill=P.GEM_RED, stroke=P.UI_INK, stroke_width=1.2)
        svg.path("M80 40 L60 40 M66 33 L59 40 L66 47", fill="none", stroke=P.UI_INK, stroke_width=4,
                 stroke_linecap="round", stroke_linejoin="round")
    else:  # white
        flame(svg, 20, 40, 22, stroke=1.0)
        with svg.group("translate(32 23) scale(1)"):
            pickups.white_gem(svg)
        snowflake(svg, 77, 40, 20)
    return svg


def build(out):
    for kind in ("jump", "swap", "snow", "white", "gems", "plate", "timer", "box", "pad", "padbox", "lever"):
        signpost(kind).save(f"{out}/sprites/hints/{kind}.svg")

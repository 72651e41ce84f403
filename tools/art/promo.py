"""The more-games panels and the rating window: square app icons of the studio's other games (the
same worlds as their house ads), the frame a tile wears, a wide text button and a text field.
Written to ui/promo/ and ui/rating/.
"""
import random

import houseads
import palette as P
from svgkit import Svg

S = 256  # icon size


def icon_base(svg, top, bottom):
    """A rounded square with the game's sky, clipped corners left to the tile's frame."""
    svg.rect(0, 0, S, S, rx=52, fill=svg.linear(0, 0, 0, S, [(0, top), (1, bottom)]))


def lantern_icon():
    svg = Svg(S, S)
    icon_base(svg, P.NIGHT_DEEP, P.NIGHT_VIOLET)
    houseads.stars(svg, random.Random(3), 26, 14, 130, width=S)
    svg.path("M0 190 Q64 170 128 186 T256 180 L256 256 L0 256 Z", fill="#0b1028")
    for x, y, s in ((90, 110, 1.7), (178, 82, 1.1), (196, 160, 0.8)):
        houseads.lantern(svg, x, y, s)
        svg.ellipse(x, 214 + (y - 80) * 0.1, 12 * s, 4 * s, fill=P.FIRE_YELLOW, fill_opacity=0.45)
    return svg


def tide_icon():
    svg = Svg(S, S)
    icon_base(svg, P.DUSK_VIOLET, P.DUSK_ORANGE)
    svg.circle(128, 150, 58, fill=svg.radial(128, 150, 58, [(0, P.FIRE_YELLOW, 0.9), (1, P.FIRE_YELLOW, 0.0)]))
    svg.circle(128, 150, 30, fill=P.FIRE_CORE)
    houseads.boat(svg, 116, 168, 0.9)
    for y, color in ((178, P.WATER), (204, P.WATER_DEEP), (230, P.SEA_DEEP)):
        d = f"M0 {y}"
        for _ in range(4):
            d += " q16 -10 32 0 t32 0"
        svg.path(d + " L256 256 L0 256 Z", fill=color)
    return svg


def bloom_icon():
    svg = Svg(S, S)
    icon_base(svg, P.BACK_DARK, P.STONE_SHADOW)
    svg.path("M0 200 Q80 180 160 198 T256 192 L256 256 L0 256 Z", fill=P.STONE_MID)
    for cx, h, color, light in ((80, 120, P.CRYSTAL_GREEN, P.SNOW), (136, 170, P.GEM_BLUE, P.GEM_BLUE_LIGHT),
                                (190, 110, P.CRYSTAL_VIOLET, P.SNOW)):
        houseads.crystal(svg, cx, 210, h, color, light)
    for x in (40, 108, 170, 222):
        svg.ellipse(x, 214, 14, 5, fill=P.LEAF_LIGHT, fill_opacity=0.9)
    return svg


def generic_icon():
    """A tile's own picture while it has no icon of its app: a gold star on stone."""
    from svgkit import star_points
    svg = Svg(S, S)
    icon_base(svg, P.STONE_MID, P.STONE_SHADOW)
    svg.polygon(star_points(128, 134, 78, 34, 5), fill=P.UI_INK, stroke=P.UI_INK, stroke_width=10,
                stroke_linejoin="round")
    svg.polygon(star_points(128, 134, 78, 34, 5), fill=svg.linear(0, 56, 0, 212, [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]))
    return svg


def tile_frame():
    """The gold ring a tile draws over its icon, 256 x 256, open in the middle."""
    svg = Svg(S, S)
    svg.rect(5, 5, S - 10, S - 10, rx=50, fill="none", stroke=P.UI_INK, stroke_width=10)
    svg.rect(5, 5, S - 10, S - 10, rx=50, fill="none", stroke=P.GOLD, stroke_width=5)
    svg.path("M40 16 L216 16", stroke="#ffffff", stroke_opacity=0.35, stroke_width=4, stroke_linecap="round")
    return svg


def wide_button(top, bottom):
    """A wide pill for a labelled button, 300 x 84; the label is drawn over it by the interface."""
    svg = Svg(300, 84)
    svg.rect(4, 8, 292, 72, rx=36, fill=P.UI_INK, fill_opacity=0.45)
    svg.rect(4, 4, 292, 72, rx=36, fill=svg.linear(0, 4, 0, 76, [(0, top), (1, bottom)]), stroke=P.UI_INK,
             stroke_width=4)
    svg.rect(30, 12, 240, 6, rx=3, fill="#ffffff", fill_opacity=0.3)
    return svg


def field():
    """A text field's well, 600 x 72."""
    svg = Svg(600, 72)
    svg.rect(2, 2, 596, 68, rx=14, fill=P.UI_INK)
    svg.rect(5, 5, 590, 62, rx=11, fill=P.SNOW)
    svg.rect(5, 5, 590, 8, rx=4, fill=P.SNOW_SHADOW, fill_opacity=0.8)
    return svg


def build(out):
    lantern_icon().save(f"{out}/ui/promo/lantern_drift_icon.svg")
    tide_icon().save(f"{out}/ui/promo/tidewright_icon.svg")
    bloom_icon().save(f"{out}/ui/promo/stonebloom_icon.svg")
    generic_icon().save(f"{out}/ui/promo/app_icon.svg")
    tile_frame().save(f"{out}/ui/promo/tile_frame.svg")
    wide_button(P.GOLD_LIGHT, P.GOLD_DARK).save(f"{out}/ui/rating/button.svg")
    wide_button(P.CRYSTAL_GREEN, "#1f9c6b").save(f"{out}/ui/rating/button_go.svg")
    field().save(f"{out}/ui/rating/field.svg")

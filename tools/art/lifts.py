"""Pieces of the lifts, chains and platforms that the mechanism sheet lacks: the box plate's
button, the stone support block, the pulley that ropes and chains hang from, the chain's load and
the badge that shows who is steered.
"""
import palette as P
from emblems import flame, snowflake
from svgkit import Svg


def plate_button_box():
    """The button of a plate that boxes also press, 80 x 12: cold steel with a box mark."""
    svg = Svg(80, 12)
    svg.rect(1, 1, 78, 11, rx=3, fill=P.METAL_DARK)
    svg.rect(2.5, 2, 75, 8.5, rx=2.5, fill=svg.linear(0, 2, 0, 10.5, [(0, P.ICE_LIGHT), (1, P.METAL)]))
    svg.rect(6, 3, 68, 1.6, rx=0.8, fill="#ffffff", fill_opacity=0.5)
    for x in (22, 52):
        svg.rect(x, 4, 6, 5, rx=0.8, fill=P.WOOD, stroke=P.WOOD_DARK, stroke_width=0.8)
        svg.line(x, 4, x + 6, 9, stroke=P.WOOD_DARK, stroke_width=0.7)
    return svg


def stone_block():
    """A dressed stone block, 64 x 32 (1 x 0.5 world units), that repeats sideways: what chain
    heads rest on and what rope lifts slide about."""
    svg = Svg(64, 32)
    svg.rect(0, 0, 64, 32, fill=P.STONE_MORTAR)
    svg.rect(1, 1, 62, 30, rx=3, fill=svg.linear(0, 1, 0, 31, [(0, P.STONE_HIGH), (0.45, P.STONE_LIGHT),
                                                              (1, P.STONE_MID)]))
    svg.rect(1, 1, 62, 4, rx=2, fill=P.STONE_CAP)
    svg.rect(3, 26, 58, 4, rx=1.5, fill=P.STONE_SHADOW)
    svg.rect(20, 11, 24, 10, rx=2, fill=P.STONE_MID, stroke=P.STONE_SHADOW, stroke_width=1)
    svg.rect(24, 14, 16, 4, rx=1.5, fill=P.GOLD_DARK)
    svg.rect(25, 14.5, 14, 1.6, rx=0.8, fill=P.GOLD)
    for x in (7, 57):
        svg.circle(x, 16, 1.6, fill=P.STONE_SHADOW)
    return svg


def pulley():
    """The bracket and wheel a rope or chain hangs from, 32 x 24; the rope leaves its bottom middle."""
    svg = Svg(32, 24)
    svg.rect(2, 0, 28, 6, rx=2, fill=P.METAL_DARK)
    svg.rect(3, 1, 26, 3, rx=1.5, fill=P.METAL)
    svg.polygon([(9, 5), (23, 5), (19, 15), (13, 15)], fill=P.METAL_DARK)
    svg.circle(16, 15, 7.5, fill=P.METAL_DARK)
    svg.circle(16, 15, 6, fill=svg.radial(14, 13, 7, [(0, P.METAL_LIGHT), (1, P.METAL)]))
    svg.circle(16, 15, 2, fill=P.METAL_DARK)
    svg.rect(14.5, 20, 3, 4, fill=P.WOOD_DARK)
    return svg


def chain_load():
    """What a chain carries, 112 x 40 (1.75 x 0.625 world units): a hook ring and an iron-bound
    slab to stand on; the chain meets the ring at the top middle."""
    svg = Svg(112, 40)
    svg.ellipse(56, 7, 5, 6, fill="none", stroke=P.METAL_DARK, stroke_width=4)
    svg.ellipse(56, 7, 5, 6, fill="none", stroke=P.METAL_LIGHT, stroke_width=1.6)
    svg.polygon([(40, 14), (72, 14), (64, 19), (48, 19)], fill=P.METAL_DARK)
    svg.rect(1, 18, 110, 21, rx=4, fill=P.WOOD_DARK)
    svg.rect(3, 20, 106, 15, rx=2.5, fill=svg.linear(0, 20, 0, 35, [(0, P.WOOD_LIGHT), (1, P.WOOD)]))
    svg.rect(4, 20.5, 104, 2, fill="#ffffff", fill_opacity=0.2)
    for x in (30, 56, 82):
        svg.rect(x, 20, 1.4, 15, fill=P.WOOD_DARK, fill_opacity=0.6)
    for x in (4, 96):
        svg.rect(x, 18, 12, 21, rx=2, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=1)
        svg.circle(x + 6, 28.5, 1.6, fill=P.METAL_DARK)
    return svg


def badge(kind):
    """The sign that shows who is steered, 96 x 96: a stone medallion with a flame or a snowflake."""
    svg = Svg(96, 96)
    ring = (P.FIRE_ORANGE, P.FIRE_DEEP) if kind == "fire" else (P.ICE_CYAN, P.ICE_DEEP)
    svg.circle(48, 51, 44, fill=P.UI_INK, fill_opacity=0.45)
    svg.circle(48, 48, 44, fill=P.STONE_DARK)
    svg.circle(48, 48, 41, fill=svg.linear(0, 8, 0, 88, [(0, ring[0]), (1, ring[1])]))
    svg.circle(48, 48, 33, fill=svg.linear(0, 15, 0, 81, [(0, P.STONE_HIGH), (1, P.STONE_MID)]),
               stroke=P.GOLD_LIGHT, stroke_width=2.5)
    if kind == "fire":
        flame(svg, 48, 50, 40)
    else:
        snowflake(svg, 48, 48, 42, width=4.5)
    return svg


def build(out):
    d = f"{out}/sprites/mechanisms"
    plate_button_box().save(f"{d}/plate_button_box.svg")
    stone_block().save(f"{d}/stone_block.svg")
    pulley().save(f"{d}/pulley.svg")
    chain_load().save(f"{d}/chain_load.svg")
    badge("fire").save(f"{out}/ui/badge_fire.svg")
    badge("ice").save(f"{out}/ui/badge_ice.svg")

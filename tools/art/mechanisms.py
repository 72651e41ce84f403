"""Level mechanisms: mirrors, beam emitters and targets, levers, pressure plates, rope lifts,
chains, moving platforms and push pads; plus the hold-timer bar of the interface.
"""
import math

import palette as P
from emblems import flame, snowflake
from svgkit import Svg, num


def mirror():
    """A mirror plate 16 x 64 (0.25 x 1 world units), turning about its centre."""
    svg = Svg(16, 64)
    svg.rect(1, 1, 14, 62, rx=4, fill=P.GOLD_DARK)
    svg.rect(2.5, 2.5, 11, 59, rx=3, fill=P.GOLD)
    svg.rect(4, 4, 8, 56, rx=2, fill=svg.linear(4, 0, 12, 0, [(0, "#e9f6ff"), (0.5, "#9fb7cc"), (1, "#dfeefa")]))
    svg.polygon([(5, 14), (8, 8), (8, 20), (5, 26)], fill="#ffffff", fill_opacity=0.8)
    svg.polygon([(9, 40), (11, 36), (11, 46), (9, 50)], fill="#ffffff", fill_opacity=0.5)
    svg.circle(8, 32, 3.2, fill=P.METAL_DARK, stroke=P.GOLD_LIGHT, stroke_width=1)
    return svg


def emitter(kind):
    """A beam emitter, 48 x 48: a carved block whose lens faces +x (turn the object to aim it)."""
    light, mid, deep = ((P.FIRE_CORE, P.FIRE_ORANGE, P.FIRE_DEEP) if kind == "hot"
                        else (P.ICE_WHITE, P.ICE_CYAN, P.ICE_DEEP))
    svg = Svg(48, 48)
    svg.rect(2, 4, 36, 40, rx=5, fill=P.STONE_DARK)
    svg.rect(4, 6, 32, 36, rx=4, fill=svg.linear(0, 6, 0, 42, [(0, P.STONE_HIGH), (1, P.STONE_MID)]))
    svg.rect(8, 10, 24, 28, rx=3, fill=P.STONE_SHADOW)
    if kind == "hot":
        flame(svg, 20, 24, 18, stroke=1.0)
    else:
        snowflake(svg, 20, 24, 17)
    # The barrel and lens.
    svg.rect(32, 16, 10, 16, rx=2, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=1.2)
    svg.ellipse(42, 24, 4.5, 8, fill=svg.linear(38, 16, 46, 32, [(0, light), (0.5, mid), (1, deep)]),
                stroke=P.METAL_DARK, stroke_width=1.2)
    svg.ellipse(41, 21, 1.4, 3, fill="#ffffff", fill_opacity=0.8)
    return svg


def beam_target(lit):
    """The block a beam must reach, 48 x 48; the lit frame glows."""
    svg = Svg(48, 48)
    if lit:
        svg.circle(24, 24, 24, fill=svg.radial(24, 24, 24, [(0, P.GOLD_LIGHT, 0.8), (0.6, P.GOLD, 0.3),
                                                           (1, P.GOLD, 0)]))
    svg.rect(6, 6, 36, 36, rx=6, fill=P.STONE_DARK)
    svg.rect(8, 8, 32, 32, rx=5, fill=svg.linear(0, 8, 0, 40, [(0, P.STONE_HIGH), (1, P.STONE_MID)]))
    svg.circle(24, 24, 11, fill=P.STONE_DARK, stroke=P.GOLD, stroke_width=2)
    gem = ([(0, "#ffffff"), (0.4, P.GOLD_LIGHT), (1, P.GOLD)] if lit
           else [(0, P.STONE_LIGHT), (1, P.STONE_SHADOW)])
    svg.polygon([(24, 15), (32, 24), (24, 33), (16, 24)], fill=svg.linear(16, 15, 32, 33, gem),
                stroke=P.GOLD_DARK, stroke_width=1)
    svg.polygon([(24, 15), (28, 24), (24, 33), (20, 24)], fill="#ffffff", fill_opacity=0.35 if lit else 0.15)
    for x, y in ((12, 12), (36, 12), (12, 36), (36, 36)):
        svg.circle(x, y, 1.6, fill=P.STONE_SHADOW)
    return svg


def lever_base():
    """The lever's stone base, 64 x 32; the handle turns about the middle of its top edge."""
    svg = Svg(64, 32)
    svg.path("M4 32 L4 26 A28 24 0 0 1 60 26 L60 32 Z", fill=P.STONE_DARK)
    svg.path("M6.5 32 L6.5 26 A25.5 22 0 0 1 57.5 26 L57.5 32 Z",
             fill=svg.linear(0, 4, 0, 32, [(0, P.STONE_HIGH), (1, P.STONE_MID)]))
    svg.path("M22 14 A12 8 0 0 1 42 14", fill="none", stroke=P.STONE_SHADOW, stroke_width=3, stroke_linecap="round")
    svg.circle(14, 24, 3, fill=P.FIRE_ORANGE, stroke=P.STONE_DARK, stroke_width=1)
    svg.circle(50, 24, 3, fill=P.ICE_CYAN, stroke=P.STONE_DARK, stroke_width=1)
    svg.circle(32, 10, 4.5, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=1.2)
    return svg


def lever_handle():
    """The handle, 16 x 56, standing up from its pivot at the middle of its bottom edge."""
    svg = Svg(16, 56)
    svg.rect(5.5, 10, 5, 44, rx=2.5, fill=P.METAL_DARK)
    svg.rect(6.5, 10, 3, 44, rx=1.5, fill=svg.linear(6.5, 0, 9.5, 0, [(0, P.METAL_LIGHT), (1, P.METAL)]))
    svg.circle(8, 9, 7.5, fill=P.UI_INK)
    svg.circle(8, 9, 6, fill=svg.radial(6, 7, 7, [(0, P.GEM_RED_LIGHT), (0.5, P.GEM_RED), (1, P.GEM_RED_DEEP)]))
    svg.circle(6, 6.5, 1.6, fill="#ffffff", fill_opacity=0.8)
    return svg


def plate_base():
    """A pressure plate's frame, 96 x 16, set into the floor; the button sits in its slot."""
    svg = Svg(96, 16)
    svg.path("M0 16 L6 4 L90 4 L96 16 Z", fill=P.METAL_DARK)
    svg.path("M2.5 15 L7.5 6 L88.5 6 L93.5 15 Z", fill=svg.linear(0, 6, 0, 15, [(0, P.METAL_LIGHT), (1, P.METAL)]))
    svg.rect(12, 6, 72, 4, fill=P.UI_INK, fill_opacity=0.7)
    for x in (8, 88):
        svg.circle(x, 12, 1.4, fill=P.METAL_DARK)
    return svg


def plate_button():
    """The button that sinks when pressed, 80 x 12."""
    svg = Svg(80, 12)
    svg.rect(1, 1, 78, 11, rx=3, fill=P.GOLD_DARK)
    svg.rect(2.5, 2, 75, 8.5, rx=2.5, fill=svg.linear(0, 2, 0, 10.5, [(0, P.GOLD_LIGHT), (1, P.GOLD)]))
    svg.rect(6, 3, 68, 1.6, rx=0.8, fill="#ffffff", fill_opacity=0.5)
    for x in range(14, 70, 14):
        svg.rect(x, 5, 6, 3, rx=1, fill=P.GOLD_DARK, fill_opacity=0.5)
    return svg


def rope():
    """A rope, 8 x 32, repeating downwards: twisted strands."""
    svg = Svg(8, 32)
    svg.rect(1.5, 0, 5, 32, fill=P.WOOD)
    for y in range(-4, 36, 6):
        svg.polygon([(1.5, y), (6.5, y + 3), (6.5, y + 5.5), (1.5, y + 2.5)], fill=P.WOOD_LIGHT)
    svg.rect(1.5, 0, 1, 32, fill=P.WOOD_DARK, fill_opacity=0.6)
    svg.rect(5.5, 0, 1, 32, fill=P.WOOD_DARK, fill_opacity=0.6)
    return svg


def hanging_platform():
    """The platform a rope lift moves, 128 x 32: a plank slab with two rope rings on top."""
    svg = Svg(128, 32)
    for x in (16, 112):
        svg.circle(x, 8, 6, fill="none", stroke=P.METAL_DARK, stroke_width=4)
        svg.circle(x, 8, 6, fill="none", stroke=P.METAL_LIGHT, stroke_width=1.8)
    svg.rect(1, 13, 126, 18, rx=4, fill=P.WOOD_DARK)
    svg.rect(3, 15, 122, 12, rx=2.5, fill=svg.linear(0, 15, 0, 27, [(0, P.WOOD_LIGHT), (1, P.WOOD)]))
    for x in (33, 64, 95):
        svg.rect(x, 15, 1.4, 12, fill=P.WOOD_DARK, fill_opacity=0.6)
    svg.rect(4, 15.5, 120, 2, fill="#ffffff", fill_opacity=0.2)
    for x in (8, 120):
        svg.rect(x - 5, 13, 10, 18, rx=2, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=1)
        svg.circle(x, 22, 1.5, fill=P.METAL_DARK)
    return svg


def chain_link():
    """Chain, 16 x 32, repeating downwards: a link seen face-on, then half of a link seen edge-on
    above and below (so the repeat meets itself)."""
    svg = Svg(16, 32)
    for y in (-4, 28):  # edge-on links, cut by the tile edges, continuing in the next repeat
        svg.rect(5.5, y, 5, 8, rx=2.5, fill=P.METAL_DARK)
        svg.rect(6.8, y, 2.4, 8, rx=1.2, fill=P.METAL)
    svg.ellipse(8, 16, 6, 11, fill="none", stroke=P.METAL_DARK, stroke_width=4.5)
    svg.ellipse(8, 16, 6, 11, fill="none", stroke=svg.linear(0, 5, 0, 27, [(0, P.METAL_LIGHT), (1, P.METAL)]),
                stroke_width=2.2)
    return svg


def chain_head():
    """The weight at a chain's end, 32 x 32: a ring and a heavy iron ball."""
    svg = Svg(32, 32)
    svg.ellipse(16, 5, 4, 5, fill="none", stroke=P.METAL_DARK, stroke_width=3.5)
    svg.ellipse(16, 5, 4, 5, fill="none", stroke=P.METAL_LIGHT, stroke_width=1.5)
    svg.circle(16, 19, 12, fill=P.METAL_DARK)
    svg.circle(16, 19, 10.5, fill=svg.radial(12, 15, 13, [(0, P.METAL_LIGHT), (0.5, P.METAL), (1, P.METAL_DARK)]))
    svg.circle(12, 15, 2.5, fill="#ffffff", fill_opacity=0.5)
    return svg


def moving_platform():
    """A platform that shuttles along a track, 128 x 24 (2 x 0.375 world units)."""
    svg = Svg(128, 24)
    svg.rect(1, 1, 126, 22, rx=5, fill=P.STONE_DARK)
    svg.rect(3, 3, 122, 18, rx=3.5, fill=svg.linear(0, 3, 0, 21, [(0, P.STONE_HIGH), (0.5, P.STONE_LIGHT),
                                                                  (1, P.STONE_MID)]))
    svg.rect(3, 3, 122, 3, rx=1.5, fill=P.GOLD)
    svg.rect(3, 17, 122, 4, rx=1.5, fill=P.STONE_SHADOW)
    for x in (32, 64, 96):
        svg.rect(x - 0.6, 6, 1.2, 11, fill=P.STONE_SHADOW)
    for x in (12, 116):
        svg.circle(x, 11.5, 4, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=1.2)
        svg.path(f"M{x - 2.5} 11.5 L{x + 2.5} 11.5 M{x} 9 L{x} 14", stroke=P.METAL_DARK, stroke_width=1)
    svg.polygon([(56, 12), (60, 8.5), (60, 15.5)], fill=P.GOLD_DARK)
    svg.polygon([(72, 12), (68, 8.5), (68, 15.5)], fill=P.GOLD_DARK)
    return svg


def push_pad():
    """A push pad, 64 x 20: a floor vent that blows upwards."""
    svg = Svg(64, 20)
    svg.rect(1, 4, 62, 16, rx=3, fill=P.METAL_DARK)
    svg.rect(3, 6, 58, 12, rx=2, fill=svg.linear(0, 6, 0, 18, [(0, P.METAL_LIGHT), (1, P.METAL)]))
    for x in range(8, 60, 8):
        svg.rect(x - 1.5, 8, 3, 8, rx=1, fill=P.UI_INK, fill_opacity=0.8)
    for x in (18, 46):
        svg.polygon([(x, 0), (x + 6, 6), (x - 6, 6)], fill=P.ICE_LIGHT, stroke=P.ICE_DEEP, stroke_width=1,
                    stroke_linejoin="round")
    return svg


def push_air(frame):
    """The rising draught over a push pad, 64 x 128, two frames that scroll the streaks."""
    svg = Svg(64, 128)
    svg.rect(0, 0, 64, 128, fill=svg.linear(0, 128, 0, 0, [(0, P.ICE_WHITE, 0.35), (1, P.ICE_WHITE, 0)]))
    shift = 0 if frame == 1 else 16
    for i, x in enumerate((12, 26, 40, 52)):
        for y in range(-32 + shift + (i % 2) * 12, 128, 32):
            alpha = 0.55 * max(0.0, min(1.0, (y + 20) / 128))
            svg.rect(x - 1.2, y, 2.4, 14, rx=1.2, fill="#ffffff", fill_opacity=num(alpha))
    return svg


def bar(fill):
    """The hold timer's bar, 160 x 24: the back, and the fill drawn over it from the left."""
    svg = Svg(160, 24)
    if fill:
        svg.rect(3, 3, 154, 18, rx=9, fill=svg.linear(0, 3, 0, 21, [(0, P.GOLD_LIGHT), (1, P.FIRE_ORANGE)]))
        svg.rect(8, 5, 144, 4, rx=2, fill="#ffffff", fill_opacity=0.45)
    else:
        svg.rect(0, 0, 160, 24, rx=12, fill=P.UI_INK)
        svg.rect(2, 2, 156, 20, rx=10, fill=P.UI_PANEL, stroke=P.GOLD_DARK, stroke_width=1.5)
    return svg


def build(out):
    d = f"{out}/sprites/mechanisms"
    mirror().save(f"{d}/mirror.svg")
    emitter("hot").save(f"{d}/emitter_hot.svg")
    emitter("cold").save(f"{d}/emitter_cold.svg")
    beam_target(False).save(f"{d}/beam_target.svg")
    beam_target(True).save(f"{d}/beam_target_on.svg")
    lever_base().save(f"{d}/lever_base.svg")
    lever_handle().save(f"{d}/lever_handle.svg")
    plate_base().save(f"{d}/plate_base.svg")
    plate_button().save(f"{d}/plate_button.svg")
    rope().save(f"{d}/rope.svg")
    hanging_platform().save(f"{d}/hanging_platform.svg")
    chain_link().save(f"{d}/chain_link.svg")
    chain_head().save(f"{d}/chain_head.svg")
    moving_platform().save(f"{d}/moving_platform.svg")
    push_pad().save(f"{d}/push_pad.svg")
    push_air(1).save(f"{d}/push_air_1.svg")
    push_air(2).save(f"{d}/push_air_2.svg")
    bar(False).save(f"{out}/ui/bar_back.svg")
    bar(True).save(f"{out}/ui/bar_fill.svg")

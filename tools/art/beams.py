"""The light-beam puzzles' own pieces: the beam controller's rail and sliding block, the lever's
low mount, and the stone gate that levers and beams raise and lower.
"""
import palette as P
from svgkit import Svg


def rail():
    """A floor rail, 64 x 16 (1 x 0.25 world units), repeating sideways: an iron track in a stone
    groove, with a sleeper under each repeat."""
    svg = Svg(64, 16)
    svg.rect(0, 6, 64, 10, fill=P.STONE_DARK)
    svg.rect(0, 7, 64, 8, fill=svg.linear(0, 7, 0, 15, [(0, P.STONE_SHADOW), (1, P.STONE_MORTAR)]))
    svg.rect(26, 9, 12, 7, rx=1.5, fill=P.WOOD_DARK)
    svg.rect(27, 9.5, 10, 2, rx=1, fill=P.WOOD, fill_opacity=0.8)
    svg.rect(0, 3, 64, 5, fill=P.METAL_DARK)
    svg.rect(0, 3.6, 64, 2.2, fill=svg.linear(0, 3.6, 0, 5.8, [(0, P.METAL_LIGHT), (1, P.METAL)]))
    for x in (8, 56):
        svg.circle(x, 11.5, 1.3, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=0.6)
    return svg


def rail_end():
    """A rail's end stop, 16 x 24 (0.25 x 0.375): a bolted iron post."""
    svg = Svg(16, 24)
    svg.rect(3, 2, 10, 22, rx=2.5, fill=P.METAL_DARK)
    svg.rect(4.5, 3, 7, 20, rx=2, fill=svg.linear(4.5, 0, 11.5, 0, [(0, P.METAL_LIGHT), (1, P.METAL)]))
    svg.rect(2, 0, 12, 5, rx=2, fill=P.GOLD_DARK)
    svg.rect(3, 1, 10, 2.5, rx=1.2, fill=P.GOLD)
    for y in (10, 17):
        svg.circle(8, y, 1.4, fill=P.METAL_DARK)
    return svg


def beam_block():
    """The beam controller, 56 x 56 (0.875 x 0.875): a stone block on rail wheels with a gold
    sun-disc that shows it turns the mirrors, and arrows for the way it slides."""
    svg = Svg(56, 56)
    for x in (14, 42):  # the wheels that run on the rail
        svg.circle(x, 50, 5.5, fill=P.METAL_DARK)
        svg.circle(x, 50, 3.6, fill=svg.radial(x - 1, 49, 4, [(0, P.METAL_LIGHT), (1, P.METAL)]))
        svg.circle(x, 50, 1.2, fill=P.METAL_DARK)
    svg.rect(2, 2, 52, 46, rx=6, fill=P.STONE_DARK)
    svg.rect(4, 4, 48, 42, rx=5, fill=svg.linear(0, 4, 0, 46, [(0, P.STONE_HIGH), (0.55, P.STONE_LIGHT),
                                                               (1, P.STONE_MID)]))
    svg.rect(4, 38, 48, 8, rx=3, fill=P.STONE_SHADOW, fill_opacity=0.7)
    svg.circle(28, 22, 12.5, fill=P.GOLD_DARK)
    svg.circle(28, 22, 11, fill=svg.radial(24, 18, 13, [(0, P.GOLD_LIGHT), (0.6, P.GOLD), (1, P.GOLD_DARK)]))
    # The mirror it turns, a bright slanted plate in the disc.
    svg.polygon([(24, 30), (21.5, 28), (32, 14), (34.5, 16)], fill="#e9f6ff", stroke=P.METAL_DARK,
                stroke_width=1)
    svg.polygon([(25, 27.5), (24, 26.5), (30.5, 18), (31.5, 19)], fill="#ffffff", fill_opacity=0.8)
    for x, d in ((9, -1), (47, 1)):  # slide arrows
        svg.polygon([(x + 4 * d, 22), (x - 2 * d, 16), (x - 2 * d, 28)], fill=P.GOLD, stroke=P.GOLD_DARK,
                    stroke_width=1, stroke_linejoin="round")
    svg.rect(6, 5.5, 44, 2, rx=1, fill="#ffffff", fill_opacity=0.3)
    return svg


def gate():
    """A stone gate, 32 x 64 (0.5 x 1), repeating downwards: carved blocks bound by iron bands."""
    svg = Svg(32, 64)
    svg.rect(0, 0, 32, 64, fill=P.STONE_DARK)
    for y in (0, 32):
        svg.rect(2, y + 1.5, 28, 29, rx=3, fill=svg.linear(0, y + 1.5, 0, y + 30.5,
                                                            [(0, P.STONE_HIGH), (1, P.STONE_MID)]))
        svg.rect(5, y + 5, 22, 3, rx=1.5, fill="#ffffff", fill_opacity=0.18)
        svg.path(f"M9 {y + 20} L14 {y + 16} L12 {y + 24}", fill="none", stroke=P.STONE_SHADOW,
                 stroke_width=1.2, stroke_linecap="round", stroke_linejoin="round")
    for y in (14, 46):
        svg.rect(0, y, 32, 5, fill=P.METAL_DARK)
        svg.rect(0, y + 0.8, 32, 1.8, fill=P.METAL_LIGHT, fill_opacity=0.7)
        for x in (6, 26):
            svg.circle(x, y + 2.5, 1.3, fill=P.METAL)
    return svg


def lever_mount():
    """A lever's mount, 32 x 12 (0.5 x 0.1875) on the floor: a low stone hump, the handle's pivot
    at (16, 4), a fire mark on its left (off) and an ice mark on its right (on) side."""
    svg = Svg(32, 12)
    svg.path("M1 12 L1 9 Q16 -2 31 9 L31 12 Z", fill=P.STONE_DARK)
    svg.path("M3 12 L3 9.5 Q16 0.5 29 9.5 L29 12 Z", fill=svg.linear(0, 1, 0, 12, [(0, P.STONE_HIGH), (1, P.STONE_MID)]))
    svg.circle(7, 9, 1.6, fill=P.FIRE_ORANGE, stroke=P.STONE_DARK, stroke_width=0.6)
    svg.circle(25, 9, 1.6, fill=P.ICE_CYAN, stroke=P.STONE_DARK, stroke_width=0.6)
    svg.circle(16, 4, 2.6, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=0.9)
    return svg


def build(out):
    d = f"{out}/sprites/mechanisms"
    rail().save(f"{d}/rail.svg")
    rail_end().save(f"{d}/rail_end.svg")
    beam_block().save(f"{d}/beam_block.svg")
    gate().save(f"{d}/gate.svg")
    lever_mount().save(f"{d}/lever_mount.svg")

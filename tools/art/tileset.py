"""The stone tileset: one atlas of 32 x 32 tiles, 8 columns, for the Tiled editor and the game.

Every tile is built from the same pieces so neighbours meet without seams: running-bond masonry
(two 16-pixel courses, the lower one offset by half a block), and bands that follow each open face
at fixed depths measured straight down (top faces), straight up (undersides) or sideways (side
faces). Because depths are vertical, a slope's lip meets a flat lip at the same height, and a tile
under a slope only has to finish the part of the slope's lip that reaches into it.
"""
import math

import palette as P
from svgkit import Svg, clip_polygon, num, pts

T = 32
COLUMNS = 8
OUTLINE = 1.2
BIG = 1000.0
SQUARE = [(0, 0), (T, 0), (T, T), (0, T)]


def _below(yl, yr, off):
    """Half-plane under the line from (0, yl) to (T, yr), moved down by `off`."""
    k = (yr - yl) / T
    return [(-BIG, yl - k * BIG + off), (T + BIG, yr + k * BIG + off), (T + BIG, BIG * 4), (-BIG, BIG * 4)]


def _above(yl, yr, off):
    k = (yr - yl) / T
    return [(-BIG, -BIG * 4), (T + BIG, -BIG * 4), (T + BIG, yr + k * BIG - off), (-BIG, yl - k * BIG - off)]


def _right_of(x):
    return [(x, -BIG), (BIG, -BIG), (BIG, BIG), (x, BIG)]


def _left_of(x):
    return [(-BIG, -BIG), (x, -BIG), (x, BIG), (-BIG, BIG)]


def _chamfer(corner, size):
    """Half-plane that cuts `corner` ('tl', 'tr', 'bl', 'br') off by `size` pixels."""
    cx = 0 if corner[1] == "l" else T
    cy = 0 if corner[0] == "t" else T
    sx = 1 if cx == 0 else -1
    sy = 1 if cy == 0 else -1
    a = (cx + sx * size, cy)
    b = (cx, cy + sy * size)
    # Keep the side away from the corner: a big triangle-free quad beyond the cut line.
    far = (cx + sx * BIG, cy + sy * BIG)
    return [a, (cx + sx * BIG, cy), far, (cx, cy + sy * BIG), b]


class Tile:
    """One tile's solid shape: open faces and cut corners."""

    def __init__(self, top=None, bottom=None, left=False, right=False, chamfer=(), height=None):
        self.top = top          # (yl, yr): a walkable surface line; solid below it
        self.bottom = bottom    # (yl, yr): an underside line; solid above it
        self.left = left        # open to the left
        self.right = right      # open to the right
        self.chamfer = chamfer  # corners cut by 3 pixels
        if height is not None:  # slabs: solid from the top down to `height`
            self.bottom = (height, height)

    def region(self, inset):
        poly = SQUARE
        cuts = []
        if self.top:
            cuts.append(_below(*self.top, inset))
        if self.bottom:
            cuts.append(_above(*self.bottom, inset))
        if self.left:
            cuts.append(_right_of(inset))
        if self.right:
            cuts.append(_left_of(T - inset))
        for c in self.chamfer:
            cuts.append(_chamfer(c, 3 + inset * 1.4))
        for cut in cuts:
            poly = clip_polygon(poly, cut)
            if not poly:
                return []
        return poly


def _fill(svg, poly, **attrs):
    if poly and len(poly) >= 3:
        svg.polygon(poly, **attrs)


def _band(svg, region, cut_a, cut_b, **attrs):
    """The part of `region` between two half-planes."""
    poly = clip_polygon(region, cut_a)
    if poly:
        poly = clip_polygon(poly, cut_b)
    _fill(svg, poly, **attrs)


# Blocks of the running bond: (x, y, w, h, top colour, bottom colour).
BLOCKS = [
    (0, 0, 32, 16, P.STONE_LIGHT, P.STONE_MID),
    # The lower course's bricks cross the tile edge, so both halves must match.
    (-16, 16, 32, 16, "#8f7e6b", "#6c5d4f"),
    (16, 16, 32, 16, "#8f7e6b", "#6c5d4f"),
]
SPECKS = [(7, 5, 0.9), (23, 10, 0.7), (12, 23, 0.8), (27, 26, 1.0), (4, 29, 0.6), (18, 4, 0.6)]


def masonry(svg, region, crack=False):
    _fill(svg, region, fill=P.STONE_MORTAR)
    for x, y, w, h, c0, c1 in BLOCKS:
        block = [(x + 0.7, y + 0.7), (x + w - 0.7, y + 0.7), (x + w - 0.7, y + h - 0.7), (x + 0.7, y + h - 0.7)]
        part = clip_polygon(block, region)
        _fill(svg, part, fill=svg.linear(0, y, 0, y + h, [(0, c0), (1, c1)]))
        top = clip_polygon([(x + 0.7, y + 0.7), (x + w - 0.7, y + 0.7), (x + w - 0.7, y + 1.9), (x + 0.7, y + 1.9)],
                           region)
        _fill(svg, top, fill="#ffffff", fill_opacity=0.12)
    for sx, sy, r in SPECKS:
        if inside(region, sx, sy, r + 0.5):
            svg.circle(sx, sy, r, fill=P.STONE_SHADOW, fill_opacity=0.6)
    if crack and inside(region, 9, 3, 0) and inside(region, 18, 13, 0):
        svg.polyline([(9, 3), (12, 7), (11, 10), (15, 12), (18, 13)], fill="none", stroke=P.STONE_MORTAR,
                     stroke_width=0.9, stroke_linejoin="round", stroke_linecap="round")
        svg.polyline([(24, 19), (22, 23), (25, 27)], fill="none", stroke=P.STONE_MORTAR, stroke_width=0.8,
                     stroke_linecap="round")


def inside(poly, x, y, margin):
    """Whether (x, y) is inside a convex polygon, at least `margin` from every edge."""
    if not poly:
        return False
    n = len(poly)
    area = sum(poly[i][0] * poly[(i + 1) % n][1] - poly[(i + 1) % n][0] * poly[i][1] for i in range(n))
    s = 1 if area > 0 else -1
    for i in range(n):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % n]
        length = math.hypot(bx - ax, by - ay)
        if length == 0:
            continue
        if s * ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length < margin:
            return False
    return True


def faces(svg, tile, inner):
    """The bands along each open face, drawn over the masonry: the light comes from the upper
    left, so left faces and top lips are lit and right faces and undersides in shade."""
    if tile.left:
        _band(svg, inner, _right_of(0), _left_of(1.6), fill=P.STONE_LIT, fill_opacity=0.8)
        _band(svg, inner, _right_of(1.6), _left_of(6), fill=P.STONE_LIGHT)
        _band(svg, inner, _right_of(6), _left_of(7.5), fill=P.STONE_DARK, fill_opacity=0.35)
    if tile.right:
        _band(svg, inner, _right_of(24), _left_of(T), fill=P.STONE_DARK, fill_opacity=0.55)
        _band(svg, inner, _right_of(26.5), _left_of(T), fill=P.STONE_SHADOW)
        _band(svg, inner, _right_of(29.5), _left_of(T), fill=P.STONE_DARK, fill_opacity=0.6)
    if tile.bottom:
        yl, yr = tile.bottom
        _band(svg, inner, _above(yl, yr, 6), _below(yl - 6, yr - 6, 0), fill=P.STONE_SHADOW)
        _band(svg, inner, _above(yl, yr, 8), _below(yl - 8, yr - 8, 0), fill=P.STONE_DARK, fill_opacity=0.3)
    if tile.top:
        yl, yr = tile.top
        _band(svg, inner, _below(yl, yr, 0), _above(yl + 2.2, yr + 2.2, 0), fill=P.STONE_LIT)
        _band(svg, inner, _below(yl, yr, 2.2), _above(yl + 5.2, yr + 5.2, 0), fill=P.STONE_HIGH)
        _band(svg, inner, _below(yl, yr, 5.2), _above(yl + 7.6, yr + 7.6, 0), fill=P.STONE_CAP)
        _band(svg, inner, _below(yl, yr, 7.6), _above(yl + 8.6, yr + 8.6, 0), fill=P.STONE_LIGHT)
        _band(svg, inner, _below(yl, yr, 8.6), _above(yl + 11.5, yr + 11.5, 0), fill=P.STONE_DARK, fill_opacity=0.5)


def stone_tile(svg, tile, crack=False, depth=None):
    solid = tile.region(0)
    inner = tile.region(OUTLINE)
    _fill(svg, solid, fill=P.STONE_DARK)
    masonry(svg, inner, crack)
    faces(svg, tile, inner)
    if depth:
        deepen(svg, *depth)


# How dark the fill gets with its depth under the surface: the overlay's opacity at the top and
# the bottom of a tile of each shade. Neighbouring shades meet at the same opacity.
DEPTHS = {1: (0.0, 0.22), 2: (0.22, 0.42), 3: (0.42, 0.58), 4: (0.58, 0.58)}


def deepen(svg, top, bottom):
    """The depth overlay over a whole fill tile, a gradient from `top` to `bottom` opacity."""
    svg.rect(0, 0, T, T, fill=svg.linear(0, 0, 0, T, [(0, P.STONE_DEPTH, top), (1, P.STONE_DEPTH, bottom)]))


def moss(svg):
    """Tufts of moss along a top lip, for variety in long floors."""
    for x, w in ((4, 7), (15, 5), (24, 6)):
        svg.path(f"M{x} 3.5 Q{x + w * 0.3} 0.4 {x + w * 0.5} 2 Q{x + w * 0.7} 0.3 {x + w} 3.5 "
                 f"Q{x + w * 0.5} 5.5 {x} 3.5 Z", fill=P.LEAF, stroke=P.LEAF_DARK, stroke_width=0.6)
    svg.rect(2, 3.4, 28, 1.2, fill=P.LEAF_DARK, fill_opacity=0.5)


def inner_corner(svg, corner):
    """A solid tile whose only open neighbour is diagonal: finish the two lips that meet here."""
    masonry(svg, SQUARE)
    x0 = 0 if corner[1] == "l" else 26
    if corner[0] == "t":
        # The end of the neighbour's top lip, band for band.
        for y0, y1, colour, opacity in ((0, 2.2, P.STONE_LIT, 1), (2.2, 5.2, P.STONE_HIGH, 1), (5.2, 7.6, P.STONE_CAP, 1),
                                        (7.6, 8.6, P.STONE_LIGHT, 1), (8.6, 11.5, P.STONE_DARK, 0.5)):
            svg.rect(x0, y0, 6, y1 - y0, fill=colour, fill_opacity=opacity)
    else:
        svg.rect(x0, 24, 6, 8, fill=P.STONE_SHADOW)
        svg.rect(x0, 22, 6, 2, fill=P.STONE_DARK, fill_opacity=0.3)


def carve(svg, kind):
    """A motif carved into the face of a block."""
    if kind == "rhombus":
        svg.polygon([(16, 9), (23, 16), (16, 23), (9, 16)], fill=P.STONE_SHADOW, stroke=P.STONE_HIGH,
                    stroke_width=0.8, stroke_opacity=0.6)
        svg.polygon([(16, 12.5), (19.5, 16), (16, 19.5), (12.5, 16)], fill=P.STONE_DARK)
    elif kind == "emblem":
        svg.circle(16, 16, 8, fill=P.STONE_DARK, stroke=P.STONE_HIGH, stroke_width=0.8, stroke_opacity=0.6)
        svg.path("M16 9.5 A6.5 6.5 0 0 0 16 22.5 Z", fill=P.FIRE_ORANGE, fill_opacity=0.85)
        svg.path("M16 9.5 A6.5 6.5 0 0 1 16 22.5 Z", fill=P.ICE_CYAN, fill_opacity=0.85)
        svg.circle(16, 16, 2, fill=P.STONE_HIGH)
    elif kind == "sun":
        svg.circle(16, 16, 5, fill="none", stroke=P.STONE_SHADOW, stroke_width=1.6)
        for i in range(8):
            a = math.radians(i * 45)
            svg.line(16 + 7 * math.cos(a), 16 + 7 * math.sin(a), 16 + 10 * math.cos(a), 16 + 10 * math.sin(a),
                     stroke=P.STONE_SHADOW, stroke_width=1.6, stroke_linecap="round")


def plank(svg, left_end, right_end):
    """A wooden plank 12 pixels thick along the top of the tile."""
    x0 = 1.5 if left_end else 0
    x1 = T - 1.5 if right_end else T
    r0 = 4 if left_end else 0
    r1 = 4 if right_end else 0
    d = (f"M{x0 + r0} 0 L{x1 - r1} 0 Q{x1} 0 {x1} {r1} L{x1} {12 - r1} Q{x1} 12 {x1 - r1} 12 "
         f"L{x0 + r0} 12 Q{x0} 12 {x0} {12 - r0} L{x0} {r0} Q{x0} 0 {x0 + r0} 0 Z")
    svg.path(d, fill=P.WOOD_DARK)
    ix0 = x0 + (1.2 if left_end else 0)
    ix1 = x1 - (1.2 if right_end else 0)
    svg.rect(ix0, 1.2, ix1 - ix0, 8.4, fill=svg.linear(0, 1.2, 0, 9.6, [(0, P.WOOD_LIGHT), (1, P.WOOD)]))
    svg.rect(ix0, 1.2, ix1 - ix0, 1.4, fill="#ffffff", fill_opacity=0.2)
    svg.path(f"M{max(ix0, 2)} 5 Q9 4 16 5.2 T{min(ix1, 30)} 5 M{max(ix0, 5)} 7.6 Q12 8.4 20 7.4",
             fill="none", stroke=P.WOOD_DARK, stroke_opacity=0.45, stroke_width=0.7)
    for x, cond in ((5, left_end), (T - 5, right_end)):
        if cond:
            svg.circle(x, 5.4, 1.5, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=0.6)
            svg.circle(x - 0.4, 5, 0.5, fill=P.METAL_LIGHT)


# The atlas, row by row: (what the tile is, how to draw it, solid shape in tile pixels, y down).
FULL = [(0, 0), (T, 0), (T, T), (0, T)]


def _layout():
    t = Tile
    S = "full"
    tiles = [
        # row 0
        ("fill", lambda s: stone_tile(s, t()), S),
        ("fill, cracked", lambda s: stone_tile(s, t(), crack=True), S),
        ("top edge", lambda s: stone_tile(s, t(top=(0, 0))), S),
        ("ceiling (bottom edge)", lambda s: stone_tile(s, t(bottom=(T, T))), S),
        ("left edge (open to the left)", lambda s: stone_tile(s, t(left=True)), S),
        ("right edge (open to the right)", lambda s: stone_tile(s, t(right=True)), S),
        ("wall block (free-standing)", lambda s: (stone_tile(s, t(top=(0, 0), bottom=(T, T), left=True, right=True,
                                                                   chamfer=("tl", "tr", "bl", "br"))),
                                                  carve(s, "rhombus")), S),
        ("plank, single", lambda s: plank(s, True, True), [(0, 0), (T, 0), (T, 12), (0, 12)]),
        # row 1
        ("outer corner, top left", lambda s: stone_tile(s, t(top=(0, 0), left=True, chamfer=("tl",))), S),
        ("outer corner, top right", lambda s: stone_tile(s, t(top=(0, 0), right=True, chamfer=("tr",))), S),
        ("outer corner, bottom left", lambda s: stone_tile(s, t(bottom=(T, T), left=True, chamfer=("bl",))), S),
        ("outer corner, bottom right", lambda s: stone_tile(s, t(bottom=(T, T), right=True, chamfer=("br",))), S),
        ("inner corner, top left (air at the top-left diagonal)", lambda s: inner_corner(s, "tl"), S),
        ("inner corner, top right", lambda s: inner_corner(s, "tr"), S),
        ("inner corner, bottom left", lambda s: inner_corner(s, "bl"), S),
        ("inner corner, bottom right", lambda s: inner_corner(s, "br"), S),
        # row 2
        ("slope 45°, rising to the right", lambda s: stone_tile(s, t(top=(T, 0))), [(0, T), (T, 0), (T, T)]),
        ("slope 45°, rising to the left", lambda s: stone_tile(s, t(top=(0, T))), [(0, 0), (T, T), (0, T)]),
        ("under slope 45° rising right (goes below it)", lambda s: stone_tile(s, t(top=(0, -T))), S),
        ("under slope 45° rising left (goes below it)", lambda s: stone_tile(s, t(top=(-T, 0))), S),
        ("gentle slope rising right, lower half (left tile)", lambda s: stone_tile(s, t(top=(T, 16))),
         [(0, T), (T, 16), (T, T)]),
        ("gentle slope rising right, upper half (right tile)", lambda s: stone_tile(s, t(top=(16, 0))),
         [(0, 16), (T, 0), (T, T), (0, T)]),
        ("gentle slope rising left, upper half (left tile)", lambda s: stone_tile(s, t(top=(0, 16))),
         [(0, 0), (T, 16), (T, T), (0, T)]),
        ("gentle slope rising left, lower half (right tile)", lambda s: stone_tile(s, t(top=(16, T))),
         [(0, 16), (T, T), (0, T)]),
        # row 3
        ("under gentle slope rising right (goes below tile 20)", lambda s: stone_tile(s, t(top=(0, -16))), S),
        ("under gentle slope rising left (goes below tile 23)", lambda s: stone_tile(s, t(top=(-16, 0))), S),
        ("ceiling slope 45°, solid top left", lambda s: stone_tile(s, t(bottom=(T, 0))), [(0, 0), (T, 0), (0, T)]),
        ("ceiling slope 45°, solid top right", lambda s: stone_tile(s, t(bottom=(0, T))), [(0, 0), (T, 0), (T, T)]),
        ("plank, left end", lambda s: plank(s, True, False), [(0, 0), (T, 0), (T, 12), (0, 12)]),
        ("plank, middle", lambda s: plank(s, False, False), [(0, 0), (T, 0), (T, 12), (0, 12)]),
        ("plank, right end", lambda s: plank(s, False, True), [(0, 0), (T, 0), (T, 12), (0, 12)]),
        ("half block, middle (stone slab)", lambda s: stone_tile(s, t(top=(0, 0), height=16)),
         [(0, 0), (T, 0), (T, 16), (0, 16)]),
        # row 4
        ("over ceiling slope, solid top left (goes above tile 26)", lambda s: stone_tile(s, t(bottom=(2 * T, T))), S),
        ("over ceiling slope, solid top right (goes above tile 27)", lambda s: stone_tile(s, t(bottom=(T, 2 * T))), S),
        ("fill, carved sun", lambda s: (stone_tile(s, t()), carve(s, "sun")), S),
        ("half block, left end", lambda s: stone_tile(s, t(top=(0, 0), left=True, chamfer=("tl", "bl"), height=16)),
         [(0, 0), (T, 0), (T, 16), (0, 16)]),
        ("half block, right end", lambda s: stone_tile(s, t(top=(0, 0), right=True, chamfer=("tr", "br"), height=16)),
         [(0, 0), (T, 0), (T, 16), (0, 16)]),
        ("half block, single", lambda s: stone_tile(s, t(top=(0, 0), left=True, right=True,
                                                          chamfer=("tl", "tr", "bl", "br"), height=16)),
         [(0, 0), (T, 0), (T, 16), (0, 16)]),
        ("top edge, cracked", lambda s: stone_tile(s, t(top=(0, 0)), crack=True), S),
        ("wall block with the fire-and-ice emblem", lambda s: (stone_tile(s, t(top=(0, 0), bottom=(T, T), left=True,
                                                                               right=True,
                                                                               chamfer=("tl", "tr", "bl", "br"))),
                                                               carve(s, "emblem")), S),
        # row 5: the fill deeper under the surface (shade 1 goes under the first fill row), and
        # top-edge variants
        ("fill, shade 1", lambda s: stone_tile(s, t(), depth=DEPTHS[1]), S),
        ("fill, shade 1, cracked", lambda s: stone_tile(s, t(), crack=True, depth=DEPTHS[1]), S),
        ("fill, shade 2", lambda s: stone_tile(s, t(), depth=DEPTHS[2]), S),
        ("fill, shade 3", lambda s: stone_tile(s, t(), depth=DEPTHS[3]), S),
        ("fill, deep", lambda s: stone_tile(s, t(), depth=DEPTHS[4]), S),
        ("fill, deep, cracked", lambda s: stone_tile(s, t(), crack=True, depth=DEPTHS[4]), S),
        ("top edge, mossy", lambda s: (stone_tile(s, t(top=(0, 0))), moss(s)), S),
        ("top edge, worn", lambda s: stone_tile(s, t(top=(0, 0)), crack=True), S),
    ]
    return [(name, draw, FULL if solid == S else solid) for name, draw, solid in tiles]


TILES = _layout()


def atlas():
    rows = (len(TILES) + COLUMNS - 1) // COLUMNS
    svg = Svg(COLUMNS * T, rows * T)
    for index, (_, draw, _) in enumerate(TILES):
        col, row = index % COLUMNS, index // COLUMNS
        with svg.group(f"translate({col * T} {row * T})"):
            draw(svg)
    return svg


def table():
    """The tile list as Markdown rows, for docs/art.md."""
    lines = ["| index | row, col | tile | solid pixels (x, y from the tile's top left, y down) |",
             "|---|---|---|---|"]
    for index, (name, _, solid) in enumerate(TILES):
        shape = "whole tile" if solid == FULL else "polygon " + pts(solid)
        lines.append(f"| {index} | {index // COLUMNS}, {index % COLUMNS} | {name} | {shape} |")
    return "\n".join(lines)


def build(out):
    atlas().save(f"{out}/tilesets/stone.svg")


if __name__ == "__main__":
    print(table())

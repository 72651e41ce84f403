"""Pools (water, fire, black), snow and frozen-water sheets, and the boxes.

Pool pieces are 64 x 32 (1 x 0.5 world units) and repeat sideways: every wave is periodic over
the 64-pixel width, so tiles meet without a seam. A pool is a row of surface tiles with, for a
deeper pool, rows of body tiles under it; the surface fades into exactly the body's colour.
"""
import math

import palette as P
from shapes import teardrop_path
from svgkit import Svg, num, pts

W, H = 64, 32


def wave(phase, base, amp, extra=0.6):
    """Points of a wave line across the tile, periodic over its width."""
    out = []
    for i in range(33):
        x = i * 2.0
        a = 2 * math.pi * x / W
        y = base + amp * math.sin(2 * a + phase) + amp * extra * math.sin(3 * a - 2 * phase)
        out.append((x, y))
    return out


def band_along(line, top, bottom):
    """A polygon between the line moved down by `top` and by `bottom`."""
    upper = [(x, y + top) for x, y in line]
    lower = [(x, y + bottom) for x, y in reversed(line)]
    return upper + lower


def liquid_surface(kind, frame):
    svg = Svg(W, H)
    phase = frame * 2 * math.pi / 3
    if kind == "water":
        line = wave(phase, 7, 1.8)
        body = svg.linear(0, 4, 0, 22, [(0, P.WATER_LIGHT), (1, P.WATER)])
        svg.polygon(line + [(W, H), (0, H)], fill=body, fill_opacity=0.85)
        svg.polygon(band_along(line, 0, 1.6), fill=P.WATER_FOAM)
        svg.polygon(band_along(wave(phase + 0.9, 11.5, 1.2), 0, 1.0), fill="#ffffff", fill_opacity=0.25)
        for x, y, r in ((12, 16, 1.2), (40, 20, 0.9), (55, 14, 0.7)):
            svg.circle(x + frame * 1.5, y - frame * 1.5, r, fill="none", stroke="#ffffff", stroke_opacity=0.5,
                       stroke_width=0.6)
    elif kind == "fire":
        line = wave(phase, 9, 1.6, 0.8)
        svg.rect(0, 0, W, 12, fill=svg.linear(0, 0, 0, 10, [(0, P.LAVA_GLOW, 0), (1, P.LAVA_GLOW, 0.45)]))
        # Little flames licking up off the surface, different in each frame.
        licks = [((9, 0), 5), ((30, 1), 4), ((50, 0), 5)]
        for i, ((x, _), r) in enumerate(licks):
            h = 5 + 3 * math.sin(phase + i * 2.1)
            y0 = 9 + 1.6 * math.sin(2 * 2 * math.pi * x / W + phase)
            svg.path(teardrop_path((x + math.sin(phase + i), y0 - h - r), (x, y0 + 1), r * 0.8),
                     fill=P.LAVA_LIGHT, fill_opacity=0.9)
            svg.path(teardrop_path((x + math.sin(phase + i) * 0.6, y0 - h * 0.5 - r * 0.5), (x, y0 + 1.5), r * 0.45),
                     fill=P.LAVA_GLOW)
        body = svg.linear(0, 7, 0, 24, [(0, P.LAVA_GLOW), (0.35, P.LAVA_LIGHT), (1, P.LAVA)])
        svg.polygon(line + [(W, H), (0, H)], fill=body)
        svg.polygon(band_along(line, 0, 1.4), fill=P.FIRE_CORE)
        for x, y, r in ((20, 17, 1.6), (44, 14, 1.2), (58, 22, 1.0)):
            svg.circle(x, y - frame, r + 0.3 * frame, fill=P.LAVA_GLOW, fill_opacity=0.8)
    else:  # black: a glowing, oily film over the dark, so it reads as a hazard and never as a hole
        line = wave(phase, 8, 1.2, 0.4)
        svg.rect(0, 0, W, 10, fill=svg.linear(0, 0, 0, 9, [(0, P.TAR_GLOW, 0), (1, P.TAR_GLOW, 0.35)]))
        body = svg.linear(0, 6, 0, 22, [(0, P.TAR_LIGHT), (1, P.TAR)])
        svg.polygon(line + [(W, H), (0, H)], fill=body)
        svg.polygon(band_along(line, -0.4, 1.8), fill=P.TAR_GLOW)
        svg.polygon(band_along(line, 1.8, 3.2), fill=P.TAR_SHEEN, fill_opacity=0.6)
        sheen = wave(phase + 1.7, 11.5, 1.0, 0.3)
        svg.polygon(band_along(sheen[4:14], 0, 1.1), fill=P.TAR_SHEEN, fill_opacity=0.45)
        svg.polygon(band_along(sheen[20:29], 0, 1.1), fill=P.TAR_SHEEN, fill_opacity=0.35)
        bx = 22 + 8 * frame
        svg.ellipse(bx, 8 + 1.2 * math.sin(2 * 2 * math.pi * bx / W + phase) - 1.5, 3.2, 2.2, fill=P.TAR_LIGHT,
                    stroke=P.TAR_SHEEN, stroke_width=0.7)
        svg.ellipse(bx - 1, 5.8 + 1.2 * math.sin(2 * 2 * math.pi * bx / W + phase) - 0.5, 1.1, 0.6, fill="#ffffff",
                    fill_opacity=0.5)
    return svg


def liquid_body(kind):
    svg = Svg(W, H)
    if kind == "water":
        svg.rect(0, 0, W, H, fill=P.WATER, fill_opacity=0.85)
        svg.path("M6 10 Q14 7 22 10 M38 24 Q46 21 54 24 M26 18 Q31 16 36 18", fill="none", stroke=P.WATER_LIGHT,
                 stroke_opacity=0.5, stroke_width=1, stroke_linecap="round")
        for x, y, r in ((50, 8, 0.9), (14, 26, 1.1)):
            svg.circle(x, y, r, fill="none", stroke="#ffffff", stroke_opacity=0.4, stroke_width=0.6)
    elif kind == "fire":
        svg.rect(0, 0, W, H, fill=P.LAVA)
        for cx, cy, rx, ry in ((14, 9, 8, 3.5), (44, 22, 10, 4), (58, 6, 5, 2.5)):
            svg.ellipse(cx, cy, rx, ry, fill=P.LAVA_DEEP, fill_opacity=0.55)
        svg.path("M4 20 L10 18 L15 21 L22 19 M30 8 L36 11 L41 9 M48 29 L54 27 L60 30", fill="none",
                 stroke=P.LAVA_GLOW, stroke_opacity=0.7, stroke_width=1, stroke_linecap="round",
                 stroke_linejoin="round")
    else:
        svg.rect(0, 0, W, H, fill=P.TAR)
        svg.path("M8 12 Q18 9 28 12 M36 25 Q46 22 56 25", fill="none", stroke=P.TAR_GLOW, stroke_opacity=0.35,
                 stroke_width=1, stroke_linecap="round")
        for x, y in ((30, 6), (6, 27), (52, 15)):
            svg.circle(x, y, 0.7, fill=P.TAR_GLOW, fill_opacity=0.6)
        for x, y, r in ((46, 10, 1.6), (18, 24, 1.2), (58, 20, 0.8)):
            svg.circle(x, y, r, fill="none", stroke=P.TAR_SHEEN, stroke_opacity=0.45, stroke_width=0.7)
    return svg


def glow(kind):
    """The light a pool throws over its surface, 64 x 64 (1 x 1 unit), repeating sideways: strong
    at the bottom edge (the liquid), gone at the top. The game pulses its opacity."""
    colour = {"fire": P.LAVA_GLOW, "black": P.TAR_GLOW}[kind]
    svg = Svg(64, 64)
    svg.rect(0, 0, 64, 64, fill=svg.linear(0, 0, 0, 64, [(0, colour, 0), (0.5, colour, 0.16), (1, colour, 0.7)]))
    return svg


def bubble():
    """A black pool's bubble, 16 x 16: a dark dome with a glowing rim and a glint."""
    svg = Svg(16, 16)
    svg.circle(8, 9, 6.5, fill=P.TAR_LIGHT, stroke=P.TAR_GLOW, stroke_width=1.2)
    svg.path("M3.5 8 A4.8 4.8 0 0 1 8 4.3", fill="none", stroke="#ffffff", stroke_opacity=0.7, stroke_width=1.2,
             stroke_linecap="round")
    return svg


def bubble_pop():
    """The bubble as it bursts: a ring of droplets, 16 x 16."""
    svg = Svg(16, 16)
    svg.circle(8, 9, 6, fill="none", stroke=P.TAR_GLOW, stroke_opacity=0.7, stroke_width=1)
    for a in range(0, 360, 60):
        x, y = 8 + 6.5 * math.cos(math.radians(a)), 9 + 6.5 * math.sin(math.radians(a))
        svg.circle(x, y, 1.2, fill=P.TAR_SHEEN)
    return svg


def snow_sheet():
    """Walkable snow, repeating sideways: a soft drifted top over packed snow."""
    svg = Svg(W, H)
    top = wave(0.0, 5, 1.3, 0.5)
    svg.polygon(top + [(W, H), (0, H)], fill=svg.linear(0, 3, 0, 32, [(0, P.SNOW), (0.55, P.SNOW_SHADE),
                                                                       (1, P.SNOW_SHADOW)]))
    svg.polygon(band_along(top, -0.9, 0.4), fill=P.SNOW_SHADOW)
    svg.polygon(band_along(top, 0.4, 2.2), fill="#ffffff")
    svg.path("M4 18 Q12 15.5 20 18 M34 24 Q42 21.5 50 24 M46 13 Q52 11.5 58 13", fill="none",
             stroke=P.SNOW_SHADOW, stroke_opacity=0.6, stroke_width=1, stroke_linecap="round")
    for x, y in ((10, 10), (29, 14), (52, 19), (40, 9)):
        svg.circle(x, y, 0.8, fill=P.ICE_CYAN, fill_opacity=0.7)
    return svg


def ice_sheet():
    """Frozen water, repeating sideways: a clear pale slab with streaks."""
    svg = Svg(W, H)
    svg.rect(0, 2, W, H - 2, fill=svg.linear(0, 2, 0, 32, [(0, P.ICE_WHITE), (0.3, P.FROST), (1, P.FROST_DEEP)]),
             fill_opacity=0.92)
    svg.rect(0, 2, W, 1.4, fill=P.ICE_DEEP, fill_opacity=0.55)
    svg.rect(0, 3.4, W, 1.6, fill="#ffffff")
    for x in (6, 30, 50, 50 - W):  # the last streak crosses the edge, so it is drawn on both sides
        svg.polygon([(x, 30), (x + 6, 30), (x + 16, 6), (x + 10, 6)], fill="#ffffff", fill_opacity=0.35)
    svg.path("M20 8 L24 14 L22 19 M24 14 L29 16 M44 20 L47 25", fill="none", stroke=P.ICE_BLUE,
             stroke_opacity=0.5, stroke_width=0.8, stroke_linecap="round", stroke_linejoin="round")
    return svg


def box(material):
    """A 58 x 58 box (0.9 x 0.9 world units): wooden planks or a stone block, metal corners."""
    s = 58
    svg = Svg(s, s)
    if material == "wood":
        svg.rect(1, 1, 56, 56, rx=3, fill=P.WOOD_DARK)
        svg.rect(3, 3, 52, 52, rx=1.5, fill=svg.linear(0, 3, 0, 55, [(0, P.WOOD_LIGHT), (1, P.WOOD)]))
        for y in (16, 29, 42):
            svg.rect(3, y, 52, 1.4, fill=P.WOOD_DARK, fill_opacity=0.6)
        svg.path("M5 18 Q14 16 22 18.2 M30 44 Q40 42.5 50 44.5 M12 33 Q20 31.5 28 33", fill="none",
                 stroke=P.WOOD_DARK, stroke_opacity=0.35, stroke_width=0.8)
        # Frame boards around the face and a diagonal brace.
        edge = svg.linear(0, 0, 0, 58, [(0, "#c48d52"), (1, "#7a4e28")])
        for x, y, w, h in ((3, 3, 52, 7), (3, 48, 52, 7), (3, 3, 7, 52), (48, 3, 7, 52)):
            svg.rect(x, y, w, h, fill=edge, stroke=P.WOOD_DARK, stroke_width=1)
        svg.polygon([(10, 43), (15, 48), (48, 15), (43, 10)], fill=edge, stroke=P.WOOD_DARK, stroke_width=1,
                    stroke_linejoin="round")
    else:
        svg.rect(1, 1, 56, 56, rx=3, fill=P.STONE_DARK)
        svg.rect(3, 3, 52, 52, rx=1.5, fill=svg.linear(0, 3, 0, 55, [(0, P.STONE_HIGH), (0.5, P.STONE_LIGHT),
                                                                     (1, P.STONE_MID)]))
        svg.rect(9, 9, 40, 40, rx=2, fill=P.STONE_MID, stroke=P.STONE_SHADOW, stroke_width=1.2)
        svg.polygon([(29, 15), (43, 29), (29, 43), (15, 29)], fill=P.STONE_SHADOW, stroke=P.STONE_HIGH,
                    stroke_width=1, stroke_opacity=0.6)
        svg.polygon([(29, 21), (37, 29), (29, 37), (21, 29)], fill=P.STONE_DARK)
        svg.rect(4, 4, 50, 2, fill="#ffffff", fill_opacity=0.3)
    # Metal corner brackets with rivets.
    for cx, cy, sx, sy in ((1, 1, 1, 1), (57, 1, -1, 1), (1, 57, 1, -1), (57, 57, -1, -1)):
        corner = [(cx, cy), (cx + sx * 14, cy), (cx + sx * 14, cy + sy * 5), (cx + sx * 5, cy + sy * 5),
                  (cx + sx * 5, cy + sy * 14), (cx, cy + sy * 14)]
        svg.polygon(corner, fill=svg.linear(0, 0, 58, 58, [(0, P.METAL_LIGHT), (1, P.METAL)]),
                    stroke=P.METAL_DARK, stroke_width=1, stroke_linejoin="round")
        svg.circle(cx + sx * 3, cy + sy * 3, 1.3, fill=P.METAL_DARK)
        svg.circle(cx + sx * 10, cy + sy * 2.7, 0.9, fill=P.METAL_DARK)
        svg.circle(cx + sx * 2.7, cy + sy * 10, 0.9, fill=P.METAL_DARK)
    return svg


def build(out):
    for kind in ("water", "fire", "black"):
        for f in range(1, 4):
            liquid_surface(kind, f - 1).save(f"{out}/sprites/hazards/{kind}_surface_{f}.svg")
        liquid_body(kind).save(f"{out}/sprites/hazards/{kind}_body.svg")
    for kind in ("fire", "black"):
        glow(kind).save(f"{out}/sprites/hazards/{kind}_glow.svg")
    bubble().save(f"{out}/sprites/hazards/bubble.svg")
    bubble_pop().save(f"{out}/sprites/hazards/bubble_pop.svg")
    snow_sheet().save(f"{out}/sprites/hazards/snow_sheet.svg")
    ice_sheet().save(f"{out}/sprites/hazards/ice_sheet.svg")
    box("wood").save(f"{out}/sprites/objects/box.svg")
    box("stone").save(f"{out}/sprites/objects/box_stone.svg")

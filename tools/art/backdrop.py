"""The temple wall behind the levels and the decorations hung on it.

The backdrop is three parallax layers per theme (sprites/background/<theme>/): a far wall of big
ashlar blocks that repeats both ways, a colonnade (an arcade along the top that repeats sideways
and a pillar under every springing point), and near vines hanging from the top. Each theme tints the same drawing, so a level picks its mood with
one word and the renderer draws a few large images, no tint at run time. Everything keeps to dark,
greyed colours and low contrast so the characters, hazards and terrain stay the brightest things.
The older single wall tile (128 x 128, 2 x 2 world units) stays for scenes that want it.
"""
import math
import random

import palette as P
from emblems import flame
from svgkit import Svg, num

WALL = 128


def wall():
    svg = Svg(WALL, WALL)
    svg.rect(0, 0, WALL, WALL, fill=P.BACK_DARK)
    shades = [P.BACK_MID, "#332d2e", "#2c2728", P.BACK_MID, "#342e2e", "#2d2829", "#312b2c", "#2b2627"]
    for row in range(4):
        y = row * 32
        off = 0 if row % 2 == 0 else 32
        for k in range(-1, 3):
            x = off + k * 64
            shade = shades[(row * 2 + (k % 2)) % len(shades)]
            svg.rect(x + 1, y + 1, 62, 30, rx=2, fill=shade)
            svg.rect(x + 1, y + 1, 62, 1.6, fill=P.BACK_EDGE, fill_opacity=0.7)
            svg.rect(x + 1, y + 28.5, 62, 2.5, fill=P.BACK_DARK, fill_opacity=0.6)
    # A carved band and a few worn spots; all inside the tile so it repeats cleanly.
    svg.path("M70 40 L76 47 L74 53 L80 58", fill="none", stroke=P.BACK_DARK, stroke_width=1.2,
             stroke_linecap="round", stroke_linejoin="round")
    svg.path("M14 102 L19 108 L17 114", fill="none", stroke=P.BACK_DARK, stroke_width=1.1,
             stroke_linecap="round", stroke_linejoin="round")
    for cx, cy, r in ((30, 12, 1.4), (100, 20, 1.1), (52, 76, 1.6), (110, 88, 1.2), (84, 116, 1.0), (8, 60, 1.2)):
        svg.circle(cx, cy, r, fill=P.BACK_DARK, fill_opacity=0.8)
    # A glyph block: a faint carved ring with a flame and a flake motif split in it.
    svg.circle(96, 80, 9, fill="none", stroke=P.BACK_EDGE, stroke_width=1.4, stroke_opacity=0.6)
    svg.path("M96 73 Q92 78 94 82 Q96 86 96 87 Q100 83 98 78 Z", fill=P.BACK_EDGE, fill_opacity=0.55)
    return svg


def pillar():
    """A half-round pillar standing against the wall, 64 x 256 (1 x 4 world units)."""
    svg = Svg(64, 256)
    shaft = svg.linear(10, 0, 54, 0, [(0, "#2a2526"), (0.35, "#4a4242"), (0.7, "#3a3333"), (1, "#241f20")])
    svg.rect(10, 20, 44, 216, fill=shaft)
    for x in (19, 28, 37, 46):
        svg.rect(x, 24, 1.5, 208, fill=P.BACK_DARK, fill_opacity=0.5)
    for y, h in ((0, 20), (236, 20)):
        svg.rect(2, y, 60, h, rx=2, fill=svg.linear(0, y, 0, y + h, [(0, "#4c4444"), (1, "#2a2526")]))
        svg.rect(2, y + (h - 4 if y == 0 else 0), 60, 4, fill=P.BACK_DARK, fill_opacity=0.6)
    return svg


def vine(length):
    """A vine hanging from the top edge, 32 wide and `length` tall."""
    svg = Svg(32, length)
    pts = []
    for i in range(0, length + 1, 4):
        pts.append((16 + 5 * math.sin(i / 13.0), i))
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts)
    svg.path(d, fill="none", stroke=P.LEAF_DARK, stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=P.LEAF, stroke_width=1.4, stroke_linecap="round", stroke_linejoin="round")
    for i, y in enumerate(range(10, length - 6, 11)):
        x = 16 + 5 * math.sin(y / 13.0)
        side = 1 if i % 2 == 0 else -1
        tip = (x + side * 11, y + 5)
        with svg.group(f"rotate({side * 25} {num(x)} {num(y)})"):
            svg.path(f"M{num(x)} {num(y)} Q{num(x + side * 6)} {num(y - 5)} {num(tip[0])} {num(tip[1] - 3)} "
                     f"Q{num(x + side * 5)} {num(y + 6)} {num(x)} {num(y)} Z",
                     fill=P.LEAF if i % 3 else P.LEAF_LIGHT, stroke=P.LEAF_DARK, stroke_width=0.9)
    return svg


def torch(frame):
    """A wall torch, 32 x 64: iron bracket, bowl and a flickering flame with its glow."""
    svg = Svg(32, 64)
    svg.circle(16, 22, 16, fill=svg.radial(16, 22, 16, [(0, P.FIRE_AMBER, 0.5), (0.6, P.FIRE_ORANGE, 0.15),
                                                       (1, P.FIRE_ORANGE, 0)]))
    svg.rect(13.5, 34, 5, 22, rx=1.5, fill=P.METAL_DARK)
    svg.rect(10, 54, 12, 8, rx=2, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=1)
    svg.path("M7 30 L25 30 L21 38 L11 38 Z", fill=svg.linear(0, 30, 0, 38, [(0, P.METAL_LIGHT), (1, P.METAL_DARK)]),
             stroke=P.METAL_DARK, stroke_width=1, stroke_linejoin="round")
    sway = (-1.2, 0.0, 1.2)[frame - 1]
    tall = (1.0, 1.12, 0.94)[frame - 1]
    with svg.group(f"translate({num(sway)} 0)"):
        flame(svg, 16, 30 - 10 * tall, 20 * tall, stroke=1.0)
    return svg


def chain():
    """A hanging chain, 16 x 32 (0.25 x 0.5 units), repeating downwards: a link face-on and one
    edge-on, iron with a lit left side."""
    svg = Svg(16, 32)
    # The edge-on link runs across the repeat's seam: its two halves meet there.
    for y, h in ((-4, 8), (24, 12)):
        svg.rect(5.5, y, 5, h, rx=2.5, fill=P.METAL_DARK)
        svg.rect(6.5, y + 1, 1.8, h - 2, rx=0.9, fill=P.METAL_LIGHT, fill_opacity=0.8)
    svg.ellipse(8, 14, 5.2, 9, fill="none", stroke=P.METAL_DARK, stroke_width=3.6)
    svg.ellipse(8, 14, 5.2, 9, fill="none", stroke=P.METAL, stroke_width=2)
    svg.path("M4.2 10 Q5 7 7.5 6", fill="none", stroke=P.METAL_LIGHT, stroke_width=1.1, stroke_linecap="round")
    return svg


def crystal(kind):
    """A cluster of crystals growing out of the floor, 48 x 48."""
    light, mid, deep = ((P.ICE_WHITE, P.ICE_CYAN, P.ICE_DEEP) if kind == "blue"
                        else (P.FIRE_CORE, P.GEM_RED, P.GEM_RED_DEEP))
    svg = Svg(48, 48)
    svg.ellipse(24, 44, 22, 7, fill=svg.radial(24, 44, 22, [(0, mid, 0.45), (1, mid, 0)]))
    shards = [(-30, 14, 30, 5), (28, 34, 28, 5), (-8, 20, 40, 7), (12, 27, 36, 6)]
    for tilt, x, h, w in shards:
        with svg.group(f"rotate({tilt} {x} 46)"):
            svg.polygon([(x - w, 46), (x - w, 46 - h + w * 1.5), (x, 46 - h), (x + w, 46 - h + w * 1.5), (x + w, 46)],
                        fill=mid, stroke=deep, stroke_width=1.2, stroke_linejoin="round")
            svg.polygon([(x - w, 46), (x - w, 46 - h + w * 1.5), (x, 46 - h), (x, 46)], fill=light, fill_opacity=0.6)
    svg.rect(2, 44, 44, 4, rx=2, fill=P.STONE_SHADOW)
    return svg


# --- the parallax backdrop ---------------------------------------------------------------

# Each theme is a light colour the stone is washed with and how strongly (0..1).
THEMES = {
    "amber": ("#e0954a", 0.42),   # torch-lit sandstone
    "moss": ("#86b06a", 0.4),     # damp, overgrown
    "dusk": ("#9a80d8", 0.45),    # violet shadows over the black pools
    "frost": ("#8fcaf0", 0.45),   # cold halls of the snow levels
}
FAR = 512               # 8 x 8 units
ARCADE = (512, 256)     # 8 x 4 units: two arches
PILLAR = (80, 512)      # 1.25 x 8 units, one every 4 units under the arches
VINES = (512, 160)      # 8 x 2.5 units


def _rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def shade(hex_colour, theme, k=1.0):
    """A neutral colour washed with the theme's light, then scaled by `k` (k < 1 darker)."""
    light, amount = THEMES[theme]
    base, wash = _rgb(hex_colour), _rgb(light)
    lum = sum(base) / 3.0
    mixed = [b * (1 - amount) + lum * (w / 255.0) * 1.6 * amount for b, w in zip(base, wash)]
    return _hex([c * k for c in mixed])


def far_wall(theme):
    """Big ashlar blocks, each its own shade, with carved panels and worn spots; repeats both ways."""
    rng = random.Random(7)
    svg = Svg(FAR, FAR)
    svg.rect(0, 0, FAR, FAR, fill=shade("#161314", theme))
    course = 32
    for row in range(FAR // course):
        y = row * course
        width = 96 if row % 2 == 0 else 80
        x = -(row * 37) % width - width
        while x < FAR:
            k = 0.82 + rng.random() * 0.3
            w = width - 2
            for dx in (0, -FAR, FAR):  # wrap sideways so the tile repeats cleanly
                bx = x + dx + 1
                if bx + w < 0 or bx > FAR:
                    continue
                svg.rect(bx, y + 1, w, course - 2, rx=2, fill=shade("#2b2627", theme, k))
                svg.rect(bx, y + 1, w, 1.6, fill=shade("#3d3636", theme, k), fill_opacity=0.8)
                svg.rect(bx, y + course - 4, w, 3, fill=shade("#141112", theme), fill_opacity=0.55)
            x += width
    # Two carved panels and a round glyph, low relief.
    for px, py in ((72, 112), (328, 368)):
        svg.rect(px, py, 112, 64, rx=4, fill=shade("#201c1d", theme), stroke=shade("#3a3334", theme),
                 stroke_width=2)
        svg.path(f"M{px + 16} {py + 46} Q{px + 36} {py + 14} {px + 56} {py + 40} Q{px + 76} {py + 14} {px + 96} {py + 46}",
                 fill="none", stroke=shade("#3a3334", theme), stroke_width=3, stroke_linecap="round")
    svg.circle(400, 120, 26, fill="none", stroke=shade("#393233", theme), stroke_width=3)
    svg.circle(400, 120, 12, fill=shade("#1d191a", theme))
    svg.circle(120, 404, 20, fill="none", stroke=shade("#393233", theme), stroke_width=2.5)
    for _ in range(26):
        cx, cy, r = rng.uniform(8, FAR - 8), rng.uniform(8, FAR - 8), rng.uniform(1.2, 3.2)
        svg.circle(cx, cy, r, fill=shade("#121011", theme), fill_opacity=0.7)
    for _ in range(5):
        x, y = rng.uniform(20, FAR - 60), rng.uniform(20, FAR - 60)
        svg.path(f"M{num(x)} {num(y)} l8 10 l-3 9 l9 8", fill="none", stroke=shade("#121011", theme),
                 stroke_width=1.6, stroke_linecap="round", stroke_linejoin="round")
    return svg


def _dim(colour, theme):
    """The colonnade stays a step behind the play."""
    return shade(colour, theme, 0.78)


def arcade(theme):
    """The top of the colonnade: a frieze over round arches springing every 4 units. Opaque, so the
    renderer copies it: the arch openings are the dark vault seen from below, and under the
    springing line (the bottom edge) the far wall shows between the pillars."""
    w, h = ARCADE
    svg = Svg(w, h)
    frieze, radius, ring = 56, 96, 16
    svg.rect(0, 0, w, h, fill=_dim("#3a3334", theme))
    for y in range(frieze + 32, h, 32):
        svg.rect(0, y, w, 2, fill=_dim("#262122", theme), fill_opacity=0.7)
    for cx in (128, 384):
        vault = svg.linear(0, h - radius, 0, h, [(0, _dim("#171314", theme)), (1, _dim("#2a2526", theme))])
        svg.path(f"M{cx - radius} {h} A{radius} {radius} 0 0 1 {cx + radius} {h} Z", fill=vault)
        svg.path(f"M{cx - radius - ring} {h} A{radius + ring} {radius + ring} 0 0 1 {cx + radius + ring} {h} "
                 f"L{cx + radius} {h} A{radius} {radius} 0 0 0 {cx - radius} {h} Z",
                 fill=_dim("#4c4444", theme), stroke=_dim("#1c1819", theme), stroke_width=2)
        for i in range(1, 9):
            a = math.pi * i / 9
            svg.line(cx - radius * math.cos(a), h - radius * math.sin(a),
                     cx - (radius + ring) * math.cos(a), h - (radius + ring) * math.sin(a),
                     stroke=_dim("#1c1819", theme), stroke_width=2)
        svg.polygon([(cx - 10, h - radius - ring), (cx + 10, h - radius - ring), (cx + 7, h - radius + 4),
                     (cx - 7, h - radius + 4)], fill=_dim("#5e5454", theme))
    # The frieze along the top, with a row of small carved flames and flakes.
    svg.rect(0, 0, w, frieze, fill=_dim("#413a3a", theme))
    svg.rect(0, frieze - 8, w, 8, fill=_dim("#262122", theme))
    svg.rect(0, 0, w, 3, fill=_dim("#554c4c", theme))
    for i in range(8):
        x = 32 + i * 64
        if i % 2 == 0:
            svg.path(f"M{x} 14 Q{x - 9} 28 {x - 4} 36 Q{x} 40 {x + 4} 36 Q{x + 9} 28 {x} 14 Z",
                     fill=_dim("#2a2526", theme))
        else:
            for k in range(3):
                a = math.radians(90 + k * 60)
                svg.line(x - 10 * math.cos(a), 27 - 10 * math.sin(a), x + 10 * math.cos(a), 27 + 10 * math.sin(a),
                         stroke=_dim("#2a2526", theme), stroke_width=3, stroke_linecap="round")
    return svg


def colonnade_pillar(theme):
    """One pillar of the colonnade, standing under the arches' springing points: a capital, a
    fluted shaft and a base; 80 x 512 (1.25 x 8 units)."""
    w, h = PILLAR
    svg = Svg(w, h)
    cx = w / 2
    shaft = svg.linear(cx - 32, 0, cx + 32, 0, [(0, _dim("#221e1f", theme)), (0.3, _dim("#4f4747", theme)),
                                               (0.65, _dim("#3b3434", theme)), (1, _dim("#1d191a", theme))])
    svg.rect(cx - 32, 18, 64, h - 18 - 40, fill=shaft)
    for fx in (-18, -7, 4, 15):
        svg.rect(cx + fx, 38, 2.5, h - 98, fill=_dim("#181415", theme), fill_opacity=0.55)
    svg.rect(cx - 40, 0, 80, 22, rx=3, fill=_dim("#524949", theme), stroke=_dim("#1c1819", theme), stroke_width=2)
    svg.rect(cx - 40, h - 44, 80, 44, rx=3, fill=_dim("#423a3a", theme), stroke=_dim("#1c1819", theme),
             stroke_width=2)
    return svg


def vines(theme):
    """Vines and roots hanging from the top edge, of several lengths, with leaves."""
    w, h = VINES
    rng = random.Random(11)
    svg = Svg(w, h)
    dark, mid, light = (shade(c, theme) for c in (P.LEAF_DARK, P.LEAF, P.LEAF_LIGHT))
    svg.path("M0 6 Q64 16 128 8 Q200 2 256 9 Q330 17 400 8 Q460 2 512 6 L512 0 L0 0 Z", fill=dark)
    for x0 in (22, 70, 118, 190, 246, 300, 352, 430, 478):
        length = rng.uniform(60, h - 12)
        phase = rng.uniform(0, 6.3)
        sway = rng.uniform(3, 7)
        points = [(x0 + sway * math.sin(y / 17.0 + phase), y) for y in range(8, int(length), 4)]
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
        svg.path(d, fill="none", stroke=dark, stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
        svg.path(d, fill="none", stroke=mid, stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round")
        for i, (x, y) in enumerate(points[3::3]):
            side = 1 if i % 2 == 0 else -1
            svg.path(f"M{num(x)} {num(y)} Q{num(x + side * 8)} {num(y - 7)} {num(x + side * 15)} {num(y + 1)} "
                     f"Q{num(x + side * 7)} {num(y + 7)} {num(x)} {num(y)} Z",
                     fill=light if i % 3 == 0 else mid, stroke=dark, stroke_width=1)
    return svg


def build(out):
    for theme in THEMES:
        far_wall(theme).save(f"{out}/sprites/background/{theme}/far.svg")
        arcade(theme).save(f"{out}/sprites/background/{theme}/arcade.svg")
        colonnade_pillar(theme).save(f"{out}/sprites/background/{theme}/pillar.svg")
        vines(theme).save(f"{out}/sprites/background/{theme}/vines.svg")
    wall().save(f"{out}/sprites/background/wall.svg")
    pillar().save(f"{out}/sprites/background/pillar.svg")
    vine(128).save(f"{out}/sprites/background/vine.svg")
    vine(64).save(f"{out}/sprites/background/vine_short.svg")
    for f in (1, 2, 3):
        torch(f).save(f"{out}/sprites/background/torch_{f}.svg")
    chain().save(f"{out}/sprites/background/chain.svg")
    crystal("blue").save(f"{out}/sprites/background/crystal_blue.svg")
    crystal("red").save(f"{out}/sprites/background/crystal_red.svg")

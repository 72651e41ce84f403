"""The fire character (body, head, glow) and the ice character (head, glow), with their effects.

Every part of a character shares one 64 x 80 canvas (1.0 x 1.25 world units) whose centre is the
character's origin, so the parts line up when drawn centred on the same point.
"""
import math

import palette as P
from shapes import eyes, smile, teardrop_path
from svgkit import Svg, num, rounded_polygon_path, sparkle_path

W, H = 64, 80

# Flame tongues of the fire character's hair: (tip, base centre, radius, bend), back to front.
FIRE_FRAMES = {
    "head": [((9, 13), (19, 31), 8, 0.3), ((55, 10), (45, 30), 8, -0.3),
             ((20, 4), (25, 26), 9, 0.2), ((45, 4), (40, 26), 9, -0.2), ((33, 0.5), (32, 27), 14, 0.0)],
    "head_1": [((7, 15), (19, 31), 8, 0.5), ((56, 12), (45, 30), 8, -0.1),
               ((18, 6), (25, 26), 9, 0.4), ((47, 3), (40, 26), 9, 0.0), ((37, 1), (32, 27), 14, 0.35)],
    "head_2": [((11, 11), (19, 31), 8, 0.1), ((54, 8), (45, 30), 8, -0.5),
               ((22, 3), (25, 26), 9, 0.0), ((43, 6), (40, 26), 9, -0.4), ((29, 1), (32, 27), 14, -0.35)],
    # Jumping: the tongues stream back and down, so the silhouette is lower and wider.
    "head_jump": [((4, 22), (18, 31), 8, 0.2), ((60, 20), (46, 30), 8, -0.2),
                  ((14, 10), (25, 27), 9, 0.1), ((51, 9), (40, 27), 9, -0.1), ((33, 6), (32, 28), 14, 0.0)],
}


def fire_flames(svg, tongues, inner_scale):
    outer = svg.linear(0, 0, 0, 40, [(0, P.FIRE_RED), (0.55, P.FIRE_ORANGE), (1, P.FIRE_AMBER)])
    inner = svg.linear(0, 6, 0, 36, [(0, P.FIRE_AMBER), (0.6, P.FIRE_YELLOW), (1, P.FIRE_CORE)])
    paths = [teardrop_path(t, b, r, bend) for t, b, r, bend in tongues]
    for d in paths:  # outline pass: the strokes of inner edges are covered by the fill pass
        svg.path(d, fill=P.FIRE_OUTLINE, stroke=P.FIRE_OUTLINE, stroke_width=3, stroke_linejoin="round")
    for d in paths:
        svg.path(d, fill=outer)
    # The hotter inner flame: the same tongues pulled towards their bases.
    for (tx, ty), (bx, by), r, bend in tongues:
        tip = (bx + (tx - bx) * inner_scale, by + (ty - by) * inner_scale)
        svg.path(teardrop_path(tip, (bx, by + 1), r * 0.62, bend), fill=inner)


def fire_head(name, jump=False):
    svg = Svg(W, H)
    fire_flames(svg, FIRE_FRAMES[name], 0.62)
    # Face: a warm round glow-skin.
    skin = svg.radial(28, 28, 18, [(0, "#fffbe8"), (0.55, P.FIRE_SKIN), (1, "#ffc37a")])
    svg.circle(32, 33, 14.5, fill=skin, stroke=P.FIRE_OUTLINE, stroke_width=1.6)
    # Hairline: small flame scallops over the forehead.
    svg.path("M17.6 31 Q19 21 24 19.5 Q25 24 28 22 Q30 18 33 18.3 Q35 22.5 38 21.5 Q41 19 44 21 "
             "Q46.6 25 46.4 31 Q43 26 40 26.5 Q37 23.5 34 26 Q31 23 28 26.5 Q24 25 21.5 27.5 Q19 29 17.6 31 Z",
             fill=svg.linear(0, 18, 0, 31, [(0, P.FIRE_YELLOW), (1, P.FIRE_AMBER)]))
    look = (0.0, -0.8) if jump else (0.0, 0.0)
    ey = 34 if jump else 35
    eyes(svg, (26.5, ey), (37.5, ey), 3.1, 4.1, P.EYE, look)
    svg.ellipse(21.8, 40, 2.6, 1.5, fill=P.BLUSH, fill_opacity=0.55)
    svg.ellipse(42.2, 40, 2.6, 1.5, fill=P.BLUSH, fill_opacity=0.55)
    smile(svg, 32, 41.2, 5.4, 1.3, P.EYE, open_mouth=jump)
    return svg


def fire_body(stride):
    """The torso and legs; `stride` lifts the left (-1) or right (1) foot for the running frames."""
    svg = Svg(W, H)
    boot = svg.linear(0, 64, 0, 79, [(0, P.FIRE_CLOTH_DARK), (1, "#2e0a06")])
    for side, sx in ((-1, 26.5), (1, 37.5)):
        dx = stride * 1.5
        lift = 3.0 if side == stride else 0.0
        with svg.group(f"translate({num(dx)} {num(-lift)})"):
            svg.rect(sx - 3.6, 62, 7.2, 13, rx=3, fill=boot, stroke=P.FIRE_OUTLINE, stroke_width=1.2)
            svg.ellipse(sx + side * 1.2, 76, 5.2, 2.8, fill="#3a0d07", stroke=P.FIRE_OUTLINE, stroke_width=1.2)
    cloth = svg.linear(20, 45, 44, 68, [(0, P.FIRE_RED), (0.5, P.FIRE_CLOTH), (1, P.FIRE_CLOTH_DARK)])
    # Arms, behind the torso edge.
    for side, ax in ((-1, 18.5), (1, 45.5)):
        # The arm opposite the lifted foot swings out.
        swing = 0 if stride == 0 else (side * -22 if side != stride else side * 14)
        with svg.group(f"rotate({num(side * -22 + swing)} {num(ax)} 48)"):
            svg.ellipse(ax, 54, 3.6, 6.8, fill=cloth, stroke=P.FIRE_OUTLINE, stroke_width=1.2)
            svg.circle(ax, 60.5, 3.1, fill=P.FIRE_SKIN, stroke=P.FIRE_OUTLINE, stroke_width=1.1)
    svg.path("M23 45 Q32 42.5 41 45 Q45 46 45.2 51 L46.5 64 Q46.5 68.5 42 68.5 L22 68.5 "
             "Q17.5 68.5 17.5 64 L18.8 51 Q19 46 23 45 Z",
             fill=cloth, stroke=P.FIRE_OUTLINE, stroke_width=1.5, stroke_linejoin="round")
    # Soft shine down the left of the tunic.
    svg.path("M21.5 50 Q22 47.5 24.5 47 L23.5 60 Q21 60 20.8 58 Z", fill="#ffffff", fill_opacity=0.18)
    svg.rect(18.4, 60, 27.2, 3.6, fill=P.GOLD, stroke=P.GOLD_DARK, stroke_width=0.8)
    svg.rect(30, 59.4, 4, 4.8, rx=1, fill=P.GOLD_LIGHT, stroke=P.GOLD_DARK, stroke_width=0.8)
    # The ember in the chest.
    svg.circle(32, 53, 5.5, fill=svg.radial(32, 53, 5.5, [(0, P.FIRE_YELLOW, 0.8), (1, P.FIRE_ORANGE, 0)]))
    svg.path(teardrop_path((32, 47.5), (32, 54), 3.0), fill=P.FIRE_AMBER, stroke=P.FIRE_DEEP, stroke_width=0.8)
    svg.path(teardrop_path((32, 50.5), (32, 54.8), 1.6), fill=P.FIRE_CORE)
    return svg


def glow(size, stops):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c, c, fill=svg.radial(c, c, c, stops))
    return svg


def fire_sang():
    return glow(128, [(0, P.FIRE_YELLOW, 0.55), (0.3, P.FIRE_AMBER, 0.35), (0.65, P.FIRE_RED, 0.12),
                      (1, P.FIRE_RED, 0)])


def ice_sang():
    return glow(128, [(0, P.ICE_WHITE, 0.55), (0.3, P.ICE_CYAN, 0.32), (0.65, P.ICE_BLUE, 0.12),
                      (1, P.ICE_BLUE, 0)])


# --- the ice character ------------------------------------------------------------------------
ICE_OUTER = [(14, 22), (50, 22), (59, 31), (59, 67), (50, 77), (14, 77), (5, 67), (5, 31)]
ICE_INNER = [(18, 28), (46, 28), (52, 34), (52, 64), (46, 70.5), (18, 70.5), (12, 64), (12, 34)]
# Shade of each bevel between outer corner i and i+1: light from the upper left.
ICE_FACETS = [P.ICE_WHITE, P.ICE_LIGHT, P.ICE_BLUE, P.ICE_DEEP, P.ICE_DEEP, P.ICE_BLUE, P.ICE_CYAN, P.ICE_LIGHT]


def ice_crown(svg, glint):
    # Crystal spikes: (tip, half width, base y), outer ones first so the middle one sits in front.
    spikes = [((8.5, 14), 3.6, 27, -28), ((55.5, 14), 3.6, 27, 28), ((19, 6), 4.4, 26, -14),
              ((45, 6), 4.4, 26, 14), ((32, 0.8), 5.4, 26, 0)]
    for (tx, ty), hw, by, tilt in spikes:
        with svg.group(f"rotate({tilt} {num(tx)} {num(by)})" if tilt else None):
            x = 32 if tilt == 0 else tx
            if tilt:
                x = tx
            mid = ty + (by - ty) * 0.55
            left = [(x, ty), (x - hw, mid), (x, by)]
            right = [(x, ty), (x + hw, mid), (x, by)]
            svg.polygon([(x, ty), (x - hw, mid), (x, by), (x + hw, mid)],
                        fill=P.ICE_OUTLINE, stroke=P.ICE_OUTLINE, stroke_width=2.4, stroke_linejoin="round")
            svg.polygon(left, fill=P.ICE_WHITE)
            svg.polygon(right, fill=P.ICE_CYAN)
    if glint:
        svg.path(sparkle_path(35, 7, 5.5), fill="#ffffff")


def ice_head(glint=False, jump=False):
    svg = Svg(W, H)
    # Feet and arm nubs peek out from behind the block.
    for fx in (21, 43):
        svg.ellipse(fx, 76.5, 6.5, 3, fill=P.ICE_DEEP, stroke=P.ICE_OUTLINE, stroke_width=1.2)
    # Arm nubs: at the sides, or thrown up when jumping.
    for ax, tilt in ((5, 140 if jump else 18), (59, -140 if jump else -18)):
        with svg.group(f"rotate({tilt} {ax} 50)"):
            svg.ellipse(ax, 53, 3.4, 6, fill=P.ICE_CYAN, stroke=P.ICE_OUTLINE, stroke_width=1.2)
    ice_crown(svg, glint)
    body = svg.linear(8, 22, 56, 77, [(0, P.ICE_LIGHT), (0.5, P.ICE_CYAN), (1, P.ICE_BLUE)])
    svg.path(rounded_polygon_path(ICE_OUTER, 5), fill=body, stroke=P.ICE_OUTLINE, stroke_width=2.2,
             stroke_linejoin="round")
    # Bevel facets between the outer outline and the inner panel.
    n = len(ICE_OUTER)
    for i in range(n):
        quad = [ICE_OUTER[i], ICE_OUTER[(i + 1) % n], ICE_INNER[(i + 1) % n], ICE_INNER[i]]
        svg.polygon(quad, fill=ICE_FACETS[i], fill_opacity=0.55)
    panel = svg.linear(14, 28, 50, 71, [(0, P.ICE_WHITE), (0.45, P.ICE_LIGHT), (1, P.ICE_CYAN)])
    svg.polygon(ICE_INNER, fill=panel, stroke="#ffffff", stroke_opacity=0.7, stroke_width=0.8)
    # Gloss and a few frost cracks in the crystal.
    svg.path("M15.5 36 L19 31.5 L21.5 31.5 L17.5 37 L17.5 47 L15.5 49 Z", fill="#ffffff", fill_opacity=0.75)
    svg.path("M47 60 L50 57 M49 63 L45.5 66.5 M50 57 L50 52", fill="none", stroke="#ffffff",
             stroke_opacity=0.7, stroke_width=1, stroke_linecap="round")
    look = (0.0, -0.8) if jump else (0.0, 0.0)
    ey = 44 if jump else 46
    eyes(svg, (25, ey), (39, ey), 3.4, 4.5, P.EYE_ICE, look)
    svg.ellipse(19.5, 52, 2.8, 1.5, fill=P.BLUSH_ICE, fill_opacity=0.6)
    svg.ellipse(44.5, 52, 2.8, 1.5, fill=P.BLUSH_ICE, fill_opacity=0.6)
    smile(svg, 32, 53, 6, 1.3, P.EYE_ICE, open_mouth=jump)
    return svg


# --- effects -------------------------------------------------------------------------------------
FX = 96


def smoke_puff(svg, cx, cy, r, alpha):
    fill = svg.radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, [(0, P.SMOKE_LIGHT), (0.6, P.SMOKE), (1, P.SMOKE_DARK)])
    svg.circle(cx, cy, r, fill=fill, fill_opacity=alpha)


def fire_death(frame):
    """Smoke and embers bursting out; frame 1 is the flash, frame 4 the last wisps."""
    svg = Svg(FX, FX)
    c = FX / 2
    if frame == 1:
        svg.circle(c, c, 30, fill=svg.radial(c, c, 30, [(0, P.FIRE_CORE, 0.95), (0.4, P.FIRE_YELLOW, 0.8),
                                                        (0.75, P.FIRE_ORANGE, 0.4), (1, P.FIRE_RED, 0)]))
        for i in range(7):
            a = math.radians(i * 360 / 7 + 10)
            tip = (c + 30 * math.cos(a), c + 30 * math.sin(a))
            base = (c + 10 * math.cos(a), c + 10 * math.sin(a))
            svg.path(teardrop_path(tip, base, 5), fill=P.FIRE_AMBER, fill_opacity=0.9)
        svg.circle(c, c, 9, fill=P.FIRE_CORE)
        return svg
    spread = {2: 14, 3: 20, 4: 25}[frame]
    size = {2: 11, 3: 13, 4: 12}[frame]
    alpha = {2: 0.95, 3: 0.7, 4: 0.35}[frame]
    rise = {2: 2, 3: 8, 4: 16}[frame]
    for i in range(6):
        a = math.radians(i * 60 + 20 * frame)
        r = size * (0.8 + 0.25 * ((i * 7) % 3))
        smoke_puff(svg, c + spread * math.cos(a), c - rise + spread * 0.8 * math.sin(a), r, alpha)
    smoke_puff(svg, c, c - rise - 4, size * 1.2, alpha)
    embers = {2: 10, 3: 7, 4: 4}[frame]
    for i in range(embers):
        a = math.radians(i * 360 / embers + 15)
        d = spread + 16 + (i % 3) * 5
        svg.circle(c + d * math.cos(a), c + d * math.sin(a) - rise * 0.5, 2.2 - 0.3 * frame,
                   fill=P.FIRE_AMBER if i % 2 else P.FIRE_YELLOW, fill_opacity=min(1.0, alpha + 0.2))
    return svg


SHARDS = [  # triangles of the broken crystal, around the centre, as (angle, distance, size, spin)
    (0, 10, 11, 0), (55, 11, 9, 20), (110, 10, 12, -15), (170, 11, 10, 30),
    (225, 10, 11, -25), (285, 11, 9, 10), (330, 8, 7, -40), (140, 6, 7, 45),
]


def ice_death(frame):
    svg = Svg(FX, FX)
    c = FX / 2
    push = {1: 0.0, 2: 14.0, 3: 28.0, 4: 36.0}[frame]
    shrink = {1: 1.0, 2: 0.9, 3: 0.7, 4: 0.4}[frame]
    alpha = {1: 1.0, 2: 1.0, 3: 0.8, 4: 0.5}[frame]
    if frame == 1:
        svg.circle(c, c, 30, fill=svg.radial(c, c, 30, [(0, "#ffffff", 0.9), (0.5, P.ICE_LIGHT, 0.5),
                                                        (1, P.ICE_CYAN, 0)]))
    for i, (ang, dist, size, spin) in enumerate(SHARDS):
        a = math.radians(ang)
        cx = c + (dist + push) * math.cos(a)
        cy = c + (dist + push) * math.sin(a) + (frame - 1) * 3 * (frame > 2)
        s = size * shrink
        with svg.group(f"rotate({num(ang + spin * frame)} {num(cx)} {num(cy)})"):
            tri = [(cx, cy - s), (cx + s * 0.7, cy + s * 0.6), (cx - s * 0.6, cy + s * 0.5)]
            svg.polygon(tri, fill=P.ICE_LIGHT if i % 2 else P.ICE_CYAN, fill_opacity=alpha,
                        stroke=P.ICE_OUTLINE, stroke_width=1.0, stroke_opacity=alpha, stroke_linejoin="round")
            svg.polygon([(cx, cy - s), (cx + s * 0.7, cy + s * 0.6), (cx, cy + s * 0.1)],
                        fill="#ffffff", fill_opacity=0.5 * alpha)
    if frame >= 2:
        for i in range(6):
            a = math.radians(i * 60 + 30)
            d = push + 6 + (i % 2) * 8
            svg.path(sparkle_path(c + d * math.cos(a), c + d * math.sin(a), 4.5 - 0.6 * frame), fill="#ffffff",
                     fill_opacity=alpha)
    return svg


def victory(frame, main, light):
    """Twinkles circling the character; three frames turn the ring."""
    svg = Svg(FX, FX)
    c = FX / 2
    svg.circle(c, c, 44, fill=svg.radial(c, c, 44, [(0, light, 0.0), (0.7, light, 0.18), (1, light, 0)]))
    for i in range(6):
        a = math.radians(i * 60 + frame * 20)
        r = 34 + 6 * ((i + frame) % 2)
        size = (7.5 if (i + frame) % 3 == 0 else 5.0)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        svg.path(sparkle_path(x, y, size), fill=main, stroke="#ffffff", stroke_width=0.8)
        svg.circle(x, y, size * 0.25, fill="#ffffff")
    for i in range(5):
        a = math.radians(i * 72 + 36 + frame * 33)
        svg.circle(c + 24 * math.cos(a), c + 24 * math.sin(a), 1.5, fill="#ffffff", fill_opacity=0.85)
    return svg


def build(out):
    for name in ("head", "head_1", "head_2"):
        fire_head(name).save(f"{out}/sprites/fire/{name}.svg")
    fire_head("head_jump", jump=True).save(f"{out}/sprites/fire/head_jump.svg")
    fire_body(0).save(f"{out}/sprites/fire/body.svg")
    fire_body(1).save(f"{out}/sprites/fire/body_1.svg")
    fire_body(-1).save(f"{out}/sprites/fire/body_2.svg")
    fire_sang().save(f"{out}/sprites/fire/sang.svg")
    ice_head().save(f"{out}/sprites/ice/head.svg")
    ice_head(glint=True).save(f"{out}/sprites/ice/head_1.svg")
    ice_head(jump=True).save(f"{out}/sprites/ice/head_jump.svg")
    ice_sang().save(f"{out}/sprites/ice/sang.svg")
    for f in range(1, 5):
        fire_death(f).save(f"{out}/sprites/fire/death_{f}.svg")
        ice_death(f).save(f"{out}/sprites/ice/death_{f}.svg")
    for f in range(1, 4):
        victory(f, P.SPARK_GOLD, P.FIRE_YELLOW).save(f"{out}/sprites/fire/victory_{f}.svg")
        victory(f, P.ICE_LIGHT, P.ICE_CYAN).save(f"{out}/sprites/ice/victory_{f}.svg")

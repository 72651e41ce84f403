"""The two exit doors. Four layers per door on one 80 x 104 canvas, drawn back to front:
inside (the dark doorway), glow (shown while open), leaf (the panel that opens upwards; its own
canvas, pivot at its top edge) and frame (the stone arch, drawn last so it covers the leaf's edges).
"""
import math

import palette as P
from emblems import flame, snowflake
from svgkit import Svg, num

W, H = 80, 104
OPEN_X0, OPEN_X1, OPEN_R, SPRING = 18, 62, 22, 44     # the doorway: straight sides up to SPRING, then an arch
OUT_R = 36
OPENING = f"M{OPEN_X0} {H} L{OPEN_X0} {SPRING} A{OPEN_R} {OPEN_R} 0 0 1 {OPEN_X1} {SPRING} L{OPEN_X1} {H} Z"
LEAF_W, LEAF_H = OPEN_X1 - OPEN_X0, H - (SPRING - OPEN_R)   # 44 x 82

THEMES = {
    "fire": dict(trim=P.FIRE_ORANGE, trim_dark=P.FIRE_DEEP, light=P.FIRE_YELLOW, mid=P.FIRE_ORANGE,
                 far=P.FIRE_RED, inside="#2a1210", leaf_top="#9a3a22", leaf_bottom="#4e160d"),
    "ice": dict(trim=P.ICE_CYAN, trim_dark=P.ICE_DEEP, light=P.ICE_WHITE, mid=P.ICE_CYAN,
                far=P.ICE_BLUE, inside="#0f1d2e", leaf_top="#5aa6d8", leaf_bottom="#1c4d80"),
}


def symbol(svg, kind, cx, cy, size):
    if kind == "fire":
        flame(svg, cx, cy, size)
    else:
        snowflake(svg, cx, cy, size)


def frame(kind):
    t = THEMES[kind]
    svg = Svg(W, H)
    outer = f"M4 {H} L4 {SPRING} A{OUT_R} {OUT_R} 0 0 1 76 {SPRING} L76 {H} Z"
    stone = svg.linear(0, 8, 80, 104, [(0, P.STONE_HIGH), (0.5, P.STONE_LIGHT), (1, P.STONE_MID)])
    svg.path(outer + " " + OPENING, fill=stone, fill_rule="evenodd", stroke=P.STONE_DARK, stroke_width=1.6,
             stroke_linejoin="round")
    # Inner shadow along the doorway edge, and the joints of the arch stones.
    svg.path(f"M{OPEN_X0 + 0.8} {H} L{OPEN_X0 + 0.8} {SPRING} A{OPEN_R - 0.8} {OPEN_R - 0.8} 0 0 1 "
             f"{OPEN_X1 - 0.8} {SPRING} L{OPEN_X1 - 0.8} {H}", fill="none", stroke=P.STONE_SHADOW, stroke_width=2.4)
    joints = []
    for k in range(1, 8):
        if k == 4:
            continue
        a = math.radians(180 + k * 22.5)
        joints.append(f"M{num(40 + OPEN_R * math.cos(a))} {num(SPRING + OPEN_R * math.sin(a))} "
                      f"L{num(40 + OUT_R * math.cos(a))} {num(SPRING + OUT_R * math.sin(a))}")
    for y in (58, 72, 86):
        joints.append(f"M4 {y} L{OPEN_X0} {y} M{OPEN_X1} {y} L76 {y}")
    svg.path(" ".join(joints), fill="none", stroke=P.STONE_SHADOW, stroke_width=1.2, stroke_linecap="round")
    # Capitals and plinths.
    for x in (1, 59):
        svg.rect(x, 40, 20, 5, rx=1.5, fill=P.STONE_HIGH, stroke=P.STONE_DARK, stroke_width=1.2)
        svg.rect(x, 94, 20, 10, rx=1.5, fill=stone, stroke=P.STONE_DARK, stroke_width=1.2)
        svg.rect(x + 2, 96, 16, 1.6, fill="#ffffff", fill_opacity=0.25)
    # Coloured trim inlaid along the arch.
    r = (OPEN_R + OUT_R) / 2 + 3
    svg.path(f"M{40 - r} {SPRING} A{r} {r} 0 0 1 {40 + r} {SPRING}", fill="none", stroke=t["trim_dark"],
             stroke_width=3.4, stroke_linecap="round")
    svg.path(f"M{40 - r} {SPRING} A{r} {r} 0 0 1 {40 + r} {SPRING}", fill="none", stroke=t["trim"],
             stroke_width=1.6, stroke_linecap="round")
    # The keystone with the character's symbol.
    svg.path("M30 3 L50 3 L47 25 L33 25 Z", fill=stone, stroke=P.STONE_DARK, stroke_width=1.4, stroke_linejoin="round")
    svg.circle(40, 13, 8.5, fill=P.STONE_DARK, stroke=P.GOLD, stroke_width=1.4)
    symbol(svg, kind, 40, 13, 12.5)
    svg.path("M31.5 4.5 L48.5 4.5", stroke="#ffffff", stroke_opacity=0.35, stroke_width=1.2)
    return svg


def inside(kind):
    t = THEMES[kind]
    svg = Svg(W, H)
    svg.path(OPENING, fill=svg.linear(0, 22, 0, 104, [(0, "#0b0809"), (1, t["inside"])]))
    return svg


def glow(kind):
    t = THEMES[kind]
    svg = Svg(W, H)
    svg.ellipse(40, 66, 40, 38, fill=svg.radial(40, 66, 40, [(0, t["mid"], 0.5), (0.7, t["far"], 0.18),
                                                              (1, t["far"], 0)]))
    svg.path(OPENING, fill=svg.radial(40, 74, 46, [(0, "#ffffff", 0.95), (0.3, t["light"], 0.9),
                                                    (0.75, t["mid"], 0.75), (1, t["far"], 0.6)]))
    for x in (27, 40, 53):  # rays rising out of the doorway
        svg.path(f"M{x - 2.5} {H} L{x - 1} 30 L{x + 1} 30 L{x + 2.5} {H} Z", fill="#ffffff", fill_opacity=0.22)
    return svg


def leaf(kind):
    """The door panel, on its own 44 x 82 canvas: arch-topped planks with the symbol."""
    t = THEMES[kind]
    svg = Svg(LEAF_W, LEAF_H)
    top = OPEN_R  # the arch's spring line, in leaf coordinates
    shape = f"M0 {LEAF_H} L0 {top} A{OPEN_R} {OPEN_R} 0 0 1 {LEAF_W} {top} L{LEAF_W} {LEAF_H} Z"
    svg.path(shape, fill=svg.linear(0, 0, 0, LEAF_H, [(0, t["leaf_top"]), (1, t["leaf_bottom"])]),
             stroke=P.STONE_DARK, stroke_width=1.2)
    # Planks (fire) or ice slabs (ice), then two metal bands.
    if kind == "fire":
        svg.path(" ".join(f"M{x} 3 L{x} {LEAF_H}" for x in (11, 22, 33)), fill="none",
                 stroke="#2e0c07", stroke_opacity=0.6, stroke_width=1.2)
    else:
        svg.path("M0 40 L44 34 M0 62 L44 68 M22 37 L22 65", fill="none", stroke="#ffffff",
                 stroke_opacity=0.35, stroke_width=1.2)
        svg.path("M5 30 L12 14 L16 14 L8 34 Z", fill="#ffffff", fill_opacity=0.3)
    for y in (30, 70):
        svg.rect(0.6, y, LEAF_W - 1.2, 4, fill=P.METAL, stroke=P.METAL_DARK, stroke_width=0.8)
        for x in (4, 22, 40):
            svg.circle(x, y + 2, 1.1, fill=P.METAL_LIGHT)
    svg.circle(22, 50, 11, fill=P.STONE_DARK, fill_opacity=0.55, stroke=t["trim"], stroke_width=1.6)
    symbol(svg, kind, 22, 50, 17)
    return svg


def build(out):
    for kind in THEMES:
        inside(kind).save(f"{out}/sprites/doors/{kind}_inside.svg")
        glow(kind).save(f"{out}/sprites/doors/{kind}_glow.svg")
        leaf(kind).save(f"{out}/sprites/doors/{kind}_leaf.svg")
        frame(kind).save(f"{out}/sprites/doors/{kind}_frame.svg")

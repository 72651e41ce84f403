"""The title screen and the menu's own pieces: the temple hall behind the menu and the splash,
the big play button, the two mode cards, the level-select board, page dots, the selection frame
and the menu's extra round buttons. Sizes are screen pixels at the game's 1280 x 720 layout.
"""
import math

import backdrop
import characters
import doors
import palette as P
import pickups
import ui
from emblems import flame, snowflake
from svgkit import Svg, num, sparkle_path, star_points

SW, SH = 1280, 720
FLOOR = 604  # the hall's floor line


def place(svg, drawing, x, y, scale):
    """Draws another drawing with its top-left corner at (x, y), scaled."""
    with svg.group(f"translate({num(x)} {num(y)}) scale({num(scale)})"):
        ui._embed(svg, drawing)


def bricks(svg, top, bottom):
    """The temple wall: staggered dark stone blocks, lit a little from the gate in the middle."""
    h, w = 36, 72
    for row in range(int((bottom - top) / h) + 1):
        y = top + row * h
        off = 0 if row % 2 == 0 else w / 2
        for k in range(-1, int(SW / w) + 1):
            x = off + k * w
            shade = (P.BACK_MID, "#332d2e", "#2c2728", "#312b2c")[(row * 3 + k) % 4]
            svg.rect(x + 1.5, y + 1.5, w - 3, h - 3, rx=3, fill=shade)
            svg.rect(x + 1.5, y + 1.5, w - 3, 2, fill=P.BACK_EDGE, fill_opacity=0.6)


def gate(svg, cx, base, half, rise):
    """The great gate: an arch split down the middle, warm on the fire side and cold on the ice side."""
    spring = base - rise
    opening = (f"M{cx - half} {base} L{cx - half} {spring} A{half} {half} 0 0 1 {cx + half} {spring} "
               f"L{cx + half} {base} Z")
    # Light spilling into the hall.
    svg.ellipse(cx - half * 0.55, base - rise * 0.6, half * 1.5, rise * 1.1,
                fill=svg.radial(cx - half * 0.55, base - rise * 0.6, half * 1.5,
                                [(0, P.FIRE_AMBER, 0.32), (0.6, P.FIRE_RED, 0.1), (1, P.FIRE_RED, 0)]))
    svg.ellipse(cx + half * 0.55, base - rise * 0.6, half * 1.5, rise * 1.1,
                fill=svg.radial(cx + half * 0.55, base - rise * 0.6, half * 1.5,
                                [(0, P.ICE_CYAN, 0.3), (0.6, P.ICE_BLUE, 0.1), (1, P.ICE_BLUE, 0)]))
    svg.path(opening, fill=svg.linear(0, spring - half, 0, base, [(0, "#140f12"), (1, "#241a1d")]))
    # Each half of the opening glows in its own colour.
    with_half = (f"M{cx - half + 6} {base} L{cx - half + 6} {spring} A{half - 6} {half - 6} 0 0 1 {cx} "
                 f"{spring - half + 6} L{cx} {base} Z")
    svg.path(with_half, fill=svg.radial(cx - half * 0.4, base - 40, half * 1.4,
                                        [(0, P.FIRE_CORE, 0.9), (0.35, P.FIRE_AMBER, 0.75),
                                         (0.8, P.FIRE_RED, 0.45), (1, P.FIRE_DEEP, 0.3)]))
    cold = (f"M{cx + half - 6} {base} L{cx + half - 6} {spring} A{half - 6} {half - 6} 0 0 0 {cx} "
            f"{spring - half + 6} L{cx} {base} Z")
    svg.path(cold, fill=svg.radial(cx + half * 0.4, base - 40, half * 1.4,
                                   [(0, P.ICE_WHITE, 0.9), (0.35, P.ICE_LIGHT, 0.75),
                                    (0.8, P.ICE_BLUE, 0.45), (1, P.ICE_DEEP, 0.3)]))
    for x in range(-5, 6):  # rays rising out of the light
        px = cx + x * half / 6
        svg.path(f"M{num(px - 6)} {base} L{num(px - 2)} {num(spring - 40)} L{num(px + 2)} {num(spring - 40)} "
                 f"L{num(px + 6)} {base} Z", fill="#ffffff", fill_opacity=0.07)
    # The stone arch around it, with its voussoirs and a keystone carrying both emblems.
    outer = half + 34
    stone = svg.linear(0, spring - outer, 0, base, [(0, P.STONE_LIGHT), (0.5, P.STONE_MID), (1, P.STONE_SHADOW)])
    svg.path(f"M{cx - outer} {base} L{cx - outer} {spring} A{outer} {outer} 0 0 1 {cx + outer} {spring} "
             f"L{cx + outer} {base} L{cx + half} {base} L{cx + half} {spring} A{half} {half} 0 0 0 {cx - half} "
             f"{spring} L{cx - half} {base} Z", fill=stone, stroke=P.STONE_DARK, stroke_width=3)
    joints = []
    for k in range(1, 12):
        a = math.radians(180 + k * 15)
        joints.append(f"M{num(cx + half * math.cos(a))} {num(spring + half * math.sin(a))} "
                      f"L{num(cx + outer * math.cos(a))} {num(spring + outer * math.sin(a))}")
    for y in range(int(spring) + 40, base, 44):
        joints.append(f"M{cx - outer} {y} L{cx - half} {y} M{cx + half} {y} L{cx + outer} {y}")
    svg.path(" ".join(joints), fill="none", stroke=P.STONE_SHADOW, stroke_width=2.4, stroke_linecap="round")
    r = half + 17
    svg.path(f"M{cx - r} {spring} A{r} {r} 0 0 1 {cx} {spring - r}", fill="none", stroke=P.FIRE_ORANGE,
             stroke_width=4, stroke_linecap="round")
    svg.path(f"M{cx} {spring - r} A{r} {r} 0 0 1 {cx + r} {spring}", fill="none", stroke=P.ICE_CYAN,
             stroke_width=4, stroke_linecap="round")
    ky = spring - outer
    svg.path(f"M{cx - 34} {ky - 8} L{cx + 34} {ky - 8} L{cx + 26} {ky + 44} L{cx - 26} {ky + 44} Z",
             fill=stone, stroke=P.STONE_DARK, stroke_width=3, stroke_linejoin="round")
    svg.circle(cx, ky + 18, 21, fill=P.STONE_DARK, stroke=P.GOLD, stroke_width=3)
    flame(svg, cx - 8, ky + 18, 22, stroke=1.2)
    snowflake(svg, cx + 9, ky + 18, 20)


def floor(svg):
    svg.rect(0, FLOOR, SW, SH - FLOOR, fill=svg.linear(0, FLOOR, 0, SH, [(0, P.STONE_MID), (1, P.STONE_DARK)]))
    svg.rect(0, FLOOR, SW, 10, fill=P.STONE_CAP)
    svg.rect(0, FLOOR + 10, SW, 3, fill=P.STONE_SHADOW)
    for row, y in enumerate(range(FLOOR + 13, SH, 38)):
        off = 0 if row % 2 == 0 else 48
        for x in range(-96 + off, SW, 96):
            svg.rect(x + 2, y + 2, 92, 34, rx=4, fill=P.STONE_SHADOW, fill_opacity=0.45)
            svg.rect(x + 2, y + 2, 92, 2.5, fill=P.STONE_LIGHT, fill_opacity=0.3)


def character_glow(svg, cx, cy, r, colors):
    svg.circle(cx, cy, r, fill=svg.radial(cx, cy, r, [(0, colors[0], 0.5), (0.45, colors[1], 0.2), (1, colors[1], 0)]))


def background():
    """The temple hall: the split gate in the middle, pillars with torches, vines and crystals,
    the fire character on the left and the ice character on the right."""
    svg = Svg(SW, SH)
    svg.rect(0, 0, SW, SH, fill=P.BACK_DARK)
    bricks(svg, 0, FLOOR)
    gate(svg, SW / 2, FLOOR, 210, 200)
    for x in (70, 1146):  # pillars and their torches
        place(svg, backdrop.pillar(), x, FLOOR - 420, 1.64)
        place(svg, backdrop.torch(2), x + 20, 180, 2.0)
    for x, length, s in ((232, 128, 1.6), (300, 64, 1.4), (950, 128, 1.5), (1010, 64, 1.7), (36, 64, 1.2)):
        place(svg, backdrop.vine(length), x, -4, s)
    floor(svg)
    # Crystals by each character's side of the hall.
    for x, kind, s in ((150, "red", 2.0), (430, "red", 1.3), (842, "blue", 1.3), (1052, "blue", 2.0)):
        place(svg, backdrop.crystal(kind), x, FLOOR - 48 * s + 6, s)
    # The characters, big, standing on the floor to either side of the gate.
    s = 2.9
    character_glow(svg, 300, FLOOR - 120, 190, (P.FIRE_YELLOW, P.FIRE_RED))
    place(svg, characters.fire_body(0), 300 - 32 * s, FLOOR - 78 * s, s)
    place(svg, characters.fire_head("head"), 300 - 32 * s, FLOOR - 78 * s, s)
    character_glow(svg, 980, FLOOR - 110, 190, (P.ICE_WHITE, P.ICE_BLUE))
    place(svg, characters.ice_head(glint=True), 980 - 32 * s, FLOOR - 78 * s, s)
    for x, y, r, c in ((250, 250, 9, P.SPARK_GOLD), (372, 300, 6, P.FIRE_YELLOW), (930, 262, 8, P.ICE_WHITE),
                       (1040, 320, 6, P.ICE_LIGHT), (640, 120, 7, "#ffffff")):
        svg.path(sparkle_path(x, y, r), fill=c, fill_opacity=0.85)
    # A vignette keeps the corners quiet behind the buttons.
    svg.rect(0, 0, SW, SH, fill=svg.radial(SW / 2, SH * 0.45, SW * 0.72,
                                           [(0, "#000000", 0), (0.6, "#000000", 0.1), (1, "#000000", 0.6)]))
    return svg


def play_big():
    """The title screen's play button, 240 x 240: a fire-and-ice ring around the play disc."""
    svg = Svg(240, 240)
    c = 120
    svg.circle(c, c + 6, 112, fill=P.UI_INK, fill_opacity=0.4)
    svg.circle(c, c, 112, fill=P.UI_INK)
    svg.path(f"M{c} {c - 106} A106 106 0 0 0 {c} {c + 106}", fill="none", stroke=P.FIRE_ORANGE, stroke_width=10)
    svg.path(f"M{c} {c - 106} A106 106 0 0 1 {c} {c + 106}", fill="none", stroke=P.ICE_CYAN, stroke_width=10)
    svg.circle(c, c, 92, fill=svg.linear(0, 30, 0, 212, [(0, P.FIRE_AMBER), (0.55, P.FIRE_ORANGE), (1, P.FIRE_DEEP)]),
               stroke=P.GOLD_LIGHT, stroke_width=5)
    svg.path(f"M{c - 70} {c - 18} A72 72 0 0 1 {c + 70} {c - 18} A80 56 0 0 0 {c - 70} {c - 18} Z",
             fill="#ffffff", fill_opacity=0.2)
    tri = f"M{c - 26} {c - 46} L{c + 48} {c} L{c - 26} {c + 46} Z"
    svg.path(tri, fill=P.UI_INK, stroke=P.UI_INK, stroke_width=14, stroke_linejoin="round")
    svg.path(tri, fill=P.UI_ICON, stroke=P.UI_ICON, stroke_width=4, stroke_linejoin="round")
    return svg


def card(kind):
    """A mode card, 300 x 360: the easy path (two gems on a pedestal) or the normal one (the gate
    emblems in a storm of sparks)."""
    svg = Svg(300, 360)
    warm = kind == "easy"
    top, bottom = ((P.LEAF_LIGHT, P.LEAF_DARK) if warm else (P.FIRE_DEEP, "#3b1030"))
    framed(svg, 300, 360, 28, inner=svg.linear(0, 19, 0, 335, [(0, top), (1, bottom)]))
    svg.rect(19, 19, 262, 316, rx=16, fill=svg.radial(150, 130, 170, [(0, "#ffffff", 0.28), (1, "#ffffff", 0)]))
    if warm:
        svg.ellipse(150, 214, 86, 18, fill=P.UI_INK, fill_opacity=0.35)
        svg.rect(86, 188, 128, 30, rx=8, fill=P.STONE_LIGHT, stroke=P.STONE_DARK, stroke_width=3)
        svg.rect(92, 192, 116, 5, rx=2.5, fill=P.STONE_HIGH)
        # The three gems of a level, the white one raised between the blue and the red.
        place(svg, pickups.gem_sprite("blue"), 58, 92, 2.8)
        place(svg, pickups.gem_sprite("red"), 152, 92, 2.8)
        place(svg, pickups.gem_sprite("white"), 110, 48, 2.5)
    else:
        svg.circle(150, 142, 78, fill=P.UI_INK, fill_opacity=0.4)
        svg.circle(150, 142, 70, fill=svg.linear(0, 72, 0, 212, [(0, P.STONE_MID), (1, P.STONE_DARK)]),
                   stroke=P.GOLD, stroke_width=4)
        flame(svg, 122, 138, 76, stroke=2.0)
        snowflake(svg, 180, 146, 66)
        for x, y, r in ((70, 70, 9), (236, 84, 7), (84, 214, 6), (226, 206, 9)):
            svg.path(sparkle_path(x, y, r), fill=P.SPARK_GOLD)
    # The name plate; the layout writes the mode's name on it.
    svg.rect(36, 262, 228, 60, rx=14, fill=P.UI_INK)
    svg.rect(40, 266, 220, 52, rx=11, fill=P.UI_PANEL, stroke=P.GOLD_DARK, stroke_width=2)
    return svg


def framed(svg, w, h, r, inner=None):
    """A gold-framed panel filling a w x h canvas with corner radius r; `inner` paints its face
    (the interface's panel colours by default)."""
    svg.rect(4, 10, w - 8, h - 14, rx=r, fill=P.UI_INK, fill_opacity=0.5)
    svg.rect(4, 4, w - 8, h - 14, rx=r, fill=P.GOLD_DARK)
    svg.rect(9, 9, w - 18, h - 24, rx=r - 4, fill=P.GOLD)
    svg.rect(16, 16, w - 32, h - 38, rx=r - 10, fill=P.UI_INK)
    face = inner or svg.linear(0, 19, 0, h - 25, [(0, P.UI_PANEL_LIGHT), (1, P.UI_PANEL)])
    svg.rect(19, 19, w - 38, h - 44, rx=r - 12, fill=face)
    svg.rect(32, 24, w - 64, 4, rx=2, fill="#ffffff", fill_opacity=0.12)


def board():
    """The level-select board, 1040 x 560: a stone tablet in a gold frame."""
    svg = Svg(1040, 560)
    framed(svg, 1040, 560, 36)
    for y in range(60, 520, 58):  # faint carved courses of the tablet
        svg.rect(34, y, 972, 2, fill=P.UI_INK, fill_opacity=0.25)
    for x, y in ((44, 44), (996, 44), (44, 508), (996, 508)):
        svg.circle(x, y, 8, fill=P.GOLD_DARK, stroke=P.GOLD_LIGHT, stroke_width=2)
    return svg


def message_panel():
    """A popup panel for a short message, 640 x 360."""
    svg = Svg(640, 360)
    framed(svg, 640, 360, 30)
    return svg


def pill():
    """A wide button for a popup's answer, 240 x 84; the layout writes its word on it."""
    svg = Svg(240, 84)
    svg.rect(4, 10, 232, 70, rx=35, fill=P.UI_INK, fill_opacity=0.4)
    svg.rect(4, 4, 232, 72, rx=36, fill=P.UI_INK)
    svg.rect(9, 9, 222, 62, rx=31, fill=svg.linear(0, 9, 0, 71, [(0, P.FIRE_AMBER), (1, P.FIRE_DEEP)]),
             stroke=P.GOLD_LIGHT, stroke_width=3)
    svg.rect(26, 14, 188, 16, rx=8, fill="#ffffff", fill_opacity=0.22)
    return svg


def dot(on):
    svg = Svg(28, 28)
    svg.circle(14, 15, 11, fill=P.UI_INK, fill_opacity=0.5)
    svg.circle(14, 14, 11, fill=P.UI_INK)
    if on:
        svg.circle(14, 14, 8, fill=svg.linear(0, 6, 0, 22, [(0, P.GOLD_LIGHT), (1, P.GOLD)]))
        svg.circle(11.5, 11, 2.5, fill="#ffffff", fill_opacity=0.7)
    else:
        svg.circle(14, 14, 7, fill=P.UI_PANEL_LIGHT)
    return svg


def spinner():
    """The splash's loading ring, 96 x 96: two arcs, one fire and one ice, chasing each other."""
    svg = Svg(96, 96)
    c, r = 48, 36
    svg.circle(c, c, r, fill="none", stroke=P.UI_INK, stroke_width=14, stroke_opacity=0.55)
    for start, color, light in ((200, P.FIRE_ORANGE, P.FIRE_YELLOW), (20, P.ICE_BLUE, P.ICE_LIGHT)):
        a0, a1 = math.radians(start), math.radians(start + 130)
        d = (f"M{num(c + r * math.cos(a0))} {num(c + r * math.sin(a0))} "
             f"A{r} {r} 0 0 1 {num(c + r * math.cos(a1))} {num(c + r * math.sin(a1))}")
        svg.path(d, fill="none", stroke=color, stroke_width=9, stroke_linecap="round")
        svg.circle(c + r * math.cos(a1), c + r * math.sin(a1), 6, fill=light)
    return svg


def focus_frame():
    """The frame drawn round the element that keys and controllers have selected, 160 x 160;
    stretched over the element with a margin."""
    svg = Svg(160, 160)
    for width, color, alpha in ((14, P.FIRE_YELLOW, 0.25), (7, P.GOLD_LIGHT, 0.9), (2.5, "#ffffff", 0.9)):
        svg.rect(10, 10, 140, 140, rx=34, fill="none", stroke=color, stroke_width=width, stroke_opacity=alpha)
    for x, y in ((10, 10), (150, 10), (10, 150), (150, 150)):
        svg.path(sparkle_path(x, y, 9), fill="#ffffff")
    return svg


def won_badge():
    """The mark on a won level's button, 48 x 48: a gold star on a dark disc."""
    svg = Svg(48, 48)
    svg.circle(24, 25, 21, fill=P.UI_INK, fill_opacity=0.5)
    svg.circle(24, 24, 21, fill=P.UI_INK)
    svg.polygon(star_points(24, 25, 16, 7, 5), fill=svg.linear(0, 8, 0, 40, [(0, P.GOLD_LIGHT), (1, P.GOLD)]),
                stroke=P.GOLD_LIGHT, stroke_width=1)
    return svg


def lock_badge():
    """The padlock on the normal card while that set is still closed, 80 x 80."""
    svg = Svg(80, 80)
    svg.circle(40, 42, 36, fill=P.UI_INK, fill_opacity=0.5)
    svg.circle(40, 40, 36, fill=P.UI_INK)
    svg.circle(40, 40, 32, fill=P.STONE_SHADOW, stroke=P.GOLD, stroke_width=3)
    shackle = "M28 40 L28 31 A12 12 0 0 1 52 31 L52 40"
    svg.path(shackle, fill="none", stroke=P.UI_INK, stroke_width=11, stroke_linecap="round")
    svg.path(shackle, fill="none", stroke=P.METAL_LIGHT, stroke_width=5, stroke_linecap="round")
    svg.rect(21, 38, 38, 28, rx=6, fill=P.UI_INK)
    svg.rect(24, 41, 32, 22, rx=4, fill=svg.linear(0, 41, 0, 63, [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]))
    svg.circle(40, 50, 3.5, fill=P.UI_INK)
    svg.rect(38.5, 50, 3, 8, rx=1, fill=P.UI_INK)
    return svg


def round_button(style, draw):
    svg = Svg(ui.B, ui.B)
    ui.disc(svg, style)
    draw(svg)
    return svg


def music(on):
    def draw(svg):
        ui.icon_path(svg, "M52 40 L88 32 L88 42 L58 49 Z")
        ui.icon_stroke(svg, "M56 44 L56 80 M86 38 L86 74", width=7)
        for cx, cy in ((48, 82), (78, 76)):
            svg.ellipse(cx, cy, 11, 8.5, fill=P.UI_INK)
            svg.ellipse(cx, cy, 8, 6, fill=P.UI_ICON)
        if not on:
            ui.icon_stroke(svg, "M34 34 L96 96", width=9, color=P.GEM_RED_LIGHT)
    return round_button("stone", draw)


def more_levels():
    """The coming-soon button: three stacked level tiles with a plus."""
    def draw(svg):
        for i, (x, y) in enumerate(((30, 46), (44, 38), (58, 30))):
            ui.icon_path(svg, f"M{x} {y} L{x + 38} {y} L{x + 38} {y + 38} L{x} {y + 38} Z",
                         fill=(P.STONE_HIGH, P.GOLD_LIGHT, P.UI_ICON)[i])
        ui.icon_stroke(svg, "M77 86 L77 102 M69 94 L85 94", width=6, color=P.GOLD_LIGHT)
    return round_button("stone", draw)


def arrow(direction):
    return round_button("fire", lambda svg: ui.arrow(svg, 0 if direction < 0 else 180))


def build(out):
    background().save(f"{out}/ui/menu/background.svg")
    play_big().save(f"{out}/ui/menu/play.svg")
    card("easy").save(f"{out}/ui/menu/card_easy.svg")
    card("normal").save(f"{out}/ui/menu/card_normal.svg")
    board().save(f"{out}/ui/menu/board.svg")
    message_panel().save(f"{out}/ui/menu/message.svg")
    pill().save(f"{out}/ui/menu/pill.svg")
    dot(True).save(f"{out}/ui/menu/dot_on.svg")
    dot(False).save(f"{out}/ui/menu/dot_off.svg")
    focus_frame().save(f"{out}/ui/menu/focus.svg")
    spinner().save(f"{out}/ui/menu/spinner.svg")
    won_badge().save(f"{out}/ui/menu/won.svg")
    lock_badge().save(f"{out}/ui/menu/lock.svg")
    music(True).save(f"{out}/ui/menu/music_on.svg")
    music(False).save(f"{out}/ui/menu/music_off.svg")
    more_levels().save(f"{out}/ui/menu/more.svg")
    arrow(-1).save(f"{out}/ui/menu/arrow_left.svg")
    arrow(1).save(f"{out}/ui/menu/arrow_right.svg")

"""The interface: round buttons, the popup panel, counters, the swap indicators, stars, level
buttons and the wordmark. Sizes are screen pixels at the game's 1280 x 720 layout.
"""
import math

import characters
import palette as P
from emblems import flame, snowflake
from svgkit import Svg, num, regular_polygon, star_points

B = 128  # round button size
C = B / 2

# Button looks: touch buttons over the level are see-through; menu buttons are solid and coloured.
STYLES = {
    "touch": dict(disc=(P.UI_PANEL_LIGHT, P.UI_BUTTON), alpha=0.6, ring=P.UI_ICON, ring_alpha=0.55),
    "fire": dict(disc=(P.FIRE_AMBER, P.FIRE_DEEP), alpha=1.0, ring=P.GOLD_LIGHT, ring_alpha=1.0),
    "ice": dict(disc=(P.ICE_CYAN, P.ICE_DEEP), alpha=1.0, ring=P.ICE_WHITE, ring_alpha=1.0),
    "stone": dict(disc=(P.STONE_LIGHT, P.STONE_SHADOW), alpha=1.0, ring=P.GOLD_LIGHT, ring_alpha=1.0),
    "red": dict(disc=(P.GEM_RED_LIGHT, P.GEM_RED_DEEP), alpha=1.0, ring=P.GOLD_LIGHT, ring_alpha=1.0),
}


def disc(svg, style):
    s = STYLES[style]
    svg.circle(C, C + 3, 58, fill=P.UI_INK, fill_opacity=0.35 * s["alpha"])   # drop shadow
    svg.circle(C, C, 58, fill=P.UI_INK, fill_opacity=min(1.0, s["alpha"] + 0.15))
    svg.circle(C, C, 53, fill=svg.linear(0, 12, 0, 116, [(0, s["disc"][0]), (1, s["disc"][1])]),
               fill_opacity=s["alpha"], stroke=s["ring"], stroke_opacity=s["ring_alpha"], stroke_width=3)
    svg.path("M26 52 A40 40 0 0 1 102 52 A44 30 0 0 0 26 52 Z", fill="#ffffff", fill_opacity=0.18)


def icon_path(svg, d, fill=P.UI_ICON, outline=P.UI_INK):
    """A solid icon shape with a dark rim so it reads on any background."""
    svg.path(d, fill=outline, stroke=outline, stroke_width=7, stroke_linejoin="round")
    svg.path(d, fill=fill, stroke=fill, stroke_width=2, stroke_linejoin="round")


def icon_stroke(svg, d, width=12, color=P.UI_ICON, outline=P.UI_INK):
    svg.path(d, fill="none", stroke=outline, stroke_width=width + 6, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


ARROW = [(36, 64), (62, 38), (62, 54), (92, 54), (92, 74), (62, 74), (62, 90)]  # pointing left


def arrow(svg, angle):
    pts = []
    for x, y in ARROW:
        a = math.radians(angle)
        dx, dy = x - C, y - C
        pts.append((C + dx * math.cos(a) - dy * math.sin(a), C + dx * math.sin(a) + dy * math.cos(a)))
    icon_path(svg, "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z")


def arc_arrow(svg, start, end, r, head=True, width=10):
    """An arrow along a circle arc from angle `start` to `end` (degrees, clockwise on screen)."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = C + r * math.cos(a0), C + r * math.sin(a0)
    x1, y1 = C + r * math.cos(a1), C + r * math.sin(a1)
    large = 1 if (end - start) % 360 > 180 else 0
    icon_stroke(svg, f"M{num(x0)} {num(y0)} A{r} {r} 0 {large} 1 {num(x1)} {num(y1)}", width=width)
    if head:
        tx, ty = -math.sin(a1), math.cos(a1)      # direction of travel at the end
        nx, ny = math.cos(a1), math.sin(a1)
        tip = (x1 + tx * 13, y1 + ty * 13)
        icon_path(svg, f"M{num(tip[0])} {num(tip[1])} L{num(x1 + nx * 11)} {num(y1 + ny * 11)} "
                       f"L{num(x1 - nx * 11)} {num(y1 - ny * 11)} Z")


def icon(svg, kind):
    if kind == "left":
        arrow(svg, 0)
    elif kind == "right":
        arrow(svg, 180)
    elif kind == "jump":
        arrow(svg, 90)
    elif kind == "pause":
        for x in (46, 72):
            icon_path(svg, f"M{x - 5} 40 L{x + 5} 40 L{x + 5} 88 L{x - 5} 88 Z")
    elif kind == "swap":
        arc_arrow(svg, 200, 330, 38, width=8)
        arc_arrow(svg, 20, 150, 38, width=8)
        flame(svg, 50, 64, 28, stroke=1.2)
        snowflake(svg, 79, 64, 26)
    elif kind == "play":
        icon_path(svg, "M50 38 L90 64 L50 90 Z")
    elif kind == "next":
        icon_path(svg, "M38 40 L66 64 L38 88 Z")
        icon_path(svg, "M64 40 L92 64 L64 88 Z")
    elif kind == "replay":
        arc_arrow(svg, 300, 220, 28)
    elif kind == "home":
        icon_path(svg, "M64 34 L96 62 L88 62 L88 92 L72 92 L72 74 L56 74 L56 92 L40 92 L40 62 L32 62 Z")
    elif kind in ("sound_on", "sound_off"):
        icon_path(svg, "M34 54 L48 54 L66 38 L66 90 L48 74 L34 74 Z")
        if kind == "sound_on":
            for r in (14, 26):
                icon_stroke(svg, f"M{66 + r * 0.55} {64 - r * 0.85} A{r} {r} 0 0 1 {66 + r * 0.55} {64 + r * 0.85}",
                            width=6)
        else:
            icon_stroke(svg, "M78 50 L98 78 M98 50 L78 78", width=8)
    elif kind == "close":
        icon_stroke(svg, "M44 44 L84 84 M84 44 L44 84", width=14)
    elif kind == "rate":
        svg.polygon(star_points(C, 66, 32, 14, 5), fill=P.UI_INK, stroke=P.UI_INK, stroke_width=7,
                    stroke_linejoin="round")
        svg.polygon(star_points(C, 66, 32, 14, 5), fill=P.GOLD_LIGHT, stroke=P.GOLD, stroke_width=2,
                    stroke_linejoin="round")
    elif kind == "video":
        icon_path(svg, "M30 44 Q30 40 34 40 L82 40 Q86 40 86 44 L86 84 Q86 88 82 88 L34 88 Q30 88 30 84 Z "
                       "M86 56 L100 46 L100 82 L86 72 Z")
        svg.path("M50 52 L70 64 L50 76 Z", fill=P.GEM_RED)
    elif kind == "levels":
        for x, y in ((40, 40), (68, 40), (40, 68), (68, 68)):
            icon_path(svg, f"M{x} {y} L{x + 20} {y} L{x + 20} {y + 20} L{x} {y + 20} Z")


BUTTONS = {
    # touch controls over the level
    "btn_left": ("touch", "left"), "btn_right": ("touch", "right"), "btn_jump": ("touch", "jump"),
    "btn_swap": ("touch", "swap"), "btn_pause": ("touch", "pause"),
    # menus and popups
    "btn_play": ("fire", "play"), "btn_next": ("fire", "next"), "btn_replay": ("ice", "replay"),
    "btn_home": ("stone", "home"), "btn_levels": ("stone", "levels"), "btn_sound_on": ("stone", "sound_on"),
    "btn_sound_off": ("stone", "sound_off"), "btn_close": ("red", "close"), "btn_rate": ("stone", "rate"),
    "btn_video": ("fire", "video"), "btn_back": ("stone", "left"),
}


def button(style, kind):
    svg = Svg(B, B)
    disc(svg, style)
    icon(svg, kind)
    return svg


def panel():
    """A plain rounded panel for popups; stretch it as a nine-slice with 40-pixel borders."""
    svg = Svg(192, 192)
    svg.rect(2, 4, 188, 188, rx=30, fill=P.UI_INK, fill_opacity=0.45)
    svg.rect(2, 2, 188, 186, rx=30, fill=P.GOLD_DARK)
    svg.rect(6, 6, 180, 178, rx=26, fill=P.GOLD)
    svg.rect(12, 12, 168, 166, rx=21, fill=P.UI_INK)
    svg.rect(14, 14, 164, 162, rx=19, fill=P.UI_PANEL)
    svg.rect(20, 18, 152, 3, rx=1.5, fill=P.UI_PANEL_LIGHT)
    return svg


def ribbon():
    """A title ribbon across the top of a popup, 384 x 80; stretch its middle sideways."""
    svg = Svg(384, 80)
    for side in (1, -1):
        x = 0 if side == 1 else 384
        tail = [(x, 22), (x + side * 48, 22), (x + side * 48, 72), (x, 72), (x + side * 16, 47)]
        svg.polygon(tail, fill=P.FIRE_DEEP, stroke=P.UI_INK, stroke_width=2.5, stroke_linejoin="round")
    svg.rect(28, 6, 328, 58, rx=10, fill=svg.linear(0, 6, 0, 64, [(0, P.FIRE_ORANGE), (1, P.FIRE_RED)]),
             stroke=P.UI_INK, stroke_width=3)
    svg.rect(36, 11, 312, 4, rx=2, fill="#ffffff", fill_opacity=0.3)
    svg.rect(36, 54, 312, 4, rx=2, fill=P.FIRE_DEEP, fill_opacity=0.6)
    return svg


def indicator(kind):
    """The badge that shows whose turn it is: the fire character's face or the ice character's."""
    svg = Svg(96, 96)
    tint = (P.FIRE_ORANGE, P.FIRE_DEEP) if kind == "fire" else (P.ICE_CYAN, P.ICE_DEEP)
    svg.circle(48, 50, 44, fill=P.UI_INK, fill_opacity=0.45)
    svg.circle(48, 48, 44, fill=P.UI_INK)
    svg.circle(48, 48, 40, fill=svg.linear(0, 8, 0, 88, [(0, tint[0]), (1, tint[1])]), stroke=P.GOLD_LIGHT,
               stroke_width=3)
    if kind == "fire":
        head, place = characters.fire_head("head"), "translate(48 52) scale(1.05) translate(-32 -36)"
    else:
        head, place = characters.ice_head(), "translate(48 50) scale(0.9) translate(-32 -42)"
    # Draw the character into the badge: reuse its paint servers under fresh names.
    with svg.group(place):
        _embed(svg, head)
    return svg


def _embed(svg, other):
    """Copies another drawing's shapes and gradients into `svg` (inside the current group)."""
    import re
    text = other.text()
    body = re.sub(r"^.*?<svg[^>]*>\s*", "", text, flags=re.S).replace("</svg>", "")
    defs = ""
    m = re.match(r"<defs>(.*?)</defs>", body, flags=re.S)
    if m:
        defs, body = m.group(1), body[m.end():]
    prefix = f"e{len(svg._defs)}_"
    defs = re.sub(r'id="(\w+)"', lambda mm: f'id="{prefix}{mm.group(1)}"', defs)
    body = re.sub(r"url\(#(\w+)\)", lambda mm: f"url(#{prefix}{mm.group(1)})", body)
    svg._defs.append(defs)
    svg._stack[-1].append(body)


def star(filled):
    svg = Svg(64, 64)
    outer = star_points(32, 34, 29, 13, 5)
    svg.polygon(outer, fill=P.UI_INK, stroke=P.UI_INK, stroke_width=5, stroke_linejoin="round")
    if filled:
        svg.polygon(outer, fill=svg.linear(0, 6, 0, 62, [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DARK)]),
                    stroke=P.GOLD_LIGHT, stroke_width=1.2, stroke_linejoin="round")
        svg.polygon(star_points(32, 34, 15, 7, 5), fill=P.GOLD_LIGHT, fill_opacity=0.7)
        svg.path("M24 22 L30 12 L31 24 Z", fill="#ffffff", fill_opacity=0.7)
    else:
        svg.polygon(outer, fill=P.UI_PANEL, stroke=P.UI_PANEL_LIGHT, stroke_width=1.5, stroke_linejoin="round")
        svg.polygon(star_points(32, 35, 18, 8, 5), fill=P.UI_INK, fill_opacity=0.5)
    return svg


def level_button(locked):
    """A level button's face, 112 x 112; the level number is drawn over it by the interface."""
    svg = Svg(112, 112)
    svg.rect(4, 8, 104, 102, rx=20, fill=P.UI_INK, fill_opacity=0.45)
    svg.rect(4, 4, 104, 102, rx=20, fill=P.UI_INK)
    if locked:
        svg.rect(8, 8, 96, 94, rx=17, fill=svg.linear(0, 8, 0, 102, [(0, P.STONE_SHADOW), (1, P.STONE_DARK)]),
                 stroke=P.STONE_MID, stroke_width=2)
        # Padlock.
        svg.path("M42 52 L42 42 A14 14 0 0 1 70 42 L70 52", fill="none", stroke=P.UI_INK, stroke_width=12,
                 stroke_linecap="round")
        svg.path("M42 52 L42 42 A14 14 0 0 1 70 42 L70 52", fill="none", stroke=P.METAL_LIGHT, stroke_width=6,
                 stroke_linecap="round")
        svg.rect(32, 50, 48, 38, rx=7, fill=P.UI_INK)
        svg.rect(35, 53, 42, 32, rx=5, fill=svg.linear(0, 53, 0, 85, [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]))
        svg.circle(56, 66, 4.5, fill=P.UI_INK)
        svg.rect(54, 67, 4, 10, rx=1.5, fill=P.UI_INK)
    else:
        svg.rect(8, 8, 96, 94, rx=17, fill=svg.linear(0, 8, 0, 102, [(0, P.STONE_HIGH), (1, P.STONE_MID)]),
                 stroke=P.GOLD, stroke_width=3)
        svg.rect(18, 18, 76, 74, rx=12, fill=P.UI_PANEL, stroke=P.GOLD_DARK, stroke_width=2)
        svg.rect(22, 21, 68, 4, rx=2, fill=P.UI_PANEL_LIGHT)
        svg.path("M16 14 L40 14", stroke="#ffffff", stroke_opacity=0.5, stroke_width=3, stroke_linecap="round")
    return svg


# --- the wordmark ----------------------------------------------------------------------------
# Our own letter shapes: centre lines on a grid (baseline 0, x-height 40, cap height 60) that
# are stroked thick with round ends. (advance width, path)
GLYPHS = {
    "E": (30, "M30 -60 L0 -60 L0 0 L30 0 M0 -30 L24 -30"),
    "m": (44, "M0 0 L0 -40 M0 -28 Q0 -40 11 -40 Q22 -40 22 -28 L22 0 M22 -28 Q22 -40 33 -40 Q44 -40 44 -28 L44 0"),
    "b": (30, "M0 -62 L0 0 M0 -20 A15 20 0 1 0 30 -20 A15 20 0 1 0 0 -20"),
    "e": (32, "M0 -20 L32 -20 A16 20 0 1 0 27.3 -5.9"),
    "r": (24, "M0 0 L0 -40 M0 -22 Q4 -40 24 -38"),
    "f": (24, "M6 0 L6 -48 Q6 -62 24 -60 M-2 -38 L20 -38"),
    "o": (34, "M0 -20 A17 20 0 1 0 34 -20 A17 20 0 1 0 0 -20"),
    "s": (28, "M27 -35 Q22 -41 14 -40.5 Q2 -40 2 -30 Q2 -22 14 -20.5 Q27 -18.5 27 -9 Q27 0 13 0 Q5 0 0 -5"),
    "t": (22, "M8 -56 L8 -11 Q8 0 22 0 M-2 -38 L20 -38"),
}
STROKE = 12
GAP = 21


def wordmark():
    word = "Emberfrost"
    total = sum(GLYPHS[ch][0] for ch in word) + GAP * (len(word) - 1)
    scale = 1.2
    width, height = 680, 180
    svg = Svg(width, height)
    x0 = (width / scale - total) / 2
    base = 140 / scale
    # In each glyph's own space: the baseline is y = 0.
    warm = svg.linear(0, -62, 0, 6, [(0, P.FIRE_YELLOW), (0.45, P.FIRE_ORANGE), (1, P.FIRE_RED)])
    cold = svg.linear(0, -62, 0, 6, [(0, P.ICE_WHITE), (0.45, P.ICE_CYAN), (1, P.ICE_BLUE)])
    layout = []
    x = x0
    for i, ch in enumerate(word):
        adv, d = GLYPHS[ch]
        layout.append((x, d, warm if i < 5 else cold))
        x += adv + GAP
    with svg.group(f"scale({scale})"):
        # A flame leaping off the E and frost crystals on the t: the two halves of the name.
        flame(svg, x0 + 14, base - 80, 30, stroke=1.6)
        for width_, color in ((STROKE + 11, P.UI_INK), (STROKE + 5, P.GOLD)):
            for gx, d, _ in layout:
                with svg.group(f"translate({num(gx)} {num(base)})"):
                    svg.path(d, fill="none", stroke=color, stroke_width=width_, stroke_linecap="round",
                             stroke_linejoin="round")
        for gx, d, paint in layout:
            with svg.group(f"translate({num(gx)} {num(base)})"):
                svg.path(d, fill="none", stroke=paint, stroke_width=STROKE, stroke_linecap="round",
                         stroke_linejoin="round")
        snowflake(svg, layout[-1][0] + 30, base - 68, 30)
    return svg


def build(out):
    for name, (style, kind) in BUTTONS.items():
        button(style, kind).save(f"{out}/ui/{name}.svg")
    panel().save(f"{out}/ui/panel.svg")
    ribbon().save(f"{out}/ui/ribbon.svg")
    indicator("fire").save(f"{out}/ui/ImaRed.svg")
    indicator("ice").save(f"{out}/ui/ImaBlue.svg")
    star(True).save(f"{out}/ui/star.svg")
    star(False).save(f"{out}/ui/star_empty.svg")
    level_button(False).save(f"{out}/ui/level_unlocked.svg")
    level_button(True).save(f"{out}/ui/level_locked.svg")
    wordmark().save(f"{out}/ui/logo.svg")

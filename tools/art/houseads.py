"""House ads: what the desktop's ad network shows in place of a real network's ads. Each of the
studio's other games has a full-screen picture (1280 x 720, for interstitials and rewarded
videos) and a banner picture (640 x 100, the 320 x 50 banner at twice its size). Titles, taglines
and buttons are drawn by the game over them in its own font, as the loader draws no text.
Written to ui/ads/.
"""
import math
import random

import palette as P
from svgkit import Svg, num

W, H = 1280, 720
BW, BH = 640, 100


def stars(svg, rng, count, top, bottom, width=W):
    for _ in range(count):
        x, y = rng.uniform(0, width), rng.uniform(top, bottom)
        svg.circle(x, y, rng.uniform(0.8, 2.2), fill=P.SPARK_WHITE, fill_opacity=rng.uniform(0.35, 0.9))


def lantern(svg, cx, cy, s, glow=True):
    """A paper lantern: a rounded body with ribs, a cap, and a warm glow around it."""
    if glow:
        svg.circle(cx, cy, 46 * s, fill=svg.radial(cx, cy, 46 * s, [(0, P.FIRE_AMBER, 0.55), (1, P.FIRE_AMBER, 0.0)]))
    body = svg.linear(cx, cy - 22 * s, cx, cy + 22 * s, [(0, P.FIRE_YELLOW), (0.6, P.FIRE_ORANGE), (1, P.FIRE_RED)])
    svg.rect(cx - 16 * s, cy - 22 * s, 32 * s, 44 * s, rx=13 * s, fill=body, stroke=P.FIRE_DEEP, stroke_width=1.6 * s)
    for dx in (-7, 0, 7):
        svg.line(cx + dx * s, cy - 20 * s, cx + dx * s, cy + 20 * s, stroke=P.FIRE_DEEP, stroke_width=1.0 * s,
                 stroke_opacity=0.45)
    svg.rect(cx - 9 * s, cy - 26 * s, 18 * s, 5 * s, rx=2 * s, fill=P.WOOD_DARK)
    svg.rect(cx - 9 * s, cy + 21 * s, 18 * s, 5 * s, rx=2 * s, fill=P.WOOD_DARK)
    svg.ellipse(cx, cy - 4 * s, 6 * s, 9 * s, fill=P.FIRE_CORE, fill_opacity=0.8)


def lantern_drift():
    svg = Svg(W, H)
    rng = random.Random(11)
    svg.rect(0, 0, W, H, fill=svg.linear(0, 0, 0, H, [(0, P.NIGHT_DEEP), (0.55, P.NIGHT), (1, P.NIGHT_VIOLET)]))
    stars(svg, rng, 140, 0, 380)
    svg.circle(980, 150, 120, fill=svg.radial(980, 150, 120, [(0, P.MOON, 0.35), (1, P.MOON, 0.0)]))
    svg.circle(980, 150, 62, fill=P.MOON)
    svg.circle(1002, 136, 12, fill="#e4dcbc", fill_opacity=0.7)
    svg.circle(962, 170, 8, fill="#e4dcbc", fill_opacity=0.6)
    # Far and near hills, then the river that mirrors the lanterns.
    svg.path("M0 470 Q180 400 360 450 T720 430 T1080 445 T1280 420 L1280 720 L0 720 Z", fill="#141a3a")
    svg.path("M0 520 Q240 470 470 515 T900 500 T1280 520 L1280 720 L0 720 Z", fill="#0b1028")
    svg.rect(0, 560, W, 160, fill=svg.linear(0, 560, 0, 720, [(0, P.NIGHT), (1, P.NIGHT_DEEP)]))
    for x, y, s in ((210, 300, 1.5), (420, 210, 1.1), (600, 330, 1.8), (800, 250, 1.0), (1100, 330, 1.3),
                    (330, 420, 0.8), (940, 420, 0.9), (1180, 200, 0.7), (90, 180, 0.8)):
        lantern(svg, x, y, s)
        # Their wavering reflections in the river.
        svg.ellipse(x, 620 + (y - 200) * 0.15, 14 * s, 5 * s, fill=P.FIRE_YELLOW, fill_opacity=0.45)
    for k in range(6):
        y = 590 + k * 20
        svg.rect(rng.uniform(0, 900), y, rng.uniform(120, 360), 2.5, rx=1.2, fill=P.MOON, fill_opacity=0.15)
    return svg


def boat(svg, cx, cy, s):
    svg.path(f"M{num(cx - 60 * s)} {num(cy)} L{num(cx + 60 * s)} {num(cy)} L{num(cx + 42 * s)} {num(cy + 22 * s)} "
             f"L{num(cx - 44 * s)} {num(cy + 22 * s)} Z", fill=P.WOOD, stroke=P.WOOD_DARK, stroke_width=2 * s)
    svg.rect(cx - 3 * s, cy - 92 * s, 6 * s, 92 * s, fill=P.WOOD_DARK)
    svg.path(f"M{num(cx + 4 * s)} {num(cy - 88 * s)} Q{num(cx + 62 * s)} {num(cy - 40 * s)} {num(cx + 50 * s)} "
             f"{num(cy - 8 * s)} L{num(cx + 4 * s)} {num(cy - 8 * s)} Z", fill=P.SNOW, stroke=P.SNOW_SHADOW,
             stroke_width=1.5 * s)
    svg.path(f"M{num(cx - 4 * s)} {num(cy - 70 * s)} Q{num(cx - 40 * s)} {num(cy - 34 * s)} {num(cx - 34 * s)} "
             f"{num(cy - 8 * s)} L{num(cx - 4 * s)} {num(cy - 8 * s)} Z", fill=P.DUSK_ORANGE)


def waves(svg, y, amplitude, length, color, opacity=1.0):
    d = f"M0 {num(y)}"
    x = 0
    while x < W:
        d += f" q{num(length / 4)} {-amplitude} {num(length / 2)} 0 t{num(length / 2)} 0"
        x += length
    d += f" L{W} {H} L0 {H} Z"
    svg.path(d, fill=color, fill_opacity=opacity)


def tidewright():
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, fill=svg.linear(0, 0, 0, 460, [(0, P.DUSK_VIOLET), (0.55, P.DUSK_PINK), (1, P.DUSK_ORANGE)]))
    svg.circle(640, 430, 150, fill=svg.radial(640, 430, 150, [(0, P.FIRE_YELLOW, 0.9), (1, P.FIRE_YELLOW, 0.0)]))
    svg.circle(640, 430, 70, fill=P.FIRE_CORE)
    for x, y in ((300, 160), (360, 130), (900, 190)):
        svg.path(f"M{x - 16} {y} Q{x - 8} {y - 10} {x} {y} Q{x + 8} {y - 10} {x + 16} {y}", fill="none",
                 stroke=P.UI_INK, stroke_width=3, stroke_linecap="round")
    waves(svg, 450, 14, 160, P.WATER_LIGHT, 0.9)
    boat(svg, 470, 470, 1.4)
    waves(svg, 500, 18, 200, P.WATER)
    waves(svg, 570, 22, 240, P.WATER_DEEP)
    waves(svg, 640, 20, 280, P.SEA_DEEP)
    for x in range(60, W, 170):
        svg.rect(x, 520 + (x % 3) * 30, 70, 3, rx=1.5, fill=P.WATER_FOAM, fill_opacity=0.5)
    return svg


def crystal(svg, cx, base, h, color, light):
    pts = [(cx, base - h), (cx + h * 0.22, base - h * 0.7), (cx + h * 0.16, base), (cx - h * 0.16, base),
           (cx - h * 0.22, base - h * 0.7)]
    svg.circle(cx, base - h * 0.55, h * 0.7, fill=svg.radial(cx, base - h * 0.55, h * 0.7,
                                                            [(0, color, 0.35), (1, color, 0.0)]))
    svg.polygon(pts, fill=color, stroke=P.UI_INK, stroke_width=2, stroke_linejoin="round")
    svg.polygon([(cx, base - h), (cx + h * 0.22, base - h * 0.7), (cx, base - h * 0.1)], fill=light, fill_opacity=0.7)


def stonebloom():
    svg = Svg(W, H)
    rng = random.Random(5)
    svg.rect(0, 0, W, H, fill=svg.linear(0, 0, 0, H, [(0, P.BACK_DARK), (1, P.STONE_SHADOW)]))
    for _ in range(26):
        x, y, r = rng.uniform(0, W), rng.uniform(0, 480), rng.uniform(30, 90)
        svg.circle(x, y, r, fill=P.BACK_LIGHT, fill_opacity=0.35)
    svg.path("M0 560 Q220 500 430 540 T860 520 T1280 550 L1280 720 L0 720 Z", fill=P.STONE_MID)
    svg.path("M0 600 Q300 570 640 600 T1280 590 L1280 720 L0 720 Z", fill=P.STONE_SHADOW)
    for cx, h, color, light in ((260, 220, P.CRYSTAL_GREEN, P.SNOW), (340, 150, P.CRYSTAL_VIOLET, P.SNOW),
                                (640, 300, P.GEM_BLUE, P.GEM_BLUE_LIGHT), (720, 180, P.CRYSTAL_GREEN, P.SNOW),
                                (980, 240, P.CRYSTAL_VIOLET, P.SNOW), (1060, 140, P.GEM_RED, P.GEM_RED_LIGHT),
                                (150, 120, P.GEM_BLUE, P.GEM_BLUE_LIGHT)):
        crystal(svg, cx, 575, h, color, light)
    for _ in range(10):  # leaves of the blooming vines between the crystals
        x = rng.uniform(80, 1200)
        svg.ellipse(x, rng.uniform(570, 610), 18, 7, fill=P.LEAF_LIGHT, fill_opacity=0.9)
    for _ in range(40):
        svg.circle(rng.uniform(0, W), rng.uniform(0, 520), rng.uniform(1, 2.5), fill=P.CRYSTAL_GREEN,
                   fill_opacity=rng.uniform(0.3, 0.8))
    return svg


def banner(kind):
    """A banner: the game's emblem on the left over a strip of its colours, a button on the right."""
    svg = Svg(BW, BH)
    sky = {"lantern": (P.NIGHT_DEEP, P.NIGHT_VIOLET), "tide": (P.DUSK_VIOLET, P.DUSK_ORANGE),
           "bloom": (P.BACK_DARK, P.STONE_SHADOW)}[kind]
    svg.rect(0, 0, BW, BH, fill=svg.linear(0, 0, BW, 0, [(0, sky[0]), (1, sky[1])]))
    svg.rect(0, 0, BW, 3, fill=P.GOLD)
    svg.rect(0, BH - 3, BW, 3, fill=P.GOLD_DARK)
    with svg.group("translate(52 50)"):
        if kind == "lantern":
            lantern(svg, 0, 0, 1.3)
        elif kind == "tide":
            boat(svg, 0, 18, 0.55)
            svg.path("M-44 30 q11 -7 22 0 t22 0 t22 0 t22 0 L44 48 L-44 48 Z", fill=P.WATER)
        else:
            crystal(svg, -12, 40, 70, P.CRYSTAL_GREEN, P.SNOW)
            crystal(svg, 14, 40, 50, P.CRYSTAL_VIOLET, P.SNOW)
    pill(svg, BW - 150, 24, 130, 52)
    return svg


def pill(svg, x, y, w, h):
    svg.rect(x, y + 3, w, h, rx=h / 2, fill=P.UI_INK, fill_opacity=0.4)
    svg.rect(x, y, w, h, rx=h / 2, fill=svg.linear(0, y, 0, y + h, [(0, P.CRYSTAL_GREEN), (1, "#1f9c6b")]),
             stroke=P.UI_INK, stroke_width=2.5)
    svg.rect(x + h / 3, y + 6, w - 2 * h / 3, 5, rx=2.5, fill="#ffffff", fill_opacity=0.35)


def button():
    """The call-to-action button of a full-screen ad, 320 x 96."""
    svg = Svg(320, 96)
    pill(svg, 6, 10, 308, 76)
    return svg


def badge():
    """The small "Ad" tag that marks every house ad, 84 x 44."""
    svg = Svg(84, 44)
    svg.rect(2, 2, 80, 40, rx=10, fill=P.GOLD, stroke=P.UI_INK, stroke_width=3)
    return svg


def strip():
    """The background of a smart banner, which spans the screen: stretched sideways."""
    svg = Svg(64, 100)
    svg.rect(0, 0, 64, 100, fill=P.UI_PANEL)
    svg.rect(0, 0, 64, 3, fill=P.GOLD)
    svg.rect(0, 97, 64, 3, fill=P.GOLD_DARK)
    return svg


def progress_ring():
    """The round timer behind the close button's countdown, 72 x 72."""
    svg = Svg(72, 72)
    svg.circle(36, 36, 32, fill=P.UI_INK, fill_opacity=0.75)
    svg.circle(36, 36, 28, fill="none", stroke=P.UI_ICON, stroke_width=4, stroke_opacity=0.8)
    return svg


def build(out):
    for name, art, kind in (("lantern_drift", lantern_drift, "lantern"), ("tidewright", tidewright, "tide"),
                            ("stonebloom", stonebloom, "bloom")):
        art().save(f"{out}/ui/ads/{name}.svg")
        banner(kind).save(f"{out}/ui/ads/{name}_banner.svg")
    button().save(f"{out}/ui/ads/cta.svg")
    badge().save(f"{out}/ui/ads/badge.svg")
    strip().save(f"{out}/ui/ads/strip.svg")
    progress_ring().save(f"{out}/ui/ads/timer.svg")

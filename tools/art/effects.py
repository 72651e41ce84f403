"""Feedback art: the marker over the character in control and the particles of the bursts.

The markers are 32 x 32 (0.5 world units), a downward arrow over a soft glow of the character's
colour. They differ in shape as the characters do: the fire marker is a rounded flame-tipped
arrow, the ice marker a faceted crystal arrow.

The particles (sprites/effects/, 32 x 32) are drawn light, nearly white, because each burst
tints them with its own colour: a four-pointed spark (pickups), a soft mote (doors opening), an
ember (the fire character's death) and an ice shard (the ice character's).
"""
import palette as P
from svgkit import Svg, rounded_polygon_path, sparkle_path

SIZE = 32


def marker(kind):
    svg = Svg(SIZE, SIZE)
    if kind == "fire":
        glow, light, mid, deep, outline = P.FIRE_AMBER, P.FIRE_YELLOW, P.FIRE_ORANGE, P.FIRE_RED, P.FIRE_OUTLINE
    else:
        glow, light, mid, deep, outline = P.ICE_CYAN, P.ICE_WHITE, P.ICE_CYAN, P.ICE_BLUE, P.ICE_OUTLINE
    svg.circle(16, 15, 15, fill=svg.radial(16, 15, 15, [(0, glow, 0.55), (0.6, glow, 0.2), (1, glow, 0)]))
    fill = svg.linear(0, 4, 0, 28, [(0, light), (0.5, mid), (1, deep)])
    if kind == "fire":
        # A round-cornered arrow whose shaft ends in a small flame lick.
        shape = rounded_polygon_path([(11, 13), (11, 5), (21, 5), (21, 13), (27, 13), (16, 27), (5, 13)], 2.2)
        svg.path(shape, fill=fill, stroke=outline, stroke_width=1.8, stroke_linejoin="round")
        svg.path("M16 3 Q19 6 18 9 Q16.5 7.5 16 9 Q15.5 7.5 14 9 Q13 6 16 3 Z", fill=P.FIRE_CORE, fill_opacity=0.9)
        svg.path("M13 8 L13 14 L9.5 14 L16 22", fill="none", stroke="#ffffff", stroke_opacity=0.6,
                 stroke_width=1.4, stroke_linecap="round", stroke_linejoin="round")
    else:
        # Sharp facets: a crystal arrow with a split light and shade.
        outer = [(11, 4), (21, 4), (21, 13), (27, 13), (16, 28), (5, 13), (11, 13)]
        svg.polygon(outer, fill=fill, stroke=outline, stroke_width=1.6, stroke_linejoin="miter")
        svg.polygon([(16, 4), (21, 4), (21, 13), (27, 13), (16, 28)], fill=P.ICE_DEEP, fill_opacity=0.35)
        svg.polyline([(16, 4), (16, 28)], fill="none", stroke="#ffffff", stroke_opacity=0.55, stroke_width=1)
        svg.polygon([(12.5, 6), (15, 6), (15, 12), (12.5, 12)], fill="#ffffff", fill_opacity=0.7)
    return svg


def particle(kind):
    svg = Svg(SIZE, SIZE)
    halo = svg.radial(16, 16, 16, [(0, "#ffffff", 0.7), (0.45, "#ffffff", 0.25), (1, "#ffffff", 0)])
    if kind == "spark":
        svg.circle(16, 16, 16, fill=halo)
        svg.path(sparkle_path(16, 16, 14, 0.18), fill="#ffffff")
    elif kind == "mote":
        svg.circle(16, 16, 16, fill=halo)
        svg.circle(16, 16, 5, fill="#ffffff")
    elif kind == "ember":
        svg.circle(16, 16, 15, fill=svg.radial(16, 16, 15, [(0, "#ffffff", 0.9), (0.5, P.FIRE_CORE, 0.5),
                                                           (1, P.FIRE_CORE, 0)]))
        svg.circle(16, 16, 4.5, fill="#ffffff")
    else:  # shard
        svg.polygon([(16, 2), (24, 12), (19, 30), (10, 18)], fill="#ffffff", stroke=P.ICE_LIGHT, stroke_width=1.5,
                    stroke_linejoin="round")
        svg.polygon([(16, 2), (24, 12), (17, 14)], fill=P.ICE_LIGHT, fill_opacity=0.8)
    return svg


def hint_bubble(icons):
    """The bubble over a closed door that holds the icons of the missing colours: dark, with a gold
    rim and a tail pointing down at the door. 64 x 64 for one icon, 96 x 64 for two (1 or 1.5 units
    wide, 1 tall); the icons sit in the upper part, centred."""
    w, h = 32 + 32 * icons, 64
    svg = Svg(w, h)
    body = [(3, 8), (w - 3, 8), (w - 3, 48), (w / 2 + 7, 48), (w / 2, 60), (w / 2 - 7, 48), (3, 48)]
    svg.path(rounded_polygon_path(body, 7), fill=P.UI_PANEL, fill_opacity=0.92, stroke=P.GOLD, stroke_width=2.2,
             stroke_linejoin="round")
    svg.rect(9, 11, w - 18, 3, rx=1.5, fill="#ffffff", fill_opacity=0.12)
    return svg


def build(out):
    for kind in ("fire", "ice"):
        marker(kind).save(f"{out}/sprites/{kind}/marker.svg")
    for kind in ("spark", "mote", "ember", "shard"):
        particle(kind).save(f"{out}/sprites/effects/{kind}.svg")
    for icons in (1, 2):
        hint_bubble(icons).save(f"{out}/sprites/effects/hint_bubble_{icons}.svg")

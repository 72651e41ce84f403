"""Diamonds: blue droplet, red heart, white round brilliant; and their sparkle frames.

Each gem is drawn in a 32 x 32 design box (0.5 world units) centred on (16, 16), so the same
drawing serves the level sprite and the counter icon of the interface at another scale.
"""
import math

import palette as P
from shapes import teardrop_path
from svgkit import Svg, num, regular_polygon, sparkle_path

SIZE = 32

HEART = ("M16 29 C12 25.5 3 20 3 12.5 C3 7.8 6.5 4.5 10.3 4.5 C13 4.5 15 6 16 8.3 "
         "C17 6 19 4.5 21.7 4.5 C25.5 4.5 29 7.8 29 12.5 C29 20 20 25.5 16 29 Z")
HEART_TABLE = ("M16 22.5 C13.5 20 8.5 16.8 8.5 12.6 C8.5 10.5 10 9 11.8 9 C13.6 9 15 10.3 16 12.2 "
               "C17 10.3 18.4 9 20.2 9 C22 9 23.5 10.5 23.5 12.6 C23.5 16.8 18.5 20 16 22.5 Z")


def blue_gem(svg, outline_width=1.4):
    shape = teardrop_path((16, 2.5), (16, 19.5), 9.5)
    svg.path(shape, fill=svg.linear(8, 4, 26, 29, [(0, P.GEM_BLUE_LIGHT), (0.45, P.GEM_BLUE), (1, P.GEM_BLUE_DEEP)]),
             stroke=P.GEM_BLUE_DEEP, stroke_width=outline_width, stroke_linejoin="round")
    # Right half in shadow, a bright table in the middle, facet lines from the tip.
    svg.path("M16 2.5 C19 8 25.5 13 25.5 19.5 C25.5 25 21 29 16 29 Z", fill=P.GEM_BLUE_DEEP, fill_opacity=0.35)
    svg.path(teardrop_path((16, 10), (16, 19.8), 5), fill=P.GEM_BLUE_LIGHT, fill_opacity=0.55)
    svg.path("M16 2.5 L11 19.5 L16 29 L21 19.5 Z M6.5 19.5 L25.5 19.5", fill="none", stroke="#ffffff",
             stroke_opacity=0.45, stroke_width=0.8, stroke_linejoin="round")
    svg.path("M11.5 12 Q12.5 9.5 14 8 L12.8 14.5 Z", fill="#ffffff", fill_opacity=0.85)


def red_gem(svg, outline_width=1.4):
    svg.path(HEART, fill=svg.linear(5, 5, 26, 28, [(0, P.GEM_RED_LIGHT), (0.45, P.GEM_RED), (1, P.GEM_RED_DEEP)]),
             stroke=P.GEM_RED_DEEP, stroke_width=outline_width, stroke_linejoin="round")
    svg.path("M16 8.3 C17 6 19 4.5 21.7 4.5 C25.5 4.5 29 7.8 29 12.5 C29 20 20 25.5 16 29 Z",
             fill=P.GEM_RED_DEEP, fill_opacity=0.3)
    svg.path(HEART_TABLE, fill=P.GEM_RED_LIGHT, fill_opacity=0.5)
    svg.path("M16 8.3 L16 12.2 M3.5 12.5 L8.5 12.6 M23.5 12.6 L28.5 12.5 M16 22.5 L16 29 "
             "M10.3 4.8 L11.8 9 M21.7 4.8 L20.2 9", fill="none", stroke="#ffffff", stroke_opacity=0.45,
             stroke_width=0.8, stroke_linecap="round")
    svg.path("M6.5 10.5 Q7.5 7.3 10.5 6.8 L9 11.5 Z", fill="#ffffff", fill_opacity=0.85)


def white_gem(svg, outline_width=1.4):
    outer = regular_polygon(16, 16, 13, 8, rotation=-90 + 22.5)
    table = regular_polygon(16, 16, 6.8, 8, rotation=-90 + 22.5)
    svg.polygon(outer, fill=svg.linear(5, 4, 27, 28, [(0, P.GEM_WHITE_LIGHT), (0.5, P.GEM_WHITE), (1, P.GEM_WHITE_DEEP)]),
                stroke=P.GEM_WHITE_DEEP, stroke_width=outline_width, stroke_linejoin="round")
    # Star facets between the rim and the table, shaded by which way they face.
    shades = [0.0, 0.1, 0.25, 0.4, 0.45, 0.35, 0.15, 0.05]
    for i in range(8):
        quad = [outer[i], outer[(i + 1) % 8], table[(i + 1) % 8], table[i]]
        svg.polygon(quad, fill=P.GEM_WHITE_DEEP, fill_opacity=shades[i],
                    stroke="#ffffff", stroke_opacity=0.6, stroke_width=0.6, stroke_linejoin="round")
    svg.polygon(table, fill=svg.linear(10, 10, 22, 22, [(0, "#ffffff"), (1, "#d5e3f2")]),
                stroke="#ffffff", stroke_width=0.6)
    svg.path("M10.5 11 L13.5 8.6 L13 12.6 Z", fill="#ffffff")


GEMS = {"blue": (blue_gem, P.GEM_BLUE), "red": (red_gem, P.GEM_RED), "white": (white_gem, P.GEM_WHITE)}


def gem_sprite(kind):
    draw, tint = GEMS[kind]
    svg = Svg(SIZE, SIZE)
    svg.circle(16, 16, 16, fill=svg.radial(16, 16, 16, [(0, tint, 0.45), (0.6, tint, 0.18), (1, tint, 0)]))
    draw(svg)
    return svg


def gem_icon(kind, size):
    """A counter icon: the gem alone, a little heavier outline so it reads small."""
    draw, _ = GEMS[kind]
    svg = Svg(size, size)
    with svg.group(f"scale({num(size / SIZE)})"):
        draw(svg, outline_width=2.0)
    return svg


def sparkle(frame):
    svg = Svg(SIZE, SIZE)
    if frame == 1:
        svg.path(sparkle_path(22, 9, 7), fill="#ffffff")
        svg.circle(9, 22, 1.4, fill="#ffffff", fill_opacity=0.9)
    else:
        svg.path(sparkle_path(22, 9, 4), fill="#ffffff", fill_opacity=0.8)
        svg.path(sparkle_path(9, 21, 5.5), fill="#ffffff")
        svg.circle(24, 24, 1.2, fill="#ffffff", fill_opacity=0.9)
    return svg


def build(out):
    for kind in GEMS:
        gem_sprite(kind).save(f"{out}/sprites/diamonds/{kind}.svg")
        gem_icon(kind, 48).save(f"{out}/ui/counter_{kind}.svg")
    for f in (1, 2):
        sparkle(f).save(f"{out}/sprites/diamonds/sparkle_{f}.svg")

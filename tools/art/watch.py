"""The solution viewer and controller focus: the "watch solution" button (an eye over a play
mark), the "solution" badge shown while a recorded win plays, and the ring that marks the
element a controller or the keys have selected.
"""
import palette as P
from svgkit import Svg
from ui import B, C, disc, icon_path


def solution_button():
    svg = Svg(B, B)
    disc(svg, "ice")
    # An open eye: the almond, its iris, and a play mark for a pupil.
    icon_path(svg, "M26 64 Q64 28 102 64 Q64 100 26 64 Z")
    svg.circle(C, 64, 19, fill=P.ICE_DEEP, stroke=P.UI_INK, stroke_width=3)
    svg.path("M58 54 L74 64 L58 74 Z", fill=P.UI_ICON)
    return svg


def solution_badge():
    """A pill, 280 x 64, that the level shows over its top left corner while a solution plays."""
    svg = Svg(280, 64)
    svg.rect(2, 5, 276, 57, rx=28, fill=P.UI_INK, fill_opacity=0.45)
    svg.rect(2, 2, 276, 57, rx=28, fill=P.UI_INK)
    svg.rect(5, 5, 270, 51, rx=25, fill=svg.linear(0, 5, 0, 56, [(0, P.ICE_CYAN), (1, P.ICE_DEEP)]),
             stroke=P.ICE_WHITE, stroke_width=2.5)
    svg.rect(20, 10, 240, 4, rx=2, fill="#ffffff", fill_opacity=0.3)
    # A small eye at the left end; the label is drawn over the rest.
    svg.path("M18 31 Q36 14 54 31 Q36 48 18 31 Z", fill=P.UI_ICON, stroke=P.UI_INK, stroke_width=3)
    svg.circle(36, 31, 7, fill=P.ICE_DEEP)
    return svg


def focus_ring():
    """Drawn round the selected element; stretched over it, so only its corners keep their shape."""
    svg = Svg(160, 160)
    svg.rect(4, 4, 152, 152, rx=40, fill="none", stroke=P.UI_INK, stroke_width=10, stroke_opacity=0.6)
    svg.rect(4, 4, 152, 152, rx=40, fill="none", stroke=P.GOLD_LIGHT, stroke_width=6)
    return svg


def build(out):
    solution_button().save(f"{out}/ui/btn_solution.svg")
    solution_badge().save(f"{out}/ui/badge_solution.svg")
    focus_ring().save(f"{out}/ui/focus_ring.svg")

"""Shared drawing pieces: flame tongues, faces, gems' facets."""
import math

from svgkit import num

K = 0.5523  # cubic handle length for a quarter circle


def teardrop_path(tip, base, r, bend=0.0):
    """A flame tongue / droplet: a point at `tip`, a round end of radius `r` centred on `base`.

    `bend` shifts the middle of the tongue sideways (in units of r) so tongues can lick.
    """
    tx, ty = tip
    bx, by = base
    length = math.hypot(bx - tx, by - ty)
    dx, dy = (bx - tx) / length, (by - ty) / length      # from tip towards the round end
    nx, ny = -dy, dx                                      # sideways
    lx, ly = bx + nx * r, by + ny * r
    rx, ry = bx - nx * r, by - ny * r
    ex, ey = bx + dx * r, by + dy * r                     # the far end of the round part
    s = bend * r
    reach = length - r * 0.2

    def p(x, y):
        return f"{num(x)} {num(y)}"

    c1 = (tx + dx * reach * 0.45 + nx * (r * 0.25 + s), ty + dy * reach * 0.45 + ny * (r * 0.25 + s))
    c2 = (lx - dx * r * 0.9, ly - dy * r * 0.9)
    c3 = (rx - dx * r * 0.9, ry - dy * r * 0.9)
    c4 = (tx + dx * reach * 0.45 - nx * (r * 0.25 - s), ty + dy * reach * 0.45 - ny * (r * 0.25 - s))
    return (f"M{p(tx, ty)} C{p(*c1)} {p(*c2)} {p(lx, ly)} "
            f"C{p(lx + dx * K * r, ly + dy * K * r)} {p(ex + nx * K * r, ey + ny * K * r)} {p(ex, ey)} "
            f"C{p(ex - nx * K * r, ey - ny * K * r)} {p(rx + dx * K * r, ry + dy * K * r)} {p(rx, ry)} "
            f"C{p(*c3)} {p(*c4)} {p(tx, ty)} Z")


def eyes(svg, left, right, rx, ry, ink, look=(0.0, 0.0), closed=False):
    """Two big cartoon eyes with a catch-light each. `look` nudges the pupils' shine."""
    for (cx, cy) in (left, right):
        if closed:
            svg.path(f"M{num(cx - rx)} {num(cy)} Q{num(cx)} {num(cy - ry * 1.1)} {num(cx + rx)} {num(cy)}",
                     fill="none", stroke=ink, stroke_width=1.6, stroke_linecap="round")
            continue
        svg.ellipse(cx, cy, rx, ry, fill=ink)
        svg.circle(cx + rx * 0.3 + look[0], cy - ry * 0.35 + look[1], rx * 0.42, fill="#ffffff")
        svg.circle(cx - rx * 0.35 + look[0] * 0.5, cy + ry * 0.45 + look[1] * 0.5, rx * 0.18,
                   fill="#ffffff", fill_opacity=0.8)


def smile(svg, cx, cy, width, depth, ink, open_mouth=False):
    if open_mouth:
        svg.ellipse(cx, cy + depth * 0.4, width * 0.32, depth * 0.9, fill=ink)
        svg.ellipse(cx, cy + depth * 0.8, width * 0.2, depth * 0.35, fill="#e0564a")
        return
    svg.path(f"M{num(cx - width / 2)} {num(cy)} Q{num(cx)} {num(cy + depth * 2)} {num(cx + width / 2)} {num(cy)}",
             fill="none", stroke=ink, stroke_width=1.5, stroke_linecap="round")

"""A tiny SVG writer that only emits what the game's SVG loader understands.

Kept to plain shapes, paths, groups with transforms, linear and radial gradients and per-shape
opacity. Gradients are written into <defs> at the top of the file because the loader resolves
a gradient only if it was defined before the shape that uses it. Group opacity is avoided on
purpose: the loader lets a child's own opacity replace the group's instead of multiplying it.
"""
from contextlib import contextmanager
import math
import os


def num(v):
    """Short, stable number text (two decimals, no trailing zeros)."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._root = []
        self._stack = [self._root]
        self._next_id = 0
        self._paints = {}

    # --- paint servers -------------------------------------------------------------------
    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            extra = f' stop-opacity="{num(opacity)}"' if opacity < 1.0 else ""
            out.append(f'<stop offset="{num(offset)}" stop-color="{color}"{extra}/>')
        return "".join(out)

    def _paint(self, prefix, template):
        """Adds a gradient once; an identical one asked for again is shared."""
        if template not in self._paints:
            self._next_id += 1
            gid = f"{prefix}{self._next_id}"
            self._paints[template] = gid
            self._defs.append(template.replace("@ID@", gid))
        return f"url(#{self._paints[template]})"

    def linear(self, x1, y1, x2, y2, stops):
        """A gradient along (x1,y1)->(x2,y2) in the user space of the shape that uses it."""
        return self._paint("l", f'<linearGradient id="@ID@" gradientUnits="userSpaceOnUse" x1="{num(x1)}" '
                                f'y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">{self._stops(stops)}</linearGradient>')

    def radial(self, cx, cy, r, stops):
        """A radial gradient centred on (cx,cy); no focal point (the loader ignores it)."""
        return self._paint("r", f'<radialGradient id="@ID@" gradientUnits="userSpaceOnUse" cx="{num(cx)}" '
                                f'cy="{num(cy)}" r="{num(r)}">{self._stops(stops)}</radialGradient>')

    # --- elements ------------------------------------------------------------------------
    def element(self, tag, **attrs):
        parts = [tag]
        for key, value in attrs.items():
            if value is None:
                continue
            name = key.rstrip("_").replace("_", "-")
            parts.append(f'{name}="{num(value)}"')
        self._stack[-1].append("<" + " ".join(parts) + "/>")

    def path(self, d, **attrs):
        self.element("path", d=d, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.element("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def rect(self, x, y, w, h, **attrs):
        self.element("rect", x=x, y=y, width=w, height=h, **attrs)

    def polygon(self, points, **attrs):
        self.element("polygon", points=pts(points), **attrs)

    def polyline(self, points, **attrs):
        self.element("polyline", points=pts(points), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.element("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)

    @contextmanager
    def group(self, transform=None):
        children = []
        self._stack.append(children)
        try:
            yield
        finally:
            self._stack.pop()
            head = f'<g transform="{transform}">' if transform else "<g>"
            self._stack[-1].append(head + "".join(children) + "</g>")

    # --- output --------------------------------------------------------------------------
    def text(self):
        w, h = num(self.width), num(self.height)
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
               f'viewBox="0 0 {w} {h}">']
        if self._defs:
            out.append("<defs>" + "".join(self._defs) + "</defs>")
        out.extend(self._root)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


# --- geometry helpers ------------------------------------------------------------------------
def star_points(cx, cy, outer, inner, count, rotation=-90.0):
    """Corners of a star with `count` tips, the first tip at `rotation` degrees."""
    out = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular_polygon(cx, cy, r, count, rotation=-90.0):
    return [(cx + r * math.cos(math.radians(rotation + i * 360.0 / count)),
             cy + r * math.sin(math.radians(rotation + i * 360.0 / count))) for i in range(count)]


def rounded_polygon_path(points, radius):
    """A closed path through `points` with each corner rounded by a quadratic curve."""
    n = len(points)
    d = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        l1 = math.hypot(cx - px, cy - py)
        l2 = math.hypot(nx - cx, ny - cy)
        r1 = min(radius, l1 / 2) / l1
        r2 = min(radius, l2 / 2) / l2
        ax, ay = cx + (px - cx) * r1, cy + (py - cy) * r1
        bx, by = cx + (nx - cx) * r2, cy + (ny - cy) * r2
        d.append(("M" if i == 0 else "L") + f"{num(ax)} {num(ay)}")
        d.append(f"Q{num(cx)} {num(cy)} {num(bx)} {num(by)}")
    return " ".join(d) + " Z"


def sparkle_path(cx, cy, r, waist=0.22):
    """A four-pointed twinkle with concave sides."""
    w = r * waist
    return (f"M{num(cx)} {num(cy - r)} Q{num(cx + w)} {num(cy - w)} {num(cx + r)} {num(cy)} "
            f"Q{num(cx + w)} {num(cy + w)} {num(cx)} {num(cy + r)} "
            f"Q{num(cx - w)} {num(cy + w)} {num(cx - r)} {num(cy)} "
            f"Q{num(cx - w)} {num(cy - w)} {num(cx)} {num(cy - r)} Z")


def clip_polygon(subject, clip):
    """The part of polygon `subject` inside the convex polygon `clip` (Sutherland-Hodgman)."""
    def area2(poly):
        return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
                   for i in range(len(poly)))
    orient = 1.0 if area2(clip) > 0 else -1.0
    out = list(subject)
    for i in range(len(clip)):
        if not out:
            break
        ax, ay = clip[i]
        bx, by = clip[(i + 1) % len(clip)]

        def side(p):
            return orient * ((bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax))

        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            sp, sq = side(p), side(q)
            if sp >= 0:
                out.append(p)
            if (sp >= 0) != (sq >= 0):
                t = sp / (sp - sq)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    # Drop slivers: fewer than three corners or no area left.
    if len(out) < 3 or abs(area2(out)) < 0.01:
        return []
    return out

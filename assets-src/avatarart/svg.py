"""Small SVG writing helpers shared by every drawing of the catalogue.

A Drawing is an ordered list of SVG elements in canvas coordinates (1024 x 1024,
y down) plus the definitions they refer to; the renderer wraps it in a document
with whatever view box a picture needs (the full canvas, a preview frame, an icon).
"""

import math


def fmt(value):
    """Numbers with two decimals at most, so that the SVG text stays stable and short."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def attrs(**values):
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = fmt(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


class Drawing:
    """SVG content of one picture: definitions and elements, drawn in order."""

    def __init__(self):
        self.defs = []
        self.elements = []
        self._next_id = 0

    def new_id(self, stem):
        self._next_id += 1
        return f"{stem}{self._next_id}"

    def add(self, element):
        self.elements.append(element)
        return self

    def extend(self, other):
        """Appends another drawing's content; ids stay unique because they are renamed."""
        rename = _renamer(self.new_id("m") + "_")
        self.defs.extend(rename(d) for d in other.defs)
        self.elements.extend(rename(e) for e in other.elements)
        return self

    def path(self, d, **style):
        return self.add(f'<path d="{d}" {attrs(**style)}/>')

    def circle(self, cx, cy, r, **style):
        return self.add(f'<circle {attrs(cx=float(cx), cy=float(cy), r=float(r), **style)}/>')

    def ellipse(self, cx, cy, rx, ry, **style):
        return self.add(f'<ellipse {attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **style)}/>')

    def rect(self, x, y, w, h, rx=0, **style):
        return self.add(f'<rect {attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rx), **style)}/>')

    def group(self, inner, **style):
        """Wraps another drawing's elements in a group (for clipping, opacity, filters)."""
        rename = _renamer(self.new_id("g") + "_")
        self.defs.extend(rename(d) for d in inner.defs)
        body = "".join(rename(e) for e in inner.elements)
        return self.add(f"<g {attrs(**style)}>{body}</g>")

    def linear_gradient(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self.new_id("lg")
        stop_text = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"{_opacity(a)}/>' for o, c, *a in stops)
        self.defs.append(f'<linearGradient id="{gid}" {attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), gradientUnits=units)}>'
                         f"{stop_text}</linearGradient>")
        return f"url(#{gid})"

    def radial_gradient(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        gid = self.new_id("rg")
        stop_text = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"{_opacity(a)}/>' for o, c, *a in stops)
        self.defs.append(f'<radialGradient id="{gid}" {attrs(cx=float(cx), cy=float(cy), r=float(r), fx=_f(fx), fy=_f(fy), gradientUnits=units)}>'
                         f"{stop_text}</radialGradient>")
        return f"url(#{gid})"

    def clip(self, d):
        cid = self.new_id("cp")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return f"url(#{cid})"

    def blur(self, deviation):
        fid = self.new_id("bl")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{fmt(deviation)}"/></filter>')
        return f"url(#{fid})"

    def document(self, width, height, view_box=(0, 0, 1024, 1024)):
        box = " ".join(fmt(v) for v in view_box)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{width}" height="{height}" viewBox="{box}">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.elements)}</svg>')


def _renamer(prefix):
    """Prefixes every id and every reference to one, so that merged drawings keep unique ids."""
    def rename(text):
        return text.replace('id="', f'id="{prefix}').replace("url(#", f"url(#{prefix}").replace(
            'href="#', f'href="#{prefix}')
    return rename


def _opacity(extra):
    return f' stop-opacity="{fmt(extra[0])}"' if extra else ""


def _f(value):
    return None if value is None else float(value)


def _point(p):
    return f"{fmt(p[0])} {fmt(p[1])}"


def smooth(points, closed=True, tension=1.0):
    """Path data of a Catmull-Rom curve through the points.

    A point given as (x, y, "corner") makes a sharp tip there (hair ends, collar points),
    every other point is passed smoothly.
    """
    pts = [(p[0], p[1]) for p in points]
    corner = [len(p) > 2 for p in points]
    n = len(pts)
    if n < 2:
        return ""

    def get(i):
        if closed:
            return pts[i % n]
        return pts[min(max(i, 0), n - 1)]

    def tangent(i):
        if not closed and (i <= 0 or i >= n - 1):
            return (0.0, 0.0)
        if corner[i % n]:
            return (0.0, 0.0)
        a, b = get(i - 1), get(i + 1)
        return ((b[0] - a[0]) * tension / 6.0, (b[1] - a[1]) * tension / 6.0)

    out = [f"M{_point(pts[0])}"]
    segments = n if closed else n - 1
    for i in range(segments):
        p0, p1 = get(i), get(i + 1)
        t0, t1 = tangent(i), tangent(i + 1)
        c0 = (p0[0] + t0[0], p0[1] + t0[1])
        c1 = (p1[0] - t1[0], p1[1] - t1[1])
        out.append(f"C{_point(c0)} {_point(c1)} {_point(p1)}")
    if closed:
        out.append("Z")
    return "".join(out)


def polygon(points, closed=True):
    text = "M" + " L".join(_point(p) for p in points)
    return text + ("Z" if closed else "")


def mirror_x(points, axis=512.0):
    return [(2 * axis - p[0], p[1], *p[2:]) for p in points]


def symmetric(right_half, axis=512.0):
    """A closed outline from its right half, given top to bottom; the left half is mirrored.

    Points on the axis (first and last) are not repeated.
    """
    left = mirror_x(list(reversed(right_half[1:-1])), axis)
    return list(right_half) + left


def sample_curve(points, per_segment=12, tension=1.0):
    """Points along an open Catmull-Rom curve, for strokes whose width varies."""
    pts = [(p[0], p[1]) for p in points]
    n = len(pts)
    get = lambda i: pts[min(max(i, 0), n - 1)]
    samples = []
    for i in range(n - 1):
        p0, p1 = get(i), get(i + 1)
        a, b = get(i - 1), get(i + 2)
        t0 = ((p1[0] - a[0]) * tension / 6.0, (p1[1] - a[1]) * tension / 6.0)
        t1 = ((b[0] - p0[0]) * tension / 6.0, (b[1] - p0[1]) * tension / 6.0)
        c0 = (p0[0] + t0[0], p0[1] + t0[1])
        c1 = (p1[0] - t1[0], p1[1] - t1[1])
        for k in range(per_segment):
            t = k / per_segment
            u = 1 - t
            samples.append((u ** 3 * p0[0] + 3 * u * u * t * c0[0] + 3 * u * t * t * c1[0] + t ** 3 * p1[0],
                            u ** 3 * p0[1] + 3 * u * u * t * c0[1] + 3 * u * t * t * c1[1] + t ** 3 * p1[1]))
    samples.append(pts[-1])
    return samples


def brush(points, width, taper=(0.15, 0.15), per_segment=12):
    """Outline of a brush stroke along a curve: full width in the middle, tapering to points.

    `width` is the widest width; `taper` gives the share of the length over which each end
    narrows, 0 for a blunt (round) end.
    """
    samples = sample_curve(points, per_segment)
    lengths = [0.0]
    for a, b in zip(samples, samples[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1] or 1.0
    left, right = [], []
    for i, p in enumerate(samples):
        a = samples[max(i - 1, 0)]
        b = samples[min(i + 1, len(samples) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        norm = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / norm, dx / norm
        s = lengths[i] / total
        w = width / 2.0
        if taper[0] > 0 and s < taper[0]:
            w *= 0.12 + 0.88 * math.sin(s / taper[0] * math.pi / 2)
        if taper[1] > 0 and s > 1 - taper[1]:
            w *= 0.12 + 0.88 * math.sin((1 - s) / taper[1] * math.pi / 2)
        left.append((p[0] + nx * w, p[1] + ny * w))
        right.append((p[0] - nx * w, p[1] - ny * w))
    return polygon(left + list(reversed(right)))


def ellipse_points(cx, cy, rx, ry, count=16, start=-90.0):
    """Points around an ellipse, starting at the top and going clockwise."""
    return [(cx + rx * math.cos(math.radians(start + 360.0 * k / count)),
             cy + ry * math.sin(math.radians(start + 360.0 * k / count))) for k in range(count)]


def heart(d, x, y, s, **style):
    """A heart of size s whose notch is at (x, y - 0.35 s)."""
    d.path(smooth([(x, y - s * 0.35, "corner"), (x + s * 0.55, y - s * 0.95), (x + s * 1.05, y - s * 0.35),
                   (x, y + s * 0.9, "corner"), (x - s * 1.05, y - s * 0.35), (x - s * 0.55, y - s * 0.95)]), **style)


def star(d, x, y, r, **style):
    """A five-pointed star of outer radius r around (x, y), its top point up."""
    points = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        rr = r if k % 2 == 0 else r * 0.45
        points.append((x + rr * math.cos(a), y + rr * math.sin(a), "corner"))
    d.path(smooth(points), **style)

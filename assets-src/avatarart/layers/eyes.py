"""Eyes in three stacked pieces, so that only the iris takes the eye colour.

`eyes_white` holds the eye whites, `eyes_iris` the iris in greys (recoloured), and
`eyes_lashes` the pupils, highlights, lids and lashes in final colours. Every piece is
drawn for both eyes around the shared eye line.
"""

from dataclasses import dataclass, field

from ..geometry import FACE
from ..svg import Drawing, brush, smooth
from .. import tones


@dataclass(frozen=True)
class EyeStyle:
    name: str
    half_width: float = 50
    top: float = 50            # height of the upper lid above the eye line
    bottom: float = 42         # depth of the lower lid below it
    tilt: float = 6            # the outer corner lifts by this much
    iris: float = 36
    iris_dy: float = 4
    pupil: float = 16
    lid: float = 10            # thickness of the upper lid line
    lashes: int = 2            # flicks at the outer corner
    lower_lashes: int = 0
    lower_line: float = 0.45   # opacity of the lower lid line
    lid_drop: float = 0        # a heavy lid covers the top of the eye (sleepy)
    liner: float = 0           # length of a winged liner
    highlight: str = "round"   # round | sparkle | heart | none
    closed: tuple = field(default=())   # sides drawn as closed arcs: -1 left, +1 right
    smile_lower: bool = False  # lower lid pushed up by a smile


STYLES = [
    EyeStyle("big round"),
    EyeStyle("almond", half_width=54, top=40, bottom=32, tilt=10, iris=32, lashes=2),
    EyeStyle("cat eye", half_width=54, top=38, bottom=30, tilt=18, iris=30, liner=34, lashes=1),
    EyeStyle("sleepy", top=44, bottom=36, lid_drop=18, iris=34, lashes=1, lid=9),
    EyeStyle("sparkle", half_width=52, top=54, bottom=46, iris=40, pupil=14, highlight="sparkle", lashes=3),
    EyeStyle("surprised", half_width=46, top=52, bottom=50, tilt=0, iris=24, pupil=11, lid=7, lashes=0,
             lower_line=0.7),
    EyeStyle("gentle smile", half_width=52, top=44, bottom=20, tilt=4, iris=34, smile_lower=True, lashes=1),
    EyeStyle("wink", closed=(1,)),
    EyeStyle("doll", half_width=50, top=56, bottom=48, iris=38, lashes=3, lower_lashes=3),
    EyeStyle("narrow cool", half_width=56, top=28, bottom=22, tilt=8, iris=26, pupil=12, lid=9, lashes=0,
             lower_line=0.3),
    EyeStyle("droopy", half_width=52, top=44, bottom=36, tilt=-12, iris=34, lashes=1, lid_drop=6),
    EyeStyle("heart", half_width=52, top=52, bottom=44, iris=38, highlight="heart", lashes=2),
    EyeStyle("bright", half_width=50, top=50, bottom=42, iris=36, pupil=20, lashes=2, lower_lashes=2,
             highlight="sparkle"),
    EyeStyle("happy closed", closed=(-1, 1)),
]


def _corners(style, side):
    ex, ey = FACE.eye_x(side), FACE.eye_y
    inner = (ex - side * style.half_width, ey + 4)
    outer = (ex + side * style.half_width, ey - style.tilt)
    return ex, ey, inner, outer


def upper_lid(style, side):
    ex, ey, inner, outer = _corners(style, side)
    w, t = style.half_width, style.top - style.lid_drop
    return [inner, (ex - side * w * 0.55, ey - t * 0.78), (ex + side * w * 0.08, ey - t),
            (ex + side * w * 0.66, ey - t * 0.74 - style.tilt * 0.5), outer]


def lower_lid(style, side):
    ex, ey, inner, outer = _corners(style, side)
    w, b = style.half_width, style.bottom
    if style.smile_lower:
        return [outer, (ex + side * w * 0.5, ey + b * 0.2), (ex, ey - b * 0.05),
                (ex - side * w * 0.5, ey + b * 0.25), inner]
    return [outer, (ex + side * w * 0.58, ey + b * 0.82), (ex - side * w * 0.04, ey + b),
            (ex - side * w * 0.62, ey + b * 0.66), inner]


def eye_outline(style, side):
    upper = upper_lid(style, side)
    lower = lower_lid(style, side)
    points = [(upper[0][0], upper[0][1], "corner")] + upper[1:-1] + [(upper[-1][0], upper[-1][1], "corner")] \
        + lower[1:-1]
    return smooth(points)


def draw_white(style):
    d = Drawing()
    for side in (-1, 1):
        if side in style.closed:
            continue
        shape = eye_outline(style, side)
        d.path(shape, fill=tones.WHITE)
        # The upper lid throws a soft shadow on the eye white.
        shadow = Drawing()
        shadow.path(smooth(upper_lid(style, side), closed=False), fill="none", stroke="#d9cfd6", stroke_width=22)
        d.group(shadow, clip_path=d.clip(shape), filter=d.blur(5))
    return d


def draw_iris(style):
    d = Drawing()
    for side in (-1, 1):
        if side in style.closed:
            continue
        ex, ey = FACE.eye_x(side), FACE.eye_y + style.iris_dy
        r = style.iris
        iris = Drawing()
        fill = iris.radial_gradient([(0, tones.WHITE), (0.55, tones.LIGHT), (1, tones.SHADOW)], cx=0.5, cy=0.62, r=0.55)
        iris.circle(ex, ey, r, fill=fill, stroke=tones.DARK_LINE, stroke_width=4)
        iris.circle(ex, ey + r * 0.28, r * 0.62, fill=tones.WHITE, opacity=0.7)
        iris.path(smooth([(ex - r, ey - r * 0.2), (ex, ey - r * 1.05), (ex + r, ey - r * 0.2), (ex, ey - r * 0.45)]),
                  fill=tones.DEEP, opacity=0.65)
        d.group(iris, clip_path=d.clip(eye_outline(style, side)))
    return d


def _highlights(d, style, side, clip):
    ex, ey = FACE.eye_x(side), FACE.eye_y + style.iris_dy
    r = style.iris
    marks = Drawing()
    if style.highlight == "sparkle":
        x, y, s = ex + r * 0.3, ey - r * 0.38, r * 0.42
        marks.path(smooth([(x, y - s, "corner"), (x + s * 0.22, y - s * 0.22), (x + s, y, "corner"),
                           (x + s * 0.22, y + s * 0.22), (x, y + s, "corner"), (x - s * 0.22, y + s * 0.22),
                           (x - s, y, "corner"), (x - s * 0.22, y - s * 0.22)]), fill=tones.WHITE)
        marks.circle(ex - r * 0.35, ey + r * 0.4, r * 0.13, fill=tones.WHITE)
        marks.circle(ex + r * 0.42, ey + r * 0.42, r * 0.08, fill=tones.WHITE, opacity=0.8)
    elif style.highlight == "heart":
        x, y, s = ex + r * 0.28, ey - r * 0.34, r * 0.34
        marks.path(smooth([(x, y - s * 0.35, "corner"), (x + s * 0.55, y - s * 0.95), (x + s * 1.05, y - s * 0.35),
                           (x, y + s * 0.9, "corner"), (x - s * 1.05, y - s * 0.35), (x - s * 0.55, y - s * 0.95)]),
                   fill=tones.WHITE)
        marks.circle(ex - r * 0.38, ey + r * 0.38, r * 0.12, fill=tones.WHITE)
    else:
        marks.circle(ex + r * 0.32, ey - r * 0.34, r * 0.3, fill=tones.WHITE)
        marks.circle(ex - r * 0.34, ey + r * 0.36, r * 0.13, fill=tones.WHITE)
    d.group(marks, clip_path=clip)


def _closed_eye(d, style, side):
    ex, ey = FACE.eye_x(side), FACE.eye_y
    w = style.half_width
    arc = [(ex - w * 0.95, ey + 8), (ex - w * 0.45, ey - 16), (ex + w * 0.2, ey - 20), (ex + w * 0.95, ey + 4)]
    d.path(brush(arc, 11, taper=(0.25, 0.25)), fill=tones.INK)
    outer = ex + side * w * 0.95
    d.path(brush([(outer, ey + 4 - (4 if side > 0 else -4)), (outer + side * 16, ey - 8)], 6, taper=(0.1, 0.6)),
           fill=tones.INK)


def draw_lashes(style):
    d = Drawing()
    for side in (-1, 1):
        if side in style.closed:
            _closed_eye(d, style, side)
            continue
        ex, ey = FACE.eye_x(side), FACE.eye_y + style.iris_dy
        clip = d.clip(eye_outline(style, side))
        pupil = Drawing()
        pupil.circle(ex, ey, style.pupil, fill=tones.INK)
        pupil.circle(ex, ey, style.iris, fill="none", stroke=tones.INK, stroke_width=3, opacity=0.55)
        d.group(pupil, clip_path=clip)
        _highlights(d, style, side, clip)
        upper = upper_lid(style, side)
        _, _, inner, outer = _corners(style, side)
        extended = upper[:-1] + [outer, (outer[0] + side * (6 + style.liner * 0.7), outer[1] - 4 - style.liner * 0.35)]
        d.path(brush(extended, style.lid, taper=(0.35, 0.2 if style.liner else 0.4)), fill=tones.INK)
        if style.lid_drop:
            lid = [(p[0], p[1] - style.lid_drop * 0.55) for p in upper[1:-1]]
            d.path(brush(lid, 4, taper=(0.3, 0.3)), fill=tones.INK_SOFT, opacity=0.55)
        for k in range(style.lashes):
            base = upper[-1 - k] if k < 2 else upper[-2]
            bx = outer[0] - side * k * 14
            by = outer[1] - 6 - k * 10
            d.path(brush([(bx, by), (bx + side * 14, by - 14 - k * 2), (bx + side * 24, by - 20 - k * 4)],
                         6 - k, taper=(0.05, 0.8)), fill=tones.INK)
        lower = lower_lid(style, side)
        d.path(brush(lower[1:], 4, taper=(0.4, 0.5)), fill=tones.INK_SOFT, opacity=style.lower_line)
        for k in range(style.lower_lashes):
            lx, ly = lower[1][0] - side * k * 16, lower[1][1] + 2 + k * 3
            d.path(brush([(lx, ly), (lx + side * 6, ly + 10)], 4, taper=(0.05, 0.7)), fill=tones.INK_SOFT)
    return d


def parts():
    return [{"eyes_white": draw_white(s), "eyes_iris": draw_iris(s), "eyes_lashes": draw_lashes(s)} for s in STYLES]

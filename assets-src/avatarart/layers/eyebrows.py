"""Eyebrows, drawn in hair greys so that they take the hair colour."""

from dataclasses import dataclass

from ..geometry import FACE
from ..svg import Drawing, brush
from .. import tones


@dataclass(frozen=True)
class BrowStyle:
    name: str
    length: float = 86
    thickness: float = 16
    arch: float = 12        # how far the middle rises above the ends
    inner_lift: float = 0   # positive raises the inner end (worried), negative lowers it (stern)
    outer_drop: float = 8
    taper: tuple = (0.12, 0.55)
    lift: float = 0         # the whole brow sits higher
    dot: bool = False       # drawn as a round dot instead of a stroke


STYLES = [
    BrowStyle("soft arch"),
    BrowStyle("straight", arch=2, outer_drop=2, thickness=15),
    BrowStyle("thick", thickness=24, arch=8, taper=(0.08, 0.4)),
    BrowStyle("thin", thickness=9, arch=14, taper=(0.2, 0.6)),
    BrowStyle("high arch", arch=24, outer_drop=16, lift=10),
    BrowStyle("stern", inner_lift=-16, arch=4, outer_drop=-6, thickness=18),
    BrowStyle("worried", inner_lift=14, arch=6, outer_drop=14, thickness=15),
    BrowStyle("short round", length=56, thickness=20, arch=6, outer_drop=2, taper=(0.3, 0.3)),
    BrowStyle("bushy", thickness=28, arch=10, length=92, taper=(0.1, 0.3)),
    BrowStyle("dots", length=12, thickness=24, arch=0, outer_drop=0, lift=6, dot=True),
]


def centreline(style, side):
    ex = FACE.eye_x(side)
    y = FACE.brow_y - style.lift
    half = style.length / 2
    inner = (ex - side * half, y - style.inner_lift)
    outer = (ex + side * half, y + style.outer_drop)
    return [inner, (ex - side * half * 0.3, y - style.arch * 0.9 - style.inner_lift * 0.4),
            (ex + side * half * 0.35, y - style.arch), outer]


def draw(style):
    d = Drawing()
    for side in (-1, 1):
        if style.dot:
            x, y = FACE.eye_x(side) - side * 18, FACE.brow_y - style.lift
            d.ellipse(x, y, style.thickness * 0.8, style.thickness * 0.55, fill=tones.LIGHT, stroke=tones.LINE,
                      stroke_width=3)
            continue
        shape = brush(centreline(style, side), style.thickness, taper=style.taper)
        d.path(shape, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=3, stroke_linejoin="round")
        # A lighter top edge keeps thick brows from reading as one flat blob.
        top = [(x, y - style.thickness * 0.18) for x, y in centreline(style, side)]
        d.path(brush(top, style.thickness * 0.35, taper=(0.3, 0.5)), fill=tones.WHITE, opacity=0.9)
    return d


def parts():
    return [draw(style) for style in STYLES]

"""Noses as soft shading in skin greys, so that they take the skin colour of the face."""

from ..geometry import CX, FACE
from ..svg import Drawing, brush, smooth
from .. import tones


def _soft(d, inner, deviation=4, opacity=1.0):
    d.group(inner, filter=d.blur(deviation), opacity=opacity)


def button():
    d = Drawing()
    y = FACE.nose_y
    shade = Drawing()
    shade.ellipse(CX, y + 4, 24, 14, fill=tones.SHADE)
    _soft(d, shade, 5)
    d.ellipse(CX - 3, y - 4, 9, 6, fill=tones.WHITE, opacity=0.9)
    for side in (-1, 1):
        d.ellipse(CX + side * 10, y + 8, 4.5, 3, fill=tones.DEEP)
    return d


def small_line():
    d = Drawing()
    y = FACE.nose_y
    d.path(brush([(CX + 4, y - 34), (CX + 10, y - 4), (CX + 2, y + 10), (CX - 8, y + 8)], 5, taper=(0.6, 0.3)),
           fill=tones.DEEP)
    return d


def dot():
    d = Drawing()
    d.ellipse(CX, FACE.nose_y + 4, 7, 5, fill=tones.DEEP)
    return d


def soft_triangle():
    d = Drawing()
    y = FACE.nose_y
    shade = Drawing()
    shade.path(smooth([(CX + 2, y - 44), (CX + 16, y), (CX + 6, y + 12), (CX - 14, y + 10)]), fill=tones.SHADOW)
    _soft(d, shade, 6, 0.8)
    d.path(brush([(CX - 14, y + 10), (CX - 2, y + 14), (CX + 12, y + 10)], 4, taper=(0.4, 0.4)), fill=tones.DEEP)
    return d


def round_tip():
    d = Drawing()
    y = FACE.nose_y
    shade = Drawing()
    for side in (-1, 1):
        shade.path(smooth([(CX + side * 8, y - 40), (CX + side * 14, y - 10), (CX + side * 24, y + 8),
                           (CX + side * 12, y + 12)], closed=False), fill="none", stroke=tones.SHADE, stroke_width=8)
    _soft(d, shade, 4)
    d.path(smooth([(CX - 22, y + 4), (CX - 14, y - 8), (CX, y - 12), (CX + 14, y - 8), (CX + 22, y + 4),
                   (CX + 12, y + 14), (CX, y + 16), (CX - 12, y + 14)]), fill="none", stroke=tones.DEEP,
           stroke_width=3.5, opacity=0.6)
    for side in (-1, 1):
        d.ellipse(CX + side * 9, y + 9, 5, 3, fill=tones.DEEP)
    d.ellipse(CX - 4, y - 3, 7, 5, fill=tones.WHITE)
    return d


def pointed():
    d = Drawing()
    y = FACE.nose_y
    d.path(smooth([(CX + 6, y - 20), (CX + 14, y + 8, "corner"), (CX, y + 10), (CX + 6, y + 2)]),
           fill=tones.SHADOW)
    return d


def wide():
    d = Drawing()
    y = FACE.nose_y
    shade = Drawing()
    shade.ellipse(CX, y + 2, 34, 16, fill=tones.SHADE)
    _soft(d, shade, 6)
    for side in (-1, 1):
        d.path(brush([(CX + side * 30, y - 8), (CX + side * 34, y + 6), (CX + side * 20, y + 14)], 4.5,
                     taper=(0.3, 0.4)), fill=tones.DEEP)
        d.ellipse(CX + side * 12, y + 10, 6, 3.5, fill=tones.DEEP)
    d.ellipse(CX, y - 4, 10, 6, fill=tones.WHITE, opacity=0.9)
    return d


def bridge():
    d = Drawing()
    y = FACE.nose_y
    shade = Drawing()
    shade.path(brush([(CX - 10, y - 70), (CX - 12, y - 30), (CX - 16, y)], 10, taper=(0.5, 0.3)), fill=tones.SHADE)
    _soft(d, shade, 5)
    d.path(brush([(CX - 18, y + 2), (CX - 6, y + 12), (CX + 8, y + 12), (CX + 18, y + 2)], 4, taper=(0.3, 0.3)),
           fill=tones.DEEP)
    return d


def parts():
    return [button(), small_line(), dot(), soft_triangle(), round_tip(), pointed(), wide(), bridge()]

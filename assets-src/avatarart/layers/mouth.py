"""Mouths in their final colours (lips, teeth, tongue are never recoloured)."""

from ..geometry import CX, FACE
from ..svg import Drawing, brush, smooth
from .. import tones

Y = FACE.mouth_y


def _line(d, points, width=6, colour=tones.LIP_DARK):
    d.path(brush(points, width, taper=(0.2, 0.2)), fill=colour)


def soft_smile():
    d = Drawing()
    _line(d, [(CX - 40, Y - 6), (CX - 18, Y + 8), (CX + 18, Y + 8), (CX + 40, Y - 6)])
    return d


def open_mouth(d, top, bottom, half, teeth=True, tongue=True, upper_flat=True):
    """An open mouth: the dark inside, teeth under the upper lip and a tongue at the bottom."""
    if upper_flat:
        shape = smooth([(CX - half, Y + top, "corner"), (CX, Y + top - 4), (CX + half, Y + top, "corner"),
                        (CX + half * 0.6, Y + bottom * 0.8), (CX, Y + bottom), (CX - half * 0.6, Y + bottom * 0.8)])
    else:
        shape = smooth([(CX - half, Y + (top + bottom) / 2), (CX, Y + top), (CX + half, Y + (top + bottom) / 2),
                        (CX, Y + bottom)])
    d.path(shape, fill=tones.MOUTH_INSIDE)
    inner = Drawing()
    if teeth:
        inner.rect(CX - half, Y + top - 10, half * 2, 10 + (bottom - top) * 0.26, fill=tones.TEETH)
    if tongue:
        inner.ellipse(CX + 2, Y + bottom + 2, half * 0.62, (bottom - top) * 0.42, fill=tones.TONGUE)
    d.group(inner, clip_path=d.clip(shape))
    d.path(shape, fill="none", stroke=tones.LIP_DARK, stroke_width=5, stroke_linejoin="round")


def open_smile():
    d = Drawing()
    open_mouth(d, top=-6, bottom=34, half=38)
    return d


def big_laugh():
    d = Drawing()
    open_mouth(d, top=-10, bottom=52, half=54)
    return d


def small_o():
    d = Drawing()
    d.ellipse(CX, Y + 6, 14, 17, fill=tones.MOUTH_INSIDE, stroke=tones.LIP_DARK, stroke_width=5)
    d.ellipse(CX, Y + 16, 8, 5, fill=tones.TONGUE)
    return d


def lips(colour=tones.LIP, line=tones.LIP_DARK, smile=6.0, half=38.0):
    d = Drawing()
    upper = smooth([(CX - half, Y - smile * 0.5, "corner"), (CX - half * 0.45, Y - 16), (CX, Y - 9),
                    (CX + half * 0.45, Y - 16), (CX + half, Y - smile * 0.5, "corner"), (CX, Y + 2)])
    lower = smooth([(CX - half, Y - smile * 0.5, "corner"), (CX, Y + 2), (CX + half, Y - smile * 0.5, "corner"),
                    (CX + half * 0.5, Y + 20), (CX, Y + 24), (CX - half * 0.5, Y + 20)])
    d.path(lower, fill=colour, stroke=line, stroke_width=4, stroke_linejoin="round")
    d.path(upper, fill=colour, stroke=line, stroke_width=4, stroke_linejoin="round")
    d.path(brush([(CX - half + 4, Y - smile * 0.5), (CX, Y + 2), (CX + half - 4, Y - smile * 0.5)], 4,
                 taper=(0.2, 0.2)), fill=line)
    d.ellipse(CX + 6, Y + 13, 12, 4.5, fill=tones.WHITE, opacity=0.55)
    return d


def cat_mouth():
    d = Drawing()
    for side in (-1, 1):
        _line(d, [(CX, Y - 4), (CX + side * 6, Y + 8), (CX + side * 18, Y + 10), (CX + side * 30, Y)], 5.5)
    return d


def smirk():
    d = Drawing()
    _line(d, [(CX - 34, Y + 4), (CX - 6, Y + 8), (CX + 22, Y + 2), (CX + 38, Y - 12)])
    d.path(brush([(CX + 36, Y - 16), (CX + 42, Y - 6)], 4, taper=(0.3, 0.3)), fill=tones.LIP_DARK)
    return d


def neutral():
    d = Drawing()
    _line(d, [(CX - 22, Y + 4), (CX, Y + 6), (CX + 22, Y + 4)], 5.5)
    return d


def tongue_out():
    d = Drawing()
    tongue = smooth([(CX - 6, Y + 2), (CX + 26, Y + 2), (CX + 28, Y + 26), (CX + 12, Y + 38), (CX - 4, Y + 26)])
    d.path(tongue, fill=tones.TONGUE, stroke=tones.LIP_DARK, stroke_width=4, stroke_linejoin="round")
    d.path(brush([(CX + 11, Y + 8), (CX + 12, Y + 24)], 3, taper=(0.3, 0.5)), fill=tones.LIP_DARK, opacity=0.5)
    _line(d, [(CX - 40, Y - 8), (CX - 16, Y + 4), (CX + 16, Y + 4), (CX + 40, Y - 8)])
    return d


def toothy_grin():
    d = Drawing()
    shape = smooth([(CX - 52, Y - 10, "corner"), (CX, Y - 4), (CX + 52, Y - 10, "corner"), (CX + 30, Y + 24),
                    (CX, Y + 30), (CX - 30, Y + 24)])
    d.path(shape, fill=tones.TEETH, stroke=tones.LIP_DARK, stroke_width=5, stroke_linejoin="round")
    seams = Drawing()
    seams.path(brush([(CX - 48, Y + 6), (CX, Y + 12), (CX + 48, Y + 6)], 3, taper=(0.1, 0.1)), fill="#e3c9cf")
    for x in (-26, 0, 26):
        seams.rect(CX + x - 1.5, Y - 6, 3, 34, fill="#e9d3d8")
    d.group(seams, clip_path=d.clip(shape))
    return d


def surprised():
    d = Drawing()
    d.ellipse(CX, Y + 10, 22, 28, fill=tones.MOUTH_INSIDE, stroke=tones.LIP_DARK, stroke_width=5)
    inner = Drawing()
    inner.ellipse(CX, Y + 34, 16, 12, fill=tones.TONGUE)
    d.group(inner, clip_path=d.clip(smooth([(CX - 20, Y + 10), (CX, Y - 16), (CX + 20, Y + 10), (CX, Y + 36)])))
    return d


def bunny_teeth():
    d = Drawing()
    shape = smooth([(CX - 32, Y - 6, "corner"), (CX, Y - 2), (CX + 32, Y - 6, "corner"), (CX + 16, Y + 20),
                    (CX - 16, Y + 20)])
    d.path(shape, fill=tones.MOUTH_INSIDE)
    d.rect(CX - 13, Y - 4, 12, 15, rx=3, fill=tones.TEETH, stroke="#e3c9cf", stroke_width=1.5)
    d.rect(CX + 1, Y - 4, 12, 15, rx=3, fill=tones.TEETH, stroke="#e3c9cf", stroke_width=1.5)
    d.path(shape, fill="none", stroke=tones.LIP_DARK, stroke_width=5, stroke_linejoin="round")
    return d


def parts():
    return [soft_smile(), open_smile(), lips(), small_o(), cat_mouth(), big_laugh(), smirk(), neutral(),
            tongue_out(), toothy_grin(), lips(colour="#d8344f", line="#9e1f36", smile=10, half=36), surprised(),
            bunny_teeth()]

"""Beards and moustaches, in hair greys so that they take the hair colour."""

from ..geometry import CX, FACE
from ..svg import Drawing, brush, smooth
from .. import tones

MOUTH = FACE.mouth_y


def _fill(d, points, fill=tones.LIGHT):
    shape = smooth(points)
    d.path(shape, fill=fill, stroke=tones.LINE, stroke_width=4.5, stroke_linejoin="round")
    return shape


def _texture(d, shape, lines):
    texture = Drawing()
    for line in lines:
        texture.path(brush(line, 4, taper=(0.3, 0.3)), fill=tones.LINE, opacity=0.45)
    d.group(texture, clip_path=d.clip(shape))


def stubble():
    d = Drawing()
    soft = Drawing()
    soft.path(smooth([(CX - 184, 560), (CX - 146, 640), (CX, 676), (CX + 146, 640), (CX + 184, 560),
                      (CX + 120, 620), (CX, 640), (CX - 120, 620)]), fill=tones.DEEP, opacity=0.35)
    soft.path(smooth([(CX - 60, MOUTH - 22), (CX, MOUTH - 34), (CX + 60, MOUTH - 22), (CX, MOUTH - 14)]),
              fill=tones.DEEP, opacity=0.35)
    d.group(soft, filter=d.blur(7))
    return d


def moustache():
    d = Drawing()
    y = MOUTH - 18
    for side in (-1, 1):
        shape = _fill(d, [(CX, y - 12), (CX + side * 40, y - 18), (CX + side * 66, y + 2), (CX + side * 50, y + 10),
                          (CX, y + 4)])
        _texture(d, shape, [[(CX + side * 10, y - 4), (CX + side * 50, y - 2)]])
    return d


def handlebar():
    d = Drawing()
    y = MOUTH - 18
    for side in (-1, 1):
        _fill(d, [(CX, y - 10), (CX + side * 50, y - 12), (CX + side * 80, y - 4), (CX + side * 92, y - 30, "corner"),
                  (CX + side * 96, y - 2), (CX + side * 60, y + 12), (CX, y + 6)])
    return d


def goatee():
    d = Drawing()
    shape = _fill(d, [(CX - 30, MOUTH + 28), (CX, MOUTH + 24), (CX + 30, MOUTH + 28), (CX + 26, MOUTH + 76),
                      (CX, MOUTH + 92), (CX - 26, MOUTH + 76)])
    _texture(d, shape, [[(CX - 10, MOUTH + 36), (CX - 8, MOUTH + 80)], [(CX + 10, MOUTH + 36), (CX + 8, MOUTH + 80)]])
    moustache_part = moustache()
    d.extend(moustache_part)
    return d


def full_beard():
    d = Drawing()
    shape = _fill(d, [(CX - 196, 500), (CX - 180, 600), (CX - 120, 690), (CX, 740), (CX + 120, 690),
                      (CX + 180, 600), (CX + 196, 500), (CX + 170, 520), (CX + 120, 590), (CX + 64, 610),
                      (CX + 50, MOUTH + 30), (CX, MOUTH + 40), (CX - 50, MOUTH + 30), (CX - 64, 610),
                      (CX - 120, 590), (CX - 170, 520)])
    _texture(d, shape, [[(CX - 150, 600), (CX - 110, 670)], [(CX + 150, 600), (CX + 110, 670)],
                        [(CX - 40, 680), (CX - 30, 720)], [(CX + 40, 680), (CX + 30, 720)]])
    d.extend(moustache())
    return d


def short_boxed():
    d = Drawing()
    _fill(d, [(CX - 196, 520), (CX - 184, 620), (CX - 110, 690), (CX, 712), (CX + 110, 690), (CX + 184, 620),
              (CX + 196, 520), (CX + 176, 540), (CX + 130, 620), (CX + 60, 650), (CX, MOUTH + 44),
              (CX - 60, 650), (CX - 130, 620), (CX - 176, 540)], fill=tones.SHADE)
    return d


def chin_strap():
    """A band along the jaw; its inner edge stays inside the narrowest face so no gap opens under any chin."""
    d = Drawing()
    outer = [(CX + 204, 500, "corner"), (CX + 190, 612), (CX + 106, 700), (CX, 722), (CX - 106, 700),
             (CX - 190, 612), (CX - 204, 500, "corner")]
    inner = [(CX - 184, 508), (CX - 150, 590), (CX - 110, 640), (CX - 56, 668), (CX, 676), (CX + 56, 668),
             (CX + 110, 640), (CX + 150, 590), (CX + 184, 508)]
    _fill(d, outer + inner)
    return d


def soul_patch():
    d = Drawing()
    _fill(d, [(CX - 14, MOUTH + 30), (CX + 14, MOUTH + 30), (CX + 8, MOUTH + 56), (CX, MOUTH + 64),
              (CX - 8, MOUTH + 56)])
    return d


def parts():
    return [stubble(), moustache(), goatee(), full_beard(), short_boxed(), handlebar(), chin_strap(), soul_patch()]

"""Neck and shoulders, in skin greys; the clothes are drawn over them."""

from ..geometry import CANVAS, CX, FACE
from ..svg import Drawing, smooth, symmetric
from .. import tones


def outline():
    f = FACE
    right = [
        (CX, f.neck_top),
        (CX + f.neck_half_width, f.neck_top, "corner"),
        (CX + f.neck_half_width + 2, f.shoulder_y - 60),
        (CX + f.neck_half_width + 26, f.shoulder_y - 8),
        (CX + 150, f.shoulder_y + 26),
        (CX + f.shoulder_half_width - 40, f.shoulder_y + 60),
        (CX + f.shoulder_half_width + 6, f.shoulder_y + 130),
        (CX + f.shoulder_half_width + 30, CANVAS + 40, "corner"),
        (CX, CANVAS + 40),
    ]
    return symmetric(right)


def draw():
    f = FACE
    d = Drawing()
    body = smooth(outline())
    d.path(body, fill=tones.WHITE, stroke=tones.SKIN_LINE, stroke_width=5, stroke_linejoin="round")
    # The chin's shadow on the neck; the head covers its top.
    shadow = Drawing()
    shadow.path(smooth([(CX - 70, f.neck_top), (CX + 70, f.neck_top), (CX + 70, f.neck_top + 120),
                        (CX, f.neck_top + 150), (CX - 70, f.neck_top + 120)]), fill=tones.SHADE)
    d.group(shadow, clip_path=d.clip(body), filter=d.blur(8))
    # Collarbones, barely there.
    for side in (-1, 1):
        d.path(smooth([(CX + side * 30, f.shoulder_y + 52), (CX + side * 90, f.shoulder_y + 44),
                       (CX + side * 150, f.shoulder_y + 54)], closed=False),
               fill="none", stroke=tones.SHADE, stroke_width=6, stroke_linecap="round")
    return d


def parts():
    return [draw()]

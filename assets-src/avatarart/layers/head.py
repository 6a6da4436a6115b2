"""Head shapes: the face with its ears, drawn in skin greys for the skin colour.

Every shape keeps the skull of the shared geometry (hair is drawn around it) and varies
the cheeks, the jaw, the chin and the ears.
"""

from dataclasses import dataclass

from ..geometry import CX, FACE
from ..svg import Drawing, smooth, symmetric
from .. import tones


@dataclass(frozen=True)
class HeadShape:
    name: str
    cheek: float          # half width at the cheeks, below the eyes
    jaw: float            # half width at the jaw corner
    jaw_y: float
    chin_y: float
    chin_half: float      # half width of the chin's rounded end
    ear: str = "round"


SHAPES = [
    HeadShape("soft oval", cheek=194, jaw=142, jaw_y=638, chin_y=690, chin_half=52),
    HeadShape("round", cheek=204, jaw=168, jaw_y=640, chin_y=684, chin_half=78),
    HeadShape("heart", cheek=196, jaw=122, jaw_y=636, chin_y=694, chin_half=28),
    HeadShape("square", cheek=202, jaw=178, jaw_y=650, chin_y=690, chin_half=100),
    HeadShape("long", cheek=186, jaw=138, jaw_y=662, chin_y=714, chin_half=54),
    HeadShape("chubby", cheek=214, jaw=184, jaw_y=638, chin_y=682, chin_half=96),
    HeadShape("elf", cheek=192, jaw=136, jaw_y=640, chin_y=690, chin_half=44, ear="pointed"),
    HeadShape("pointed chin", cheek=196, jaw=130, jaw_y=646, chin_y=700, chin_half=18),
]


def outline(shape):
    """The face contour, clockwise from the top of the skull."""
    f = FACE
    right = [
        (CX, f.skull_top),
        (CX + 122, f.skull_top + 26),
        (CX + 190, f.skull_top + 110),
        (CX + f.skull_rx, f.skull_cy + 10),
        (CX + shape.cheek, f.eye_y + 56),
        (CX + shape.jaw, shape.jaw_y),
        (CX + shape.chin_half, shape.chin_y - 8),
        (CX, shape.chin_y),
    ]
    return symmetric(right)


def ear(drawing, shape, side):
    f = FACE
    x = CX + side * (shape.cheek - 14)
    if shape.ear == "pointed":
        points = [(x, f.ear_y - 40), (x + side * 36, f.ear_y - 76), (x + side * 78, f.ear_y - 150, "corner"),
                  (x + side * 58, f.ear_y - 30), (x + side * 40, f.ear_y + 30), (x, f.ear_y + 46)]
        inner = [(x + side * 8, f.ear_y - 24), (x + side * 36, f.ear_y - 60), (x + side * 62, f.ear_y - 118, "corner"),
                 (x + side * 40, f.ear_y - 20), (x + side * 24, f.ear_y + 20), (x + side * 6, f.ear_y + 22)]
    else:
        points = [(x, f.ear_y - 44), (x + side * 34, f.ear_y - 56), (x + side * 50, f.ear_y - 18),
                  (x + side * 40, f.ear_y + 30), (x + side * 14, f.ear_y + 52), (x, f.ear_y + 44)]
        inner = [(x + side * 4, f.ear_y - 26), (x + side * 26, f.ear_y - 32), (x + side * 34, f.ear_y - 6),
                 (x + side * 24, f.ear_y + 24), (x + side * 6, f.ear_y + 26)]
    drawing.path(smooth(points), fill=tones.WHITE, stroke=tones.SKIN_LINE, stroke_width=5, stroke_linejoin="round")
    drawing.path(smooth(inner), fill=tones.SHADE, opacity=0.8)


def draw(shape):
    d = Drawing()
    for side in (-1, 1):
        ear(d, shape, side)
    face = smooth(outline(shape))
    d.path(face, fill=tones.WHITE, stroke=tones.SKIN_LINE, stroke_width=5, stroke_linejoin="round")
    # A soft shade along the jaw gives the face volume without lines on it.
    shade = Drawing()
    shade.path(face, fill="none", stroke=tones.SHADE, stroke_width=34)
    d.group(shade, clip_path=d.clip(face), filter=d.blur(10), opacity=0.7)
    d.path(face, fill="none", stroke=tones.SKIN_LINE, stroke_width=5, stroke_linejoin="round")
    return d


def parts():
    return [draw(shape) for shape in SHAPES]

"""Tops over the neck and shoulders, in cloth greys for the clothes colour.

Every top shares the shoulder contour of the body; the necklines differ. The head is drawn
above the clothes, so high collars simply run up under the chin.
"""

from ..geometry import CANVAS, CX, FACE
from ..svg import Drawing, brush, mirror_x, smooth
from .. import tones

BOTTOM = CANVAS + 40.0


def shoulders_right(neck_end):
    """The right shoulder from the neckline's end down to below the canvas."""
    y = FACE.shoulder_y
    return [neck_end, (CX + 160, y + 26), (CX + 292, y + 56), (CX + 344, y + 130),
            (CX + 372, BOTTOM, "corner"), (CX + 120, BOTTOM)]


def torso(neckline):
    """A closed top outline from its neckline, given left to right."""
    right = shoulders_right(neckline[-1])
    left = mirror_x(list(reversed(right)))
    return left[:-1] + list(neckline) + right[1:]


def _top(d, neckline, fill=tones.LIGHT):
    shape = smooth(torso(neckline))
    d.path(shape, fill=fill, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    folds = Drawing()
    for side in (-1, 1):
        folds.path(brush([(CX + side * 250, 900), (CX + side * 270, 960), (CX + side * 262, 1030)], 10,
                         taper=(0.4, 0.2)), fill=tones.SHADE)
        folds.path(brush([(CX + side * 120, 930), (CX + side * 140, 990), (CX + side * 128, 1030)], 7,
                         taper=(0.5, 0.2)), fill=tones.SHADE)
    d.group(folds, clip_path=d.clip(shape))
    return shape


def _neck_shadow(d, clip, points):
    shadow = Drawing()
    shadow.path(brush(points, 22, taper=(0.2, 0.2)), fill=tones.SHADE)
    d.group(shadow, clip_path=clip, filter=d.blur(6))


def crew_tee():
    d = Drawing()
    neck = [(CX - 82, 792), (CX - 40, 824), (CX, 832), (CX + 40, 824), (CX + 82, 792)]
    shape = _top(d, neck)
    _neck_shadow(d, d.clip(shape), [(CX - 80, 800), (CX, 840), (CX + 80, 800)])
    d.path(brush(neck, 14, taper=(0.05, 0.05)), fill=tones.SHADE, stroke=tones.LINE, stroke_width=3)
    return d


def v_neck():
    d = Drawing()
    neck = [(CX - 84, 788), (CX - 40, 840), (CX, 892, "corner"), (CX + 40, 840), (CX + 84, 788)]
    _top(d, neck)
    for side in (-1, 1):
        d.path(brush([(CX + side * 84, 792), (CX + side * 40, 846), (CX, 896)], 12, taper=(0.05, 0.1)),
               fill=tones.SHADE, stroke=tones.LINE, stroke_width=3)
    return d


def hoodie():
    d = Drawing()
    neck = [(CX - 78, 796), (CX, 836), (CX + 78, 796)]
    _top(d, neck)
    for side in (-1, 1):
        hood = [(CX + side * 60, 770), (CX + side * 126, 780), (CX + side * 168, 836), (CX + side * 120, 866),
                (CX + side * 50, 852)]
        d.path(smooth(hood), fill=tones.SHADE, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
        d.path(brush([(CX + side * 30, 846), (CX + side * 36, 920), (CX + side * 30, 960)], 7, taper=(0.05, 0.05)),
               fill=tones.WHITE, stroke=tones.LINE, stroke_width=3)
        d.circle(CX + side * 30, 966, 8, fill=tones.SHADOW, stroke=tones.LINE, stroke_width=3)
    d.path(smooth([(CX - 150, 990), (CX + 150, 990), (CX + 170, BOTTOM, "corner"), (CX - 170, BOTTOM, "corner")]),
           fill="none", stroke=tones.LINE, stroke_width=4, opacity=0.7)
    return d


def collared_shirt():
    d = Drawing()
    neck = [(CX - 70, 786), (CX - 30, 830), (CX, 850, "corner"), (CX + 30, 830), (CX + 70, 786)]
    _top(d, neck)
    for side in (-1, 1):
        collar = [(CX + side * 64, 770), (CX + side * 104, 800), (CX + side * 120, 870, "corner"), (CX + side * 40, 862),
                  (CX + side * 4, 852, "corner"), (CX + side * 30, 820)]
        d.path(smooth(collar), fill=tones.WHITE, stroke=tones.LINE, stroke_width=4.5, stroke_linejoin="round")
    d.path(brush([(CX, 856), (CX, 1040)], 6, taper=(0, 0)), fill=tones.SHADE)
    for y in (900, 960, 1020):
        d.circle(CX + 14, y, 7, fill=tones.WHITE, stroke=tones.LINE, stroke_width=3)
    return d


def turtleneck():
    d = Drawing()
    neck = [(CX - 90, 800), (CX, 812), (CX + 90, 800)]
    shape = _top(d, neck)
    tube = smooth([(CX - 66, 640), (CX + 66, 640), (CX + 72, 760), (CX + 100, 810), (CX, 830), (CX - 100, 810),
                   (CX - 72, 760)])
    d.path(tube, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    ribs = Drawing()
    for x in range(-60, 70, 20):
        ribs.path(brush([(CX + x, 640), (CX + x * 1.2, 760), (CX + x * 1.4, 830)], 4, taper=(0, 0)),
                  fill=tones.SHADE)
    for x in range(-320, 340, 24):
        ribs.path(brush([(CX + x, 990), (CX + x, 1040)], 4, taper=(0, 0)), fill=tones.SHADE)
    d.group(ribs, clip_path=d.clip(tube))
    d.group(ribs, clip_path=d.clip(shape))
    d.path(brush([(CX - 70, 662), (CX, 676), (CX + 70, 662)], 10, taper=(0.1, 0.1)), fill=tones.SHADE, opacity=0.8)
    return d


def tank_top():
    d = Drawing()
    shape = smooth([(CX - 150, 836), (CX - 100, 840), (CX - 90, 900), (CX, 930), (CX + 90, 900), (CX + 100, 840),
                    (CX + 150, 836), (CX + 180, 900), (CX + 230, 960), (CX + 270, BOTTOM, "corner"),
                    (CX - 270, BOTTOM, "corner"), (CX - 230, 960), (CX - 180, 900)])
    d.path(shape, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    d.path(brush([(CX - 90, 904), (CX, 934), (CX + 90, 904)], 8, taper=(0.1, 0.1)), fill=tones.SHADE)
    return d


def sailor():
    d = Drawing()
    neck = [(CX - 84, 790), (CX - 40, 850), (CX, 900, "corner"), (CX + 40, 850), (CX + 84, 790)]
    _top(d, neck)
    for side in (-1, 1):
        collar = [(CX + side * 84, 786), (CX + side * 190, 836), (CX + side * 200, 900, "corner"),
                  (CX + side * 90, 916), (CX, 906, "corner"), (CX + side * 40, 850)]
        d.path(smooth(collar), fill=tones.SHADOW, stroke=tones.LINE, stroke_width=4.5, stroke_linejoin="round")
        d.path(brush([(CX + side * 178, 850), (CX + side * 184, 896), (CX + side * 90, 904), (CX + side * 20, 898)], 6,
                     taper=(0, 0)), fill=tones.WHITE)
    bow = [(CX, 910), (CX - 52, 884), (CX - 60, 930), (CX - 20, 920), (CX - 40, 990, "corner"), (CX - 4, 940),
           (CX + 4, 940), (CX + 40, 990, "corner"), (CX + 20, 920), (CX + 60, 930), (CX + 52, 884)]
    d.path(smooth(bow), fill=tones.DEEP, stroke=tones.DARK_LINE, stroke_width=4, stroke_linejoin="round")
    d.ellipse(CX, 912, 14, 12, fill=tones.SHADOW, stroke=tones.DARK_LINE, stroke_width=3)
    return d


def jacket():
    d = Drawing()
    neck = [(CX - 80, 792), (CX, 828), (CX + 80, 792)]
    _top(d, neck, fill=tones.WHITE)
    for side in (-1, 1):
        panel = [(CX + side * 84, 786), (CX + side * 160, 820), (CX + side * 292, 866), (CX + side * 344, 940),
                 (CX + side * 372, BOTTOM, "corner"), (CX + side * 60, BOTTOM, "corner"), (CX + side * 66, 900),
                 (CX + side * 96, 880, "corner"), (CX + side * 70, 850, "corner")]
        d.path(smooth(panel), fill=tones.SHADOW, stroke=tones.DARK_LINE, stroke_width=5, stroke_linejoin="round")
        lapel = [(CX + side * 84, 786), (CX + side * 124, 810), (CX + side * 136, 870, "corner"),
                 (CX + side * 96, 880, "corner"), (CX + side * 70, 850, "corner")]
        d.path(smooth(lapel), fill=tones.DEEP, stroke=tones.DARK_LINE, stroke_width=4.5, stroke_linejoin="round")
    d.path(brush([(CX - 80, 796), (CX, 830), (CX + 80, 796)], 10, taper=(0.05, 0.05)), fill=tones.SHADE)
    return d


def striped():
    d = Drawing()
    neck = [(CX - 82, 792), (CX - 40, 822), (CX, 830), (CX + 40, 822), (CX + 82, 792)]
    shape = smooth(torso(neck))
    d.path(shape, fill=tones.WHITE, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    stripes = Drawing()
    for y in range(850, 1060, 46):
        stripes.path(smooth([(CX - 400, y + 10), (CX, y - 6), (CX + 400, y + 10), (CX + 400, y + 32), (CX, y + 16),
                             (CX - 400, y + 32)]), fill=tones.SHADOW)
    d.group(stripes, clip_path=d.clip(shape))
    d.path(brush(neck, 14, taper=(0.05, 0.05)), fill=tones.SHADOW, stroke=tones.LINE, stroke_width=3)
    return d


def overalls():
    d = Drawing()
    neck = [(CX - 82, 792), (CX - 40, 822), (CX, 830), (CX + 40, 822), (CX + 82, 792)]
    _top(d, neck, fill=tones.WHITE)
    d.path(brush(neck, 12, taper=(0.05, 0.05)), fill=tones.SHADE, stroke=tones.LINE, stroke_width=3)
    bib = smooth([(CX - 120, 930, "corner"), (CX + 120, 930, "corner"), (CX + 130, BOTTOM, "corner"),
                  (CX - 130, BOTTOM, "corner")])
    d.path(bib, fill=tones.SHADOW, stroke=tones.DARK_LINE, stroke_width=5, stroke_linejoin="round")
    d.rect(CX - 50, 960, 100, 60, rx=10, fill="none", stroke=tones.DARK_LINE, stroke_width=4, stroke_dasharray="10 8")
    for side in (-1, 1):
        strap = [(CX + side * 190, 836), (CX + side * 150, 934)]
        d.path(brush(strap, 34, taper=(0, 0)), fill=tones.SHADOW, stroke=tones.DARK_LINE, stroke_width=4)
        d.circle(CX + side * 100, 948, 11, fill=tones.WHITE, stroke=tones.DARK_LINE, stroke_width=4)
    return d


def off_shoulder():
    d = Drawing()
    shape = smooth([(CX - 320, 900), (CX, 912), (CX + 320, 900), (CX + 348, 960), (CX + 372, BOTTOM, "corner"),
                    (CX - 372, BOTTOM, "corner"), (CX - 348, 960)])
    d.path(shape, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    ruffle = []
    for k in range(15):
        x = CX - 336 + k * 48
        ruffle += [(x, 896 + (0 if k % 2 else 10)), (x + 24, 930, "corner")]
    ruffle_shape = smooth([(CX - 340, 890)] + ruffle[:-1] + [(CX + 340, 890), (CX + 350, 950, "corner"), (CX, 960),
                                                             (CX - 350, 950, "corner")])
    d.path(ruffle_shape, fill=tones.WHITE, stroke=tones.LINE, stroke_width=4.5, stroke_linejoin="round")
    return d


def wrap_top():
    d = Drawing()
    neck = [(CX - 80, 790), (CX - 30, 860), (CX + 20, 930, "corner"), (CX + 40, 860), (CX + 80, 790)]
    _top(d, neck)
    d.path(brush([(CX - 84, 790), (CX - 20, 880), (CX + 60, 990), (CX + 80, 1040)], 40, taper=(0, 0)),
           fill=tones.SHADOW, stroke=tones.LINE, stroke_width=4)
    d.path(brush([(CX + 84, 790), (CX + 50, 860), (CX + 24, 930)], 38, taper=(0, 0.1)), fill=tones.SHADOW,
           stroke=tones.LINE, stroke_width=4)
    d.rect(CX - 372, 990, 744, 60, fill=tones.DEEP, stroke=tones.DARK_LINE, stroke_width=4)
    return d


def peter_pan():
    d = Drawing()
    neck = [(CX - 82, 792), (CX - 40, 822), (CX, 830), (CX + 40, 822), (CX + 82, 792)]
    _top(d, neck)
    for side in (-1, 1):
        collar = [(CX + side * 80, 784), (CX + side * 150, 810), (CX + side * 150, 870), (CX + side * 80, 884),
                  (CX + side * 8, 846, "corner"), (CX + side * 40, 818)]
        d.path(smooth(collar), fill=tones.WHITE, stroke=tones.LINE, stroke_width=4.5, stroke_linejoin="round")
    for y in (900, 950, 1000):
        d.circle(CX, y, 8, fill=tones.SHADOW, stroke=tones.LINE, stroke_width=3)
    return d


def parts():
    return [crew_tee(), hoodie(), collared_shirt(), v_neck(), striped(), turtleneck(), sailor(), overalls(),
            tank_top(), jacket(), off_shoulder(), wrap_top(), peter_pan()]

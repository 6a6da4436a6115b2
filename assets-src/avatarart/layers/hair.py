"""Hair styles, each in two pieces: `hair_back` behind the head and body, `hair_front` over the face.

Both pieces are drawn in hair greys; the back piece a shade darker, as hair that is further
away. Outlines are built from the skull of the shared geometry: a dome over the head, then
the inner edge that frames the face (side locks and fringe).
"""

import math

from ..geometry import CX, FACE
from ..svg import Drawing, brush, ellipse_points, mirror_x, smooth
from .. import tones

# The front is a little below white so that its shine, in white, shows in every colour.
FRONT_FILL = "#e4e4e4"
BACK_FILL = "#cfcfcf"

TOP = 126.0          # the top of a normal hair volume
HALF = 238.0         # its half width at the temples


def dome(half=HALF, top=TOP, base_y=430.0, count=9):
    """Points over the head from the left at base_y to the right at base_y."""
    cy = FACE.skull_cy
    ry = cy - top
    points = [(CX - half, base_y)]
    for k in range(count):
        a = math.pi + math.pi * k / (count - 1)
        points.append((CX + half * math.cos(a), cy + ry * math.sin(a)))
    points.append((CX + half, base_y))
    return points


def mirrored_inner(right_inner):
    """A face-framing edge from its right half (outer bottom right to the middle of the fringe)."""
    return list(right_inner) + mirror_x(list(reversed(right_inner[:-1])))


def fringe(tips, roots):
    """Alternating points for a fringe: sharp tips, smooth roots between them."""
    out = []
    for k, tip in enumerate(tips):
        out.append((tip[0], tip[1], "corner"))
        if k < len(roots):
            out.append(roots[k])
    return out


class Style:
    """A hair style: the outline of each piece plus its strand lines and shine."""

    def __init__(self, name, back, front, strands_back=(), strands_front=(), shine=None, extras=()):
        self.name = name
        self.back = back
        self.front = front
        self.strands_back = strands_back
        self.strands_front = strands_front
        self.shine = shine
        self.extras = extras


def _piece(outlines, strands, fill, shine=None, extras=()):
    d = Drawing()
    for outline in outlines:
        shape = smooth(outline)
        d.path(shape, fill=fill, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
        texture = Drawing()
        for line in strands:
            texture.path(brush(line, 5, taper=(0.3, 0.5)), fill=tones.LINE, opacity=0.45)
        if shine:
            texture.path(brush(shine, 24, taper=(0.35, 0.35)), fill=tones.WHITE, opacity=0.95)
        d.group(texture, clip_path=d.clip(shape))
    for extra in extras:
        extra(d)
    return d


def draw(style):
    return {
        "hair_back": _piece(style.back, style.strands_back, BACK_FILL),
        "hair_front": _piece(style.front, style.strands_front, FRONT_FILL, style.shine, style.extras),
    }


def _crown_shine(y=190.0, half=120.0):
    return [(CX - half, y + 40), (CX - half * 0.4, y + 4), (CX + half * 0.2, y), (CX + half * 0.7, y + 18)]


def _symmetric_strands(lines):
    return list(lines) + [mirror_x(line) for line in lines]


def bob():
    back = [[(CX - 262, 430), (CX - 250, 250), (CX, TOP + 4), (CX + 250, 250), (CX + 262, 430),
             (CX + 258, 640), (CX + 226, 712), (CX + 150, 720), (CX - 150, 720), (CX - 226, 712), (CX - 258, 640)]]
    inner = [(CX + 244, 640), (CX + 214, 700, "corner"), (CX + 186, 620), (CX + 186, 480), (CX + 176, 372, "corner")] + \
        fringe([(CX + 120, 370), (CX + 40, 376)], [(CX + 92, 320), (CX, 330)])
    front = [dome(base_y=600)[0:1] + dome(half=244, base_y=640)[1:-1] + mirrored_inner(inner)]
    front[0][0] = (CX - 244, 640)
    strands = _symmetric_strands([[(CX + 40, 180), (CX + 130, 260), (CX + 200, 420), (CX + 214, 620)],
                                  [(CX + 20, 200), (CX + 60, 290), (CX + 80, 350)]])
    return Style("bob", back, front, strands_front=strands, shine=_crown_shine())


def long_straight():
    back = [[(CX - 258, 400), (CX - 240, 230), (CX, TOP + 4), (CX + 240, 230), (CX + 258, 400), (CX + 270, 700),
             (CX + 290, 960, "corner"), (CX + 140, 940), (CX, 950), (CX - 140, 940), (CX - 290, 960, "corner"),
             (CX - 270, 700)]]
    inner = [(CX + 250, 880), (CX + 226, 940, "corner"), (CX + 196, 760), (CX + 190, 560), (CX + 168, 380),
             (CX + 92, 262), (CX + 8, 196, "corner")]
    right = dome(half=242, base_y=700)
    front_outline = [(CX - 8, 196, "corner")] + mirror_x(list(reversed(inner[:-1])))[::-1][::-1]
    left_inner = mirror_x(list(reversed(inner)))
    outline = [(CX - 250, 880)] + right[1:-1] + [(CX + 250, 700)] + inner + left_inner[1:]
    strands = _symmetric_strands([[(CX + 16, 200), (CX + 150, 300), (CX + 214, 520), (CX + 226, 860)],
                                  [(CX + 60, 170), (CX + 200, 300), (CX + 236, 600)]])
    back_strands = _symmetric_strands([[(CX + 230, 500), (CX + 250, 700), (CX + 262, 930)]])
    del front_outline
    return Style("long straight", back, [outline], strands_back=back_strands, strands_front=strands,
                 shine=_crown_shine(176))


def pixie():
    back = [[(CX - 248, 440), (CX - 236, 250), (CX, TOP + 10), (CX + 236, 250), (CX + 248, 440),
             (CX + 226, 580), (CX, 600), (CX - 226, 580)]]
    outline = [(CX - 232, 470)] + dome(half=234, top=TOP + 6, base_y=470)[1:-1] + [
        (CX + 232, 470), (CX + 212, 540, "corner"), (CX + 196, 430), (CX + 150, 340, "corner"),
        (CX + 60, 330), (CX - 40, 300), (CX - 110, 350, "corner"), (CX - 140, 300), (CX - 196, 420),
        (CX - 214, 540, "corner")]
    strands = [[(CX - 120, 180), (CX + 40, 220), (CX + 150, 330)], [(CX - 60, 160), (CX + 80, 200), (CX + 190, 300)],
               [(CX - 180, 250), (CX - 120, 300), (CX - 110, 340)]]
    return Style("pixie", back, [outline], strands_front=strands, shine=_crown_shine(170, 100))


def ponytail():
    tail = [(CX + 120, 160), (CX + 250, 120), (CX + 330, 220), (CX + 330, 420), (CX + 300, 620),
            (CX + 330, 780, "corner"), (CX + 230, 660), (CX + 200, 420), (CX + 180, 260)]
    back = [[(CX - 236, 460), (CX - 230, 260), (CX, TOP + 14), (CX + 230, 260), (CX + 236, 460),
             (CX + 200, 560), (CX - 200, 560)], tail]
    outline = [(CX - 226, 500)] + dome(half=228, top=TOP + 18, base_y=500)[1:-1] + [
        (CX + 226, 500), (CX + 206, 560, "corner"), (CX + 188, 420), (CX + 150, 320), (CX + 60, 282),
        (CX - 60, 282), (CX - 150, 320), (CX - 188, 420), (CX - 206, 560, "corner")]
    strands = _symmetric_strands([[(CX + 20, 160), (CX + 100, 220), (CX + 150, 290)],
                                  [(CX + 60, 150), (CX + 180, 230), (CX + 214, 400)]])
    tail_strands = [[(CX + 260, 180), (CX + 300, 400), (CX + 290, 640)], [(CX + 230, 200), (CX + 240, 420),
                                                                            (CX + 260, 620)]]

    def tie(d):
        d.ellipse(CX + 196, 176, 26, 20, fill=tones.DEEP, stroke=tones.DARK_LINE, stroke_width=4)

    return Style("ponytail", back, [outline], strands_back=tail_strands, strands_front=strands,
                 shine=_crown_shine(180), extras=[tie])


def twin_tails():
    tails = []
    for side in (-1, 1):
        tail = [(CX + side * 200, 250), (CX + side * 300, 240), (CX + side * 360, 380), (CX + side * 350, 600),
                (CX + side * 380, 820, "corner"), (CX + side * 290, 700), (CX + side * 250, 480), (CX + side * 210, 330)]
        tails.append(tail if side > 0 else list(reversed(tail)))
    back = [[(CX - 240, 460), (CX - 234, 250), (CX, TOP + 8), (CX + 234, 250), (CX + 240, 460),
             (CX + 210, 580), (CX - 210, 580)]] + tails
    inner = [(CX + 232, 560), (CX + 206, 610, "corner"), (CX + 190, 470), (CX + 176, 380, "corner")] + \
        fringe([(CX + 110, 380), (CX + 30, 368)], [(CX + 80, 330), (CX, 322)])
    outline = [(CX - 234, 560)] + dome(half=236, base_y=560)[1:-1] + mirrored_inner(inner)
    strands = _symmetric_strands([[(CX + 30, 170), (CX + 90, 260), (CX + 110, 360)],
                                  [(CX + 80, 160), (CX + 190, 260), (CX + 210, 460)]])
    tail_strands = _symmetric_strands([[(CX + 300, 300), (CX + 320, 500), (CX + 330, 720)]])

    def ties(d):
        for side in (-1, 1):
            d.ellipse(CX + side * 214, 262, 22, 30, fill=tones.DEEP, stroke=tones.DARK_LINE, stroke_width=4)

    return Style("twin tails", back, [outline], strands_back=tail_strands, strands_front=strands,
                 shine=_crown_shine(), extras=[ties])


def _cloud(cx, cy, rx, ry, bumps, depth=14.0, start=-90.0):
    points = []
    for k in range(bumps * 2):
        a = math.radians(start + 180.0 * k / bumps)
        r = 1.0 if k % 2 == 0 else 1.0 - depth / max(rx, ry)
        corner = k % 2 == 1
        p = (cx + rx * r * math.cos(a), cy + ry * r * math.sin(a))
        points.append((p[0], p[1], "corner") if corner else p)
    return points


def afro():
    back = [_cloud(CX, 380, 336, 300, 14, depth=18)]
    outline = [(CX - 250, 470)] + [p for p in _cloud(CX, 380, 300, 262, 12, depth=16) if p[1] < 380][::-1]
    outline = [(CX - 236, 470)] + dome(half=300, top=118, base_y=420, count=11)[1:-1] + [(CX + 236, 470)]
    inner = [(CX + 206, 480), (CX + 190, 380)] + fringe(
        [(CX + 150, 326), (CX + 90, 306), (CX + 30, 300)], [(CX + 130, 300), (CX + 60, 284)])
    outline = [(CX - 236, 470)] + _bumpy_dome(300, 112, 420, 12) + [(CX + 236, 470)] + mirrored_inner(inner)
    curls = []
    for cx, cy in [(CX - 180, 220), (CX, 170), (CX + 160, 240), (CX - 90, 180), (CX + 90, 190), (CX - 240, 330),
                   (CX + 240, 330)]:
        curls.append([(cx - 22, cy + 10), (cx - 6, cy - 14), (cx + 18, cy - 6), (cx + 8, cy + 14)])
    return Style("afro", back, [outline], strands_front=curls, shine=None)


def _bumpy_dome(half, top, base_y, bumps):
    points = []
    cy = FACE.skull_cy - 20
    ry = cy - top
    for k in range(bumps * 2 + 1):
        a = math.pi + math.pi * k / (bumps * 2)
        scale = 1.0 if k % 2 == 0 else 0.94
        p = (CX + half * scale * math.cos(a), cy + ry * scale * math.sin(a))
        points.append((p[0], p[1], "corner") if k % 2 == 1 else p)
    points[0] = (CX - half, base_y - 30)
    points[-1] = (CX + half, base_y - 30)
    return points


def top_bun():
    back = [[(CX - 236, 470), (CX - 230, 260), (CX, TOP + 14), (CX + 230, 260), (CX + 236, 470),
             (CX + 200, 560), (CX - 200, 560)]]
    bun = ellipse_points(CX, 104, 96, 78, count=12)
    outline = [(CX - 226, 500)] + dome(half=228, top=TOP + 16, base_y=500)[1:-1] + [
        (CX + 226, 500), (CX + 206, 566, "corner"), (CX + 190, 430), (CX + 140, 310), (CX + 40, 284),
        (CX - 40, 284), (CX - 140, 310), (CX - 190, 430), (CX - 206, 566, "corner")]
    strands = _symmetric_strands([[(CX + 10, 180), (CX + 90, 230), (CX + 140, 300)],
                                  [(CX + 40, 160), (CX + 170, 240), (CX + 210, 420)]])

    def bun_piece(d):
        shape = smooth(bun)
        d.path(shape, fill=FRONT_FILL, stroke=tones.LINE, stroke_width=5)
        d.path(brush([(CX - 60, 80), (CX - 10, 58), (CX + 50, 70)], 12, taper=(0.3, 0.3)), fill=tones.WHITE)
        d.path(brush([(CX - 70, 120), (CX, 100), (CX + 70, 118)], 4, taper=(0.3, 0.3)), fill=tones.LINE, opacity=0.5)
        d.path(smooth([(CX - 60, 168), (CX, 156), (CX + 60, 168), (CX, 184)]), fill=tones.DEEP,
               stroke=tones.DARK_LINE, stroke_width=4)

    return Style("top bun", back, [outline], strands_front=strands, shine=_crown_shine(196), extras=[bun_piece])


def wavy_side_part():
    def wave(side, x0, y0, y1, amp):
        pts = []
        steps = 6
        for k in range(steps + 1):
            y = y0 + (y1 - y0) * k / steps
            pts.append((CX + side * (x0 + (amp if k % 2 else -amp) * 0.5), y))
        return pts
    right_wave = wave(1, 276, 420, 900, 30)
    left_wave = wave(-1, 276, 900, 420, 30)
    back = [[(CX - 256, 400), (CX - 240, 230), (CX, TOP + 4), (CX + 240, 230), (CX + 256, 400)] + right_wave[1:] +
            [(CX + 150, 930), (CX, 900), (CX - 150, 930)] + left_wave[:-1]]
    outline = [(CX - 244, 760)] + dome(half=244, base_y=700)[1:-1] + [
        (CX + 250, 700), (CX + 262, 800), (CX + 226, 860, "corner"), (CX + 214, 720), (CX + 190, 560),
        (CX + 184, 430), (CX + 150, 360), (CX + 40, 330), (CX - 60, 280), (CX - 120, 216, "corner"),
        (CX - 150, 300), (CX - 186, 420), (CX - 200, 600), (CX - 230, 800, "corner")]
    strands = [[(CX - 120, 216), (CX + 20, 260), (CX + 150, 330), (CX + 200, 480)],
               [(CX - 110, 180), (CX + 60, 210), (CX + 210, 330), (CX + 236, 620)],
               [(CX - 130, 220), (CX - 190, 320), (CX - 214, 560), (CX - 230, 760)]]
    return Style("wavy side part", back, [outline], strands_front=strands, shine=_crown_shine(180))


def short_crop():
    back = [[(CX - 244, 440), (CX - 234, 250), (CX, TOP + 14), (CX + 234, 250), (CX + 244, 440),
             (CX + 220, 560), (CX, 580), (CX - 220, 560)]]
    outline = [(CX - 222, 460)] + dome(half=228, top=TOP + 20, base_y=460)[1:-1] + [
        (CX + 222, 460), (CX + 208, 500, "corner"), (CX + 194, 400), (CX + 170, 320)] + fringe(
        [(CX + 120, 318), (CX + 40, 308), (CX - 50, 312), (CX - 130, 318)],
        [(CX + 84, 290), (CX, 280), (CX - 90, 288)]) + [(CX - 170, 320), (CX - 194, 400), (CX - 208, 500, "corner")]
    strands = _symmetric_strands([[(CX + 20, 170), (CX + 50, 240), (CX + 60, 300)],
                                  [(CX + 90, 180), (CX + 150, 240), (CX + 170, 300)]])
    return Style("short crop", back, [outline], strands_front=strands, shine=_crown_shine(190, 90))


def spiky():
    spikes = []
    count = 9
    for k in range(count + 1):
        a = math.pi + math.pi * k / count
        spikes.append((CX + 256 * math.cos(a), 396 + 290 * math.sin(a), "corner"))
        if k < count:
            b = math.pi + math.pi * (k + 0.5) / count
            spikes.append((CX + 222 * math.cos(b), 404 + 240 * math.sin(b)))
    back = [[(CX - 236, 460), (CX - 230, 260), (CX, TOP + 30), (CX + 230, 260), (CX + 236, 460),
             (CX + 200, 560), (CX - 200, 560)]]
    outline = [(CX - 226, 470)] + spikes[1:-1] + [
        (CX + 226, 470), (CX + 206, 520, "corner"), (CX + 190, 400)] + fringe(
        [(CX + 150, 390), (CX + 70, 380), (CX - 20, 396), (CX - 110, 372)],
        [(CX + 110, 310), (CX + 20, 300), (CX - 70, 300)]) + [(CX - 170, 320), (CX - 192, 420),
                                                            (CX - 206, 520, "corner")]
    strands = [[(CX - 100, 200), (CX - 60, 280), (CX - 40, 330)], [(CX + 80, 190), (CX + 90, 270), (CX + 80, 330)],
               [(CX - 190, 260), (CX - 170, 320), (CX - 180, 400)], [(CX + 180, 250), (CX + 170, 320), (CX + 184, 400)]]
    return Style("spiky", back, [outline], strands_front=strands, shine=_crown_shine(200, 100))


def braids():
    back = [[(CX - 250, 420), (CX - 240, 240), (CX, TOP + 6), (CX + 240, 240), (CX + 250, 420),
             (CX + 240, 620), (CX, 640), (CX - 240, 620)]]
    inner = [(CX + 232, 600), (CX + 200, 620, "corner"), (CX + 186, 470), (CX + 160, 360), (CX + 80, 262),
             (CX + 6, 200, "corner")]
    outline = [(CX - 236, 600)] + dome(half=238, base_y=600)[1:-1] + inner + mirror_x(list(reversed(inner)))[1:]
    strands = _symmetric_strands([[(CX + 14, 204), (CX + 120, 280), (CX + 196, 440), (CX + 210, 580)],
                                  [(CX + 60, 170), (CX + 190, 260), (CX + 226, 480)]])

    def plaits(d):
        for side in (-1, 1):
            x = CX + side * 216
            for k in range(6):
                y = 600 + k * 52
                lobe = smooth(ellipse_points(x + side * (4 if k % 2 else -4), y, 34 - k * 2, 32, count=10))
                d.path(lobe, fill=FRONT_FILL, stroke=tones.LINE, stroke_width=4.5)
                d.path(brush([(x - 16, y - 12), (x, y - 18), (x + 16, y - 10)], 6, taper=(0.3, 0.3)),
                       fill=tones.WHITE)
            tip = 600 + 6 * 52 - 10
            d.path(smooth([(x - 14, tip - 6), (x + 14, tip - 6), (x + 20, tip + 44, "corner"), (x, tip + 30),
                           (x - 20, tip + 44, "corner")]), fill=FRONT_FILL, stroke=tones.LINE, stroke_width=4)
            d.rect(x - 20, tip - 14, 40, 14, rx=6, fill=tones.DEEP, stroke=tones.DARK_LINE, stroke_width=3)

    return Style("braids", back, [outline], strands_front=strands, shine=_crown_shine(178), extras=[plaits])


def hime():
    back = [[(CX - 262, 400), (CX - 242, 230), (CX, TOP + 2), (CX + 242, 230), (CX + 262, 400),
             (CX + 276, 940, "corner"), (CX, 940), (CX - 276, 940, "corner")]]
    outline = [(CX - 246, 672, "corner")] + dome(half=246, base_y=660)[1:-1] + [
        (CX + 246, 672, "corner"), (CX + 190, 672, "corner"), (CX + 184, 500), (CX + 182, 380, "corner"),
        (CX - 182, 380, "corner"), (CX - 184, 500), (CX - 190, 672, "corner")]
    strands = _symmetric_strands([[(CX + 40, 180), (CX + 60, 280), (CX + 64, 370)],
                                  [(CX + 120, 200), (CX + 150, 290), (CX + 160, 370)],
                                  [(CX + 200, 300), (CX + 216, 480), (CX + 218, 660)]])
    back_strands = _symmetric_strands([[(CX + 240, 500), (CX + 250, 700), (CX + 256, 920)]])
    return Style("hime cut", back, [outline], strands_back=back_strands, strands_front=strands,
                 shine=_crown_shine(176))


def quiff():
    back = [[(CX - 236, 450), (CX - 230, 260), (CX, TOP + 14), (CX + 230, 260), (CX + 236, 450),
             (CX + 210, 560), (CX - 210, 560)]]
    outline = [(CX - 220, 470), (CX - 228, 360), (CX - 214, 250), (CX - 150, 170), (CX - 40, 100),
               (CX + 110, 76), (CX + 230, 120), (CX + 244, 200, "corner"), (CX + 230, 300), (CX + 226, 470),
               (CX + 206, 500, "corner"), (CX + 190, 380), (CX + 120, 300), (CX + 10, 286), (CX - 100, 300),
               (CX - 186, 360), (CX - 206, 500, "corner")]
    strands = [[(CX - 150, 200), (CX - 20, 130), (CX + 150, 110)], [(CX - 170, 260), (CX, 190), (CX + 200, 170)],
               [(CX - 120, 300), (CX + 40, 240), (CX + 210, 240)]]
    return Style("quiff", back, [outline], strands_front=strands, shine=[(CX - 120, 170), (CX, 110), (CX + 140, 96)])


def space_buns():
    back = [[(CX - 250, 420), (CX - 238, 250), (CX, TOP + 8), (CX + 238, 250), (CX + 250, 420),
             (CX + 236, 620), (CX, 640), (CX - 236, 620)]]
    inner = [(CX + 232, 600), (CX + 206, 640, "corner"), (CX + 190, 470), (CX + 176, 376, "corner")] + \
        fringe([(CX + 116, 372), (CX + 36, 380)], [(CX + 80, 326), (CX, 334)])
    outline = [(CX - 234, 600)] + dome(half=236, base_y=600)[1:-1] + mirrored_inner(inner)
    strands = _symmetric_strands([[(CX + 20, 180), (CX + 80, 270), (CX + 100, 360)],
                                  [(CX + 90, 170), (CX + 190, 270), (CX + 214, 560)]])

    def buns(d):
        for side in (-1, 1):
            bx, by = CX + side * 176, 150
            d.path(smooth(ellipse_points(bx, by, 80, 74, count=12)), fill=FRONT_FILL, stroke=tones.LINE,
                   stroke_width=5)
            d.path(brush([(bx - 40, by - 30), (bx, by - 50), (bx + 40, by - 32)], 12, taper=(0.3, 0.3)),
                   fill=tones.WHITE)
            d.path(brush([(bx - 50, by + 10), (bx, by - 6), (bx + 50, by + 12)], 4, taper=(0.3, 0.3)),
                   fill=tones.LINE, opacity=0.5)

    return Style("space buns", back, [outline], strands_front=strands, shine=_crown_shine(), extras=[buns])


def curly_long():
    back = [_cloud(CX, 560, 330, 420, 16, depth=18)]
    back[0] = [p for p in back[0]]
    inner = [(CX + 240, 640), (CX + 206, 700, "corner"), (CX + 196, 560), (CX + 184, 430)] + fringe(
        [(CX + 150, 380), (CX + 80, 364), (CX + 10, 350)], [(CX + 120, 320), (CX + 40, 300)])
    outline = [(CX - 262, 600)] + _bumpy_dome(264, 120, 600, 10) + [(CX + 262, 600)] + mirrored_inner(inner)
    curls = []
    for cx, cy in [(CX - 160, 230), (CX, 180), (CX + 150, 230), (CX - 220, 420), (CX + 220, 420), (CX - 226, 560),
                   (CX + 226, 560), (CX - 80, 200), (CX + 80, 200)]:
        curls.append([(cx - 20, cy + 10), (cx - 6, cy - 12), (cx + 16, cy - 6), (cx + 8, cy + 12)])
    back_curls = [[(cx - 20, cy + 10), (cx - 6, cy - 12), (cx + 16, cy - 6), (cx + 8, cy + 12)]
                  for cx, cy in [(CX - 280, 700), (CX + 280, 700), (CX - 250, 860), (CX + 250, 860), (CX - 300, 540),
                                 (CX + 300, 540)]]
    return Style("long curls", back, [outline], strands_back=back_curls, strands_front=curls)


def shoulder_flip():
    back = [[(CX - 258, 420), (CX - 242, 240), (CX, TOP + 4), (CX + 242, 240), (CX + 258, 420),
             (CX + 262, 660), (CX + 330, 770, "corner"), (CX + 200, 760), (CX, 770), (CX - 200, 760),
             (CX - 330, 770, "corner"), (CX - 262, 660)]]
    outline = [(CX - 246, 660)] + dome(half=246, base_y=660)[1:-1] + [
        (CX + 250, 660), (CX + 290, 740, "corner"), (CX + 222, 700), (CX + 194, 560), (CX + 184, 420),
        (CX + 140, 340), (CX + 40, 312), (CX - 80, 340), (CX - 150, 380, "corner"), (CX - 160, 300),
        (CX - 194, 420), (CX - 200, 560), (CX - 226, 700), (CX - 292, 740, "corner")]
    strands = [[(CX - 150, 380), (CX - 40, 250), (CX + 120, 230), (CX + 200, 380)],
               [(CX - 60, 170), (CX + 120, 180), (CX + 226, 420), (CX + 240, 640)],
               [(CX - 120, 200), (CX - 210, 330), (CX - 226, 620)]]
    return Style("shoulder flip", back, [outline], strands_front=strands, shine=_crown_shine(180))


def parts():
    styles = [bob(), long_straight(), pixie(), ponytail(), twin_tails(), short_crop(), wavy_side_part(), top_bun(),
              afro(), hime(), braids(), spiky(), space_buns(), quiff(), curly_long(), shoulder_flip()]
    return [draw(style) for style in styles]

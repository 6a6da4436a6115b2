"""Accessories, several at a time; the palette recolours each one on its own.

Most are drawn in greys for recolouring (light for hats and bows, dark for frames that
look best dark); blush and freckles carry their own colours.
"""

import math

from ..geometry import CX, FACE
from ..svg import Drawing, brush, ellipse_points, smooth
from .. import tones


def round_glasses():
    d = Drawing()
    for side in (-1, 1):
        d.circle(FACE.eye_x(side), FACE.eye_y + 4, 66, fill=tones.WHITE, fill_opacity=0.18, stroke="#5e5e5e",
                 stroke_width=9)
        d.path(brush([(FACE.eye_x(side) - 30, FACE.eye_y - 30), (FACE.eye_x(side) - 12, FACE.eye_y - 44)], 8,
                     taper=(0.3, 0.3)), fill=tones.WHITE, opacity=0.8)
        d.path(brush([(CX + side * 160, FACE.eye_y - 6), (CX + side * 196, FACE.eye_y - 14)], 9, taper=(0, 0)),
               fill="#5e5e5e")
    d.path(smooth([(CX - 30, FACE.eye_y - 4), (CX, FACE.eye_y - 16), (CX + 30, FACE.eye_y - 4)], closed=False),
           fill="none", stroke="#5e5e5e", stroke_width=8, stroke_linecap="round")
    return d


def sunglasses():
    d = Drawing()
    y = FACE.eye_y
    for side in (-1, 1):
        ex = FACE.eye_x(side)
        lens = smooth([(ex - side * 62, y - 40), (ex + side * 70, y - 46), (ex + side * 64, y + 20), (ex + side * 20, y + 52),
                       (ex - side * 40, y + 42), (ex - side * 66, y)])
        d.path(lens, fill="#3b3b3b", stroke="#8a8a8a", stroke_width=8, stroke_linejoin="round")
        d.path(brush([(ex - 30, y - 22), (ex + 6, y - 30)], 10, taper=(0.3, 0.3)), fill=tones.WHITE, opacity=0.6)
        d.path(brush([(CX + side * 162, y - 38), (CX + side * 198, y - 34)], 10, taper=(0, 0)), fill="#8a8a8a")
    d.path(brush([(CX - 32, y - 34), (CX, y - 40), (CX + 32, y - 34)], 9, taper=(0, 0)), fill="#8a8a8a")
    return d


def _ear_lobe(side):
    return CX + side * 200, FACE.ear_y + 54


def hoop_earrings():
    d = Drawing()
    for side in (-1, 1):
        x, y = _ear_lobe(side)
        d.circle(x, y + 28, 28, fill="none", stroke=tones.DEEP, stroke_width=11)
        d.circle(x, y + 28, 28, fill="none", stroke=tones.WHITE, stroke_width=4, stroke_dasharray="20 30")
    return d


def flower():
    d = Drawing()
    fx, fy = CX + 200, 300
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        d.ellipse(fx + 34 * math.cos(a), fy + 34 * math.sin(a), 30, 30, fill=tones.WHITE, stroke=tones.LINE,
                  stroke_width=4)
    d.circle(fx, fy, 20, fill=tones.SHADOW, stroke=tones.LINE, stroke_width=4)
    d.circle(fx - 6, fy - 6, 6, fill=tones.WHITE)
    return d


def bow():
    d = Drawing()
    bx, by = CX - 160, 196
    loop = [(bx, by), (bx - 40, by - 60), (bx - 100, by - 56), (bx - 104, by + 8), (bx - 60, by + 40)]
    for side in (-1, 1):
        pts = [(bx + side * (x - bx), y) for x, y in loop]
        d.path(smooth(pts), fill=tones.WHITE, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
        d.path(brush([(bx + side * 18, by - 6), (bx + side * 60, by - 30), (bx + side * 84, by - 20)], 6,
                     taper=(0.2, 0.5)), fill=tones.SHADE)
    d.path(smooth([(bx - 10, by + 10), (bx - 40, by + 80, "corner"), (bx - 16, by + 66), (bx, by + 20)]),
           fill=tones.SHADE, stroke=tones.LINE, stroke_width=4)
    d.path(smooth([(bx + 10, by + 10), (bx + 40, by + 80, "corner"), (bx + 16, by + 66), (bx, by + 20)]),
           fill=tones.SHADE, stroke=tones.LINE, stroke_width=4)
    d.ellipse(bx, by, 24, 26, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5)
    return d


def beanie():
    d = Drawing()
    dome = smooth([(CX - 262, 316), (CX - 250, 190), (CX - 150, 96), (CX, 70), (CX + 150, 96), (CX + 250, 190),
                   (CX + 262, 316)])
    d.path(dome, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    ribs = Drawing()
    for x in range(-240, 260, 40):
        ribs.path(brush([(CX + x * 0.5, 80), (CX + x * 0.9, 200), (CX + x, 300)], 5, taper=(0, 0)), fill=tones.SHADE)
    d.group(ribs, clip_path=d.clip(dome))
    cuff = smooth([(CX - 270, 250), (CX, 226), (CX + 270, 250), (CX + 274, 330, "corner"), (CX, 310),
                   (CX - 274, 330, "corner")])
    d.path(cuff, fill=tones.WHITE, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    d.circle(CX, 58, 40, fill=tones.WHITE, stroke=tones.LINE, stroke_width=5)
    return d


def blush():
    d = Drawing()
    soft = Drawing()
    for side in (-1, 1):
        soft.ellipse(CX + side * 128, FACE.eye_y + 84, 44, 24, fill=tones.BLUSH, opacity=0.55)
    d.group(soft, filter=d.blur(9))
    for side in (-1, 1):
        for k in range(3):
            x = CX + side * 128 + (k - 1) * 16
            d.path(brush([(x + 6, FACE.eye_y + 74), (x - 4, FACE.eye_y + 92)], 4, taper=(0.2, 0.2)), fill="#f27d93",
                   opacity=0.7)
    return d


def heart_necklace():
    d = Drawing()
    d.path(smooth([(CX - 70, 780), (CX - 50, 850), (CX, 880), (CX + 50, 850), (CX + 70, 780)], closed=False),
           fill="none", stroke=tones.DEEP, stroke_width=6)
    hx, hy, s = CX, 900, 26
    d.path(smooth([(hx, hy - s * 0.35, "corner"), (hx + s * 0.55, hy - s * 0.95), (hx + s * 1.05, hy - s * 0.35),
                   (hx, hy + s * 0.9, "corner"), (hx - s * 1.05, hy - s * 0.35), (hx - s * 0.55, hy - s * 0.95)]),
           fill=tones.LIGHT, stroke=tones.LINE, stroke_width=4)
    d.circle(hx - 8, hy - 10, 5, fill=tones.WHITE)
    return d


def headband():
    d = Drawing()
    band = [(CX - 236, 360), (CX - 200, 230), (CX, 150), (CX + 200, 230), (CX + 236, 360)]
    d.path(brush(band, 34, taper=(0.05, 0.05)), fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5)
    d.path(brush([(CX - 150, 214), (CX, 162), (CX + 150, 214)], 8, taper=(0.3, 0.3)), fill=tones.WHITE)
    return d


def cap():
    d = Drawing()
    crown = smooth([(CX - 250, 290, "corner"), (CX - 240, 170), (CX - 120, 90), (CX, 76), (CX + 120, 90),
                    (CX + 240, 170), (CX + 250, 290, "corner")])
    d.path(crown, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    seams = Drawing()
    for x in (-110, 0, 110):
        seams.path(brush([(CX + x * 0.2, 80), (CX + x, 290)], 4, taper=(0, 0)), fill=tones.SHADE)
    d.group(seams, clip_path=d.clip(crown))
    brim = smooth([(CX - 260, 290), (CX, 262), (CX + 260, 290), (CX + 230, 346), (CX, 364), (CX - 230, 346)])
    d.path(brim, fill=tones.SHADOW, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    d.circle(CX, 80, 14, fill=tones.SHADOW, stroke=tones.LINE, stroke_width=4)
    d.circle(CX, 190, 40, fill=tones.WHITE, stroke=tones.LINE, stroke_width=4)
    return d


def star_clips():
    d = Drawing()
    for sx, sy, r in [(CX + 150, 270, 30), (CX + 196, 330, 22)]:
        points = []
        for k in range(10):
            a = math.radians(-90 + 36 * k)
            rr = r if k % 2 == 0 else r * 0.45
            points.append((sx + rr * math.cos(a), sy + rr * math.sin(a), "corner"))
        d.path(smooth(points), fill=tones.LIGHT, stroke=tones.LINE, stroke_width=4, stroke_linejoin="round")
        d.circle(sx - r * 0.2, sy - r * 0.2, r * 0.15, fill=tones.WHITE)
    return d


def freckles():
    d = Drawing()
    for side in (-1, 1):
        for dx, dy, r in [(-30, 0, 4.5), (-6, -10, 4), (16, 4, 5), (-16, 18, 3.5), (10, 24, 4), (34, 14, 3.5)]:
            d.circle(CX + side * (122 + dx), FACE.eye_y + 74 + dy, r, fill="#b97a5e", opacity=0.75)
    return d


def scarf():
    d = Drawing()
    wrap = smooth([(CX - 100, 700), (CX, 730), (CX + 100, 700), (CX + 150, 780), (CX + 120, 860), (CX, 880),
                   (CX - 120, 860), (CX - 150, 780)])
    d.path(wrap, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    stripes = Drawing()
    for y in (760, 820):
        stripes.path(brush([(CX - 160, y), (CX, y + 24), (CX + 160, y)], 16, taper=(0, 0)), fill=tones.SHADOW)
    d.group(stripes, clip_path=d.clip(wrap))
    tail = smooth([(CX + 40, 840), (CX + 120, 840), (CX + 130, 1000, "corner"), (CX + 50, 1000, "corner")])
    d.path(tail, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    tail_stripes = Drawing()
    for y in (890, 950):
        tail_stripes.rect(CX + 30, y, 110, 16, fill=tones.SHADOW)
    d.group(tail_stripes, clip_path=d.clip(tail))
    for x in range(56, 130, 16):
        d.path(brush([(CX + x, 1000), (CX + x, 1018)], 5, taper=(0, 0.4)), fill=tones.SHADE)
    return d


def cat_ears():
    d = Drawing()
    d.path(brush([(CX - 236, 360), (CX - 200, 226), (CX, 148), (CX + 200, 226), (CX + 236, 360)], 22,
                 taper=(0.05, 0.05)), fill=tones.SHADOW, stroke=tones.LINE, stroke_width=4)
    for side in (-1, 1):
        ear = smooth([(CX + side * 90, 170), (CX + side * 180, 50, "corner"), (CX + side * 210, 220)])
        d.path(ear, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
        inner = smooth([(CX + side * 116, 170), (CX + side * 176, 90, "corner"), (CX + side * 190, 200)])
        d.path(inner, fill="#f4b6c2")
    return d


def sun_hat():
    d = Drawing()
    brim = smooth(ellipse_points(CX, 262, 370, 92, count=16))
    d.path(brim, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5)
    crown = smooth([(CX - 200, 250, "corner"), (CX - 196, 140), (CX - 110, 74), (CX, 64), (CX + 110, 74),
                    (CX + 196, 140), (CX + 200, 250, "corner"), (CX, 270)])
    d.path(crown, fill=tones.WHITE, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    d.path(brush([(CX - 200, 222), (CX, 244), (CX + 200, 222)], 30, taper=(0, 0)), fill=tones.SHADOW)
    d.path(brush([(CX - 330, 262), (CX, 330), (CX + 330, 262)], 8, taper=(0.2, 0.2)), fill=tones.SHADE)
    return d


def crown():
    d = Drawing()
    base_y, top_y = 200, 80
    points = [(CX - 130, base_y, "corner"), (CX - 150, top_y + 20, "corner"), (CX - 80, top_y + 70, "corner"),
              (CX, top_y - 10, "corner"), (CX + 80, top_y + 70, "corner"), (CX + 150, top_y + 20, "corner"),
              (CX + 130, base_y, "corner")]
    d.path(smooth(points), fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    d.path(brush([(CX - 132, base_y - 18), (CX, base_y - 12), (CX + 132, base_y - 18)], 18, taper=(0, 0)),
           fill=tones.SHADE)
    for x, y in [(CX - 150, top_y + 14), (CX, top_y - 18), (CX + 150, top_y + 14)]:
        d.circle(x, y, 12, fill=tones.WHITE, stroke=tones.LINE, stroke_width=4)
    d.circle(CX, base_y - 50, 16, fill="#e0607a", stroke=tones.LINE, stroke_width=4)
    return d


def headphones():
    d = Drawing()
    d.path(brush([(CX - 250, 440), (CX - 250, 240), (CX, 104), (CX + 250, 240), (CX + 250, 440)], 30,
                 taper=(0, 0)), fill=tones.SHADOW, stroke=tones.LINE, stroke_width=5)
    for side in (-1, 1):
        cup = smooth(ellipse_points(CX + side * 236, 500, 48, 80, count=12))
        d.path(cup, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5)
        d.ellipse(CX + side * 244, 500, 26, 52, fill=tones.SHADE)
    return d


def beret():
    d = Drawing()
    shape = smooth([(CX - 260, 230), (CX - 180, 120), (CX, 86), (CX + 200, 110), (CX + 290, 190), (CX + 240, 250),
                    (CX, 262), (CX - 220, 262)])
    d.path(shape, fill=tones.LIGHT, stroke=tones.LINE, stroke_width=5, stroke_linejoin="round")
    d.path(brush([(CX - 210, 246), (CX, 254), (CX + 230, 238)], 18, taper=(0.1, 0.1)), fill=tones.SHADE)
    d.path(brush([(CX + 10, 90), (CX + 20, 58)], 10, taper=(0, 0.4)), fill=tones.LINE)
    d.path(brush([(CX - 140, 150), (CX, 114), (CX + 140, 130)], 14, taper=(0.3, 0.3)), fill=tones.WHITE)
    return d


# Accessories with the colour their preview shows them in (the avatar starts them white).
CATALOGUE = [
    (round_glasses, "#7a4b3a"), (hoop_earrings, "#f2b84b"), (flower, "#f58fb0"), (bow, "#e8506e"),
    (beanie, "#6fa8dc"), (blush, None), (heart_necklace, "#f2b84b"), (headband, "#b07cd8"), (cap, "#e57373"),
    (sunglasses, "#5b5b5b"), (star_clips, "#ffd54f"), (freckles, None), (scarf, "#81c784"), (cat_ears, "#8d6e63"),
    (sun_hat, "#f3dfb0"), (crown, "#f2c14e"), (headphones, "#7986cb"), (beret, "#c0392b"),
]


def parts():
    return [make() for make, _ in CATALOGUE]


def preview_tints():
    return [tint for _, tint in CATALOGUE]

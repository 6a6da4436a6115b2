"""Interface art: 9-slice panels and buttons, bars, cards, banners, the app icon and pictograms.

Panels, buttons and bars are white or light so that the app can tint them with its theme;
the cards, banners and pictograms carry their own colours.
"""

import math

from .svg import Drawing, brush, heart, smooth, star
from .textpath import TextPainter

PLUM = "#822a3b"
ROSE = "#e8798f"
PINK = "#ffadbb"
BLUSH = "#ffe8ec"

# name -> (width, height, left, bottom, right, top border widths)
NINE_SLICE = {
    "panel": (160, 160, 48, 48, 48, 48),
    "button": (160, 112, 40, 44, 40, 40),
    "cell_highlight": (128, 128, 40, 40, 40, 40),
    "progress_back": (128, 56, 24, 24, 24, 24),
    "progress_fill": (128, 56, 24, 24, 24, 24),
    "scroll_indicator": (28, 96, 12, 12, 12, 12),
    "focus_ring": (128, 128, 44, 44, 44, 44),
}


def panel(w, h):
    d = Drawing()
    d.rect(2, 2, w - 4, h - 4, rx=40, fill="#ffffff", stroke="#ececec", stroke_width=3)
    return d


def button(w, h):
    d = Drawing()
    d.rect(2, 8, w - 4, h - 10, rx=36, fill="#d9d9d9")
    d.rect(2, 2, w - 4, h - 12, rx=36, fill="#ffffff")
    return d


def round_button(size=256):
    d = Drawing()
    c = size / 2
    d.circle(c, c + 6, c - 6, fill="#d9d9d9")
    d.circle(c, c, c - 8, fill="#ffffff")
    return d


def cell_highlight(w, h):
    d = Drawing()
    d.rect(5, 5, w - 10, h - 10, rx=32, fill="#ffffff", fill_opacity=0.35, stroke="#ffffff", stroke_width=10)
    return d


def focus_ring(w, h):
    """The keyboard's focus ring: a thick plum outline with a white halo, so that it reads on every colour
    it surrounds."""
    d = Drawing()
    d.rect(8, 8, w - 16, h - 16, rx=32, fill="none", stroke="#ffffff", stroke_width=16)
    d.rect(8, 8, w - 16, h - 16, rx=32, fill="none", stroke=PLUM, stroke_width=8)
    return d


def pill(w, h, radius, fill="#ffffff", stroke=None):
    """A rounded bar whose corner radius equals its 9-slice border, so that it stretches both ways."""
    d = Drawing()
    d.rect(1, 1, w - 2, h - 2, rx=radius - 1, fill=fill, stroke=stroke, stroke_width=2 if stroke else None)
    return d


def card_front(w=256, h=320):
    d = Drawing()
    d.rect(4, 4, w - 8, h - 8, rx=28, fill="#ffffff", stroke="#f0d5dc", stroke_width=6)
    return d


def card_back(w=256, h=320):
    d = Drawing()
    d.rect(4, 4, w - 8, h - 8, rx=28, fill=ROSE, stroke=PLUM, stroke_width=6)
    d.rect(22, 22, w - 44, h - 44, rx=18, fill="#f291a5", stroke="#ffffff", stroke_width=4)
    for row in range(6):
        for col in range(5):
            x, y = 44 + col * 42 + (21 if row % 2 else 0), 52 + row * 46
            if x < w - 30:
                heart(d, x, y, 9, fill="#ffffff", opacity=0.45)
    d.circle(w / 2, h / 2, 56, fill="#ffffff")
    painter = TextPainter()
    d.path(painter.path("?", w / 2, h / 2 + 28, 84, anchor="middle"), fill=PLUM)
    return d


BANNERS = [
    # (title, tagline, colours: background from, to, accent)
    ("Pet Pals Maker", "Dress up puppies, kittens and bunnies!", ("#ffd6a5", "#ffadbb", "#b5485f")),
    ("Dream Room Designer", "Decorate a cosy room your way", ("#c9e4ff", "#d9c8ff", "#4a4f9c")),
    ("Cupcake Party Chef", "Bake, frost and sprinkle sweet treats", ("#fff0b3", "#ffc6d9", "#c2477a")),
]


def banner(index, w=1280, h=200):
    title, tagline, (start, end, accent) = BANNERS[index]
    d = Drawing()
    d.rect(0, 0, w, h, rx=28, fill=d.linear_gradient([(0, start), (1, end)], x1=0, y1=0, x2=1, y2=0))
    for k in range(14):
        x = 240 + k * 78
        star(d, x, 30 + (k % 3) * 60, 8 + (k % 2) * 5, fill="#ffffff", opacity=0.5)
    d.circle(110, 100, 78, fill="#ffffff", opacity=0.9)
    _banner_mascot(d, index, 110, 100)
    painter = TextPainter()
    d.path(painter.path(title, 220, 100, 62), fill=accent)
    d.path(painter.path(tagline, 222, 152, 32), fill="#5a3a48")
    d.rect(w - 250, 60, 210, 80, rx=40, fill=accent)
    d.path(painter.path("PLAY", w - 145, 114, 40, anchor="middle"), fill="#ffffff")
    return d


def _banner_mascot(d, index, x, y):
    if index == 0:
        d.ellipse(x, y + 10, 48, 42, fill="#f6c68b", stroke="#9c6a3c", stroke_width=4)
        for side in (-1, 1):
            d.ellipse(x + side * 44, y - 14, 16, 30, fill="#c98f55", stroke="#9c6a3c", stroke_width=4)
            d.circle(x + side * 16, y + 2, 6, fill="#3b2530")
        d.ellipse(x, y + 20, 9, 6, fill="#3b2530")
    elif index == 1:
        d.rect(x - 50, y - 20, 100, 60, rx=8, fill="#ffffff", stroke="#4a4f9c", stroke_width=4)
        d.path(f"M{x - 62} {y - 16} L{x} {y - 58} L{x + 62} {y - 16} Z", fill="#8e94e8", stroke="#4a4f9c",
               stroke_width=4, stroke_linejoin="round")
        d.rect(x - 14, y + 6, 28, 34, rx=4, fill="#ffb3c1")
    else:
        d.path(f"M{x - 38} {y + 4} L{x + 38} {y + 4} L{x + 28} {y + 52} L{x - 28} {y + 52} Z", fill="#f7a8c0",
               stroke="#c2477a", stroke_width=4, stroke_linejoin="round")
        d.circle(x, y - 14, 38, fill="#fff4e0", stroke="#c2477a", stroke_width=4)
        d.circle(x, y - 52, 10, fill="#e03c5a")


def _stroke(d, points, width=14, closed=False):
    d.path(smooth(points, closed=closed), fill="none", stroke=PLUM, stroke_width=width, stroke_linecap="round",
           stroke_linejoin="round")


def _line(d, x1, y1, x2, y2, width=14):
    d.path(f"M{x1} {y1} L{x2} {y2}", fill="none", stroke=PLUM, stroke_width=width, stroke_linecap="round")


def _menu(d):
    for y in (36, 64, 92):
        _line(d, 26, y, 102, y)


def _close(d):
    _line(d, 34, 34, 94, 94, 16)
    _line(d, 94, 34, 34, 94, 16)


def _share(d):
    for x, y in ((90, 32), (36, 64), (90, 96)):
        d.circle(x, y, 15, fill=PLUM)
    _line(d, 90, 32, 36, 64, 9)
    _line(d, 36, 64, 90, 96, 9)


def _export(d):
    _line(d, 64, 22, 64, 80)
    d.path("M40 58 L64 84 L88 58", fill="none", stroke=PLUM, stroke_width=14, stroke_linecap="round",
           stroke_linejoin="round")
    d.path("M24 78 L24 104 L104 104 L104 78", fill="none", stroke=PLUM, stroke_width=12, stroke_linecap="round",
           stroke_linejoin="round")


def _random(d):
    d.rect(22, 22, 84, 84, rx=18, fill="none", stroke=PLUM, stroke_width=10)
    for x, y in ((44, 44), (84, 44), (64, 64), (44, 84), (84, 84)):
        d.circle(x, y, 8, fill=PLUM)


def _clear(d):
    d.path("M36 40 L92 40 L86 108 L42 108 Z", fill="none", stroke=PLUM, stroke_width=10, stroke_linejoin="round")
    _line(d, 26, 36, 102, 36, 10)
    d.path("M52 36 L54 24 L74 24 L76 36", fill="none", stroke=PLUM, stroke_width=8, stroke_linejoin="round")
    for x in (56, 72):
        _line(d, x, 56, x, 92, 7)


def _reset(d, layer_only=False):
    """A turning arrow; the layer reset adds a small stack of layers inside it."""
    r = 36
    start, end = math.radians(-60), math.radians(220)
    arc = [(64 + r * math.cos(start + (end - start) * k / 10), 64 + r * math.sin(start + (end - start) * k / 10))
           for k in range(11)]
    _stroke(d, arc, 12)
    tip = arc[0]
    d.path(f"M{tip[0] - 22} {tip[1] - 14} L{tip[0] + 10} {tip[1] - 20} L{tip[0] + 2} {tip[1] + 12} Z", fill=PLUM,
           stroke=PLUM, stroke_width=4, stroke_linejoin="round")
    if layer_only:
        d.path("M46 60 L64 50 L82 60 L64 70 Z", fill=PLUM)
        d.path("M46 72 L64 82 L82 72", fill="none", stroke=PLUM, stroke_width=6, stroke_linejoin="round",
               stroke_linecap="round")


def _save(d):
    d.path("M24 24 L88 24 L104 40 L104 104 L24 104 Z", fill="none", stroke=PLUM, stroke_width=10,
           stroke_linejoin="round")
    d.rect(42, 28, 40, 24, rx=3, fill=PLUM)
    d.rect(40, 70, 48, 30, rx=4, fill="none", stroke=PLUM, stroke_width=8)


def _load(d):
    d.path("M20 36 L52 36 L60 46 L104 46 L104 100 L20 100 Z", fill="none", stroke=PLUM, stroke_width=10,
           stroke_linejoin="round")
    d.path("M20 100 L34 64 L116 64 L104 100 Z", fill=PLUM, stroke=PLUM, stroke_width=6, stroke_linejoin="round")


def _rgb(d):
    for x, y in ((64, 44), (46, 76), (82, 76)):
        d.circle(x, y, 26, fill="none", stroke=PLUM, stroke_width=9)


def _lock(d):
    d.path("M42 58 L42 42 A22 22 0 0 1 86 42 L86 58", fill="none", stroke=PLUM, stroke_width=11)
    d.rect(28, 56, 72, 54, rx=12, fill=PLUM)
    d.circle(64, 80, 8, fill="#ffffff")
    d.rect(61, 80, 6, 16, rx=3, fill="#ffffff")


def _unlock(d):
    """The padlock open: a layer that a random avatar may change."""
    d.path("M42 58 L42 34 A22 22 0 0 1 86 34 L86 40", fill="none", stroke=PLUM, stroke_width=11,
           stroke_linecap="round")
    d.rect(28, 56, 72, 54, rx=12, fill="none", stroke=PLUM, stroke_width=10)
    d.circle(64, 80, 8, fill=PLUM)
    d.rect(61, 80, 6, 16, rx=3, fill=PLUM)


def _undo(d, mirrored=False):
    """An arrow that turns back to the left: undo; mirrored, turning forward to the right: redo."""
    x = (lambda v: 128 - v) if mirrored else (lambda v: v)
    d.path(f"M{x(100)} 100 C{x(100)} 66 {x(80)} 50 {x(46)} 50", fill="none", stroke=PLUM, stroke_width=14,
           stroke_linecap="round")
    d.path(f"M{x(20)} 50 L{x(50)} 26 L{x(50)} 74 Z", fill=PLUM, stroke=PLUM, stroke_width=6,
           stroke_linejoin="round")


def _avatar_file(d, inward):
    """A page with a folded corner holding a small head, and an arrow beside it leaving the page (export)
    or pointing into it (import)."""
    d.path("M22 16 L66 16 L90 40 L90 112 L22 112 Z", fill="none", stroke=PLUM, stroke_width=9,
           stroke_linejoin="round")
    d.path("M66 16 L66 40 L90 40", fill="none", stroke=PLUM, stroke_width=7, stroke_linejoin="round")
    d.circle(56, 60, 12, fill=PLUM)
    d.path("M36 94 C36 78 76 78 76 94 Z", fill=PLUM)
    _line(d, 98, 84, 122, 84, 10)
    tip, back = (98, 112) if inward else (124, 110)
    d.path(f"M{back} 70 L{tip} 84 L{back} 98", fill="none", stroke=PLUM, stroke_width=10, stroke_linecap="round",
           stroke_linejoin="round")


def _video(d):
    d.rect(16, 34, 70, 60, rx=12, fill="none", stroke=PLUM, stroke_width=10)
    d.path("M88 54 L112 40 L112 88 L88 74 Z", fill=PLUM, stroke=PLUM, stroke_width=6, stroke_linejoin="round")
    d.path("M42 50 L62 64 L42 78 Z", fill=PLUM, stroke=PLUM, stroke_width=4, stroke_linejoin="round")


def _game(d):
    d.rect(26, 30, 48, 64, rx=8, fill="none", stroke=PLUM, stroke_width=9, transform="rotate(-12 50 62)")
    d.rect(58, 34, 48, 64, rx=8, fill=PLUM, stroke=PLUM, stroke_width=9, transform="rotate(10 82 66)")
    heart(d, 83, 66, 12, fill="#ffffff")


def _more(d):
    for x in (30, 64, 98):
        d.circle(x, 64, 12, fill=PLUM)


def _apps(d):
    """Four app tiles: the maker's other apps."""
    for x, y in ((22, 22), (70, 22), (22, 70)):
        d.rect(x, y, 36, 36, rx=10, fill=PLUM)
    d.rect(74, 74, 28, 28, rx=8, fill="none", stroke=PLUM, stroke_width=8)


def _social(d):
    """A speech bubble with a heart: the maker's page on the social network."""
    d.path("M64 20 C96 20 114 38 114 60 C114 82 96 100 64 100 C56 100 50 99 44 97 L20 110 L28 88 "
           "C18 80 14 70 14 60 C14 38 32 20 64 20 Z", fill="none", stroke=PLUM, stroke_width=10,
           stroke_linejoin="round")
    heart(d, 64, 62, 22, fill=PLUM)
def _privacy(d):
    """A shield with a keyhole: the privacy settings."""
    d.path("M64 16 L102 30 L102 60 C102 86 86 104 64 114 C42 104 26 86 26 60 L26 30 Z", fill="none", stroke=PLUM,
           stroke_width=10, stroke_linejoin="round")
    d.circle(64, 56, 11, fill=PLUM)
    d.path("M58 60 L70 60 L73 84 L55 84 Z", fill=PLUM, stroke=PLUM, stroke_width=3, stroke_linejoin="round")


def pictogram(name):
    """A 128 x 128 button pictogram in plum on transparency."""
    d = Drawing()
    PICTOGRAMS[name](d)
    return d


PICTOGRAMS = {
    "menu": _menu,
    "close": _close,
    "share": _share,
    "export": _export,
    "random": _random,
    "clear": _clear,
    "reset": _reset,
    "reset_layer": lambda d: _reset(d, layer_only=True),
    "save": _save,
    "load": _load,
    "rgb": _rgb,
    "lock": _lock,
    "unlock": _unlock,
    "undo": _undo,
    "redo": lambda d: _undo(d, mirrored=True),
    "file_export": lambda d: _avatar_file(d, inward=False),
    "file_import": lambda d: _avatar_file(d, inward=True),
    "video": _video,
    "game": _game,
    "more": _more,
    "apps": _apps,
    "social": _social,
    "privacy": _privacy,
}


def rating_stars(w=560, h=112):
    """Five gold stars over the rating prompt."""
    d = Drawing()
    step = w / 5
    for k in range(5):
        star(d, step * (k + 0.5), h / 2 + 4, h / 2 - 6, fill="#ffc94d", stroke="#e09a1a", stroke_width=5,
             stroke_linejoin="round")
    return d


WAIT_FRAMES = 8


def wait_frame(index, size=128):
    """Frame `index` of the waiting indicator: a ring of dots whose brightest dot goes round clockwise,
    the others fading behind it."""
    d = Drawing()
    c = size / 2
    for k in range(WAIT_FRAMES):
        behind = (index - k) % WAIT_FRAMES
        angle = math.radians(-90 + 360 * k / WAIT_FRAMES)
        d.circle(c + 42 * math.cos(angle), c + 42 * math.sin(angle), 13 - behind,
                 fill=PLUM, fill_opacity=1 - behind / WAIT_FRAMES)
    return d


def media_icon(size=256):
    """The gallery cell of the background grid: a photo with a plus."""
    d = Drawing()
    d.rect(28, 48, 184, 156, rx=22, fill="#ffffff", stroke=PLUM, stroke_width=10)
    clip = d.clip("M38 58 H202 V194 H38 Z")
    scene = Drawing()
    scene.rect(38, 58, 164, 136, fill="#cdeeff")
    scene.path(smooth([(30, 200), (90, 120, "corner"), (130, 170), (160, 140, "corner"), (220, 200)]), fill="#8acb73")
    scene.circle(160, 96, 18, fill="#ffd54f")
    d.group(scene, clip_path=clip)
    d.rect(28, 48, 184, 156, rx=22, fill="none", stroke=PLUM, stroke_width=10)
    d.circle(198, 196, 42, fill=ROSE, stroke="#ffffff", stroke_width=8)
    d.path("M198 176 V216 M178 196 H218", fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round")
    return d


def app_icon_back(size=512):
    d = Drawing()
    d.rect(0, 0, size, size, rx=112, fill=d.linear_gradient([(0, "#ffd1dc"), (1, "#ffadbb")]))
    for x, y, r in ((80, 90, 18), (430, 120, 14), (420, 420, 20), (90, 400, 12)):
        star(d, x, y, r, fill="#ffffff", opacity=0.8)
    return d


def app_icon_mask(size=512):
    d = Drawing()
    d.rect(0, 0, size, size, rx=112, fill="#ffffff")
    return d

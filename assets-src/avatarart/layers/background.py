"""Backgrounds: full-canvas pictures in their final colours (plain, gradients, patterns, scenes)."""

import math
import random

from ..geometry import CANVAS
from ..svg import Drawing, ellipse_points, heart, smooth, star

FULL = (0, 0, CANVAS, CANVAS)


def _fill(d, paint):
    d.rect(0, 0, CANVAS, CANVAS, fill=paint)


def _vertical(d, stops):
    _fill(d, d.linear_gradient(stops))


def _glow(d, colour, opacity=0.55):
    """A soft light behind the head, so plain colours are not flat."""
    _fill(d, d.radial_gradient([(0, colour, opacity), (1, colour, 0)], cx=0.5, cy=0.42, r=0.62))


def plain(colour, glow):
    d = Drawing()
    _fill(d, colour)
    _glow(d, glow)
    return d


def gradient(top, bottom, glow="#ffffff"):
    d = Drawing()
    _vertical(d, [(0, top), (1, bottom)])
    _glow(d, glow, 0.35)
    return d


def sunset():
    d = Drawing()
    _vertical(d, [(0, "#ffd3a5"), (0.5, "#fd9fb1"), (1, "#a78bde")])
    d.circle(512, 760, 220, fill="#fff1c9", opacity=0.55)
    return d


def polka_dots():
    d = Drawing()
    _fill(d, "#ffe1e8")
    for row in range(9):
        for col in range(9):
            x = col * 128 + (64 if row % 2 else 0)
            d.circle(x, row * 128, 22, fill="#ffffff", opacity=0.9)
    return d


def stripes():
    d = Drawing()
    _fill(d, "#d9f2ee")
    for k in range(-8, 9):
        x = k * 128
        d.path(f"M{x} 0 L{x + 64} 0 L{x + 64 + 1024} 1024 L{x + 1024} 1024 Z", fill="#bfe8e1")
    return d


def hearts():
    d = Drawing()
    _vertical(d, [(0, "#ffd6e0"), (1, "#ffc2d1")])
    for row in range(7):
        for col in range(7):
            x = col * 170 + (85 if row % 2 else 0)
            heart(d, x, row * 170 + 40, 34, fill="#ffffff", opacity=0.75)
    return d


def night_sky():
    d = Drawing()
    _vertical(d, [(0, "#2b2d6e"), (0.7, "#6a4c9c"), (1, "#c27bb0")])
    rng = random.Random(7)
    for _ in range(70):
        d.circle(rng.uniform(0, 1024), rng.uniform(0, 700), rng.uniform(1.5, 4), fill="#ffffff",
                 opacity=rng.uniform(0.5, 1))
    for x, y, r in [(140, 160, 22), (860, 300, 18), (760, 110, 14), (260, 420, 12), (930, 560, 14)]:
        star(d, x, y, r, fill="#fff3b0")
    d.circle(820, 170, 80, fill="#fff6d5")
    d.circle(850, 150, 70, fill="#383a80")
    return d


def _cloud(d, x, y, s, colour="#ffffff"):
    for dx, dy, r in [(-1.0, 0.2, 0.55), (-0.4, -0.25, 0.75), (0.4, -0.1, 0.65), (1.0, 0.25, 0.5)]:
        d.circle(x + dx * s, y + dy * s, r * s, fill=colour)
    d.rect(x - s * 1.0, y + 0.1 * s, s * 2.0, s * 0.65, rx=s * 0.3, fill=colour)


def clouds():
    d = Drawing()
    _vertical(d, [(0, "#8fd3ff"), (1, "#d8f1ff")])
    for x, y, s in [(170, 180, 80), (820, 120, 64), (880, 520, 90), (120, 640, 70), (520, 900, 110)]:
        _cloud(d, x, y, s)
    return d


def park():
    d = Drawing()
    _vertical(d, [(0, "#bfe6ff"), (0.6, "#eaf7ff"), (1, "#eaf7ff")])
    d.circle(160, 150, 70, fill="#fff2a8")
    _cloud(d, 760, 160, 60)
    d.path(smooth([(-50, 760), (300, 640), (640, 720), (1074, 620), (1074, 1074, "corner"), (-50, 1074, "corner")]),
           fill="#a8dc8c")
    d.path(smooth([(-50, 860), (400, 780), (800, 840), (1074, 790), (1074, 1074, "corner"), (-50, 1074, "corner")]),
           fill="#8acb73")
    for x, y, s in [(120, 700, 1.0), (900, 650, 1.2), (780, 720, 0.8)]:
        d.rect(x - 12 * s, y, 24 * s, 110 * s, rx=8, fill="#9c6b4e")
        d.circle(x, y - 10 * s, 70 * s, fill="#6fbf5e")
        d.circle(x - 30 * s, y - 50 * s, 40 * s, fill="#86d174")
    for x, y, c in [(300, 900, "#ff9fb8"), (360, 930, "#ffffff"), (620, 950, "#ffe27a"), (700, 900, "#ff9fb8")]:
        for k in range(5):
            a = math.radians(72 * k)
            d.circle(x + 10 * math.cos(a), y + 10 * math.sin(a), 8, fill=c)
        d.circle(x, y, 6, fill="#ffcf4d")
    return d


def beach():
    d = Drawing()
    _vertical(d, [(0, "#9ad9ff"), (0.55, "#e0f5ff"), (0.56, "#4fc1d9"), (0.75, "#7fd6e3"), (0.76, "#ffe6b3"),
                  (1, "#ffd89a")])
    d.circle(800, 200, 90, fill="#fff1a6")
    for y in (600, 660, 720):
        d.path(smooth([(0, y), (128, y - 8), (256, y), (384, y - 8), (512, y), (640, y - 8), (768, y), (896, y - 8),
                       (1024, y)], closed=False), fill="none", stroke="#ffffff", stroke_width=5, opacity=0.6)
    _cloud(d, 220, 180, 56)
    return d


def sakura():
    d = Drawing()
    _vertical(d, [(0, "#fff0f4"), (1, "#ffd9e4")])
    d.path(smooth([(-20, 140), (200, 170), (380, 140), (520, 60), (560, 40)], closed=False), fill="none",
           stroke="#8d5a4a", stroke_width=18, stroke_linecap="round")
    d.path(smooth([(260, 160), (320, 230), (360, 260)], closed=False), fill="none", stroke="#8d5a4a",
           stroke_width=10, stroke_linecap="round")
    rng = random.Random(3)
    blossoms = [(120, 150), (260, 120), (360, 200), (430, 110), (520, 70), (330, 270)]
    for x, y in blossoms:
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            d.ellipse(x + 18 * math.cos(a), y + 18 * math.sin(a), 16, 16, fill="#ffb7c9")
        d.circle(x, y, 7, fill="#ff8fab")
    for _ in range(26):
        x, y = rng.uniform(0, 1024), rng.uniform(250, 1024)
        d.ellipse(x, y, 12, 8, fill="#ffc4d4", opacity=0.9)
    return d


def checker():
    d = Drawing()
    _fill(d, "#fff4d6")
    for row in range(8):
        for col in range(8):
            if (row + col) % 2 == 0:
                d.rect(col * 128, row * 128, 128, 128, fill="#ffe6a8")
    _glow(d, "#ffffff", 0.4)
    return d


def bubbles():
    d = Drawing()
    _vertical(d, [(0, "#c9f0ff"), (1, "#e8d9ff")])
    rng = random.Random(11)
    for _ in range(22):
        x, y, r = rng.uniform(0, 1024), rng.uniform(0, 1024), rng.uniform(20, 70)
        d.circle(x, y, r, fill="#ffffff", fill_opacity=0.25, stroke="#ffffff", stroke_width=4, stroke_opacity=0.8)
        d.circle(x - r * 0.35, y - r * 0.35, r * 0.18, fill="#ffffff", opacity=0.9)
    return d


def parts():
    return [plain("#ffd1dc", "#ffffff"), plain("#c8f0dc", "#ffffff"), gradient("#e5d4ff", "#c6b3f5"),
            gradient("#cdeeff", "#9fd6f7"), polka_dots(), hearts(), stripes(), clouds(), sunset(), night_sky(),
            park(), beach(), sakura(), checker(), bubbles(), plain("#fff3c4", "#ffffff")]

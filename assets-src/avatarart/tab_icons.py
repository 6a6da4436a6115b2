"""Tab icons: a layer's grid tab shows one of its parts, its palette tab the same part in rainbow colours.

The tab button tints its icon with the near-white theme colour, so icons keep their own
colours; the palette icon adds a paint drop so that the two tabs of a layer differ at a glance.
"""

from PIL import Image

from . import previews, raster
from .svg import Drawing, smooth

SIZE = 192
PLUM = "#822a3b"
RAINBOW = ["#ff6f91", "#ffc75f", "#9be37a", "#5ec8f2", "#a78bfa"]


def representative(layer):
    """The part a layer's icons show: the first that is not a plain backdrop or an empty style."""
    return min(getattr(layer, "icon_part", 0), len(layer.parts) - 1)


def _layer_picture(layer, size):
    index = representative(layer)
    pieces = previews.recipe(layer, index, [])
    frame = layer.frame or previews.auto_frame([layer.parts[index][leaf.title] for leaf in layer.leaves])
    return previews.compose(pieces, frame, size)


def _drop(size):
    d = Drawing()
    s = size / 192.0
    x, y = 150 * s, 142 * s
    d.path(smooth([(x, y - 40 * s, "corner"), (x + 26 * s, y - 4 * s), (x + 22 * s, y + 26 * s), (x, y + 36 * s),
                   (x - 22 * s, y + 26 * s), (x - 26 * s, y - 4 * s)]),
           fill=d.linear_gradient([(k / (len(RAINBOW) - 1), c) for k, c in enumerate(RAINBOW)]),
           stroke="#ffffff", stroke_width=6 * s, stroke_linejoin="round")
    d.path(smooth([(x - 10 * s, y - 6 * s), (x - 14 * s, y + 10 * s), (x - 6 * s, y + 20 * s)], closed=False),
           fill="none", stroke="#ffffff", stroke_width=5 * s, stroke_linecap="round", opacity=0.8)
    return raster.render(d.document(size, size, (0, 0, size, size)), size, size)


def _rainbow(size):
    d = Drawing()
    d.rect(0, 0, size, size, fill=d.linear_gradient([(k / (len(RAINBOW) - 1), c) for k, c in enumerate(RAINBOW)],
                                                   x1=0, y1=0, x2=1, y2=1))
    return raster.render(d.document(size, size, (0, 0, size, size)), size, size)


def write_grid_icon(path, layer):
    raster.save_png(_layer_picture(layer, SIZE), path)


def write_palette_icon(path, layer):
    """The layer's part with its light tones multiplied by a rainbow, under a paint drop."""
    own = _layer_picture(layer, SIZE)
    grey = own.convert("L").convert("RGBA")
    coloured = raster.multiply(grey, _rainbow(SIZE))
    coloured.putalpha(own.getchannel("A"))
    raster.save_png(Image.alpha_composite(coloured, _drop(SIZE)), path)

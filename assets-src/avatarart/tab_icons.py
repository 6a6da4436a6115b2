"""Tab icons: a layer's grid tab shows one of its parts, its palette tab the same part in rainbow colours.

The tab button tints its icon with the near-white theme colour, so icons keep their own
colours; the palette icon adds a paint drop so that the two tabs of a layer differ at a glance.
"""

from PIL import Image, ImageChops

from . import previews, raster
from .geometry import CANVAS
from .svg import Drawing, smooth

SIZE = 192
RAINBOW = ["#ff6f91", "#ffc75f", "#9be37a", "#5ec8f2", "#a78bfa"]
ICON_ROOM = 1.12           # a little space around the part
ICON_MIN_SIDE = 150.0      # small parts (a nose) are not blown up past recognition
TILE_RADIUS = 36


def representative(layer):
    """The part a layer's icons show."""
    return min(layer.icon_part, len(layer.parts) - 1)


def _layer_picture(layer, size, tinted):
    index = representative(layer)
    pieces = [(z, drawing, tint if tinted else None) for z, drawing, tint in previews.recipe(layer, index, [])]
    drawings = [layer.parts[index][leaf.title] for leaf in layer.leaves]
    frame = previews.auto_frame(drawings, ICON_ROOM, ICON_MIN_SIDE)
    picture = previews.compose(pieces, frame, size)
    if frame.side >= CANVAS:
        # A picture that fills the canvas (a background) would read as a plain square: round it.
        picture.putalpha(ImageChops.darker(picture.getchannel("A"), _tile_mask(size)))
    return picture


def _tile_mask(size):
    d = Drawing()
    d.rect(8, 8, size - 16, size - 16, rx=TILE_RADIUS, fill="#ffffff")
    return raster.render(d.document(size, size, (0, 0, size, size)), size, size).getchannel("A")


def _gradient(d):
    return d.linear_gradient([(k / (len(RAINBOW) - 1), c) for k, c in enumerate(RAINBOW)], x1=0, y1=0, x2=1, y2=1)


def _drop(size):
    d = Drawing()
    s = size / 192.0
    x, y = 150 * s, 142 * s
    d.path(smooth([(x, y - 40 * s, "corner"), (x + 26 * s, y - 4 * s), (x + 22 * s, y + 26 * s), (x, y + 36 * s),
                   (x - 22 * s, y + 26 * s), (x - 26 * s, y - 4 * s)]),
           fill=_gradient(d), stroke="#ffffff", stroke_width=6 * s, stroke_linejoin="round")
    d.path(smooth([(x - 10 * s, y - 6 * s), (x - 14 * s, y + 10 * s), (x - 6 * s, y + 20 * s)], closed=False),
           fill="none", stroke="#ffffff", stroke_width=5 * s, stroke_linecap="round", opacity=0.8)
    return raster.render(d.document(size, size, (0, 0, size, size)), size, size)


def _rainbow(size):
    d = Drawing()
    d.rect(0, 0, size, size, fill=_gradient(d))
    return raster.render(d.document(size, size, (0, 0, size, size)), size, size)


def write_grid_icon(path, layer):
    raster.save_png(_layer_picture(layer, SIZE, tinted=True), path)


def write_palette_icon(path, layer):
    """The layer's part in its white art multiplied by a rainbow, under a paint drop."""
    own = _layer_picture(layer, SIZE, tinted=False)
    coloured = raster.multiply(own, _rainbow(SIZE))
    coloured.putalpha(own.getchannel("A"))
    raster.save_png(Image.alpha_composite(coloured, _drop(SIZE)), path)

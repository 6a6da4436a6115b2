"""Avatar images of parts: each piece is rendered on the full canvas and cut to a tight square.

The square's placement goes to the padding table as the distances from the canvas's right
and top edges, which is how the app and the export put the image back in place.
"""

from . import raster
from .geometry import CANVAS


def write_part_image(path, key, drawing):
    """Worker task: writes one part image and returns its padding entry (key, side, x, y)."""
    full = raster.render(drawing.document(CANVAS, CANVAS), CANVAS, CANVAS)
    left, top, side = raster.tight_square(full)
    raster.save_png(full.crop((left, top, left + side, top + side)), path)
    return key, side, CANVAS - left - side, top

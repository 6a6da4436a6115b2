"""Previews: how a part looks on the avatar, framed for a 256 x 256 grid cell.

The app shows previews untinted, so recolourable pieces are tinted here in a default
colour, and small parts get a plain face behind them so that they read as what they are.
"""

from PIL import Image, ImageDraw

from . import raster, tones
from .catalogue import Frame
from .geometry import CANVAS
from .layers import body, head

SIZE = 256
AUTO_MIN_SIDE = 360.0


def silhouette_pieces():
    """The plain face and shoulders, with the depths of the body and head layers."""
    return [(20, body.parts()[0], tones.SILHOUETTE_SKIN), (40, head.parts()[0], tones.SILHOUETTE_SKIN)]


def recipe(layer, index, silhouette):
    """The pieces of one preview, back to front: (depth, drawing, tint)."""
    pieces = list(silhouette) if layer.silhouette else []
    for leaf in layer.leaves:
        pieces.append((leaf.z, layer.parts[index][leaf.title], layer.preview_tint(leaf, index)))
    return sorted(pieces, key=lambda piece: piece[0])


def auto_frame(drawings, room=1.3, min_side=AUTO_MIN_SIDE):
    """A square around the drawn pixels with some room, for parts that sit anywhere."""
    probe = 256
    boxes = []
    for drawing in drawings:
        box = raster.render(drawing.document(probe, probe), probe, probe).getchannel("A").getbbox()
        if box:
            boxes.append(box)
    scale = CANVAS / probe
    left = min(b[0] for b in boxes) * scale
    top = min(b[1] for b in boxes) * scale
    right = max(b[2] for b in boxes) * scale
    bottom = max(b[3] for b in boxes) * scale
    side = min(max(max(right - left, bottom - top) * room, min_side), CANVAS)
    cx, cy = (left + right) / 2, (top + bottom) / 2
    return Frame(min(max(cx - side / 2, 0), CANVAS - side), min(max(cy - side / 2, 0), CANVAS - side), side)


def compose(pieces, frame, size=SIZE):
    box = (frame.left, frame.top, frame.side, frame.side)
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for _, drawing, tint in pieces:
        layer = raster.render(drawing.document(size, size, box), size, size)
        picture = Image.alpha_composite(picture, raster.tint(layer, tint))
    return picture


def inset(picture, rim):
    """The picture shrunk into a rounded tile with a transparent rim, so that the grid's selection
    highlight, drawn behind a preview, shows around a preview that covers its whole cell."""
    side = picture.width - 2 * rim
    tile = picture.resize((side, side), Image.LANCZOS)
    mask = Image.new("L", (side, side), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, side - 1, side - 1), radius=side // 10, fill=255)
    framed = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    framed.paste(tile, (rim, rim), mask)
    return framed


def write_preview(path, pieces, frame, own_drawings, rim=0):
    """Worker task: renders and writes one preview."""
    frame = frame or auto_frame(own_drawings)
    picture = compose(pieces, frame)
    raster.save_png(inset(picture, rim) if rim else picture, path)

"""Rendering SVG with rsvg-convert and writing PNG files that are the same on every run."""

import io
import os
import subprocess

from PIL import Image, ImageChops

from .geometry import CANVAS


def render(svg_text, width, height):
    """Renders an SVG document to an RGBA image of exactly width x height pixels."""
    result = subprocess.run(["rsvg-convert", "--format=png", f"--width={width}", f"--height={height}"],
                            input=svg_text.encode("utf-8"), capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed: {result.stderr.decode(errors='replace')}")
    image = Image.open(io.BytesIO(result.stdout))
    image.load()
    return image.convert("RGBA")


def save_png(image, path):
    """Writes RGBA 8-bit with straight alpha and no metadata chunks (no time, no text)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.convert("RGBA").save(path, format="PNG", compress_level=9)


def tint(image, colour):
    """Multiplies an RGBA image by an opaque colour, as the app tints a layer."""
    if colour is None:
        return image
    solid = Image.new("RGBA", image.size, hex_to_rgba(colour))
    return ImageChops.multiply(image, solid)


def multiply(image, other):
    """Multiplies two RGBA images channel by channel (light greys take the other's colour)."""
    return ImageChops.multiply(image, other)


def hex_to_rgba(colour, alpha=255):
    colour = colour.lstrip("#")
    return (int(colour[0:2], 16), int(colour[2:4], 16), int(colour[4:6], 16), alpha)


def tight_square(image):
    """The square that encloses an avatar-canvas picture's drawn pixels, moved inside the canvas.

    Returns (left, top, side). An empty picture gives a 1-pixel square in the top-right
    corner so that every part still has an image and a padding entry.
    """
    box = image.getchannel("A").getbbox()
    if box is None:
        return CANVAS - 1, 0, 1
    left, top, right, bottom = box
    side = min(max(right - left, bottom - top), CANVAS)
    centre_x = (left + right) / 2.0
    centre_y = (top + bottom) / 2.0
    square_left = int(round(centre_x - side / 2.0))
    square_top = int(round(centre_y - side / 2.0))
    square_left = min(max(square_left, 0), CANVAS - side)
    square_top = min(max(square_top, 0), CANVAS - side)
    return square_left, square_top, side

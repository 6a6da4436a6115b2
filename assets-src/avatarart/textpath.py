"""Text drawn as outlines, so that pictures with words do not depend on the fonts installed."""

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

BOLD = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"


class TextPainter:
    def __init__(self, path=BOLD):
        self.font = TTFont(path, lazy=True)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.units = self.font["head"].unitsPerEm
        self.metrics = self.font["hmtx"].metrics

    def width(self, text, size):
        return sum(self.metrics[self.cmap[ord(c)]][0] for c in text) * size / self.units

    def path(self, text, x, y, size, anchor="start"):
        """Path data of a line of text whose baseline starts at (x, y), or is centred on x."""
        scale = size / self.units
        if anchor == "middle":
            x -= self.width(text, size) / 2
        pen = SVGPathPen(self.glyphs)
        cursor = x
        for char in text:
            name = self.cmap[ord(char)]
            transformed = TransformPen(pen, (scale, 0, 0, -scale, cursor, y))
            self.glyphs[name].draw(transformed)
            cursor += self.metrics[name][0] * scale
        return pen.getCommands()

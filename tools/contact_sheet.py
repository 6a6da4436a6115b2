#!/usr/bin/env python3
"""Contact sheets of the built catalogue, for looking at the art.

Composes the built part images the way the app and the export do (ascending depth, each
square placed by its distances from the canvas's right and top edges, multiplied by the
colour of its tag) and writes, into the given folder:
  layer_<title>.png   every part of a layer on a default avatar, in the numbered order
  previews.png        every grid preview, one row per layer
  heads_<title>.png   every head shape (rows) with every part of a layer that meets its outline
  portrait_<k>.png    six random complete avatars (seeded), and portraits.png with all six
"""

import argparse
import os
import random
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops, ImageDraw

CANVAS = 1024
CELL = 256
COLUMNS = 6
TONES = {
    "skin": ["#ffe0cc", "#f6d2bd", "#e8b594", "#c98e6b", "#9a6547", "#6e4531"],
    "hair": ["#2b1d17", "#5a3825", "#8a5a3c", "#c98f4f", "#e9c27a", "#b8452f", "#d9d9d9", "#7a5cc7", "#ff8fb1"],
    "iris": ["#4f86c6", "#5c8a4a", "#7a4e2d", "#3b3b3b", "#9a6ad1", "#36a3a3"],
    "clothes": ["#ee8aa0", "#6fa8dc", "#81c784", "#ffd54f", "#b07cd8", "#ff8a65", "#607d8b", "#ffffff"],
    "accessories": ["#f2b84b", "#e57373", "#6fa8dc", "#b07cd8", "#81c784"],
}
DEFAULT_TONES = {"skin": "#f6d2bd", "hair": "#8a5a3c", "iris": "#4f86c6", "clothes": "#ee8aa0",
                 "accessories": "#f2b84b"}


class Catalogue:
    """The built catalogue as the app reads it: layers, leaves by depth, paddings, images."""

    def __init__(self, assets):
        self.assets = assets
        root = ElementTree.parse(os.path.join(assets, "xml", "avatar.xml")).getroot()
        self.layers = []
        for element in root:
            leaves = [self._leaf(child) for child in element] or [self._leaf(element)]
            count = 0
            while os.path.exists(os.path.join(assets, "p", f"{element.get('file')}_{count}.png")):
                count += 1
            self.layers.append({"title": element.get("file"), "leaves": leaves, "count": count,
                                "nullable": element.get("nullable") == "true" or element.get("multiselect") == "true",
                                "multiselect": element.get("multiselect") == "true"})
        self.paddings = {}
        with open(os.path.join(assets, "images", "sizes.txt"), encoding="utf-8") as handle:
            for line in handle:
                fields = line.split(" ")
                if len(fields) >= 4:
                    self.paddings[fields[0]] = (int(fields[1]), int(fields[2]), int(fields[3]))

    @staticmethod
    def _leaf(element):
        return {"title": element.get("file"), "z": int(element.get("z", "-1")),
                "tag": element.get("tag") or element.get("file")}

    def layer(self, title):
        return next(layer for layer in self.layers if layer["title"] == title)

    def compose(self, selection, colours):
        """selection: layer title -> part indices; colours: tag or image name -> '#rrggbb'."""
        canvas = Image.new("RGBA", (CANVAS, CANVAS), (0, 0, 0, 0))
        leaves = sorted(((leaf, layer["title"]) for layer in self.layers for leaf in layer["leaves"]),
                        key=lambda item: item[0]["z"])
        for leaf, title in leaves:
            for index in selection.get(title, []):
                key = f"{leaf['title']}_{index}"
                path = os.path.join(self.assets, "images", key + ".png")
                if not os.path.exists(path):
                    continue
                image = Image.open(path).convert("RGBA")
                colour = colours.get(key, colours.get(leaf["tag"]))
                if colour:
                    image = ImageChops.multiply(image, Image.new("RGBA", image.size, colour))
                side, x, y = self.paddings[key]
                layer = Image.new("RGBA", (CANVAS, CANVAS), (0, 0, 0, 0))
                layer.paste(image, (CANVAS - x - side, y))
                canvas = Image.alpha_composite(canvas, layer)
        return canvas


def default_selection(catalogue):
    return {layer["title"]: [0] for layer in catalogue.layers if not layer["nullable"]}


def sheet(pictures, columns=COLUMNS, cell=CELL, labels=None):
    rows = (len(pictures) + columns - 1) // columns
    out = Image.new("RGBA", (columns * cell, rows * cell), (236, 236, 240, 255))
    draw = ImageDraw.Draw(out)
    for k, picture in enumerate(pictures):
        x, y = (k % columns) * cell, (k // columns) * cell
        out.alpha_composite(picture.resize((cell, cell), Image.LANCZOS), (x, y))
        if labels:
            draw.text((x + 6, y + 4), labels[k], fill=(40, 40, 40, 255))
    return out


def layer_sheets(catalogue, out):
    for layer in catalogue.layers:
        pictures = []
        for index in range(layer["count"]):
            selection = default_selection(catalogue)
            selection[layer["title"]] = [index]
            if layer["title"] != "background":
                selection.pop("background", None)
            pictures.append(catalogue.compose(selection, DEFAULT_TONES))
        sheet(pictures, labels=[str(k) for k in range(len(pictures))]).save(
            os.path.join(out, f"layer_{layer['title']}.png"))


def previews_sheet(catalogue, out):
    width = max(layer["count"] for layer in catalogue.layers)
    rows = []
    for layer in catalogue.layers:
        row = [Image.open(os.path.join(catalogue.assets, "p", f"{layer['title']}_{k}.png")).convert("RGBA")
               for k in range(layer["count"])]
        rows.append(sheet(row, columns=width, cell=96))
    total = Image.new("RGBA", (width * 96, sum(r.height for r in rows)), (236, 236, 240, 255))
    top = 0
    for row in rows:
        total.alpha_composite(row, (0, top))
        top += row.height
    total.save(os.path.join(out, "previews.png"))


def head_combinations(catalogue, out):
    """Hair and beards must meet every jaw and skull without gaps: one row per head shape."""
    heads = catalogue.layer("head")["count"]
    for title in ("hair", "facial_hair"):
        count = catalogue.layer(title)["count"]
        pictures = []
        for head in range(heads):
            for index in range(count):
                selection = default_selection(catalogue)
                selection.pop("background", None)
                selection.update(head=[head], **{title: [index]})
                pictures.append(catalogue.compose(selection, DEFAULT_TONES).crop((112, 40, 912, 840)))
        sheet(pictures, columns=count, cell=160).save(os.path.join(out, f"heads_{title}.png"))


def random_avatar(catalogue, rng):
    selection, colours = {}, {}
    for layer in catalogue.layers:
        count = layer["count"]
        if layer["multiselect"]:
            selection[layer["title"]] = rng.sample(range(count), rng.randint(0, min(3, count)))
        elif layer["nullable"] and rng.random() < 0.3:
            selection[layer["title"]] = []
        else:
            selection[layer["title"]] = [rng.randrange(count)]
    for tag, choices in TONES.items():
        colours[tag] = rng.choice(choices)
    for index in selection.get("accessories", []):
        colours[f"accessories_{index}"] = rng.choice(TONES["accessories"])
    return selection, colours


def portraits(catalogue, out, seed):
    rng = random.Random(seed)
    pictures = []
    for k in range(6):
        selection, colours = random_avatar(catalogue, rng)
        picture = catalogue.compose(selection, colours)
        picture.save(os.path.join(out, f"portrait_{k}.png"))
        pictures.append(picture)
    sheet(pictures, columns=3, cell=512).save(os.path.join(out, "portraits.png"))


def main():
    parser = argparse.ArgumentParser(description="Contact sheets of the built catalogue.")
    parser.add_argument("assets", help="the built resources folder")
    parser.add_argument("out", help="folder for the sheets")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    catalogue = Catalogue(options.assets)
    layer_sheets(catalogue, options.out)
    previews_sheet(catalogue, options.out)
    head_combinations(catalogue, options.out)
    portraits(catalogue, options.out, options.seed)


if __name__ == "__main__":
    main()

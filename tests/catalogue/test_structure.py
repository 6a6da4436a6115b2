"""The shape of the default catalogue: its layers, their depths, tags and recolourable art."""

import os
import unittest

from PIL import Image

import built_catalogue as bc

# (layer, fewest parts, nullable, multiselect, palette tab)
LAYERS = [
    ("background", 12, False, False, False),
    ("head", 2, False, False, True),
    ("eyes", 12, False, False, True),
    ("eyebrows", 8, False, False, False),
    ("nose", 6, False, False, False),
    ("mouth", 10, False, False, False),
    ("hair", 12, True, False, True),
    ("clothes", 10, False, False, True),
    ("accessories", 12, True, True, True),
    ("facial_hair", 2, True, False, False),
]
# Leaves from back to front: each must be drawn over the one before it.
DRAWING_ORDER = ["background", "hair_back", "body", "clothes", "head", "nose", "mouth", "eyes_white", "eyes_iris",
                 "eyes_lashes", "eyebrows", "facial_hair", "hair_front", "accessories"]
# Greys only: multiplying by a colour must give that colour and its shades, nothing else.
GREY_SATURATION = 40
LIGHTEST_AT_LEAST = 224
# Smaller pieces are lines, dots and shadows, drawn in darker greys on purpose.
SURFACE_PIXELS = 5000


class StructureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = bc.assets_dir()
        cls.layers = {layer.title: layer for layer in bc.load_layers(cls.folder)}
        cls.leaves = {leaf.title: leaf for layer in cls.layers.values() for leaf in layer.leaves}

    def test_layers_offer_their_choices(self):
        for title, fewest, nullable, multiselect, palette in LAYERS:
            with self.subTest(layer=title):
                layer = self.layers[title]
                self.assertGreaterEqual(layer.count, fewest)
                self.assertEqual((layer.nullable, layer.multiselect, layer.has_palette_tab),
                                 (nullable, multiselect, palette))
        self.assertGreaterEqual(sum(layer.count for layer in self.layers.values()), 120)

    def test_leaf_depths_are_unique_and_in_drawing_order(self):
        # The app sorts leaves by depth without keeping ties in order, so equal depths would flicker.
        depths = [leaf.z for leaf in self.leaves.values()]
        self.assertEqual(len(depths), len(set(depths)))
        ordered = sorted(self.leaves, key=lambda title: self.leaves[title].z)
        self.assertEqual(ordered, DRAWING_ORDER)

    def test_shared_colour_tags(self):
        cases = [("body", "skin"), ("head", "skin"), ("nose", "skin"), ("eyes_iris", "iris"), ("eyebrows", "hair"),
                 ("hair_back", "hair"), ("hair_front", "hair"), ("facial_hair", "hair"), ("clothes", "clothes")]
        for leaf, tag in cases:
            with self.subTest(leaf=leaf):
                self.assertEqual(self.leaves[leaf].tag, tag)
        self.assertEqual(self.layers["eyes"].tag, "iris")
        self.assertEqual(self.layers["hair"].tag, "hair")

    def test_composites_are_hair_and_eyes(self):
        children = {title: [leaf.title for leaf in layer.children] for title, layer in self.layers.items()
                    if layer.children}
        self.assertEqual(children, {"hair": ["hair_back", "hair_front"],
                                    "eyes": ["eyes_white", "eyes_iris", "eyes_lashes"]})

    def test_recolourable_art_is_light_grey(self):
        palette_tags = {layer.tag for layer in self.layers.values() if layer.colorize and not layer.multiselect}
        leaves = [leaf for leaf in self.leaves.values() if leaf.tag in palette_tags]
        self.assertTrue(leaves)
        for leaf in leaves:
            for index in range(self.owner(leaf).count):
                key = f"{leaf.title}_{index}"
                with self.subTest(image=key), Image.open(os.path.join(self.folder, "images", key + ".png")) as image:
                    alpha = image.getchannel("A").point(lambda a: 255 if a > 128 else 0)
                    if alpha.getbbox() is None:
                        continue
                    hsv = image.convert("RGB").convert("HSV")
                    saturation = hsv.getchannel("S").point(lambda s: 255 if s > GREY_SATURATION else 0)
                    coloured = Image.new("L", image.size, 0)
                    coloured.paste(saturation, mask=alpha)
                    self.assertIsNone(coloured.getbbox(), "coloured pixels")
                    if alpha.histogram()[255] >= SURFACE_PIXELS:
                        self.assertGreaterEqual(hsv.getchannel("V").getextrema()[1], LIGHTEST_AT_LEAST)

    def owner(self, leaf):
        return next(layer for layer in self.layers.values() if leaf in layer.leaves)


if __name__ == "__main__":
    unittest.main()

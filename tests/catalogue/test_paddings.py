"""The padding table places every part image: one entry each, a square inside the canvas."""

import collections
import os
import unittest

from PIL import Image

import built_catalogue as bc


class PaddingTableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = bc.assets_dir()
        cls.layers = bc.load_layers(cls.folder)
        cls.lines = bc.padding_lines(cls.folder)
        cls.images = {f"{leaf.title}_{index}" for layer in cls.layers for leaf in layer.leaves
                      for index in range(layer.count)}

    def test_every_image_part_has_exactly_one_entry(self):
        counts = collections.Counter(key for key, *_ in self.lines)
        self.assertEqual({key for key, n in counts.items() if n > 1}, set())
        self.assertEqual(set(counts) - self.images, set(), "entries without a part image")
        self.assertEqual(self.images - set(counts), set(), "part images without an entry")

    def test_entries_describe_the_image_square_inside_the_canvas(self):
        for key, side, x, y in self.lines:
            with self.subTest(part=key), Image.open(os.path.join(self.folder, "images", key + ".png")) as image:
                self.assertEqual(image.size, (side, side))
                self.assertGreater(side, 0)
                self.assertLessEqual(side, bc.CANVAS)
                self.assertGreaterEqual(x, 0)
                self.assertGreaterEqual(y, 0)
                self.assertLessEqual(x + side, bc.CANVAS)
                self.assertLessEqual(y + side, bc.CANVAS)

    def test_image_squares_are_tight(self):
        # Each square is as small as its drawing allows: its drawn pixels touch two opposite edges.
        # A piece that draws nothing (the iris of a closed eye) is a single clear pixel.
        for key, side, _, _ in self.lines:
            if side == bc.CANVAS:
                continue
            with self.subTest(part=key), Image.open(os.path.join(self.folder, "images", key + ".png")) as image:
                box = image.getchannel("A").getbbox()
                if box is None:
                    self.assertEqual(side, 1)
                    continue
                left, top, right, bottom = box
                self.assertTrue((left == 0 and right == side) or (top == 0 and bottom == side), box)

    def test_lines_are_key_and_three_integers(self):
        with open(os.path.join(self.folder, "images", "sizes.txt"), encoding="utf-8") as handle:
            text = handle.read()
        self.assertTrue(text.endswith("\n"))
        for line in text.split("\n")[:-1]:
            with self.subTest(line=line):
                fields = line.split(" ")
                self.assertEqual(len(fields), 4)
                for value in fields[1:]:
                    self.assertEqual(str(int(value)), value)


if __name__ == "__main__":
    unittest.main()

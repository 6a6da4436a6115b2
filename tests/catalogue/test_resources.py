"""Every resource the built catalogue implies exists under its exact name, and no stray part does."""

import os
import unittest

from PIL import Image

import built_catalogue as bc

FONT_FILES = ["NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf",
              "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "NotoSansCJK-Regular.otf", "NotoSansCJK-Bold.otf",
              "LICENSE.txt"]
PREVIEW_SIDE = 256
MIN_HIGHLIGHT_SHOWN = 0.15


class ResourcesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = bc.assets_dir()
        cls.layers = bc.load_layers(cls.folder)

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def test_every_top_layer_has_parts_with_square_previews(self):
        for layer in self.layers:
            with self.subTest(layer=layer.title):
                self.assertGreater(layer.count, 0)
                for index in range(layer.count):
                    with Image.open(self.path("p", f"{layer.title}_{index}.png")) as preview:
                        self.assertEqual(preview.size, (PREVIEW_SIDE, PREVIEW_SIDE))
                        self.assertEqual(preview.mode, "RGBA")

    def test_every_preview_lets_the_selection_highlight_behind_it_show(self):
        # The grid draws the highlight behind the preview: an opaque tile would hide it. A transparent
        # rim lets about a fifth of it show; parts drawn on their own show more.
        for layer in self.layers:
            for index in range(layer.count):
                with self.subTest(preview=f"{layer.title}_{index}"):
                    with Image.open(self.path("p", f"{layer.title}_{index}.png")) as preview:
                        alpha = preview.getchannel("A").histogram()
                        see_through = sum((255 - value) * count for value, count in enumerate(alpha))
                        self.assertGreaterEqual(see_through / (255 * PREVIEW_SIDE * PREVIEW_SIDE), MIN_HIGHLIGHT_SHOWN)

    def test_every_leaf_has_an_image_for_every_part_of_its_layer(self):
        # A child layer's parts are its parent's part indices, so it needs every one of them.
        for layer in self.layers:
            for leaf in layer.leaves:
                for index in range(layer.count):
                    with self.subTest(image=f"{leaf.title}_{index}"):
                        self.assertTrue(os.path.isfile(self.path("images", f"{leaf.title}_{index}.png")))

    def test_no_preview_or_image_lies_beyond_the_part_list(self):
        # A gap in the numbering would hide every later part from the app.
        previews = bc.indexed_files(self.folder, "p")
        images = bc.indexed_files(self.folder, "images")
        counts = {layer.title: layer.count for layer in self.layers}
        leaf_counts = {leaf.title: layer.count for layer in self.layers for leaf in layer.leaves}
        self.assertEqual(set(previews), set(counts))
        self.assertEqual(set(images), set(leaf_counts))
        for title, indices in previews.items():
            self.assertEqual(indices, list(range(counts[title])), title)
        for title, indices in images.items():
            self.assertEqual(indices, list(range(leaf_counts[title])), title)

    def test_tabs_have_their_icons(self):
        for layer in self.layers:
            expected = [(layer.title, layer.has_grid_tab), (layer.title + "_fill", layer.has_palette_tab)]
            for name, wanted in expected:
                with self.subTest(icon=name):
                    self.assertEqual(os.path.isfile(self.path("icons", name + ".png")), wanted)

    def test_fixed_resources(self):
        names = [("MediaIcon.png",), ("xml", "avatar.xml"), ("images", "sizes.txt"), ("ui", "borders.txt"),
                 ("ui", "app_icon.png"), ("ui", "rating_stars.png"), ("ui", "icon_apps.png"),
                 ("ui", "icon_social.png")] + [("fonts", name) for name in FONT_FILES]
        for name in names:
            with self.subTest(resource="/".join(name)):
                self.assertTrue(os.path.isfile(self.path(*name)))

    def test_nine_slice_borders_fit_their_pictures(self):
        with open(self.path("ui", "borders.txt"), encoding="utf-8") as handle:
            lines = [line.split() for line in handle if line.strip()]
        self.assertTrue(lines)
        for name, left, bottom, right, top in lines:
            with self.subTest(picture=name), Image.open(self.path("ui", name + ".png")) as picture:
                width, height = picture.size
                self.assertLess(int(left) + int(right), width)
                self.assertLess(int(top) + int(bottom), height)

    def test_the_waiting_indicator_has_eight_distinct_square_frames(self):
        # The export's overlay turns through "ui/wait_0" to "ui/wait_7".
        frames = sorted(name for name in os.listdir(self.path("ui")) if name.startswith("wait_"))
        self.assertEqual(frames, [f"wait_{k}.png" for k in range(8)])
        pixels = []
        for name in frames:
            with self.subTest(frame=name), Image.open(self.path("ui", name)) as frame:
                self.assertEqual(frame.size, (128, 128))
                self.assertEqual(frame.mode, "RGBA")
                pixels.append(frame.tobytes())
        self.assertEqual(len(set(pixels)), len(pixels))

    def test_resource_names_are_unique_without_extension(self):
        # The app finds resources by path without extension, so two files of one stem would clash.
        seen = {}
        for directory, _, files in os.walk(self.folder):
            for name in files:
                key = os.path.join(os.path.relpath(directory, self.folder), os.path.splitext(name)[0])
                self.assertNotIn(key, seen, f"{name} and {seen.get(key)}")
                seen[key] = name


if __name__ == "__main__":
    unittest.main()

"""The font subsets, regular and bold, show every text of every string table (the app's and the desktop's
own) and keep the tables that shape it."""

import functools
import glob
import os
import unicodedata
import unittest
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTCollection, TTFont

import built_catalogue as bc

REGULAR, BOLD = "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"
ARABIC, THAI, CJK = "NotoSansArabic-Regular.ttf", "NotoSansThai-Regular.ttf", "NotoSansCJK-Regular.otf"
ARABIC_BOLD, THAI_BOLD, CJK_BOLD = "NotoSansArabic-Bold.ttf", "NotoSansThai-Bold.ttf", "NotoSansCJK-Bold.otf"
# Every face has a bold weight that covers what the regular one does.
BOLD_OF = {REGULAR: BOLD, ARABIC: ARABIC_BOLD, THAI: THAI_BOLD, CJK: CJK_BOLD}
FACES = [face for regular in BOLD_OF.items() for face in regular]
# The face that draws the letters of a language; everything else falls back to Noto Sans.
SCRIPT_FACE = {"ar": ARABIC, "th": THAI, "ja": CJK, "ko": CJK}
NOTO = "/usr/share/fonts/truetype/noto"
SOURCES = {name: f"{NOTO}/{name}" for name in [REGULAR, BOLD, ARABIC, ARABIC_BOLD, THAI, THAI_BOLD]}
SHAPED = [ARABIC, ARABIC_BOLD, THAI, THAI_BOLD]
CJK_SOURCES = {CJK: "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
               CJK_BOLD: "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}
CJK_FAMILY = "Noto Sans CJK JP"
SCRIPT_NAMES = {ARABIC: ("ARABIC",), THAI: ("THAI",), CJK: ("CJK", "HIRAGANA", "KATAKANA", "HANGUL")}


def table_texts(path):
    root = ElementTree.parse(path).getroot()
    return [element.text or "" for element in root.iter() if element is not root]


def drawn(character):
    """Characters the rasterizer draws: not controls, not format characters such as joiners."""
    return unicodedata.category(character) not in ("Cc", "Cf") and character not in "\n\t"


def of_script(character, face):
    name = unicodedata.name(character, "")
    return any(word in name for word in SCRIPT_NAMES[face])


class FontsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = os.path.join(bc.assets_dir(), "fonts")
        cls.fonts = {name: TTFont(os.path.join(folder, name)) for name in FACES}
        cls.cmaps = {name: set(font.getBestCmap()) for name, font in cls.fonts.items()}
        cls.tables = sorted(glob.glob(os.path.join(os.environ["AVATAR_STRINGS_DIR"], "*strings-*.xml")))

    @classmethod
    def tearDownClass(cls):
        for font in cls.fonts.values():
            font.close()

    def test_every_string_table_character_has_a_glyph(self):
        # A language's own face must hold every character of its texts that the full face has
        # (spaces and punctuation too, so that a line is shaped as one run); Noto Sans holds the rest.
        self.assertTrue(self.tables)
        for path in self.tables:
            table = os.path.basename(path)[:-len(".xml")]
            face = SCRIPT_FACE.get(table.rsplit("-", 1)[1])
            missing = set()
            for text in table_texts(path):
                for character in filter(drawn, text):
                    code = ord(character)
                    wanted_in_face = face and (of_script(character, face) or code in self.source_cmap(face))
                    drawing = face if wanted_in_face else REGULAR
                    if not all(code in self.cmaps[weight] for weight in (drawing, BOLD_OF[drawing])):
                        missing.add(f"U+{code:04X}")
            with self.subTest(table=table):
                self.assertEqual(missing, set())

    @functools.cache
    def source_cmap(self, name):
        if name in CJK_SOURCES:
            with TTCollection(CJK_SOURCES[name], lazy=True) as collection:
                face = next(font for font in collection.fonts if font["name"].getDebugName(1) == CJK_FAMILY)
                return frozenset(face.getBestCmap())
        with TTFont(SOURCES[name]) as font:
            return frozenset(font.getBestCmap())

    def test_subsets_keep_the_shaping_features_of_their_script(self):
        for name in SHAPED:
            with TTFont(SOURCES[name]) as original:
                for table in ("GSUB", "GPOS"):
                    with self.subTest(font=name, table=table):
                        self.assertIn(table, self.fonts[name])
                        self.assertEqual(self.feature_tags(self.fonts[name], table),
                                         self.feature_tags(original, table))

    def test_arabic_keeps_its_joining_forms(self):
        for name in (ARABIC, ARABIC_BOLD):
            tags = self.feature_tags(self.fonts[name], "GSUB")
            self.assertTrue({"init", "medi", "fina"} <= tags, (name, tags))

    def test_each_face_keeps_the_printable_ascii_and_latin_1_of_its_source(self):
        wanted = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
        for name in FACES:
            with self.subTest(font=name):
                self.assertEqual(wanted & self.source_cmap(name) - self.cmaps[name], set())

    def test_cjk_face_covers_the_extra_date_characters(self):
        extra = os.path.join(os.path.dirname(os.environ["AVATAR_GENERATOR"]), "fonts", "extra-characters.txt")
        with open(extra, encoding="utf-8") as handle:
            wanted = {ord(c) for line in handle if not line.startswith("#") for c in line.strip()
                      if c != " " and ord(c) > 0x2E80}
        self.assertTrue(wanted)
        for name in (CJK, CJK_BOLD):
            self.assertEqual(wanted - self.cmaps[name], set(), name)

    @staticmethod
    def feature_tags(font, table):
        if table not in font:
            return set()
        features = font[table].table.FeatureList
        return {record.FeatureTag for record in features.FeatureRecord} if features else set()


if __name__ == "__main__":
    unittest.main()

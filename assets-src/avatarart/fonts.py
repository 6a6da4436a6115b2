"""Fonts for every language of the string tables, cut down to the characters the app shows.

Each face keeps the characters that the string tables and the extra list use plus the
common ranges of its scripts, with all layout features, so that shaping (Arabic joining,
Thai marks) still works on the subset.
"""

import os
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

NOTO_CORE = "/usr/share/fonts/truetype/noto"
NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
NOTO_CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
# The family of the collections' face that is used (its regular and bold weights).
CJK_FACE_NAME = "Noto Sans CJK JP"
HANGUL_SYLLABLES = range(0xAC00, 0xD7A4)


def _ranges(*spans):
    out = set()
    for first, last in spans:
        out.update(range(first, last + 1))
    return out


COMMON = _ranges((0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC), (0x2122, 0x2122))
LATIN_GREEK_CYRILLIC = COMMON | _ranges((0x100, 0x17F), (0x370, 0x3FF), (0x400, 0x4FF))
ARABIC = COMMON | _ranges((0x600, 0x6FF), (0x750, 0x77F), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF))
THAI = COMMON | _ranges((0xE00, 0xE7F))
KANA = _ranges((0x3000, 0x303F), (0x3040, 0x309F), (0x30A0, 0x30FF), (0xFF01, 0xFF5E))
CJK_SCRIPTS = _ranges((0x2E80, 0x2FFF), (0x3000, 0x303F), (0x3040, 0x30FF), (0x3100, 0x31FF), (0x3200, 0x33FF),
                      (0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xAC00, 0xD7AF), (0x1100, 0x11FF), (0x3130, 0x318F),
                      (0xF900, 0xFAFF), (0xFF00, 0xFFEF))

# (output name, source file, characters always kept, characters allowed or None for any). Every script
# has a real bold weight: bold made up from the regular outlines looks jagged in the dense CJK glyphs.
FACES = [
    ("NotoSans-Regular.ttf", f"{NOTO_CORE}/NotoSans-Regular.ttf", LATIN_GREEK_CYRILLIC, None),
    ("NotoSans-Bold.ttf", f"{NOTO_CORE}/NotoSans-Bold.ttf", LATIN_GREEK_CYRILLIC, None),
    ("NotoSansArabic-Regular.ttf", f"{NOTO_CORE}/NotoSansArabic-Regular.ttf", ARABIC, None),
    ("NotoSansArabic-Bold.ttf", f"{NOTO_CORE}/NotoSansArabic-Bold.ttf", ARABIC, None),
    ("NotoSansThai-Regular.ttf", f"{NOTO_CORE}/NotoSansThai-Regular.ttf", THAI, None),
    ("NotoSansThai-Bold.ttf", f"{NOTO_CORE}/NotoSansThai-Bold.ttf", THAI, None),
    # Only what the texts use of the ideographs and syllables: the full face has some 65,000 glyphs.
    # Spaces and punctuation stay so that a Japanese or Korean line is shaped as one run.
    ("NotoSansCJK-Regular.otf", NOTO_CJK, KANA | COMMON, CJK_SCRIPTS),
    ("NotoSansCJK-Bold.otf", NOTO_CJK_BOLD, KANA | COMMON, CJK_SCRIPTS),
]

LICENCE_SOURCES = ["/usr/share/doc/fonts-noto-core/copyright", "/usr/share/doc/fonts-noto-cjk/copyright"]


def text_characters(paths):
    """Every character of the given XML string tables (texts, attribute values and markup)."""
    chars = set()
    for path in paths:
        with open(path, encoding="utf-8") as handle:
            raw = handle.read()
        chars.update(raw)
        try:
            root = ElementTree.fromstring(raw.encode("utf-8"))
        except ElementTree.ParseError:
            continue
        for element in root.iter():
            for text in [element.text, element.tail, *element.attrib.values()]:
                if text:
                    chars.update(text)
    return {ord(c) for c in chars if ord(c) >= 0x20}


def extra_characters(path):
    with open(path, encoding="utf-8") as handle:
        return {ord(c) for line in handle if not line.startswith("#") for c in line.strip() if c != " "}


def cjk_face_index(source):
    """The face of a CJK collection used; it must cover Hangul as well as kana and kanji."""
    from fontTools.ttLib import TTCollection
    collection = TTCollection(source, lazy=True)
    for index, face in enumerate(collection.fonts):
        if face["name"].getDebugName(1) == CJK_FACE_NAME:
            cmap = face.getBestCmap()
            if not all(code in cmap for code in (0xAC00, 0xD55C, 0xD7A3)):
                raise RuntimeError(f"{CJK_FACE_NAME} lacks Hangul syllables")
            return index
    raise RuntimeError(f"{CJK_FACE_NAME} not found in {source}")


def write_subset(out_path, source, keep, wanted, restrict, face_index):
    """Worker task: subsets one face to the wanted characters plus those it always keeps."""
    font = TTFont(source, fontNumber=face_index if face_index is not None else -1, recalcTimestamp=False,
                  lazy=False)
    cmap = font.getBestCmap()
    unicodes = set(keep) | set(wanted)
    if restrict is not None:
        unicodes &= set(restrict) | set(keep)
    unicodes = sorted(code for code in unicodes if code in cmap)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["DSIG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    font.save(out_path)
    return os.path.basename(out_path), len(unicodes)


def licence_text():
    """The fonts' copyright lines and the SIL Open Font License from the Debian packages."""
    copyrights = []
    licence = None
    for path in LICENCE_SOURCES:
        with open(path, encoding="utf-8") as handle:
            paragraphs = handle.read().split("\n\n")
        for paragraph in paragraphs:
            first = paragraph.split("\n", 1)[0]
            if paragraph.startswith("Files: *") and "Copyright:" in paragraph:
                block = paragraph.split("Copyright:", 1)[1].split("\nLicense", 1)[0]
                copyrights.extend(line.strip() for line in block.splitlines() if line.strip())
            if licence is None and first.startswith("License: SIL-1.1") and "SIL OPEN FONT LICENSE" in paragraph:
                body = paragraph.split("\n", 1)[1]
                licence = "\n".join("" if line.strip() == "." else line[1:] for line in body.splitlines())
    if licence is None:
        raise RuntimeError("SIL Open Font License text not found in the Noto packages' copyright files")
    header = ["Noto Sans, Noto Sans Arabic, Noto Sans Thai and Noto Sans CJK, regular and bold (subsets)", ""]
    header += [f"Copyright {line}" for line in copyrights]
    return "\n".join(header) + "\n\n" + licence.strip() + "\n"

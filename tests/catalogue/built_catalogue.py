"""The built catalogue read the way the app reads it, for the catalogue tests.

The folder comes from AVATAR_ASSETS_DIR, which the build passes to every test.
"""

import os
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field

CANVAS = 1024
MAX_PARTS = 1000


def assets_dir():
    return os.environ["AVATAR_ASSETS_DIR"]


def truthy(value):
    return (value or "").lower() == "true"


@dataclass
class Leaf:
    title: str
    z: int
    tag: str


@dataclass
class TopLayer:
    title: str
    z: int
    tag: str
    nullable: bool
    multiselect: bool
    colorize: bool
    count: int
    children: list = field(default_factory=list)

    @property
    def leaves(self):
        return self.children or [Leaf(self.title, self.z, self.tag)]

    @property
    def has_grid_tab(self):
        return self.count > 1 or self.nullable

    @property
    def has_palette_tab(self):
        return self.colorize


def _tag(element):
    return element.get("tag") or element.get("file", "")


def part_count(folder, title):
    """Parts are numbered from 0 by their previews; the first missing index ends the list."""
    count = 0
    while count < MAX_PARTS and os.path.isfile(os.path.join(folder, "p", f"{title}_{count}.png")):
        count += 1
    return count


def load_layers(folder=None):
    folder = folder or assets_dir()
    root = ElementTree.parse(os.path.join(folder, "xml", "avatar.xml")).getroot()
    if root.tag != "parts":
        raise ValueError(f"catalogue root is {root.tag}, not parts")
    layers = []
    for element in root:
        multiselect = truthy(element.get("multiselect"))
        nullable = truthy(element.get("nullable")) or multiselect
        layer = TopLayer(element.get("file", ""), int(element.get("z", "-1")), _tag(element), nullable, multiselect,
                         truthy(element.get("colorize")), part_count(folder, element.get("file", "")))
        layer.children = [Leaf(child.get("file", ""), int(child.get("z", "-1")), _tag(child)) for child in element]
        layers.append(layer)
    return layers


def padding_lines(folder=None):
    """(key, side, x, y) for every line of the padding table, duplicates included."""
    folder = folder or assets_dir()
    with open(os.path.join(folder, "images", "sizes.txt"), encoding="utf-8") as handle:
        text = handle.read()
    entries = []
    for line in text.split("\n"):
        if len(line) < 2:
            continue
        fields = line.split(" ")
        if len(fields) < 4:
            raise ValueError(f"short padding line: {line!r}")
        entries.append((fields[0], int(fields[1]), int(fields[2]), int(fields[3])))
    return entries


def indexed_files(folder, stem):
    """title -> sorted part indices of the files stem/<title>_<i>.png."""
    found = {}
    for name in os.listdir(os.path.join(folder, stem)):
        match = re.fullmatch(r"(.+)_(0|[1-9][0-9]*)\.png", name)
        if match:
            found.setdefault(match.group(1), []).append(int(match.group(2)))
    return {title: sorted(indices) for title, indices in found.items()}

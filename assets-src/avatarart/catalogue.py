"""The layers of the default catalogue: order, depths, colour tags and the parts of each.

Depths keep every combination in order: hair_back < body < clothes < head < nose < mouth
< eyes < eyebrows < facial hair < hair_front < accessories. Every leaf layer has its own
depth because the app sorts leaf layers by depth without keeping ties in order.
"""

from dataclasses import dataclass, field

from . import tones
from .layers import accessories, background, body, clothes, eyebrows, eyes, facial_hair, hair, head, mouth, nose


@dataclass(frozen=True)
class Leaf:
    """A layer that owns images: a top-level layer without children, or a child layer."""
    title: str
    z: int
    tag: str = ""          # the catalogue attribute; empty means the layer's own title

    @property
    def colour_tag(self):
        return self.tag or self.title


@dataclass(frozen=True)
class Frame:
    """A square of the avatar canvas shown by a preview: left, top, side."""
    left: float
    top: float
    side: float


@dataclass
class Layer:
    title: str
    z: int
    parts: list                  # one dict per part: leaf title -> Drawing
    tag: str = ""
    colorize: bool = False
    nullable: bool = False
    multiselect: bool = False
    children: list = field(default_factory=list)
    frame: Frame = None          # None frames each part around its drawn pixels
    silhouette: bool = False     # a plain face and shoulders behind the part in its preview
    part_tints: list = None      # per part colour for previews, overriding the tag colours
    preview_inset: int = 0       # transparent rim, in preview pixels, around an opaque preview
    icon_part: int = 0           # the part the layer's tab icons show

    @property
    def leaves(self):
        return self.children or [Leaf(self.title, self.z, self.tag)]

    def preview_tint(self, leaf, index):
        """The colour a piece is shown in on a preview; None keeps its own colours."""
        if self.part_tints is not None:
            return self.part_tints[index]
        return tones.PREVIEW_TINTS.get(leaf.colour_tag)


# The transparent rim, in preview pixels, of previews that would cover their whole cell (the
# backgrounds, and the close-ups of small face parts on a plain face): the grid's selection highlight,
# drawn behind a preview, shows in it.
TILE_RIM = 14


def _single(drawings, title):
    return [{title: drawing} for drawing in drawings]


def layers():
    return [
        Layer("background", 0, _single(background.parts(), "background"), frame=Frame(0, 0, 1024),
              preview_inset=TILE_RIM, icon_part=10),
        Layer("body", 20, _single(body.parts(), "body"), tag="skin", frame=Frame(212, 424, 600)),
        Layer("head", 40, _single(head.parts(), "head"), tag="skin", colorize=True, frame=Frame(222, 130, 580)),
        Layer("hair", 80, hair.parts(), tag="hair", colorize=True, nullable=True,
              children=[Leaf("hair_back", 10, "hair"), Leaf("hair_front", 80, "hair")],
              frame=Frame(92, 40, 880), silhouette=True),
        Layer("eyes", 54, eyes.parts(), tag="iris", colorize=True,
              children=[Leaf("eyes_white", 54), Leaf("eyes_iris", 55, "iris"), Leaf("eyes_lashes", 56)],
              frame=Frame(352, 322, 320), silhouette=True, preview_inset=TILE_RIM),
        Layer("eyebrows", 58, _single(eyebrows.parts(), "eyebrows"), tag="hair", frame=Frame(342, 262, 340),
              silhouette=True, preview_inset=TILE_RIM),
        Layer("nose", 50, _single(nose.parts(), "nose"), tag="skin", frame=Frame(402, 450, 220), silhouette=True,
              preview_inset=TILE_RIM),
        Layer("mouth", 52, _single(mouth.parts(), "mouth"), frame=Frame(402, 504, 220), silhouette=True,
              preview_inset=TILE_RIM, icon_part=1),
        Layer("facial_hair", 60, _single(facial_hair.parts(), "facial_hair"), tag="hair", nullable=True,
              frame=Frame(322, 430, 380), silhouette=True, icon_part=1),
        Layer("clothes", 30, _single(clothes.parts(), "clothes"), tag="clothes", colorize=True,
              frame=Frame(152, 330, 720), silhouette=True),
        Layer("accessories", 90, _single(accessories.parts(), "accessories"), colorize=True, multiselect=True,
              silhouette=True, part_tints=accessories.preview_tints()),
    ]

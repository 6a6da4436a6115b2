"""Colours of the drawing style.

Recolourable parts are drawn in white and greys: the app multiplies a part by the colour
chosen for its tag, so white takes the colour itself and each grey a shade of it. Parts
that keep their look carry final colours from the warm palette below.
"""

# Greys of recolourable parts, from the lit surface to the outline.
WHITE = "#ffffff"
LIGHT = "#f4f4f4"
SHADE = "#e0e0e0"
SHADOW = "#c9c9c9"
DEEP = "#b3b3b3"
LINE = "#9c9c9c"
DARK_LINE = "#7e7e7e"

# Skin is outlined more softly than cloth or hair.
SKIN_LINE = "#cdbfbf"

# Final colours of parts that are never recoloured.
INK = "#3b2530"          # lashes, pupils, dark outlines
INK_SOFT = "#6b4653"
LIP = "#e2848f"
LIP_DARK = "#b85a68"
MOUTH_INSIDE = "#8c2f43"
TONGUE = "#f08d9c"
TEETH = "#ffffff"
BLUSH = "#ff8fa3"
PLUM = "#822a3b"

# Colours shown in previews, which the app draws untinted; the avatar starts from white.
PREVIEW_TINTS = {
    "skin": "#f6d2bd",
    "hair": "#8a5a3c",
    "iris": "#4f86c6",
    "clothes": "#ee8aa0",
    "accessories": "#f2b84b",
}

# The silhouette behind previews of small parts, so they read as parts of a face.
SILHOUETTE_SKIN = "#f3ddd2"

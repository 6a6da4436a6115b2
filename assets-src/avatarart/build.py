"""The jobs that make the built-in catalogue, each one picture or font, run by a process pool.

A job is a plain tuple (function name, arguments) so that it travels to a worker cheaply;
the worker looks the layers up in its own copy of the catalogue.
"""

import functools
import os

from PIL import Image

from . import catalogue, fonts, interface, part_images, previews, raster, tab_icons
from .catalogue import Frame

OWNED = ["images", "p", "icons", "ui", "xml", "fonts", "MediaIcon.png"]
APP_ICON_SIZE = 512
APP_ICON_FRAME = Frame(122, 96, 780)
APP_ICON_LAYERS = ["body", "clothes", "head", "eyes", "eyebrows", "nose", "mouth", "hair"]


@functools.cache
def layers_by_title():
    return {layer.title: layer for layer in catalogue.layers()}


def has_grid_tab(layer):
    """The app gives a layer a grid tab when there is a choice: several parts, or none at all."""
    return len(layer.parts) > 1 or layer.nullable or layer.multiselect


def has_palette_tab(layer):
    return layer.colorize


def plan(out, wanted_layers, font_names, wanted_characters):
    """Every job for the given layers (catalogue order) and fonts, the slow fonts first."""
    jobs = []
    for name, source, keep, restrict in fonts.FACES:
        if name not in font_names:
            continue
        face = fonts.cjk_face_index(source) if source.endswith(".ttc") else None
        jobs.append(("font", (os.path.join(out, "fonts", name), source, keep, wanted_characters, restrict, face)))
    for layer in wanted_layers:
        for index in range(len(layer.parts)):
            for leaf in layer.leaves:
                jobs.append(("part", (out, layer.title, leaf.title, index)))
            jobs.append(("preview", (out, layer.title, index)))
        if has_grid_tab(layer):
            jobs.append(("grid_icon", (out, layer.title)))
        if has_palette_tab(layer):
            jobs.append(("palette_icon", (out, layer.title)))
    jobs.append(("media_icon", (out,)))
    jobs.append(("app_icon", (out,)))
    for name in interface.NINE_SLICE:
        jobs.append(("nine_slice", (out, name)))
    for name in UI_PICTURES:
        jobs.append(("ui_picture", (out, name)))
    for index in range(interface.WAIT_FRAMES):
        jobs.append(("wait_frame", (out, index)))
    for index in range(len(interface.BANNERS)):
        jobs.append(("banner", (out, index)))
    for name in interface.PICTOGRAMS:
        jobs.append(("pictogram", (out, name)))
    return jobs


def run(job):
    """Worker entry: runs one job and returns (kind, result)."""
    name, arguments = job
    return name, JOBS[name](*arguments)


def _part(out, title, leaf_title, index):
    drawing = layers_by_title()[title].parts[index][leaf_title]
    key = f"{leaf_title}_{index}"
    return part_images.write_part_image(os.path.join(out, "images", key + ".png"), key, drawing)


def _preview(out, title, index):
    layer = layers_by_title()[title]
    pieces = previews.recipe(layer, index, previews.silhouette_pieces())
    own = [layer.parts[index][leaf.title] for leaf in layer.leaves]
    previews.write_preview(os.path.join(out, "p", f"{title}_{index}.png"), pieces, layer.frame, own,
                           layer.preview_inset)
    return f"{title}_{index}"


def _grid_icon(out, title):
    tab_icons.write_grid_icon(os.path.join(out, "icons", title + ".png"), layers_by_title()[title])


def _palette_icon(out, title):
    tab_icons.write_palette_icon(os.path.join(out, "icons", title + "_fill.png"), layers_by_title()[title])


def _render_to(drawing, width, height, path):
    raster.save_png(raster.render(drawing.document(width, height, (0, 0, width, height)), width, height), path)


def _media_icon(out):
    _render_to(interface.media_icon(256), 256, 256, os.path.join(out, "MediaIcon.png"))


def _app_icon(out):
    """A smiling default face on the pink tile, cut to the tile's rounded square."""
    size = APP_ICON_SIZE
    tile = raster.render(interface.app_icon_back(size).document(size, size, (0, 0, size, size)), size, size)
    pieces = []
    for title in APP_ICON_LAYERS:
        layer = layers_by_title()[title]
        pieces.extend(previews.recipe(layer, 0, []))
    pieces.sort(key=lambda piece: piece[0])
    face = previews.compose(pieces, APP_ICON_FRAME, size)
    icon = Image.alpha_composite(tile, face)
    mask = raster.render(interface.app_icon_mask(size).document(size, size, (0, 0, size, size)), size, size)
    icon.putalpha(mask.getchannel("A"))
    raster.save_png(icon, os.path.join(out, "ui", "app_icon.png"))


NINE_SLICE_DRAWINGS = {
    "panel": interface.panel,
    "button": interface.button,
    "cell_highlight": interface.cell_highlight,
    "progress_back": lambda w, h: interface.pill(w, h, 24, stroke="#e6e6e6"),
    "progress_fill": lambda w, h: interface.pill(w, h, 24),
    "scroll_indicator": lambda w, h: interface.pill(w, h, 12),
    "focus_ring": interface.focus_ring,
}


def _nine_slice(out, name):
    width, height = interface.NINE_SLICE[name][:2]
    _render_to(NINE_SLICE_DRAWINGS[name](width, height), width, height, os.path.join(out, "ui", name + ".png"))


UI_PICTURES = {
    "round_button": (lambda: interface.round_button(256), 256, 256),
    "card_front": (lambda: interface.card_front(256, 320), 256, 320),
    "card_back": (lambda: interface.card_back(256, 320), 256, 320),
    "rating_stars": (lambda: interface.rating_stars(560, 112), 560, 112),
}


def _ui_picture(out, name):
    make, width, height = UI_PICTURES[name]
    _render_to(make(), width, height, os.path.join(out, "ui", name + ".png"))


def _banner(out, index):
    _render_to(interface.banner(index), 1280, 200, os.path.join(out, "ui", f"banner_{index}.png"))


def _wait_frame(out, index):
    _render_to(interface.wait_frame(index), 128, 128, os.path.join(out, "ui", f"wait_{index}.png"))


def _pictogram(out, name):
    _render_to(interface.pictogram(name), 128, 128, os.path.join(out, "ui", "icon_" + name + ".png"))


JOBS = {
    "part": _part,
    "preview": _preview,
    "grid_icon": _grid_icon,
    "palette_icon": _palette_icon,
    "media_icon": _media_icon,
    "app_icon": _app_icon,
    "nine_slice": _nine_slice,
    "ui_picture": _ui_picture,
    "banner": _banner,
    "pictogram": _pictogram,
    "wait_frame": _wait_frame,
    "font": fonts.write_subset,
}


def borders_txt():
    """One line per 9-slice picture: NAME LEFT BOTTOM RIGHT TOP, in its pixels."""
    return "".join(f"{name} {left} {bottom} {right} {top}\n"
                   for name, (_, _, left, bottom, right, top) in interface.NINE_SLICE.items())

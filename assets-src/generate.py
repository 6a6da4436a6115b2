#!/usr/bin/env python3
"""Writes the built-in catalogue: the layer description, the padding table, part images,
previews, tab icons, the gallery cell, interface art and the font subsets.

The build runs it whenever a source under assets-src or a string table changes. Output is
the same, byte for byte, on every run, whatever the number of worker processes.
"""

import argparse
import concurrent.futures
import glob
import multiprocessing
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from avatarart import build, catalogue_xml, fonts  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
EXTRA_CHARACTERS = os.path.join(HERE, "fonts", "extra-characters.txt")


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="the built resources folder")
    parser.add_argument("--strings", required=True, help="folder of the string tables strings-*.xml and desktop-strings-*.xml")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                        help="worker processes (default: the cores this process may run on)")
    parser.add_argument("--layers", help="comma-separated layer titles to write (default: all)")
    parser.add_argument("--fonts", help="comma-separated font file names to write (default: all, 'none' for none)")
    return parser.parse_args()


def selected_layers(option):
    everything = list(build.layers_by_title().values())
    if not option:
        return everything
    wanted = option.split(",")
    unknown = set(wanted) - {layer.title for layer in everything}
    if unknown:
        sys.exit(f"unknown layers: {', '.join(sorted(unknown))}")
    return [layer for layer in everything if layer.title in wanted]


def selected_fonts(option):
    names = [face[0] for face in fonts.FACES]
    if not option:
        return names
    return [] if option == "none" else option.split(",")


def clear_owned(out):
    """Removes what an earlier run wrote, so that a removed part cannot linger as a resource."""
    for name in build.OWNED:
        path = os.path.join(out, name)
        if os.path.isdir(path):
            shutil.rmtree(path)
        elif os.path.exists(path):
            os.remove(path)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as handle:
        handle.write(text)


def main():
    options = arguments()
    started = time.monotonic()
    out = os.path.abspath(options.out)
    layers = selected_layers(options.layers)
    font_names = selected_fonts(options.fonts)
    tables = sorted(glob.glob(os.path.join(options.strings, "*strings-*.xml")))
    if font_names and not tables:
        sys.exit(f"no string tables in {options.strings}")
    characters = fonts.text_characters(tables) | fonts.extra_characters(EXTRA_CHARACTERS)

    clear_owned(out)
    jobs = build.plan(out, layers, font_names, characters)
    paddings = {}
    # Forked workers share the catalogue built above instead of building it again.
    context = multiprocessing.get_context("fork")
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, options.jobs), mp_context=context) as pool:
        for kind, result in pool.map(build.run, jobs, chunksize=1):
            if kind == "part":
                paddings[result[0]] = result

    entries = [paddings[f"{leaf.title}_{index}"]
               for layer in layers for leaf in layer.leaves for index in range(len(layer.parts))]
    write_text(os.path.join(out, "xml", "avatar.xml"), catalogue_xml.avatar_xml(layers))
    write_text(os.path.join(out, "images", "sizes.txt"), catalogue_xml.sizes_txt(entries))
    write_text(os.path.join(out, "ui", "borders.txt"), build.borders_txt())
    if font_names:
        write_text(os.path.join(out, "fonts", "LICENSE.txt"), fonts.licence_text())
    parts = sum(len(layer.parts) for layer in layers)
    print(f"catalogue: {len(layers)} layers, {parts} parts, {len(jobs)} files in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()

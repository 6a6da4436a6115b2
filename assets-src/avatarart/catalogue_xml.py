"""The text resources that describe the catalogue: xml/avatar and images/sizes."""

from xml.sax.saxutils import quoteattr


def _attributes(title, z, tag="", colorize=False, nullable=False, multiselect=False):
    text = f"file={quoteattr(title)} z=\"{z}\""
    if tag:
        text += f" tag={quoteattr(tag)}"
    if colorize:
        text += ' colorize="true"'
    if nullable:
        text += ' nullable="true"'
    if multiselect:
        text += ' multiselect="true"'
    return text


def avatar_xml(layers):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<parts>"]
    for layer in layers:
        head = _attributes(layer.title, layer.z, layer.tag, layer.colorize, layer.nullable, layer.multiselect)
        if not layer.children:
            lines.append(f"  <part {head} />")
            continue
        lines.append(f"  <part {head}>")
        for child in layer.children:
            lines.append(f"    <part {_attributes(child.title, child.z, child.tag)} />")
        lines.append("  </part>")
    lines.append("</parts>")
    return "\n".join(lines) + "\n"


def sizes_txt(entries):
    """One line per part image: KEY SIDE X Y, in catalogue order."""
    return "".join(f"{key} {side} {x} {y}\n" for key, side, x, y in entries)

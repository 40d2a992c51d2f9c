#!/usr/bin/env python3
"""Fills a Qt Linguist .ts file with the pseudo-translation of every source text.

Each text comes out bracketed, its letters accented and about 40 % longer, so that a look at any
window shows at once a text that escaped the translator (plain English) or one that has no room to
grow (a clipped bracket). Placeholders (%1, %n, %L1), markup and an accelerator's & stay as they are,
and leading blanks stay outside the bracket, so columns keep their shape.

Usage: pseudo-translate.py SOURCE.ts OUTPUT.ts
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçðéƒĝĥíĵķĺɱñóþǫŕšţúṽŵẋýžÁƁÇÐÉƑĜĤÍĴĶĹṀÑÓÞǪŔŠŢÚṼŴẊÝŽ")
# What a translation must keep exactly: placeholders, markup and entities.
KEPT = re.compile(r"%L?\d{1,2}|%n|%Ln|<[^>]*>|&\w+;")
GROWTH = 0.4
FILLER = "·"


def pseudo(text):
    if not text.strip():
        return text
    lead = text[: len(text) - len(text.lstrip())]
    body = text[len(lead):]
    pieces = []
    last = 0
    for kept in KEPT.finditer(body):
        pieces.append(body[last:kept.start()].translate(ACCENTED))
        pieces.append(kept.group(0))
        last = kept.end()
    pieces.append(body[last:].translate(ACCENTED))
    padding = max(0, round(len(body) * GROWTH) - 2)
    return lead + "[" + "".join(pieces) + FILLER * padding + "]"


def fill(message, plural_forms):
    source = message.findtext("source")
    translation = message.find("translation")
    if translation is None:
        translation = ElementTree.SubElement(message, "translation")
    translation.attrib.pop("type", None)
    for child in list(translation):
        translation.remove(child)
    if message.get("numerus") == "yes":
        translation.text = None
        for _ in range(plural_forms):
            ElementTree.SubElement(translation, "numerusform").text = pseudo(source)
    else:
        translation.text = pseudo(source)


def main(source_path, output_path):
    tree = ElementTree.parse(source_path)
    # English, the pseudo-language's base, has two plural forms.
    for message in tree.iter("message"):
        fill(message, 2)
    os.makedirs(os.path.dirname(os.path.abspath(output_path)), exist_ok=True)
    tree.write(output_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

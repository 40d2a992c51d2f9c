#!/usr/bin/env python3
"""Checks the translation catalogue against the sources.

1. lupdate, run on the sources into copies of the .ts files, changes none of them: no text of the
   game is missing from the catalogue and none stays there that the game no longer has.
2. Every translation written (finished or not, each plural form) keeps the placeholders of its
   source: the same %1, %2 ... and %n, so no figure is lost or shown twice.
3. Every language the game ships is finished: no entry is unfinished, vanished or obsolete, and
   none is empty. The pseudo-language, whose catalogue file the build fills (its filled copy is
   given after --filled), is left out.
4. Every translator's note (//:) fits the text it stands beside: a placeholder it explains (%1, %n)
   and an abbreviation or key it spells out ("m/s is ...", "CODE stands for ...") are in that text. A
   note one line too early or too late describes its neighbour instead.

Usage: check-translations.py LUPDATE SOURCES.lst OPTIONS -- FILE.ts...
(OPTIONS: lupdate's options, one argument each; FILE.ts: the catalogue files, and any filled ones
 that only need the placeholder check after --filled.)
Prints one line per fault and exits 1 when there is any.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")


def placeholders(text):
    return sorted(set(match.group(1) for match in PLACEHOLDER.finditer(text or "")))


def lupdate_faults(lupdate, sources, options, ts_files):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *options, "-silent", "@" + sources, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return ["lupdate failed: " + run.stderr.strip()]
        for ts, copy in zip(ts_files, copies):
            before = sources_of(ts)
            after = sources_of(copy)
            file_faults = [f"{ts}: not in the catalogue: {missing!r}" for missing in sorted(after - before)]
            file_faults += [f"{ts}: no longer in the sources: {gone!r}" for gone in sorted(before - after)]
            if not file_faults and not same_bytes(ts, copy):
                file_faults.append(f"{ts}: lupdate rewrites it; run the update_translations target")
            faults += file_faults
    return faults


def sources_of(ts):
    return {(context.findtext("name"), message.findtext("source"))
            for context in ElementTree.parse(ts).iter("context")
            for message in context.iter("message")}


def same_bytes(first, second):
    with open(first, "rb") as a, open(second, "rb") as b:
        return a.read() == b.read()


def placeholder_faults(ts):
    faults = []
    for message in ElementTree.parse(ts).iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if translation is None:
            continue
        forms = translation.findall("numerusform") or [translation]
        for form in forms:
            if form.text and placeholders(form.text) != placeholders(source):
                faults.append(f"{ts}: placeholders of {form.text!r} differ from {source!r}")
    return faults


def unfinished_faults(ts):
    faults = []
    for message in ElementTree.parse(ts).iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        state = translation.get("type") if translation is not None else "missing"
        if state in ("unfinished", "vanished", "obsolete", "missing"):
            faults.append(f"{ts}: {state}: {source!r}")
            continue
        forms = translation.findall("numerusform") or [translation]
        if any(not (form.text or "").strip() for form in forms):
            faults.append(f"{ts}: empty translation of {source!r}")
    return faults


# A unit, an abbreviation or a key that a note spells out at the start of a sentence: "US gal is",
# "m/s is", "M is", "CODE stands for".
SPELT_OUT = re.compile(r"(?:^|[.;] )((?:[A-Z0-9+/]+|[a-z]{1,2}(?:/[a-z]{1,2})?)(?: [a-z]{1,3})?) (?:is|stands for) ")


def note_faults(ts):
    faults = []
    for message in ElementTree.parse(ts).iter("message"):
        source = message.findtext("source") or ""
        note = message.findtext("extracomment")
        if not note:
            continue
        foreign = ["%" + mark for mark in sorted(set(placeholders(note)) - set(placeholders(source)))]
        foreign += [term for term in SPELT_OUT.findall(note) if term not in source]
        if foreign:
            faults.append(f"{ts}: the note {note!r} names {', '.join(foreign)}, which {source!r} does not have")
    return faults


def main(arguments):
    if len(arguments) < 4 or "--" not in arguments:
        sys.exit(__doc__)
    lupdate, sources = arguments[0], arguments[1]
    split = arguments.index("--")
    options = arguments[2:split]
    files = arguments[split + 1:]
    filled = files[files.index("--filled") + 1:] if "--filled" in files else []
    catalogue = files[:files.index("--filled")] if "--filled" in files else files
    faults = lupdate_faults(lupdate, sources, options, catalogue)
    for ts in catalogue + filled:
        faults += placeholder_faults(ts)
    # lupdate writes the same notes into every file.
    faults += note_faults(catalogue[0])
    made_by_build = {os.path.basename(ts) for ts in filled}
    for ts in catalogue:
        if os.path.basename(ts) not in made_by_build:
            faults += unfinished_faults(ts)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

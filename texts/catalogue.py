#!/usr/bin/python3
"""Turns the catalogue into what the programs read: the keys as a C++ enum, every
language's texts as a C++ table, and for the page a JSON file per language with a
TypeScript type of the keys.

Usage: catalogue.py TEMPLATE [LANGUAGE.po ...] --out DIR

TEMPLATE (po/quantolux.pot) holds every key (msgctxt) with its German text (msgid), German
being the source language. Each LANGUAGE.po must hold exactly those keys, translated, with
the German text as the template has it now; otherwise the build stops and says what to do.
"""

import argparse
import json
import os
import re
import sys

import polib

KEY = re.compile(r"[a-z][a-z0-9_]*\Z")


def fail(problems):
    for problem in problems:
        print(f"catalogue: {problem}", file=sys.stderr)
    sys.exit(1)


def read_template(path):
    template = polib.pofile(path)
    source = template.metadata.get("Language", "")
    if not source:
        fail([f"{path}: the header names no Language"])
    texts, problems = {}, []
    for entry in (e for e in template if not e.obsolete):
        where = f"{path}:{entry.linenum}"
        if not entry.msgctxt:
            problems.append(f"{where}: \"{entry.msgid}\" has no key (msgctxt)")
        elif not KEY.match(entry.msgctxt):
            problems.append(f"{where}: the key \"{entry.msgctxt}\" is not lower case letters, digits and _")
        elif entry.msgctxt in texts:
            problems.append(f"{where}: the key \"{entry.msgctxt}\" stands twice")
        elif not entry.msgid:
            problems.append(f"{where}: the key \"{entry.msgctxt}\" has no text")
        else:
            texts[entry.msgctxt] = entry.msgid
    if problems:
        fail(problems)
    return source, texts


def read_language(path, source_texts):
    """The language's texts by key, in the template's order, or every fault it has."""
    code = os.path.splitext(os.path.basename(path))[0]
    po = polib.pofile(path)
    named = po.metadata.get("Language", "")
    problems = []
    if named and named != code:
        problems.append(f"{path}: the header says Language {named}, the file's name {code}")
    texts = {}
    entries = [e for e in po if not e.obsolete]
    for entry in entries:
        key, where = entry.msgctxt, f"{path}:{entry.linenum}"
        if key not in source_texts:
            problems.append(f"{where}: surplus key \"{key}\", which the template does not have: remove it "
                            f"(msgmerge --update {path} po/quantolux.pot marks it obsolete)")
        elif entry.msgid != source_texts[key]:
            problems.append(f"{where}: \"{key}\" translates an older German text; run msgmerge --update "
                            f"{path} po/quantolux.pot and translate it anew")
        elif "fuzzy" in entry.flags or not entry.msgstr:
            problems.append(f"{where}: \"{key}\" is not translated" + (" (fuzzy)" if entry.msgstr else ""))
        else:
            texts[key] = entry.msgstr
    for key in source_texts:
        if key not in texts and not any(e.msgctxt == key for e in entries):
            problems.append(f"{path}: missing key \"{key}\" (\"{source_texts[key]}\"): run msgmerge --update "
                            f"{path} po/quantolux.pot and translate it")
    return code, texts, problems


def cpp_name(code):
    # "sr@latin", "en-XA": a C++ name for the language's table.
    return "kTexts_" + re.sub(r"\W", "_", code)


def cpp_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{escaped}"'


def write(path, text):
    # Unchanged files keep their time, so that nothing that includes them builds again.
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as new:
        new.write(text)


NOTE = "Written by texts/catalogue.py from po/: edit the catalogue, not this."


def header(keys):
    enumerators = "".join(f"  {key},\n" for key in keys)
    return (f"#pragma once\n// {NOTE}\n\n#include <cstddef>\n#include <cstdint>\n\nnamespace texts {{\n\n"
            f"enum class Key : std::uint16_t {{\n{enumerators}}};\n\n"
            f"inline constexpr std::size_t kKeyCount = {len(keys)};\n\n}}  // namespace texts\n")


def tables(keys, languages):
    parts = [f"// {NOTE}\n\n#include \"Catalogue.h\"\n\nnamespace texts {{\n\nnamespace {{\n\n"]
    parts.append("constexpr std::string_view kKeyNames[] = {\n")
    parts.extend(f"    {cpp_string(key)},\n" for key in keys)
    parts.append("};\n\n")
    for code, texts in languages:
        parts.append(f"constexpr std::string_view {cpp_name(code)}[] = {{\n")
        parts.extend(f"    {cpp_string(texts[key])},\n" for key in keys)
        parts.append("};\n\n")
    parts.append("constexpr Language kLanguages[] = {\n")
    parts.extend(f"    {{{cpp_string(code)}, {cpp_name(code)}}},\n" for code, _ in languages)
    parts.append("};\n\n}  // namespace\n\n")
    parts.append("std::span<const Language> Languages() { return kLanguages; }\n\n")
    parts.append("std::string_view KeyName(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }\n\n")
    parts.append("}  // namespace texts\n")
    return "".join(parts)


def types(keys, languages):
    union = "".join(f'\n  | "{key}"' for key in keys)
    codes = " | ".join(f'"{code}"' for code, _ in languages)
    return (f"// {NOTE}\n\nexport type TextKey ={union};\n\n"
            f"// A language's texts (texts-CODE.json), by key.\nexport type Texts = Record<TextKey, string>;\n\n"
            f"export type LanguageCode = {codes};\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("template")
    parser.add_argument("languages", nargs="*")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    source, source_texts = read_template(args.template)
    keys = list(source_texts)
    languages, problems = [(source, source_texts)], []
    for path in args.languages:
        code, texts, faults = read_language(path, source_texts)
        problems.extend(faults)
        languages.append((code, texts))
    if problems:
        fail(problems)

    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, "TextKey.h"), header(keys))
    write(os.path.join(args.out, "TextTables.cpp"), tables(keys, languages))
    write(os.path.join(args.out, "textKeys.ts"), types(keys, languages))
    for code, texts in languages:
        document = json.dumps({key: texts[key] for key in keys}, ensure_ascii=False, indent=0)
        write(os.path.join(args.out, f"texts-{code}.json"), document + "\n")


if __name__ == "__main__":
    main()

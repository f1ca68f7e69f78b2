#!/usr/bin/python3
"""The catalogue's build step on small catalogues: a complete language is written out, and a
language that lacks a key, has one too many, or has not translated the German text as it
stands now stops the build, saying which key and what to do.

Usage: catalogue_test.py CATALOGUE_PY MSGFMT
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CATALOGUE, MSGFMT = sys.argv[1], sys.argv[2]

HEADER = '''msgid ""
msgstr ""
"Project-Id-Version: Quantolux\\n"
"PO-Revision-Date: 2026-12-18 08:00+0000\\n"
"Last-Translator: Quantolux\\n"
"Language-Team: {language}\\n"
"Language: {language}\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
'''

TEMPLATE = HEADER.format(language="de") + '''
msgctxt "series_record"
msgid "Messwert übernehmen"
msgstr ""

msgctxt "series_rows_deleted"
msgid "{count, plural, one {# Zeile} other {# Zeilen}} gelöscht."
msgstr ""
'''

RECORD = '''
msgctxt "series_record"
msgid "Messwert übernehmen"
msgstr "Record reading"
'''
ROWS = '''
msgctxt "series_rows_deleted"
msgid "{count, plural, one {# Zeile} other {# Zeilen}} gelöscht."
msgstr "{count, plural, one {# row} other {# rows}} deleted."
'''


def english(*entries):
    return HEADER.format(language="en") + "".join(entries)


class CatalogueBuild(unittest.TestCase):
    def build(self, language):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        with open(os.path.join(folder, "quantolux.pot"), "w", encoding="utf-8") as f:
            f.write(TEMPLATE)
        with open(os.path.join(folder, "en.po"), "w", encoding="utf-8") as f:
            f.write(language)
        # Every fixture is a catalogue gettext itself accepts: the faults are ours to find.
        for name in ("quantolux.pot", "en.po"):
            subprocess.run([MSGFMT, "--check", "-o", os.devnull, os.path.join(folder, name)], check=True)
        out = os.path.join(folder, "out")
        run = subprocess.run([CATALOGUE, os.path.join(folder, "quantolux.pot"), os.path.join(folder, "en.po"),
                              "--out", out], capture_output=True, text=True)
        return run, out

    def test_a_complete_language_is_written_for_both_editions(self):
        run, out = self.build(english(ROWS, RECORD))
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(os.path.join(out, "texts-en.json"), encoding="utf-8") as f:
            # In the template's order, whatever the language file's order.
            self.assertEqual(list(json.load(f).items()), [
                ("series_record", "Record reading"),
                ("series_rows_deleted", "{count, plural, one {# row} other {# rows}} deleted."),
            ])
        with open(os.path.join(out, "texts-de.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["series_record"], "Messwert übernehmen")
        with open(os.path.join(out, "TextKey.h"), encoding="utf-8") as f:
            header = f.read()
        self.assertIn("  series_record,\n  series_rows_deleted,\n};", header)
        self.assertIn("kKeyCount = 2;", header)
        with open(os.path.join(out, "TextTables.cpp"), encoding="utf-8") as f:
            tables = f.read()
        self.assertIn('{"en", kTexts_en}', tables)
        self.assertIn('"{count, plural, one {# row} other {# rows}} deleted."', tables)
        with open(os.path.join(out, "textKeys.ts"), encoding="utf-8") as f:
            self.assertIn('export type TextKey =\n  | "series_record"\n  | "series_rows_deleted";', f.read())

    def test_a_faulty_language_stops_the_build(self):
        cases = [
            ("missing key", english(RECORD), 'missing key "series_rows_deleted"'),
            ("surplus key", english(RECORD, ROWS, '\nmsgctxt "series_gone"\nmsgid "Weg"\nmsgstr "Gone"\n'),
             'surplus key "series_gone"'),
            ("untranslated", english(RECORD.replace('"Record reading"', '""'), ROWS),
             '"series_record" is not translated'),
            ("fuzzy", english("\n#, fuzzy" + RECORD, ROWS), '"series_record" is not translated (fuzzy)'),
            ("older German text", english(RECORD.replace("Messwert übernehmen", "Messwert aufnehmen"), ROWS),
             '"series_record" translates an older German text'),
        ]
        for name, language, message in cases:
            with self.subTest(name):
                run, out = self.build(language)
                self.assertEqual(run.returncode, 1)
                self.assertIn(message, run.stderr)
                self.assertIn("en.po", run.stderr)
                self.assertFalse(os.path.exists(out), "nothing is written from a faulty catalogue")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

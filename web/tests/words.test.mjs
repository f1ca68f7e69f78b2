// The page's TypeScript holds no user-visible word: its words come from the catalogue
// (po/, web/src/texts.ts). The series panel's files are held to that so far; a German
// literal in them fails with its line.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { describe, test } from "node:test";

const kWordless = ["seriesView.ts", "pointList.ts", "seriesTable.ts", "savedSeriesList.ts", "tone.ts", "speech.ts"];

// The texts of a script's string and template literals with their lines; comments skipped.
export function literals(source) {
  const found = [];
  let line = 1;
  let i = 0;
  const templates = [];  // brace depth of each open template's ${…}
  let depth = 0;
  const readString = (quote) => {
    const start = line;
    let text = "";
    for (++i; i < source.length && source[i] !== quote; ++i) {
      if (source[i] === "\\") text += source[++i];
      else if (quote === "`" && source[i] === "$" && source[i + 1] === "{") break;
      else text += source[i];
      if (source[i] === "\n") ++line;
    }
    found.push({ text, line: start });
    if (quote === "`" && source[i] === "$") {
      templates.push(depth);
      ++i;  // onto the brace, which the loop below counts
      depth++;
    }
  };
  for (; i < source.length; ++i) {
    const c = source[i];
    if (c === "\n") ++line;
    else if (c === "/" && source[i + 1] === "/") {
      while (i < source.length && source[i] !== "\n") ++i;
      ++line;
    } else if (c === "/" && source[i + 1] === "*") {
      const end = source.indexOf("*/", i + 2);
      line += source.slice(i, end).split("\n").length - 1;
      i = end + 1;
    } else if (c === "'" || c === '"' || c === "`") readString(c);
    else if (c === "{") depth++;
    else if (c === "}") {
      depth--;
      // The end of a template's ${…}: the template's text goes on.
      if (templates.length > 0 && templates.at(-1) === depth) {
        templates.pop();
        readString("`");
      }
    }
  }
  return found;
}

// Key names a script compares events with, which are no words of a language.
const kKeyNames = new Set(["Escape", "Enter", "Control", "Shift", "Alt", "Tab", "Home", "End", "PageUp", "PageDown"]);

// Whether a literal's text is a word a user would read.
export function isWord(text) {
  const t = text.trim();
  if (/[äöüßÄÖÜ„“…]/.test(t)) return true;
  if (/\p{L}\s+\p{L}/u.test(t)) return true;  // a phrase
  // A capitalised word anywhere, not a part of a name in camel case.
  if ((t.match(/(?<![A-Za-z])[A-Z][a-z]{2,}/g) ?? []).some((w) => !kKeyNames.has(w))) return true;
  return /^[a-z-]+\.(csv|json|svg|png|pdf)$/.test(t);  // a file name offered for download
}

describe("the page's words", () => {
  test("a literal is taken for a word or for code", () => {
    const cases = [
      ["Alle löschen…", true], ["Zeilen löschen", true], ["Einfügen", true], ["Schließen", true],
      ["Messwert ", true], ["messreihe.csv", true], ["nicht gezählt", true], ["Filter: ", true],
      [", Kathode: ", true], ["U-f-Diagramm", true], ["Exportieren (CSV)", true], ["f in 10^14 Hz", true],
      ["button", false], ["series-buttons", false], ["aria-label", false], ["Control+M", false],
      ["Escape", false], ["http://www.w3.org/2000/svg", false], ["image/svg+xml", false], ["0 0 ", false],
      ["#000", false], ["●", false], ["text/csv", false], ["2d", false],
    ];
    for (const [text, word] of cases) assert.equal(isWord(text), word, text);
  });

  test("literals are found in strings and templates, not in comments", () => {
    const source = 'const a = "Eins"; // "Kommentar"\n/* "Block" */ f(`Vor ${g({ x: "Innen" })} nach`, \'Zwei\');';
    assert.deepEqual(literals(source).map((l) => [l.text, l.line]),
      [["Eins", 1], ["Vor ", 2], ["Innen", 2], [" nach", 2], ["Zwei", 2]]);
  });

  for (const file of kWordless) {
    test(`${file} takes every word from the catalogue`, () => {
      const source = readFileSync(resolve(import.meta.dirname, "../src", file), "utf8");
      const words = literals(source).filter((l) => isWord(l.text)).map((l) => `${file}:${l.line}: ${JSON.stringify(l.text)}`);
      assert.deepEqual(words, []);
    });
  }
});

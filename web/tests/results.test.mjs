// The results in the page word for word as on the desktop: the desktop's tests compare its
// results view with the same expected lines for the same files (tests/evaluation/results-files),
// so neither edition can tell pupils something the other does not.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { describe, test } from "node:test";

import { launch, openPage } from "./browser.mjs";

const kRoot = resolve(import.meta.dirname, "../..");
const kResultsFiles = resolve(kRoot, "tests/evaluation/results-files");
const kFiles = [
  { file: resolve(kResultsFiles, "zwei-kathoden-mit-helligkeit.csv"), expected: "zwei-kathoden-mit-helligkeit.txt" },
  { file: resolve(kResultsFiles, "fallende-gerade.csv"), expected: "fallende-gerade.txt" },
  { file: resolve(kResultsFiles, "flache-gerade.csv"), expected: "flache-gerade.txt" },
  { file: resolve(kResultsFiles, "eine-kathode-weit-weg.csv"), expected: "eine-kathode-weit-weg.txt" },
  { file: resolve(kResultsFiles, "zwei-punkte.csv"), expected: "zwei-punkte.txt" },
  { file: resolve(kRoot, "evaluation/examples/millikan-1916-natrium.csv"), expected: "millikan-1916-natrium.txt" },
];

// One line per heading, sentence or table row, cells joined by " | ", raised parts after
// "^" and lowered after "_" (as a screen reader gets them), blanks as spaces: the same
// reading as the desktop's test makes of its results view.
function resultsLines(page) {
  return page.locator(".series-results").evaluate((results) => {
    // The text a screen reader gets: the raised and lowered parts carry their signs.
    const plain = (node) => node.textContent.replaceAll("\u00a0", " ").trim();
    const lines = [];
    for (const block of results.children) {
      if (block.tagName === "TABLE") {
        for (const row of block.rows) lines.push([...row.cells].map(plain).join(" | "));
      } else if (plain(block) !== "") {
        lines.push(plain(block));
      }
    }
    return lines.join("\n") + "\n";
  });
}

async function openFile(page, path) {
  await page.getByLabel("CSV-Datei öffnen").setInputFiles(path);
  await page.locator(".series-hint", { hasText: "geöffnet" }).waitFor();
}

describe("the results as both editions word them", () => {
  for (const { file, expected } of kFiles) {
    test(expected.replace(".txt", ""), async () => {
      const browser = await launch();  // a profile of its own: nothing stored from another file
      try {
        const { page, errors } = await openPage(browser.context);
        await page.getByRole("button", { name: "Simulation" }).click();
        await page.getByRole("button", { name: "Messreihe" }).click();
        await openFile(page, file);
        assert.equal(await resultsLines(page), readFileSync(resolve(kResultsFiles, expected), "utf8"));
        assert.deepEqual(errors, []);
      } finally {
        await browser.close();
      }
    });
  }

  test("a falling line, a flat line and one cathode far off warn instead of concluding", async () => {
    for (const name of ["fallende-gerade", "flache-gerade", "eine-kathode-weit-weg"]) {
      const words = readFileSync(resolve(kResultsFiles, `${name}.txt`), "utf8");
      assert.match(words, /^Warnung: /m, name);
      assert.doesNotMatch(words, /h hängt nicht vom Material ab/, name);
    }
  });
});

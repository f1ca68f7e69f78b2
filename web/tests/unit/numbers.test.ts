import assert from "node:assert/strict";
import { test } from "node:test";

import { cssColor, decimalSeparatorOf } from "../../src/numbers";

test("the decimal separator follows the language", () => {
  const cases: [string, string][] = [["de-DE", ","], ["de", ","], ["de-CH", "."], ["en-US", "."], ["fr-FR", ","]];
  for (const [language, separator] of cases) assert.equal(decimalSeparatorOf(language), separator, language);
});

// What a browser reports on a system without a language setting; it once kept the page
// from starting.
test("a language that is no language tag gets the default's separator", () => {
  const fallback = decimalSeparatorOf(new Intl.NumberFormat().resolvedOptions().locale);
  for (const language of ["C", ""]) assert.equal(decimalSeparatorOf(language), fallback, language);
});

test("colours keep red in the lowest byte", () => {
  assert.equal(cssColor(0x0000ff), "rgb(255, 0, 0)");
  assert.equal(cssColor(0xb6b669), "rgb(105, 182, 182)");
});

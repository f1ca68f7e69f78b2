// The page in Debian's WebKitGTK, opened from file://: it starts, runs the scene in a
// worker and reads the meter.

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { launchWebKit } from "./webkit.mjs";

// The machine's language is left as the tests find it: a system without one (C), where
// WebKit reports "C", which is no language tag; the page's numbers follow its own language.
describe("WebKit", () => {
  test("the experiment starts, runs the scene in a worker and reads the meter", async () => {
    const browser = await launchWebKit({ LANGUAGE: "", LANG: "C.UTF-8", LC_ALL: "" });
    try {
      await browser.open();
      const ready = await browser.evaluate(async () => {
        for (let waited = 0; waited < 10000 && document.body.dataset.ready !== "true"; waited += 100)
          await new Promise((resolve) => setTimeout(resolve, 100));
        return document.body.dataset.ready === "true";
      });
      assert.ok(ready, "the page gets past loading behind its intro page");
      assert.equal(await browser.evaluate(() => navigator.language), "C");
      await browser.clickButton("Simulation");
      await browser.clickButton("Einschalten");
      // The worker's report once its frames and a picture are through (or after 10 s).
      const report = await browser.evaluate(async () => {
        for (let waited = 0; ; waited += 50) {
          const seen = await window.quantolux.scene.report();
          if ((seen.framesRun > 1000 && seen.picturesShown > 0) || waited >= 10000) return seen;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
      });
      assert.ok(report.inWorker && report.framesRun > 1000 && report.picturesShown > 0, JSON.stringify(report));
      assert.equal(await browser.evaluate(() => document.querySelector("[aria-label=Photostrom]").value), "6,06");
    } finally {
      await browser.close();
    }
  });
});

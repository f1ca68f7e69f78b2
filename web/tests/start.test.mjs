// The first page stands before the page's core is ready; a pupil who clicks "Simulation"
// the moment it shows gets the experiment all the same, in fresh browsers each time.

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { launch, pageUrl } from "./browser.mjs";

// Run in the page before its scripts: the core's WebAssembly is held back until the test
// lets it go, as on a slow tablet, so that the click surely comes first.
function holdTheCore() {
  const instantiate = WebAssembly.instantiate;
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  window.releaseCore = release;
  WebAssembly.instantiate = async (...args) => {
    await held;
    return instantiate.apply(WebAssembly, args);
  };
}

describe("the first page", () => {
  for (const run of [1, 2, 3]) {
    test(`a click on "Simulation" before the core is ready is carried out once it is (fresh browser ${run})`, async () => {
      const browser = await launch();
      try {
        const page = await browser.context.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        await page.addInitScript(holdTheCore);
        await page.goto(pageUrl(), { waitUntil: "commit" });
        await page.waitForSelector("body[data-intro-after-ms]");
        // A click where the button stands, at once, as a pupil's.
        const button = await page.evaluate(() => {
          const box = document.querySelector("[data-name=Button1]").getBoundingClientRect();
          return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
        });
        await page.mouse.click(button.x, button.y);
        // Until the core can carry it out, the button says that the page still loads.
        assert.deepEqual(await page.evaluate(() => ({
          ready: document.body.dataset.ready ?? null,
          introShown: !document.querySelector("[data-name=Panel5]").hidden,
          busy: document.querySelector("[data-name=Button1]").getAttribute("aria-busy"),
        })), { ready: null, introShown: true, busy: "true" });

        await page.evaluate(() => window.releaseCore());
        await page.waitForSelector("body[data-ready=true]");
        assert.equal(await page.locator("[data-name=Panel5]").isHidden(), true, "the experiment appears");
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Einschalten");
        assert.equal(await page.locator("[data-name=Button1]").getAttribute("aria-busy"), null);
        // The experiment answers as after any start.
        await page.getByRole("button", { name: "Einschalten" }).click();
        await page.getByRole("button", { name: "Ausschalten" }).waitFor();
        assert.deepEqual(errors, []);
      } finally {
        await browser.close();
      }
    });
  }
});

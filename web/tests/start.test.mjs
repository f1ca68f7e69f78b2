// The first page stands before the page's core is ready; a pupil who clicks "Simulation"
// the moment it shows gets the experiment all the same, in fresh browsers each time.

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { launch, pageUrl } from "./browser.mjs";

describe("the first page", () => {
  for (const run of [1, 2, 3]) {
    test(`a click on "Simulation" as soon as it shows is carried out (fresh browser ${run})`, async () => {
      const browser = await launch();
      try {
        const page = await browser.context.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        // A slow tablet: the core takes a while to be ready after the first page shows.
        const cdp = await browser.context.newCDPSession(page);
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: 6 });
        await page.goto(pageUrl(), { waitUntil: "commit" });
        await page.waitForSelector("body[data-intro-after-ms]");
        const early = await page.evaluate(() => document.body.dataset.ready !== "true");
        await page.getByRole("button", { name: "Simulation" }).click();
        // Until the core can carry it out, the button says that the page still loads.
        const waiting = await page.evaluate(() => ({
          introShown: !document.querySelector("[data-name=Panel5]").hidden,
          busy: document.querySelector("[data-name=Button1]").getAttribute("aria-busy"),
        }));
        if (waiting.introShown) assert.equal(waiting.busy, "true");
        await page.waitForSelector("[data-name=Panel5]", { state: "hidden", timeout: 20000 });
        await page.getByRole("button", { name: "Einschalten" }).waitFor();
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Einschalten");
        assert.equal(await page.locator("[data-name=Button1]").getAttribute("aria-busy"), null);
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
        assert.ok(early, "the click came before the core was ready");
        assert.deepEqual(errors, []);
      } finally {
        await browser.close();
      }
    });
  }
});

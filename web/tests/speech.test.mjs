// "Vorlesen" in Debian's Chromium: the switch, and the speech calls the page makes, recorded
// in place of the browser's voice; and a pupil who measures three stopping voltages by
// keyboard with nothing but what is heard.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { launch, openPage, waitInPage } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// In the page before it starts: every utterance the page hands the browser is kept with
// its rate and language, and nothing is voiced.
function recordSpeech() {
  window.spoken = [];
  speechSynthesis.speak = (utterance) => window.spoken.push({ text: utterance.text, rate: utterance.rate, lang: utterance.lang });
  speechSynthesis.cancel = () => {};
}

const spoken = (page) => page.evaluate(() => window.spoken.map((u) => u.text));
const speechSwitch = (page) => page.getByRole("button", { name: "Vorlesen" });
const meter = (page) => page.getByRole("textbox", { name: "Photostrom" });
const pair = (page) => page.getByRole("spinbutton", { name: "Bremsspannung in Schritten" });

// Waits for the utterance after the first `count` and returns it.
async function heardAfter(page, count) {
  return waitInPage(page, (n) => window.spoken.length > n && window.spoken[window.spoken.length - 1].text, count);
}

// The page as a first visit finds it: what an earlier test switched on is forgotten.
async function started(lampOn = true) {
  const opened = await openPage(browser.context, undefined, recordSpeech);
  await opened.page.evaluate(() => localStorage.clear());
  await opened.page.reload();
  await opened.page.waitForSelector("body[data-ready=true]");
  await opened.page.getByRole("button", { name: "Simulation" }).click();
  if (lampOn) {
    await opened.page.getByRole("button", { name: "Einschalten" }).click();
    await opened.page.getByRole("button", { name: "Ausschalten" }).waitFor();
  }
  return opened;
}

describe("Vorlesen", () => {
  test("the switch: in the strip right of Messreihe, off until switched, remembered, with its rate", async () => {
    const { page, errors } = await started(false);
    const button = speechSwitch(page);
    assert.equal(await button.getAttribute("aria-pressed"), "false", "off by default");
    assert.equal(await button.getAttribute("aria-keyshortcuts"), "F8");
    const box = async (name) => page.locator(`[data-name=${name}]`).boundingBox();
    const [own, series, strip] = [await button.boundingBox(), await box("SeriesButton"), await box("Panel1")];
    assert.ok(own.x >= series.x + series.width, "right of Messreihe");
    assert.ok(own.x + own.width <= strip.x + strip.width && own.y >= strip.y && own.y + own.height <= strip.y + strip.height,
      "inside the strip");
    // Tab from "Messreihe" reaches it next.
    await page.locator("[data-name=SeriesButton]").focus();
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Vorlesen");

    await page.keyboard.press("F8");
    assert.equal(await button.getAttribute("aria-pressed"), "true");
    assert.deepEqual(await spoken(page), ["Vorlesen ist an."]);
    // The rate from the switch's context menu.
    await button.click({ button: "right" });
    const menu = page.getByRole("menu", { name: "Sprechgeschwindigkeit" });
    assert.equal(await menu.getByRole("menuitemradio", { name: "normal" }).getAttribute("aria-checked"), "true");
    await menu.getByRole("menuitemradio", { name: "schnell" }).click();
    assert.ok(await menu.isHidden());
    await page.keyboard.press("F9");
    const last = await page.evaluate(() => window.spoken.at(-1));
    assert.deepEqual(last, { text: "Vorlesen ist an.", rate: 1.5, lang: "de" });

    // Both are remembered over a reload.
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    assert.equal(await speechSwitch(page).getAttribute("aria-pressed"), "true");
    await page.keyboard.press("F9");
    assert.equal((await page.evaluate(() => window.spoken.at(-1))).rate, 1.5);
    await page.keyboard.press("F8");
    assert.equal(await speechSwitch(page).getAttribute("aria-pressed"), "false");
    const count = (await spoken(page)).length;
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Einschalten" }).click();
    await page.keyboard.press("F9");
    assert.equal((await spoken(page)).length, count, "off, nothing is said");
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("a voltage step, a filter and a recorded reading are said", async () => {
    const { page, errors } = await started();
    await page.keyboard.press("F8");
    await pair(page).focus();
    // Three quick steps (one after the other in the page, however busy the machine) are said
    // once, at the voltage they came to.
    let count = (await spoken(page)).length;
    await page.evaluate(() => {
      const pair = document.querySelector("[data-name=UpDown1]");
      for (let i = 0; i < 3; ++i) pair.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowUp", bubbles: true }));
    });
    const step = await heardAfter(page, count);
    assert.equal(step, `0,13 V, Photostrom ${await meter(page).inputValue()} µA`);
    assert.equal((await spoken(page)).length, count + 1, "the steps on the way are not said");

    count += 1;
    await page.getByRole("radio", { name: /^blau/ }).check();
    assert.equal(await heardAfter(page, count), `Filter: blau. 0,13 V, Photostrom ${await meter(page).inputValue()} µA`);
    assert.notEqual(await meter(page).inputValue(), "0,00");

    count += 1;
    await page.keyboard.press("Control+m");
    const recorded = await heardAfter(page, count);
    assert.equal(recorded, `Messwert 1 übernommen. 0,13 V, Photostrom ${await meter(page).inputValue()} µA`);
    await page.keyboard.press("F9");
    assert.equal(await heardAfter(page, count + 1), recorded, "F9 says the last words again");
    await page.keyboard.press("Shift+F9");
    const summary = await heardAfter(page, count + 2);
    assert.ok(summary && summary !== recorded, summary);
    assert.deepEqual(errors, []);
    await page.close();
  });

  // For three filters: the voltage to its lowest (the slider's Home key), up by the arrow
  // pair in tens while the current heard flows, back ten and on in ones until the current
  // heard is zero, then Ctrl+M. The readings must stand at each filter's stopping voltage.
  test("a pupil finds three stopping voltages by ear", async () => {
    const { page, errors } = await started();
    await page.keyboard.press("F8");
    const current = (words) => {
      const match = /Photostrom (\d+),(\d+) µA$/.exec(words);
      assert.ok(match, words);
      return Number(`${match[1]}.${match[2]}`);
    };
    // The pupil waits until the voltage the keys came to is said: on a busy machine the
    // voltage may rest between two presses, and be said there too.
    const press = async (key, times) => {
      for (let i = 0; i < times; ++i) await page.keyboard.press(key);
      const heard = () => {
        const said = window.spoken.at(-1)?.text ?? "";
        const volts = document.querySelector("[data-name=UpDown1]").getAttribute("aria-valuetext");
        return said.startsWith(`${volts}, `) && said;
      };
      // Bounded, so that a reading never said fails with what was said instead.
      const words = await Promise.race([waitInPage(page, heard), new Promise((resolve) => setTimeout(resolve, 30000))]);
      if (!words) {
        const state = await page.evaluate(() => ({
          said: window.spoken.slice(-3).map((u) => u.text),
          volts: document.querySelector("[data-name=UpDown1]").getAttribute("aria-valuetext"),
          focus: document.activeElement?.dataset.name ?? document.activeElement?.tagName,
        }));
        assert.fail(`${times} × ${key}: the voltage reached is not said: ${JSON.stringify(state)}`);
      }
      return current(words);
    };
    const filters = ["gelb", "grün", "türkis"];
    // The series this browser keeps may hold readings of an earlier test.
    const earlier = await page.evaluate(() => window.quantolux.series.readingCount);
    for (const [index, filter] of filters.entries()) {
      if (index > 0) {
        const count = (await spoken(page)).length;
        await page.getByRole("radio", { name: new RegExp(`^${filters[index - 1]}`) }).focus();
        await page.keyboard.press("ArrowDown");
        assert.match(await heardAfter(page, count), new RegExp(`^Filter: ${filter}\\. `));
      }
      await page.getByRole("slider", { name: "Bremsspannung" }).focus();
      assert.ok((await press("Home", 1)) > 0);
      for (let tens = 0; tens < 20 && (await press("ArrowUp", 10)) > 0; ++tens);
      await press("ArrowDown", 10);
      for (let ones = 0; ones < 10 && (await press("ArrowUp", 1)) > 0; ++ones);
      assert.equal(current((await spoken(page)).at(-1)), 0);
      const count = (await spoken(page)).length;
      await page.keyboard.press("Control+m");
      assert.match(await heardAfter(page, count), new RegExp(`^Messwert ${earlier + index + 1} übernommen\\. .* Photostrom 0,00 µA$`));
    }
    const readings = (await page.evaluate(() => window.quantolux.series.history.readings)).slice(earlier);
    assert.equal(readings.length, 3);
    // h·f − W_A of each filter on Wolfram-Cäsium, from the export's figures, reached within
    // a step of the arrows.
    const table = await page.evaluate(() => window.quantolux.experiment.w.table);
    const kPlanckEv = 4.135667696e-15;
    readings.forEach((reading, index) => {
      assert.equal(reading.filter, index);
      assert.equal(Math.round(reading.current * 100), 0, "shown as 0,00 µA");
      const stop = kPlanckEv * table.filters[index].frequency * 1e14 - table.cathodes[0].workFunction;
      assert.ok(Math.abs(reading.voltage - stop) <= 0.02, `${filters[index]}: ${reading.voltage} V against ${stop.toFixed(3)} V`);
    });
    assert.deepEqual(errors, []);
    await page.close();
  });
});

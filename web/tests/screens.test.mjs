// The page on the screens a school has, emulated in Debian's Chromium with touch: tablets
// upright and sideways, a phone and a projector. Every control stays in view and in reach
// of a finger, with the series panel open too; the counter voltage is set to the
// hundredth by taps; a double tap does not zoom.

import assert from "node:assert/strict";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, test } from "node:test";

import { launch, openPage, pageUrl, refreshesPass } from "./browser.mjs";

// CSS px; a tablet's controls answer a finger of 24 × 24 CSS px (WCAG 2.5.8).
const kScreens = [
  { name: "iPad upright", viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, finger: true, series: "below" },
  { name: "iPad sideways", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, finger: true, series: "below" },
  { name: "phone", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, finger: false, series: "below" },
  { name: "projector", viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1, isMobile: false, finger: true, series: "beside" },
];
const kFinger = 24;

// The experiment's controls by element name, with the lamp on.
const kTouched = [
  "b1", "b2", "b3", "b4", "b5", "WolfCaes", "Caesium", "Natrium", "Kalium", "hell", "dunkel", "Button5",
  "UpDown1", "TrackBar1", "ScrollBar2", "Button6", "Button3", "Button2", "SeriesButton",
];
const kReadouts = ["Memo1", "Edit1"];

const shots = dirname(fileURLToPath(pageUrl()));
const voltage = (page) => page.getByRole("textbox", { name: "Bremsspannung" }).inputValue();

// What a press at a point of the window reaches: a control of the window by its element
// name (a slider's strips stand for the slider), or the words of a button outside it.
function controlAt(page, x, y) {
  return page.evaluate(([px, py]) => {
    const hit = document.elementFromPoint(px, py);
    if (!hit) return null;
    const strip = hit.closest("[data-for]");
    if (strip) return strip.dataset.for;
    const element = hit.closest("[data-name]");
    if (element) return element.dataset.name;
    return hit.closest("button")?.textContent ?? hit.tagName;
  }, [x, y]);
}

async function boxOf(page, name) {
  return page.locator(`[data-name="${name}"]`).boundingBox();
}

// How far a press reaches the control across and along, through the middle of its drawn
// box (CSS px): the lengths of the runs of points there that reach it.
function reachOf(page, name) {
  return page.evaluate(([wanted, step]) => {
    const box = document.querySelector(`[data-name="${wanted}"]`).getBoundingClientRect();
    const reached = (x, y) => {
      const hit = document.elementFromPoint(x, y);
      return (hit?.closest("[data-for]")?.dataset.for ?? hit?.closest("[data-name]")?.dataset.name) === wanted;
    };
    const run = (dx, dy) => {
      const x = box.x + box.width / 2;
      const y = box.y + box.height / 2;
      let length = 0;
      for (const sign of [-1, 1]) {
        for (let d = step; reached(x + sign * d * dx, y + sign * d * dy); d += step) length += step;
      }
      return length;
    };
    return { along: run(1, 0), across: run(0, 1) };
  }, [name, 0.125]);
}

// Every named control lies in the view, and a press on its middle reaches it.
async function assertInViewAndReached(page, names, view, where) {
  for (const name of names) {
    const box = await boxOf(page, name);
    assert.ok(box && box.x >= 0 && box.y >= 0 && box.x + box.width <= view.width + 0.5 && box.y + box.height <= view.height + 0.5,
      `${name} in view ${where}: ${JSON.stringify(box)}`);
    assert.equal(await controlAt(page, box.x + box.width / 2, box.y + box.height / 2), name, `${name} not covered ${where}`);
  }
  const full = await page.getByRole("button", { name: "Vollbild" }).boundingBox();
  assert.equal(await controlAt(page, full.x + full.width / 2, full.y + full.height / 2), "Vollbild", `Vollbild reachable ${where}`);
}

async function openOn(screen) {
  const browser = await launch({ ...screen, hasTouch: true });
  const { page, errors } = await openPage(browser.context);
  return { browser, page, errors };
}

describe("screens", () => {
  for (const screen of kScreens) {
    test(`${screen.name}: the experiment and the series in view and in a finger's reach`, async () => {
      const { browser, page, errors } = await openOn(screen);
      try {
        // The page is as wide as the screen: nothing widens it, nothing zooms.
        const page_ = await page.evaluate(() => ({
          width: document.documentElement.clientWidth,
          scrollWidth: document.documentElement.scrollWidth,
          zoom: visualViewport.scale,
          touchAction: getComputedStyle(document.documentElement).touchAction,
        }));
        assert.deepEqual(page_, { width: screen.viewport.width, scrollWidth: screen.viewport.width, zoom: 1, touchAction: "manipulation" });

        await page.getByRole("button", { name: "Simulation" }).tap();
        await page.getByRole("button", { name: "Einschalten" }).tap();
        await page.getByRole("button", { name: "Ausschalten" }).waitFor();
        await assertInViewAndReached(page, [...kTouched, ...kReadouts], screen.viewport, "alone");
        if (screen.finger) {
          // The arrow pair is two targets side by side, told apart by its middle. Upright, the
          // radio buttons' hit areas stand 24,2 px apart, each a whole finger.
          for (const name of kTouched) {
            const reach = await reachOf(page, name);
            const least = { along: name === "UpDown1" ? 2 * kFinger : kFinger, across: kFinger };
            assert.ok(reach.along >= least.along && reach.across >= least.across, `${name} reached over ${JSON.stringify(reach)}`);
          }
        }
        // A double tap on the drawing zooms nothing.
        const drawing = await boxOf(page, "Image3");
        for (let i = 0; i < 2; ++i) await page.touchscreen.tap(drawing.x + drawing.width / 2, drawing.y + 20);
        assert.equal(await page.evaluate(() => visualViewport.scale), 1);
        await page.screenshot({ path: join(shots, `screen-${screen.viewport.width}x${screen.viewport.height}.png`) });

        // The series panel: beside the experiment or below it, leaving every control the
        // experiment needs in view; a reading recorded by a tap; Escape closes it.
        await page.getByRole("button", { name: "Messreihe" }).tap();
        assert.equal(await page.evaluate(() => document.body.dataset.series), screen.series);
        await assertInViewAndReached(page, [...kTouched.filter((n) => n !== "SeriesButton"), ...kReadouts], screen.viewport, "with the series open");
        await page.getByRole("button", { name: "Messwert übernehmen" }).tap();
        await page.locator(".series-table tr").nth(1).waitFor();
        if (screen.finger) {
          const box = await page.getByRole("checkbox", { name: "Zeile 1 auswählen" }).boundingBox();
          assert.ok(box.width >= kFinger && box.height >= kFinger, `a row's box ${JSON.stringify(box)}`);
        }
        await page.screenshot({ path: join(shots, `screen-${screen.viewport.width}x${screen.viewport.height}-series.png`) });

        // The own row's dialog: every field and button whole in view and a finger's size, on
        // a phone too; Escape closes it alone.
        await page.getByRole("button", { name: "Zeile hinzufügen…" }).tap();
        const rowDialog = page.getByRole("dialog", { name: "Eigenen Messwert hinzufügen" });
        await rowDialog.waitFor();
        const controls = await rowDialog.locator("input, select, button").evaluateAll((elements) =>
          elements.map((e) => ({ name: e.getAttribute("aria-label") ?? e.textContent, ...e.getBoundingClientRect().toJSON() })));
        assert.equal(controls.length, 9);
        for (const c of controls) {
          assert.ok(c.width >= kFinger && c.height >= kFinger && c.left >= 0 && c.right <= screen.viewport.width &&
            c.top >= 0 && c.bottom <= screen.viewport.height, `${c.name} in the row dialog: ${JSON.stringify(c)}`);
        }
        await page.screenshot({ path: join(shots, `screen-${screen.viewport.width}x${screen.viewport.height}-row.png`) });
        await page.keyboard.press("Escape");
        assert.equal(await rowDialog.isVisible(), false);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Zeile hinzufügen…");
        await page.keyboard.press("Escape");
        assert.equal(await page.locator("dialog.series").isVisible(), false, "Escape closes the panel");
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Messreihe", "the focus goes back");
        // The dialog's close event, which gives the experiment its room back, comes as a task of its own.
        await page.waitForFunction(() => document.body.dataset.series === undefined, null, { timeout: 2000 });
        await page.getByRole("button", { name: "Messreihe" }).tap();
        await page.locator("dialog.series .series-dismiss").tap();
        assert.equal(await page.locator("dialog.series").isVisible(), false, "closed from its top");
        assert.deepEqual(errors, []);
      } finally {
        await browser.close();
      }
    });
  }

  test("the counter voltage by touch: a tap on an arrow is 0,01 V, a held arrow repeats until let go", async () => {
    const { browser, page, errors } = await openOn(kScreens[0]);
    try {
      await page.getByRole("button", { name: "Simulation" }).tap();
      await page.getByRole("button", { name: "Einschalten" }).tap();
      const pair = await boxOf(page, "UpDown1");
      const down = { x: pair.x + pair.width / 4, y: pair.y + pair.height / 2 };
      const up = { x: pair.x + (3 * pair.width) / 4, y: pair.y + pair.height / 2 };
      await page.touchscreen.tap(up.x, up.y);
      assert.equal(await voltage(page), "0,11 V");
      assert.equal(await page.locator("[aria-live=polite]").textContent(), "0,11 V, Photostrom 5,97 µA");
      // Just outside the arrow, in its hit area.
      await page.touchscreen.tap(pair.x - 1, down.y);
      assert.equal(await voltage(page), "0,10 V");

      const cdp = await page.context().newCDPSession(page);
      const touch = (type, point) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: point ? [{ x: point.x, y: point.y }] : [] });
      await touch("touchStart", down);
      await page.waitForFunction(() => parseFloat(document.querySelector("[aria-label=Bremsspannung][readonly]").value.replace(",", ".")) <= 0.05);
      await touch("touchEnd");
      const released = await voltage(page);
      await refreshesPass(page, 24);
      assert.equal(await voltage(page), released, "the repeat ends with the finger");

      // A finger just below the slider still moves its thumb to where it lands.
      const slider = await boxOf(page, "TrackBar1");
      await page.touchscreen.tap(slider.x + slider.width / 2, slider.y + slider.height + 1);
      const position = Number(await page.getByRole("slider", { name: "Bremsspannung" }).inputValue());
      assert.ok(Math.abs(position - 100) <= 2, `the thumb near the middle: ${position}`);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  });
});

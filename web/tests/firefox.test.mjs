// The page in Debian's Firefox, opened from file://: the experiment with its readings,
// the series kept over a reload and a desktop file opened, and the sliders drawn as in
// Chromium (each engine needs rules of its own for them).

import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { forgetStoredSeries, launch, openPage } from "./browser.mjs";
import { byRole, launchFirefox, openFirefoxPage } from "./firefox.mjs";

let firefox;
before(async () => { firefox = await launchFirefox(); });
after(async () => { await firefox?.close(); });

const valueOf = (page, role, name) => byRole(page, role, name).map((element) => element.value).wait();

// The counter voltage set by keyboard, step by step on the arrow pair, as on the desktop.
async function setSlider(page, position) {
  const slider = await byRole(page, "slider", "Bremsspannung").waitHandle();
  const from = Number(await slider.evaluate((range) => range.value));
  await (await byRole(page, "spinbutton", "Bremsspannung in Schritten").waitHandle()).focus();
  const key = position > from ? "ArrowRight" : "ArrowLeft";
  for (let steps = Math.abs(position - from); steps > 0; --steps) await page.keyboard.press(key);
}

async function startWithLamp(page) {
  await byRole(page, "button", "Simulation").click();
  await byRole(page, "button", "Einschalten").click();
  await byRole(page, "button", "Ausschalten").wait();
}

describe("Firefox", () => {
  test("the experiment: the scene runs in a worker, the readings are the desktop's", async () => {
    const { page, errors } = await openFirefoxPage(firefox);
    assert.equal(await page.evaluate(() => navigator.language), "en-US");
    await startWithLamp(page);
    // The worker's report once its frames and a picture are through (or the last one seen).
    const running = (report) => report.framesRun > 1000 && report.picturesShown > 0;
    const report = await (await page.waitForFunction(async () => {
      const seen = await window.quantolux.scene.report();
      return seen.framesRun > 1000 && seen.picturesShown > 0 && seen;
    }, { polling: 50, timeout: 10000 }).catch(() => page.evaluateHandle(() => window.quantolux.scene.report()))).jsonValue();
    assert.ok(report.inWorker && running(report), JSON.stringify(report));
    for (const [position, voltage, meter] of [[74, "0,74 V", "0,06"], [75, "0,75 V", "0,00"], [10, "0,10 V", "6,06"]]) {
      await setSlider(page, position);
      assert.equal(await valueOf(page, "textbox", "Bremsspannung"), voltage);
      assert.equal(await valueOf(page, "textbox", "Photostrom"), meter);
    }
    await byRole(page, "radio", "dunkler").click();
    assert.equal(await valueOf(page, "textbox", "Photostrom"), "1,52");
    assert.equal(await page.$eval("[aria-live=polite]", (region) => region.textContent), "0,10 V, Photostrom 1,52 µA");
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("the series: recorded by shortcut, a desktop file opened, both kept over a reload", async () => {
    const { page, errors } = await openFirefoxPage(firefox);
    await page.evaluate(forgetStoredSeries);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await startWithLamp(page);
    await byRole(page, "button", "Messreihe").click();
    for (const position of [10, 20]) {
      await setSlider(page, position);
      await page.keyboard.down("Control");
      await page.keyboard.press("m");
      await page.keyboard.up("Control");
    }
    const column = (n) => page.$$eval(`.series-table td:nth-child(${n})`, (cells) => cells.map((c) => c.textContent));
    assert.deepEqual(await column(7), ["0,10", "0,20"]);

    // Opening a file replaces unexported readings only when the user agrees.
    const scratch = mkdtempSync(join(tmpdir(), "quantolux-firefox-"));
    try {
      const file = join(scratch, "desktop.csv");
      writeFileSync(file, "\uFEFFNr,Kathode,Filter,f in 10^14 Hz,Helligkeit,U in V,I in µA\r\n" +
        "1,Kalium,blau,6.88,dunkler,0.50,0.45\r\n2,Kalium,blau,6.88,dunkler,1.05,0.00\r\n");
      page.once("dialog", (dialog) => dialog.accept());
      await (await page.$("input[type=file][aria-label='CSV-Datei öffnen']")).uploadFile(file);
      await page.waitForFunction(() => document.querySelector(".series-hint")?.textContent.includes("2 Messwerte geöffnet"));
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
    assert.deepEqual(await column(3), ["Kalium", "Kalium"]);

    await page.evaluate(() => window.quantolux.series.whenStored());
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await byRole(page, "button", "Simulation").click();
    await byRole(page, "button", "Messreihe").click();
    assert.deepEqual(await column(7), ["0,50", "1,05"]);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("two tabs of one file: each shows the other's readings, and a reload keeps all of them", async () => {
    const record = async (page, positions) => {
      for (const position of positions) {
        await setSlider(page, position);
        await page.keyboard.down("Control");
        await page.keyboard.press("m");
        await page.keyboard.up("Control");
      }
      await page.evaluate(() => window.quantolux.series.whenStored());
    };
    const rows = (page, count) => page.waitForFunction((n) => document.querySelector(".series-table")?.getAttribute("aria-rowcount") === String(n + 1), {}, count);
    const voltages = (page) => page.$$eval(".series-table td:nth-child(7)", (cells) => cells.map((c) => c.textContent));
    const tabs = [];
    for (let i = 0; i < 2; ++i) {
      const { page, errors } = await openFirefoxPage(firefox);
      if (i === 0) {
        await page.evaluate(forgetStoredSeries);
        await page.reload();
        await page.waitForSelector("body[data-ready=true]");
      }
      await startWithLamp(page);
      await byRole(page, "button", "Messreihe").click();
      page.on("dialog", (dialog) => dialog.accept());  // leaving with unexported readings asks
      tabs.push({ page, errors });
    }
    const [a, b] = tabs.map((t) => t.page);
    await record(a, [10, 20]);
    await rows(b, 2);
    await record(b, [30]);
    await rows(a, 3);
    assert.match(await a.$eval(".series-hint", (hint) => hint.textContent), /andere Registerkarte/);
    for (const page of [a, b]) {
      await page.reload();
      await page.waitForSelector("body[data-ready=true]");
      await byRole(page, "button", "Simulation").click();
      await byRole(page, "button", "Messreihe").click();
      assert.deepEqual(await voltages(page), ["0,10", "0,20", "0,30"]);
    }
    assert.deepEqual(tabs.flatMap((t) => t.errors), []);
    await a.close();
    await b.close();
  });

  // Beside the experiment on a 1366 × 768 screen, the table shows every column without
  // scrolling, in either engine; the widest cathode's name is in it.
  test("every column of the series table in view at 1366 × 768, as in Chromium", async () => {
    const columns = () => {
      const scroll = document.querySelector(".series-scroll");
      const last = document.querySelector(".series-table tr:last-child > :last-child").getBoundingClientRect();
      return { overflow: scroll.scrollWidth - scroll.clientWidth, lastRight: last.right, right: scroll.getBoundingClientRect().right };
    };
    const row = "\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n1;Wolfram-Cäsium;violett;7,41;dunkler;2,00;0,00\r\n";
    const scratch = mkdtempSync(join(tmpdir(), "quantolux-firefox-"));
    const file = join(scratch, "breit.csv");
    writeFileSync(file, row);
    const checks = [];
    try {
      const { page } = await openFirefoxPage(firefox);
      await page.setViewport({ width: 1366, height: 768 });
      await byRole(page, "button", "Simulation").click();
      await byRole(page, "button", "Messreihe").click();
      page.once("dialog", (dialog) => dialog.accept());
      await (await page.$("input[type=file][aria-label='CSV-Datei öffnen']")).uploadFile(file);
      await page.waitForFunction(() => document.querySelector(".series-hint")?.textContent.includes("1 Messwerte geöffnet"));
      checks.push(["Firefox", await page.evaluate(columns)]);
      await page.close();

      const chromium = await launch({ viewport: { width: 1366, height: 768 } });
      try {
        const { page: other } = await openPage(chromium.context);
        await other.getByRole("button", { name: "Simulation" }).click();
        await other.getByRole("button", { name: "Messreihe" }).click();
        await other.getByLabel("CSV-Datei öffnen").setInputFiles(file);
        await other.locator(".series-hint", { hasText: "1 Messwerte geöffnet" }).waitFor();
        checks.push(["Chromium", await other.evaluate(columns)]);
      } finally {
        await chromium.close();
      }
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
    for (const [engine, found] of checks) {
      assert.ok(found.overflow <= 0 && found.lastRight <= found.right, `${engine}: ${JSON.stringify(found)}`);
    }
  });

  test("the sliders are drawn pixel for pixel as in Chromium", async () => {
    const sliderBoxes = () => [...document.querySelectorAll("input[type=range]")].map((range) => {
      const box = range.getBoundingClientRect();
      return { x: box.x, y: box.y, width: box.width, height: box.height };
    });
    const { page } = await openFirefoxPage(firefox);
    await byRole(page, "button", "Simulation").click();
    const boxes = await page.evaluate(sliderBoxes);
    assert.equal(boxes.length, 2, "the counter voltage and the speed");
    const inFirefox = await Promise.all(boxes.map((clip) => page.screenshot({ clip, encoding: "base64" })));
    await page.close();

    const chromium = await launch();
    try {
      const { page: other } = await openPage(chromium.context);
      await other.getByRole("button", { name: "Simulation" }).click();
      assert.deepEqual(await other.evaluate(sliderBoxes), boxes, "the same places in both");
      for (const [i, clip] of boxes.entries()) {
        const inChromium = (await other.screenshot({ clip })).toString("base64");
        // Both pictures decoded by the same browser, so that only their pixels count.
        const differing = await other.evaluate(async (pictures) => {
          const pixels = await Promise.all(pictures.map(async (base64) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext("2d");
            context.drawImage(bitmap, 0, 0);
            return new Uint32Array(context.getImageData(0, 0, bitmap.width, bitmap.height).data.buffer);
          }));
          if (pixels[0].length !== pixels[1].length) return -1;
          return pixels[0].filter((pixel, at) => pixel !== pixels[1][at]).length;
        }, [inFirefox[i], inChromium]);
        assert.equal(differing, 0, `slider ${i}: pixels differing`);
      }
    } finally {
      await chromium.close();
    }
  });
});

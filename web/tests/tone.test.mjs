// "Ton" in Debian's Chromium: an analyser on the page's audio graph hears the current's
// tone at a large current, a small one and none; the tone stops with the run and the
// tab; the switch is off until switched on (Alt+T or a click), named, and remembered.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { launch, openPage, pageUrl, waitInPage } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const toneButton = (page) => page.getByRole("button", { name: "Ton" });

// What the page's audio graph plays now, heard over the analyser's whole window (about
// 0.7 s) once the last change has settled: the strongest frequency (between bins by the
// parabola through its neighbours, in dB) and a sine's amplitude of the same power.
function listen(page) {
  return page.evaluate(async () => {
    const { output } = window.quantolux.tone;
    const context = output.context;
    if (!window.toneAnalyser) {
      window.toneAnalyser = new AnalyserNode(context, { fftSize: 32768, smoothingTimeConstant: 0 });
      output.connect(window.toneAnalyser);
    }
    const analyser = window.toneAnalyser;
    await new Promise((resolve) => setTimeout(resolve, 1000 * analyser.fftSize / context.sampleRate + 200));
    const spectrum = new Float32Array(analyser.frequencyBinCount);
    analyser.getFloatFrequencyData(spectrum);
    let best = 1;
    for (let i = 1; i < spectrum.length - 1; ++i) if (spectrum[i] > spectrum[best]) best = i;
    const [a, b, c] = [spectrum[best - 1], spectrum[best], spectrum[best + 1]];
    const between = (a - c) / (2 * (a - 2 * b + c));
    const samples = new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(samples);
    let power = 0;
    let peak = 0;
    for (const s of samples) {
      power += s * s;
      peak = Math.max(peak, Math.abs(s));
    }
    return {
      frequency: (best + between) * context.sampleRate / analyser.fftSize,
      level: Math.sqrt(2 * power / samples.length),
      peak,
      state: context.state,
    };
  });
}

// Sets the slider as a drag would, and gives the current the meter then shows (µA).
function setSlider(page, position) {
  return page.evaluate((p) => {
    const slider = document.querySelector('[data-name="TrackBar1"] input, input[data-name="TrackBar1"]') ??
      document.querySelector('[data-name="TrackBar1"]');
    slider.value = String(p);
    slider.dispatchEvent(new Event("input"));
    return window.quantolux.core.meterCurrent();
  }, position);
}

// A first visit: "Ton" switched on by its key, the lamp on.
async function startWithTone() {
  const opened = await openPage(browser.context, pageUrl(), () => localStorage.removeItem("quantolux.ton"));
  const { page } = opened;
  await page.getByRole("button", { name: "Simulation" }).click();
  await page.keyboard.press("Alt+T");
  assert.equal(await toneButton(page).getAttribute("aria-pressed"), "true");
  await page.getByRole("button", { name: "Einschalten" }).click();
  await page.getByRole("button", { name: "Ausschalten" }).waitFor();
  return opened;
}

describe("Ton", () => {
  test("a run sounds as its current: high and loud, low and soft, silent at zero", async () => {
    const { page, errors } = await startWithTone();
    // The last slider position with a current, found from the meter.
    let lastFlowing = 1;
    for (let position = 1; position <= 200; position += 1) {
      if ((await setSlider(page, position)) > 0) lastFlowing = position;
    }
    const heardAt = {};
    for (const [where, position] of [["large", 1], ["small", lastFlowing], ["none", lastFlowing + 3]]) {
      const current = await setSlider(page, position);
      const rule = await page.evaluate((c) => window.quantolux.core.tone(c), current);
      const heard = await listen(page);
      heardAt[where] = { current, rule, heard };
      assert.equal(heard.state, "running", where);
      if (where === "none") {
        assert.equal(current, 0);
        assert.ok(heard.peak < 1e-4, `silence at zero current, heard ${heard.peak}`);
        continue;
      }
      assert.ok(Math.abs(heard.frequency - rule.frequency) < 0.01 * rule.frequency,
        `${where}: ${heard.frequency} Hz heard, ${rule.frequency} Hz for ${current} µA`);
      assert.ok(Math.abs(heard.level - rule.level) < 0.05 * rule.level, `${where}: level ${heard.level}, ${rule.level} wanted`);
    }
    assert.ok(heardAt.large.current > 6.5 && heardAt.small.current < 0.2, JSON.stringify(heardAt));
    assert.ok(heardAt.large.heard.frequency > 1.8 * heardAt.small.heard.frequency, "the larger current sounds higher");
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("stops with a held run, the lamp off, the intro page and a hidden tab", async () => {
    const { page, errors } = await startWithTone();
    const suspended = () => waitInPage(page, () => window.quantolux.tone.output.context.state === "suspended");
    await waitInPage(page, () => window.quantolux.tone.output.context.state === "running");
    await page.getByRole("button", { name: "Pause" }).click();
    await suspended();
    await page.getByRole("button", { name: "Weiter" }).click();
    await waitInPage(page, () => window.quantolux.tone.output.context.state === "running");
    // A hidden tab: the page hears it as the browser says it.
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    // The context's state follows its suspension's promise, so it is waited for.
    await suspended();
    await page.evaluate(() => {
      delete document.hidden;
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await waitInPage(page, () => window.quantolux.tone.output.context.state === "running");
    await page.getByRole("button", { name: "Ausschalten" }).click();
    await suspended();
    await page.getByRole("button", { name: "Einschalten" }).click();
    await waitInPage(page, () => window.quantolux.tone.output.context.state === "running");
    await page.getByRole("button", { name: "INFO" }).click();
    await suspended();
    await page.getByRole("button", { name: "Simulation" }).click();
    await waitInPage(page, () => window.quantolux.tone.output.context.state === "running");
    await toneButton(page).click();
    await suspended();
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("off until switched on, named, keyed and remembered; no sound before a gesture", async () => {
    const { page, errors } = await openPage(browser.context);
    await page.evaluate(() => localStorage.removeItem("quantolux.ton"));
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.getByRole("button", { name: "Simulation" }).click();
    const button = toneButton(page);
    assert.equal(await button.getAttribute("aria-pressed"), "false");
    assert.equal(await button.getAttribute("aria-keyshortcuts"), "Alt+T");
    assert.match(await button.getAttribute("aria-description"), /Photostrom.*Alt\+T/);
    assert.equal(await page.evaluate(() => window.quantolux.tone.output), undefined, "no audio while off");
    // Reached by Tab like the desktop's, and switched by its key.
    let reached = false;
    for (let i = 0; i < 20 && !reached; ++i) {
      await page.keyboard.press("Tab");
      reached = await page.evaluate(() => document.activeElement?.dataset.name === "ToneButton");
    }
    assert.ok(reached, "Tab reaches Ton");
    await page.keyboard.press("Space");
    assert.equal(await button.getAttribute("aria-pressed"), "true");
    await page.keyboard.press("Alt+T");
    assert.equal(await button.getAttribute("aria-pressed"), "false");
    await page.keyboard.press("Alt+T");

    // Remembered over a reload; the audio context waits for the pupil's first gesture.
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    assert.equal(await toneButton(page).getAttribute("aria-pressed"), "true");
    assert.equal(await page.evaluate(() => window.quantolux.tone.output), undefined, "no audio before a gesture");
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Einschalten" }).click();
    await waitInPage(page, () => window.quantolux.tone.output?.context.state === "running");
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// The page in Debian's Chromium, opened from file://: the program flow, the readings,
// the keyboard-only experiment and what a screen reader finds.

import assert from "node:assert/strict";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { accessibilityTree, framesBeyond, launch, openPage, pageUrl, refreshesPass, waitInPage } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Opens the page afresh and leaves the intro page with "Simulation".
async function startExperiment() {
  const opened = await openPage(browser.context);
  await opened.page.getByRole("button", { name: "Simulation" }).click();
  return opened;
}

const meter = (page) => page.getByRole("textbox", { name: "Photostrom" });
const voltage = (page) => page.getByRole("textbox", { name: "Bremsspannung" });
const slider = (page) => page.getByRole("slider", { name: "Bremsspannung" });
// What the focused control is called (its label or its caption).
const focusedName = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    if (!element || element === document.body || element.tagName === "SCRIPT") return "";
    return element.getAttribute("aria-label") ?? element.textContent;
  });
const framesRun = (page) => page.evaluate(async () => (await window.quantolux.scene.report()).framesRun);
const animationFrames = (page) => page.evaluate(async () => (await window.quantolux.scene.report()).animationFrames);
// Whether the scene view shows a picture of its own (else the lamp picture beneath shows).
const viewShown = (page) =>
  page.evaluate(() => getComputedStyle(document.querySelector('[data-name="PaintBox1"]')).opacity !== "0");

describe("the experiment", () => {
  test("intro page, lamp, pause, INFO and Ende", async () => {
    const { page, errors } = await openPage(browser.context);
    // Only "Simulation" is in reach while the intro page is up: it has the focus, and Tab
    // finds nothing else.
    assert.equal(await focusedName(page), "Simulation");
    const reached = new Set();
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press("Tab");
      reached.add(await focusedName(page));
    }
    reached.delete("");
    assert.deepEqual([...reached], ["Simulation"]);
    // A screen reader finds the intro page alone, its words included (and the page's main
    // landmark with its heading, and its full-screen button).
    const intro = await accessibilityTree(page);
    assert.deepEqual(intro.map((node) => node.split(" ")[0]), ["main", "button", "heading", "group", "image", "button"], intro.join("\n"));
    assert.match(intro[4], /^image "Der Quantolux\s+Der Photoeffekt zeigt/);
    assert.equal(intro[5], 'button "Simulation"');

    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Einschalten" }).click();
    await page.getByRole("button", { name: "Ausschalten" }).waitFor();
    const started = await framesRun(page);
    await framesBeyond(page, started + 1000);  // frames run while the lamp is on

    await page.getByRole("button", { name: "Pause" }).click();
    await page.getByRole("button", { name: "Weiter" }).waitFor();
    const held = await framesRun(page);
    const asked = await animationFrames(page);
    await refreshesPass(page);
    assert.equal(await framesRun(page), held, "a paused run stands still");
    // One animation frame may have been asked for before the pause.
    assert.ok((await animationFrames(page)) <= asked + 1, "a held run asks for no animation frames");
    // INFO while held, then back: still held, as the Weiter button says.
    await page.getByRole("button", { name: "INFO" }).click();
    await page.getByRole("button", { name: "Simulation" }).click();
    await refreshesPass(page);
    assert.equal(await framesRun(page), held, "a held run stays held over INFO");
    const goingOn = await page.evaluate(() => performance.now());
    await page.getByRole("button", { name: "Weiter" }).click();
    const afterGoingOn = await framesBeyond(page, held);  // Weiter goes on
    const now = await page.evaluate(() => performance.now());
    // From the moment it goes on, not making up for the time it was held: 10,000 frames a
    // second, and a frame's worth of rounding.
    assert.ok(afterGoingOn - held <= (now - goingOn) * 10 + 200, `frames after going on: ${afterGoingOn - held}`);

    await page.getByRole("button", { name: "INFO" }).click();
    await page.getByRole("button", { name: "Simulation" }).waitFor();
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Ende" }).click();
    // The first page again, the simulation stopped and the lamp off.
    await page.getByRole("button", { name: "Simulation" }).waitFor();
    const ended = await framesRun(page);
    await refreshesPass(page);
    assert.equal(await framesRun(page), ended);
    assert.equal(await viewShown(page), false, "the ended run's last picture is taken off the view");
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Einschalten" }).waitFor();
    assert.deepEqual(errors, []);
  });

  // The scene view shows its part of the core's scene unchanged, electrons included: held
  // after some bursts, the canvas holds the last burst's picture. Chromium runs the scene
  // in a worker; a browser that cannot hand a canvas to one, gives the worker no
  // animation frames or whose worker never answers runs it on the page.
  const sceneRuns = [
    { name: "in a worker", inWorker: true },
    {
      name: "on the page, without canvas hand-over",
      inWorker: false,
      before: () => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; },
    },
    {
      name: "on the page, when the worker has no animation frames",
      inWorker: false,
      before: () => {
        const RealWorker = Worker;
        window.Worker = function (url) {
          const read = new XMLHttpRequest();
          read.open("GET", url, false);
          read.send();
          const script = `self.requestAnimationFrame = undefined;\n${read.responseText}`;
          return new RealWorker(URL.createObjectURL(new Blob([script], { type: "text/javascript" })));
        };
      },
    },
    {
      name: "on the page, when the worker never answers",
      inWorker: false,
      before: () => { window.Worker = class { postMessage() {} terminate() {} }; },
    },
  ];
  for (const run of sceneRuns) {
    test(`the scene view shows the core's scene, pixel for pixel, ${run.name}`, async () => {
      const { page, errors } = await openPage(browser.context, undefined, run.before);
      await page.getByRole("button", { name: "Simulation" }).click();
      await page.getByRole("button", { name: "Einschalten" }).click();
      // Some bursts with electrons in the picture; then another filter while they fly: the
      // view is cleared and takes the new lamp picture whole, then again only what changes.
      const withElectrons = () =>
        waitInPage(page, async () => (await window.quantolux.scene.report()).electrons > 0);
      await withElectrons();
      await page.getByRole("radio", { name: /^blau,/ }).check();
      await framesBeyond(page, (await framesRun(page)) + 1000);
      await withElectrons();
      // Held; the held picture is on screen once the display has refreshed.
      await page.getByRole("button", { name: "Pause" }).click();
      await refreshesPass(page, 6);
      assert.ok(await viewShown(page), "the view shows its picture");
      const found = await page.evaluate(async () => {
        const { shown, scene, viewWidth, left, top } = await window.quantolux.scene.snapshot();
        const { electrons, inWorker } = await window.quantolux.scene.report();
        const sceneWidth = 456;
        let differing = 0;
        const colours = new Set();
        for (let y = 0; y < shown.length / viewWidth; ++y) {
          for (let x = 0; x < viewWidth; ++x) {
            const expected = (scene[(top + y) * sceneWidth + left + x] | 0xff000000) >>> 0;
            if (shown[y * viewWidth + x] !== expected) ++differing;
            colours.add(expected);
          }
        }
        return { differing, colours: colours.size, electrons, inWorker };
      });
      assert.ok(found.electrons > 0 && found.colours > 2, `a picture with electrons: ${JSON.stringify(found)}`);
      assert.equal(found.differing, 0);
      assert.equal(found.inWorker, run.inWorker);
      assert.deepEqual(errors, []);
    });
  }

  // A hidden tab holds the run (a worker's animation frames may go on where the page's
  // stop); shown again it goes on without racing through the time it was away.
  test("a hidden tab holds the run", async () => {
    const { page, errors } = await startExperiment();
    await page.getByRole("button", { name: "Einschalten" }).click();
    await framesBeyond(page, 0);
    const show = (shown) => page.evaluate((visible) => {
      Object.defineProperty(document, "visibilityState", { value: visible ? "visible" : "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, shown);
    await show(false);
    // Held once the loop, having heard of the hidden tab, has no animation frame asked for
    // (one asked before may still come); then it must stay held for about 1.5 s of the
    // display's refreshes.
    const held = await waitInPage(page, async () => {
      const report = await window.quantolux.scene.report();
      return !report.framePending && report.framesRun;
    });
    await refreshesPass(page, 90);
    assert.equal(await framesRun(page), held, "no frames while hidden");
    await show(true);
    await framesBeyond(page, held);
    await refreshesPass(page, 18);
    const caughtUp = (await framesRun(page)) - held;
    // 1.8 s at 10,000 frames/s would be 18,000; a quarter second of backlog and 0.3 s on.
    assert.ok(caughtUp > 0 && caughtUp < 10000, `frames after coming back: ${caughtUp}`);
    assert.deepEqual(errors, []);
  });

  // gelb with Wolfram-Cäsium; the meter as the desktop program shows it.
  const readings = [
    { name: "just below the stopping voltage", position: 74, bright: true, meter: "0,06", voltage: "0,74 V" },
    { name: "at the stopping voltage", position: 75, bright: true, meter: "0,00", voltage: "0,75 V" },
    { name: "hell", position: 10, bright: true, meter: "6,06", voltage: "0,10 V" },
    { name: "dunkler, a quarter", position: 10, bright: false, meter: "1,52", voltage: "0,10 V" },
  ];
  for (const r of readings) {
    test(`reading ${r.name}`, async () => {
      const { page, errors } = await startExperiment();
      await page.getByRole("button", { name: "Einschalten" }).click();
      if (!r.bright) await page.getByRole("radio", { name: "dunkler" }).check();
      await slider(page).fill(String(r.position));
      assert.equal(await voltage(page).inputValue(), r.voltage);
      assert.equal(await meter(page).inputValue(), r.meter);
      assert.deepEqual(errors, []);
    });
  }

  // The page is German: a browser set to English must not mix "0.10 V" into "5,19·10^14 Hz".
  test("an English browser gets the page's German numbers", async () => {
    const english = await launch({ locale: "en-US" });
    try {
      const { page, errors } = await openPage(english.context);
      assert.equal(await page.evaluate(() => navigator.language), "en-US");
      await page.getByRole("button", { name: "Simulation" }).click();
      await page.getByRole("button", { name: "Einschalten" }).click();
      await page.getByRole("button", { name: "Messreihe" }).click();
      await page.keyboard.press("Control+m");
      assert.equal(await voltage(page).inputValue(), "0,10 V");
      assert.equal(await meter(page).inputValue(), "6,06");
      assert.deepEqual(await page.locator(".series-table td:nth-child(7)").allTextContents(), ["0,10"]);
      await slider(page).fill("11");
      assert.equal(await slider(page).getAttribute("aria-valuetext"), "0,11 V");
      assert.equal(await page.locator(".live[aria-live=polite]").textContent(), "0,11 V, Photostrom 5,97 µA");
      assert.ok(await page.getByRole("radio", { name: "gelb, 5,19·10^14 Hz" }).isChecked());
      await page.screenshot({ path: join(dirname(fileURLToPath(pageUrl())), "english-browser.png") });
      assert.deepEqual(errors, []);
    } finally {
      await english.close();
    }
  });

  // The core picks the locale by a language code; what is no language ("C", as a browser
  // on a system without a language setting reports) gets German rather than no page.
  test("the page's core writes in the locale a language code picks", async () => {
    const { page, errors } = await openPage(browser.context);
    const chosen = await page.evaluate(() => {
      const core = window.quantolux.core;
      const pick = (code) => ({
        ...core.useLanguage(code),
        hundredths: core.number(0.1),
        header: new TextDecoder().decode(core.csv()).split("\r\n")[0],
      });
      return { english: pick("en-GB"), noLanguage: pick("C"), page: pick(document.documentElement.lang) };
    });
    assert.deepEqual(chosen.english, { language: "en", decimalSeparator: ".", direction: "ltr", hundredths: "0.10",
      header: "Nr,Kathode,Filter,f in 10^14 Hz,Helligkeit,U in V,I in µA" });
    assert.deepEqual(chosen.noLanguage, { language: "de", decimalSeparator: ",", direction: "ltr", hundredths: "0,10",
      header: "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA" });
    assert.deepEqual(chosen.page, chosen.noLanguage);
    assert.equal(await page.evaluate(() => document.documentElement.dir), "ltr");
    assert.deepEqual(errors, []);
  });
});

describe("keyboard and screen reader", () => {
  test("the whole experiment by keyboard, with names, values and the spoken current", async () => {
    const { page } = await openPage(browser.context);
    await page.keyboard.press("Enter");  // "Simulation" has the focus
    // The lamp's switch has the focus after "Simulation".
    assert.equal(await focusedName(page), "Einschalten");
    await page.keyboard.press("Enter");
    await page.getByRole("button", { name: "Ausschalten" }).waitFor();

    const tree = await accessibilityTree(page);
    for (const expected of [
      'group "Filter"',
      'radio "gelb, 5,19·10^14 Hz" [checked]',
      'radio "violett, 7,41·10^14 Hz"',
      'group "Photozelle"',
      'radio "Wolfram-Cäsium" [checked]',
      'group "Hg-Lampe"',
      'button "Ausschalten"',
      'radio "hell" [checked]',
      'slider "Bremsspannung" = 10',
      'spinbutton "Bremsspannung in Schritten"',
      'button "Bremsspannung verringern"',
      'button "Bremsspannung erhöhen"',
      'textbox "Bremsspannung" = 0,10 V',
      'textbox "Photostrom" = 6,06',
      'meter "Strommesser"',
      'image "Elektronen in der Photozelle"',
      'button "Pause"',
      'button "INFO"',
      'button "Ende"',
    ]) {
      assert.ok(tree.some((node) => node.startsWith(expected)), `${expected} in\n${tree.join("\n")}`);
    }
    assert.ok(!tree.some((node) => node.endsWith('""')), `every node has a name:\n${tree.join("\n")}`);
    // The values as spoken (this Chromium's protocol does not report aria-valuetext).
    assert.equal(await slider(page).getAttribute("aria-valuetext"), "0,10 V");
    assert.equal(await page.getByRole("meter", { name: "Strommesser" }).getAttribute("aria-valuetext"), "6,06 µA");
    // The values as numbers, on the desktop's scales: the meter's to 7 µA, the pair's in volts.
    const values = async (locator) => Promise.all(["aria-valuemin", "aria-valuemax", "aria-valuenow"].map((a) => locator.getAttribute(a)));
    assert.deepEqual(await values(page.getByRole("meter", { name: "Strommesser" })), ["0", "7", "6.06"]);
    assert.deepEqual(await values(page.getByRole("spinbutton", { name: "Bremsspannung in Schritten" })), ["0.01", "2", "0.1"]);

    // The keys of the desktop: on the slider the arrow keys do nothing, Page Up steps by
    // 0,01 V and hands the focus to the arrow pair, whose arrow keys step; each step says
    // the reading as the desktop's description does.
    const said = () => page.locator("[aria-live=polite]").textContent();
    const pair = page.getByRole("spinbutton", { name: "Bremsspannung in Schritten" });
    await slider(page).focus();
    for (const key of ["ArrowRight", "ArrowUp", "ArrowLeft", "ArrowDown"]) await page.keyboard.press(key);
    assert.equal(await voltage(page).inputValue(), "0,10 V", "the arrow keys leave the slider alone");
    await page.keyboard.press("PageUp");
    assert.equal(await voltage(page).inputValue(), "0,11 V");
    assert.equal(await focusedName(page), "Bremsspannung in Schritten");
    assert.equal(await said(), `0,11 V, Photostrom ${await meter(page).inputValue()} µA`);
    assert.equal(await said(), "0,11 V, Photostrom 5,97 µA");
    assert.equal(await pair.getAttribute("aria-valuetext"), "0,11 V");
    assert.equal(await pair.getAttribute("aria-valuenow"), "0.11");
    for (const name of ["TrackBar1", "UpDown1", "b1", "dunkel"]) {
      const described = await page.evaluate((n) => {
        const element = document.querySelector(`[data-name=${n}]`);
        return (element.querySelector("input") ?? element).getAttribute("aria-description");
      }, name);
      assert.equal(described, "0,11 V, Photostrom 5,97 µA", `${name} carries the reading`);
    }
    await page.keyboard.press("ArrowRight");
    assert.equal(await voltage(page).inputValue(), "0,12 V");
    await page.keyboard.press("ArrowDown");
    assert.equal(await said(), "0,11 V, Photostrom 5,97 µA");
    // Home and End take the slider to its ends, Page Down steps back.
    await slider(page).focus();
    for (const [key, position] of [["End", "200"], ["PageDown", "199"], ["Home", "1"]]) {
      await slider(page).focus();
      await page.keyboard.press(key);
      assert.equal(await slider(page).inputValue(), position, key);
    }
    // The speed bar: Left and Up step back, Right and Down forward, as on the desktop.
    const speed = page.getByRole("slider", { name: "Simulationsgeschwindigkeit" });
    await speed.focus();
    const steps = [["ArrowDown", 51], ["ArrowRight", 52], ["ArrowUp", 51], ["ArrowLeft", 50], ["PageDown", 51], ["PageUp", 50], ["End", 200], ["Home", 1]];
    for (const [key, position] of steps) {
      await page.keyboard.press(key);
      assert.equal(await speed.inputValue(), String(position), key);
    }
    await slider(page).fill("10");

    // A filter by arrow key in its group.
    await page.getByRole("radio", { name: "gelb, 5,19·10^14 Hz" }).focus();
    await page.keyboard.press("ArrowDown");
    assert.ok(await page.getByRole("radio", { name: "grün, 5,49·10^14 Hz" }).isChecked());
    assert.equal(await said(), `0,10 V, Photostrom ${await meter(page).inputValue()} µA`);
  });
});

describe("the controls' order and range", () => {
  // The arrow keys in a radio group go where the eye goes: down the panel, then left to
  // right; with a task's samples on the photocell's buttons, Probe A to Probe D.
  test("arrow keys walk each radio group in its order on the screen", async () => {
    const { page, errors } = await startExperiment();
    await page.getByRole("button", { name: "Einschalten" }).click();
    const walk = async (panel) => {
      // The group's buttons as they stand on the screen, and as the arrow key reaches them.
      const onScreen = await page.locator(`[data-name=${panel}] input[type=radio]`).evaluateAll((radios) => radios
        .map((r) => ({ name: r.getAttribute("aria-label"), box: r.getBoundingClientRect() }))
        .sort((a, b) => a.box.top - b.box.top || a.box.left - b.box.left)
        .map((r) => r.name));
      const first = page.getByRole("radio", { name: onScreen[0], exact: true });
      await first.check();
      await first.focus();
      const reached = [];
      for (let i = 0; i < onScreen.length; ++i) {
        reached.push(await page.evaluate(() => document.activeElement.getAttribute("aria-label")));
        await page.keyboard.press("ArrowDown");
      }
      reached.push(await page.evaluate(() => document.activeElement.getAttribute("aria-label")));
      return { onScreen, reached };
    };
    const cases = [
      { panel: "Panel2", first: "gelb, 5,19·10^14 Hz" },
      { panel: "Panel3", first: "hell" },
      { panel: "Panel4", first: "Wolfram-Cäsium", shown: ["Wolfram-Cäsium", "Kalium", "Cäsium", "Natrium"] },
    ];
    for (const c of cases) {
      const { onScreen, reached } = await walk(c.panel);
      assert.equal(onScreen[0], c.first, c.panel);
      if (c.shown) assert.deepEqual(onScreen, c.shown);
      // Round the group once, back to the first.
      assert.deepEqual(reached, [...onScreen, onScreen[0]], c.panel);
    }
    const code = await page.evaluate(() => window.quantolux.core.encodeTask(
      { group: 1, workFunctions: [1.36, 1.71, 2.05, 2.44], asksPlanck: false, asksThreshold: false }).task.code);
    assert.equal(await page.evaluate((c) => window.quantolux.tasks.openCode(c), code), true);
    const samples = await walk("Panel4");
    assert.deepEqual(samples.reached, ["Probe A", "Probe B", "Probe C", "Probe D", "Probe A"]);
    assert.deepEqual(errors, []);
  });

  // Every position of the slider, 0,01 V to 2,00 V, is reached by the arrow pair upwards and
  // by the slider's keys downwards, and a reading there is taken at that voltage; the lowest
  // reads 0,00 V on the readout and is recorded as the 0,01 V it measures with.
  test("every hundredth of a volt is reachable and recorded as what it is", async () => {
    const { page, errors } = await startExperiment();
    await page.getByRole("button", { name: "Einschalten" }).click();
    const at = () => page.evaluate(() => ({
      position: Number(document.querySelector("[data-name=TrackBar1]").value),
      reading: window.quantolux.core.readingVoltage(),
      shown: document.querySelector("[data-name=Memo1]").value,
    }));
    const expected = (position) => ({
      position,
      reading: position / 100,
      shown: position === 1 ? "0,00 V" : `${(position / 100).toFixed(2).replace(".", ",")} V`,
    });
    await slider(page).fill("1");
    const pair = page.getByRole("spinbutton", { name: "Bremsspannung in Schritten" });
    const visited = [await at()];
    await pair.focus();
    for (let position = 2; position <= 200; ++position) {
      await page.keyboard.press("ArrowUp");
      visited.push(await at());
    }
    await slider(page).focus();
    for (let position = 199; position >= 1; --position) {
      await page.keyboard.press("PageDown");
      visited.push(await at());
      await slider(page).focus();
    }
    const wanted = [...Array.from({ length: 200 }, (_, i) => expected(i + 1)), ...Array.from({ length: 199 }, (_, i) => expected(199 - i))];
    assert.deepEqual(visited, wanted);

    await page.getByRole("button", { name: "Messreihe" }).click();
    await page.getByRole("button", { name: "Messwert übernehmen" }).click();
    const row = await page.locator(".series-table tbody tr").last().locator("td").allInnerTexts();
    assert.equal(row[6], "0,01", `the reading at the lowest position: ${row.join(" | ")}`);
    assert.equal(await voltage(page).inputValue(), "0,00 V");
    assert.deepEqual(errors, []);
  });
});

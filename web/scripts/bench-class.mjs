// Measures the class's evaluation in headless Chromium: 30 groups' files of 200 readings
// each, handed to the page first, from the file input's change until the class is drawn
// (its table, summary and strip, and the next picture); and a group switched out of the
// class's figures or back in by its check box, until the class is drawn anew. Not a test: it
// prints figures (ms, median with the lowest and highest of the repeats) against the bars.
// Usage: node scripts/bench-class.mjs <page html> [repeats]

import { loadavg } from "node:os";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { launch, openPage } from "../tests/browser.mjs";

const [pagePath, repeatsText = "9"] = process.argv.slice(2);
const repeats = Number(repeatsText);
const kGroups = 30;
const kReadingsPerGroup = 200;
const kBarMs = 2000;
const kSwitchBarMs = 50;
const kHighestPosition = 400;  // past the counter slider's end: a sweep that finds no stop ends

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[Math.floor((sorted.length - 1) / 2)] + sorted[Math.ceil((sorted.length - 1) / 2)]) / 2;
};

const loadBefore = loadavg()[0];
const browser = await launch({ viewport: { width: 1366, height: 768 } });
try {
  const { page } = await openPage(browser.context, pathToFileURL(resolve(pagePath)).href);
  await page.getByRole("button", { name: "Simulation" }).click();
  // The groups' files as the page writes them, with the meter's readings of the page's own
  // core: each cathode and filter swept in hundredths of a volt up to the stop, as a pupil
  // does, the reading before it with current, so that every line is fitted.
  const bytes = await page.evaluate(({ groups, perGroup, kHighestPosition }) => {
    const core = window.quantolux.core;
    window.quantolux.benchFiles = [];
    core.switchLamp(true);  // the page core alone: its meter gives the readings, no run is entered
    const sweeps = 4 * 5;
    let total = 0;
    for (let g = 0; g < groups; ++g) {
      const readings = [];
      for (let sweep = 0; sweep < sweeps; ++sweep) {
        const cathode = sweep % 4;
        const filter = Math.floor(sweep / 4);
        core.selectCathode(cathode);
        core.selectFilter(filter);
        let stop = 0;
        for (core.setCounter(stop); core.meterCurrent() > 0 && stop < kHighestPosition; core.setCounter(++stop));
        // Every other group ends its sweep at the stop, the rest one hundredth past it.
        for (let i = perGroup / sweeps - 1 + (g % 2); i >= g % 2; --i) {
          core.setCounter(Math.max(0, stop + 1 - i));
          readings.push({ cathode, filter, bright: true, voltage: core.readingVoltage(), current: core.meterCurrent() });
        }
      }
      core.setReadings(readings);
      const csv = core.csv(true);
      total += csv.length;
      window.quantolux.benchFiles.push(new File([csv], `Gruppe ${g + 1}.csv`, { type: "text/csv" }));
    }
    core.setReadings([]);
    return total;
  }, { groups: kGroups, perGroup: kReadingsPerGroup, kHighestPosition });
  await page.getByRole("button", { name: "Messreihe" }).click();
  await page.getByRole("button", { name: "Klassenauswertung…" }).click();

  const times = [];
  let shown = null;
  for (let r = 0; r < repeats; ++r) {
    const m = await page.evaluate(async () => {
      const input = document.querySelector("dialog.class-view input[type=file]");
      const files = new DataTransfer();
      for (const f of window.quantolux.benchFiles) files.items.add(f);
      input.files = files.files;
      const start = performance.now();
      input.dispatchEvent(new Event("change"));
      await window.quantolux.classView.shown;
      // Until the browser has drawn it: the picture after the one that takes the change.
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      const report = window.quantolux.classView.report;
      return { ms: performance.now() - start, groups: report.groups, counted: report.counted, rows: report.rows.length, damaged: report.damaged.length };
    });
    times.push(m.ms);
    shown = m;
  }
  console.log(`${kGroups} files of ${kReadingsPerGroup} readings (${(bytes / 1e3).toFixed(0)} kB in all): ` +
    `${shown.groups} groups (${shown.counted} with an h), ${shown.rows} rows, ${shown.damaged} not read`);
  console.log(`open and show the class: median ${median(times).toFixed(0)} ms (lowest ${Math.min(...times).toFixed(0)}, ` +
    `highest ${Math.max(...times).toFixed(0)}; bar ${kBarMs} ms)`);

  const switches = [];
  const works = [];
  for (let r = 0; r < repeats; ++r) {
    const m = await page.evaluate(async (group) => {
      const box = document.querySelector(`dialog.class-view .class-table input[data-group="${group}"]`);
      const start = performance.now();
      box.click();  // the core's figures and the table, summary and strip drawn anew, at once
      const work = performance.now() - start;
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      return { ms: performance.now() - start, work, counted: window.quantolux.classView.report.counted };
    }, kGroups / 2);
    switches.push(m.ms);
    works.push(m.work);
  }
  console.log(`switch a group of ${kGroups} out of the class's figures or back: median ${median(switches).toFixed(1)} ms ` +
    `(lowest ${Math.min(...switches).toFixed(1)}, highest ${Math.max(...switches).toFixed(1)}; bar ${kSwitchBarMs} ms), ` +
    `of which the page's work ${median(works).toFixed(1)} ms, the rest waiting for the pictures`);
} finally {
  await browser.close();
}
console.log(`repeats ${repeats}; machine load (1 min) before, after: ${loadBefore.toFixed(2)}, ${loadavg()[0].toFixed(2)}`);

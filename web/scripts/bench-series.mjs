// Measures the series panel in headless Chromium at 50, 50,000 and 150,000 readings:
// opening a CSV file of that many, recording one more reading, undoing it, and redrawing
// the table after a scroll; each change until it is drawn and until it is stored in the
// browser's database. Not a test: it prints figures (ms, median of the repeats).
// Usage: node scripts/bench-series.mjs <page html> [repeats]

import { loadavg } from "node:os";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { forgetStoredSeries, launch, openPage } from "../tests/browser.mjs";

const [pagePath, repeatsText = "9"] = process.argv.slice(2);
const repeats = Number(repeatsText);
const kSizes = [50, 50000, 150000];

// A file as the desktop writes it: every cathode, filter and brightness, voltages swept.
function seriesCsv(rows) {
  const cathodes = ["Wolfram-Cäsium", "Cäsium", "Natrium", "Kalium"];
  const filters = [["gelb", "5,19"], ["grün", "5,49"], ["türkis", "6,08"], ["blau", "6,88"], ["violett", "7,41"]];
  const lines = ["\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA"];
  for (let i = 0; i < rows; ++i) {
    const [filter, f] = filters[i % 5];
    const u = (i % 200) / 100;
    lines.push(`${i + 1};${cathodes[(i >> 3) % 4]};${filter};${f};${i % 2 ? "hell" : "dunkler"};${u.toFixed(2).replace(".", ",")};${Math.max(0, 2 - u).toFixed(2).replace(".", ",")}`);
  }
  return Buffer.from(lines.join("\r\n") + "\r\n");
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[Math.floor((sorted.length - 1) / 2)] + sorted[Math.ceil((sorted.length - 1) / 2)]) / 2;
};

// One change made by `act` in the page: ms until it is drawn, and until it is stored.
function timeChange(tab, act) {
  return tab.evaluate(async (act) => {
    const series = window.quantolux.series;
    const target = act === "record" ? document : document.querySelector(".series-record");
    const key = act === "record" ? "m" : act === "undo" ? "z" : "y";
    const start = performance.now();
    target.dispatchEvent(new KeyboardEvent("keydown", { key, ctrlKey: true, bubbles: true }));
    const drawn = performance.now() - start;
    await series.whenStored();
    const stored = performance.now() - start;
    return { drawn, stored };
  }, act);
}

async function measure(tab, rows) {
  const file = seriesCsv(rows);
  await tab.evaluate(forgetStoredSeries);
  await tab.reload();
  await tab.waitForSelector("body[data-ready=true]");
  await tab.getByRole("button", { name: "Simulation" }).click();
  await tab.getByRole("button", { name: "Einschalten" }).click();
  await tab.getByRole("button", { name: "Messreihe" }).click();
  // The file is handed to the page first, so that only the page's own work is measured.
  const { opened, openStored } = await tab.evaluate(async ({ text, rows }) => {
    const input = document.querySelector("input[type=file]");
    const files = new DataTransfer();
    files.items.add(new File([text], "gross.csv", { type: "text/csv" }));
    input.files = files.files;
    const hint = document.querySelector(".series-hint");
    const start = performance.now();
    input.dispatchEvent(new Event("change"));
    while (!hint.textContent.includes(`${rows} Messwerte geöffnet`)) await new Promise((r) => setTimeout(r, 0));
    const opened = performance.now() - start;
    await window.quantolux.series.whenStored();
    return { opened, openStored: performance.now() - start };
  }, { text: file.toString("utf8"), rows });
  const record = [];
  const undo = [];
  const redo = [];
  for (let i = 0; i < repeats; ++i) {
    record.push(await timeChange(tab, "record"));
    undo.push(await timeChange(tab, "undo"));
    redo.push(await timeChange(tab, "redo"));
  }
  // The table drawn again after a scroll to the middle.
  const redraw = await tab.evaluate((repeats) => {
    const scroller = document.querySelector(".series-scroll");
    const times = [];
    for (let i = 0; i < repeats; ++i) {
      scroller.scrollTop = ((i + 1) / (repeats + 1)) * scroller.scrollHeight;
      const start = performance.now();
      scroller.dispatchEvent(new Event("scroll"));
      times.push(performance.now() - start);
    }
    return times;
  }, repeats);
  const rowsBuilt = await tab.locator(".series-table tbody tr").count();
  return { rows, bytes: file.length, opened, openStored, record, undo, redo, redraw: median(redraw), rowsBuilt };
}

const loadBefore = loadavg()[0];
const browser = await launch();
try {
  const { page: tab } = await openPage(browser.context, pathToFileURL(resolve(pagePath)).href);
  console.log("readings  file MB   open (drawn / stored)   record (drawn / stored)   undo (drawn / stored)   redo (drawn)   table redraw   rows built");
  for (const rows of kSizes) {
    const m = await measure(tab, rows);
    const pair = (list) => `${median(list.map((t) => t.drawn)).toFixed(1)} / ${median(list.map((t) => t.stored)).toFixed(1)}`;
    console.log([
      String(m.rows).padStart(8), (m.bytes / 1e6).toFixed(2).padStart(8),
      `${m.opened.toFixed(0)} / ${m.openStored.toFixed(0)}`.padStart(22),
      pair(m.record).padStart(25), pair(m.undo).padStart(23), median(m.redo.map((t) => t.drawn)).toFixed(1).padStart(14),
      m.redraw.toFixed(1).padStart(14), String(m.rowsBuilt).padStart(12),
    ].join(" "));
  }
} finally {
  await browser.close();
}
console.log(`repeats ${repeats}; machine load (1 min) before, after: ${loadBefore.toFixed(2)}, ${loadavg()[0].toFixed(2)}`);

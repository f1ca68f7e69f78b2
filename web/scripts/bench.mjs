// Measures the page in headless Chromium on this machine: file size, time from opening
// to the intro page, simulated frames per second, pictures per second with the start
// swarm and with 1000 electrons, and the processor time of all browser processes,
// against the same page with the lamp off, each as the median over fresh browsers. Not a
// test: it prints figures.
// Usage: node scripts/bench.mjs <page html> [seconds per measurement] [runs]

import { statSync } from "node:fs";
import { loadavg } from "node:os";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { launch, openPage } from "../tests/browser.mjs";
import { measure, spread } from "./pageMeasure.mjs";

const [pagePath, secondsText = "5", runsText = "1"] = process.argv.slice(2);
const page = resolve(pagePath);
const seconds = Number(secondsText);
const runCount = Number(runsText);
// One run in a fresh browser: the intro page, then the three cases.
async function run() {
  const browser = await launch();
  try {
    const { page: tab } = await openPage(browser.context, pathToFileURL(page).href);
    const introAfterMs = Number(await tab.evaluate(() => document.body.dataset.introAfterMs));
    const readyAfterMs = Number(await tab.evaluate(() => document.body.dataset.readyAfterMs));
    const { inWorker } = await tab.evaluate(() => window.quantolux.scene.report());
    await tab.getByRole("button", { name: "Simulation" }).click();
    await new Promise((r) => setTimeout(r, 1000));
    const lampOff = await measure(tab, browser.profile, seconds);
    await tab.getByRole("button", { name: "Einschalten" }).click();
    await new Promise((r) => setTimeout(r, 1000));
    const startSwarm = await measure(tab, browser.profile, seconds);
    // 1000 electrons in flight: at the lowest speed they stay in the gap for the whole
    // measurement (the simulated frame rate does not depend on the speed).
    await tab.getByRole("radio", { name: /^violett,/ }).check();
    await tab.getByRole("slider", { name: "Simulationsgeschwindigkeit" }).fill("1");
    await tab.evaluate(() => window.quantolux.scene.control("benchFillSwarm", 1000));
    const fullSwarm = await measure(tab, browser.profile, seconds);
    return { introAfterMs, readyAfterMs, inWorker, lampOff, startSwarm, fullSwarm };
  } finally {
    await browser.close();
  }
}

// A busy machine spoils the figures: its load is printed beside them.
const loadBefore = loadavg()[0];
const runs = [];
for (let i = 0; i < runCount; ++i) runs.push(await run());
const of = (pick, digits) => spread(runs.map(pick), digits);
const electrons = runs[0].fullSwarm.electrons;
const rows = [
  ["file size", `${(statSync(page).size / 1e6).toFixed(2)} MB`],
  ["opening to intro page", `${of((r) => r.introAfterMs, 0)} ms`],
  ["opening to the first click taken", `${of((r) => r.readyAfterMs, 0)} ms`],
  ["scene runs in", runs.every((r) => r.inWorker) ? "a worker" : "the page (in some runs at least)"],
  ["lamp off: CPU of all browser processes", `${of((r) => r.lampOff.cpuPercent, 1)} % of one core`],
  ["lamp on, start swarm: simulated frames", `${of((r) => r.startSwarm.framesPerSecond, 0)} /s`],
  ["lamp on, start swarm: pictures", `${of((r) => r.startSwarm.picturesPerSecond, 1)} /s`],
  ["lamp on, start swarm: CPU", `${of((r) => r.startSwarm.cpuPercent, 1)} %`],
  ["  above lamp off", `${of((r) => r.startSwarm.cpuPercent - r.lampOff.cpuPercent, 1)} %`],
  [`lamp on, ${electrons} electrons: simulated frames`, `${of((r) => r.fullSwarm.framesPerSecond, 0)} /s`],
  [`lamp on, ${electrons} electrons: pictures`, `${of((r) => r.fullSwarm.picturesPerSecond, 1)} /s`],
  [`lamp on, ${electrons} electrons: CPU`, `${of((r) => r.fullSwarm.cpuPercent, 1)} %`],
  ["  above lamp off", `${of((r) => r.fullSwarm.cpuPercent - r.lampOff.cpuPercent, 1)} %`],
  ["runs; machine load (1 min) before, after", `${runCount}; ${loadBefore.toFixed(2)}, ${loadavg()[0].toFixed(2)}`],
];
for (const [what, value] of rows) console.log(`${what.padEnd(48)} ${value}`);

// Measures what "Ton" costs the page in headless Chromium: the processor time of all
// browser processes and the simulated frames per second with the start swarm, "Ton" off
// and on in turns within one browser, and the time from a voltage step that stops the
// current to the tone falling silent on the page's audio graph. Not a test: it prints
// figures.
// Usage: node scripts/bench-tone.mjs <page html> [seconds per measurement] [turns]

import { loadavg } from "node:os";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { launch, openPage } from "../tests/browser.mjs";
import { measure, spread } from "./pageMeasure.mjs";

const [pagePath, secondsText = "5", turnsText = "3"] = process.argv.slice(2);
const seconds = Number(secondsText);
const turns = Number(turnsText);

// Sets the slider as a drag would.
const slide = (tab, position) => tab.evaluate((p) => {
  const slider = document.querySelector('[data-name="TrackBar1"] input, input[data-name="TrackBar1"]') ??
    document.querySelector('[data-name="TrackBar1"]');
  slider.value = String(p);
  slider.dispatchEvent(new Event("input"));
}, position);

// From a step to a voltage without current to the graph's output falling below a
// hundredth of the tone's amplitude, in ms, read from the most recent 128 samples (one
// render quantum) as often as the page's thread gets to look.
function silenceAfterStep(tab, to) {
  return tab.evaluate(async (position) => {
    const { output } = window.quantolux.tone;
    const analyser = new AnalyserNode(output.context, { fftSize: 128 });
    output.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    const amplitude = () => {
      analyser.getFloatTimeDomainData(samples);
      return samples.reduce((peak, s) => Math.max(peak, Math.abs(s)), 0);
    };
    await new Promise((r) => setTimeout(r, 300));
    const sounding = amplitude();
    const slider = document.querySelector('[data-name="TrackBar1"] input, input[data-name="TrackBar1"]') ??
      document.querySelector('[data-name="TrackBar1"]');
    const start = performance.now();
    slider.value = String(position);
    slider.dispatchEvent(new Event("input"));
    while (amplitude() > sounding / 100 && performance.now() - start < 2000) await new Promise((r) => setTimeout(r, 0));
    const ms = performance.now() - start;
    output.disconnect(analyser);
    return { ms, sounding, outputLatencyMs: 1000 * (output.context.outputLatency ?? 0), baseLatencyMs: 1000 * output.context.baseLatency };
  }, to);
}

const loadBefore = loadavg()[0];
const browser = await launch();
try {
  const { page: tab } = await openPage(browser.context, pathToFileURL(resolve(pagePath)).href,
                                       () => localStorage.removeItem("quantolux.ton"));
  await tab.getByRole("button", { name: "Simulation" }).click();
  await tab.getByRole("button", { name: "Einschalten" }).click();
  await tab.getByRole("button", { name: "Ausschalten" }).waitFor();
  const toneButton = tab.getByRole("button", { name: "Ton" });
  const off = [];
  const on = [];
  for (let turn = 0; turn < turns; ++turn) {
    await new Promise((r) => setTimeout(r, 1000));
    off.push(await measure(tab, browser.profile, seconds));
    await toneButton.click();
    await new Promise((r) => setTimeout(r, 1000));
    on.push(await measure(tab, browser.profile, seconds));
    await toneButton.click();
  }
  // The last position with a current, and the step from there to none.
  await toneButton.click();
  let flowing = 1;
  for (let position = 1; position <= 200; ++position) {
    await slide(tab, position);
    if (await tab.evaluate(() => window.quantolux.core.meterCurrent()) > 0) flowing = position;
  }
  const steps = [];
  for (let turn = 0; turn < Math.max(5, turns); ++turn) {
    await slide(tab, flowing);
    steps.push(await silenceAfterStep(tab, flowing + 1));
  }
  const rows = [
    ["Ton off: CPU of all browser processes", `${spread(off.map((m) => m.cpuPercent), 1)} % of one core`],
    ["Ton on: CPU", `${spread(on.map((m) => m.cpuPercent), 1)} %`],
    ["  on above off (turn by turn)", `${spread(on.map((m, i) => m.cpuPercent - off[i].cpuPercent), 1)} points`],
    ["Ton off: simulated frames", `${spread(off.map((m) => m.framesPerSecond), 0)} /s`],
    ["Ton on: simulated frames", `${spread(on.map((m) => m.framesPerSecond), 0)} /s`],
    ["step to silence on the audio graph", `${spread(steps.map((s) => s.ms), 1)} ms`],
    ["  the device's latency beyond it (base, output)", `${steps[0].baseLatencyMs.toFixed(1)}, ${steps[0].outputLatencyMs.toFixed(1)} ms`],
    ["turns; machine load (1 min) before, after", `${turns}; ${loadBefore.toFixed(2)}, ${loadavg()[0].toFixed(2)}`],
  ];
  for (const [what, value] of rows) console.log(`${what.padEnd(48)} ${value}`);
} finally {
  await browser.close();
}

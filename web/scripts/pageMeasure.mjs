// What the page benchmarks measure: the processor time a browser has used (read from
// /proc), the scene's frames and pictures over a stretch of time, and how to print the
// spread of several runs.

import { readdirSync, readFileSync } from "node:fs";

const kTicksPerSecond = 100;  // USER_HZ of /proc/<pid>/stat

// Processor time (s) of the browser: the process started with our profile and all below it.
export function browserCpuSeconds(profileMarker) {
  const parents = new Map();
  const times = new Map();
  let root = null;
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(entry, fields[1]);
      times.set(entry, (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond);
      if (root === null && readFileSync(`/proc/${entry}/cmdline`, "utf8").includes(profileMarker)) root = entry;
    } catch {
      // the process ended meanwhile
    }
  }
  const inTree = (pid) => {
    for (let p = pid; p && p !== "0"; p = parents.get(p)) if (p === root) return true;
    return false;
  };
  let total = 0;
  for (const [pid, time] of times) if (inTree(pid)) total += time;
  return total;
}

// The running scene over `seconds`: frames and pictures per second, the browser's
// processor time as % of one core, and the electrons at the end.
export async function measure(tab, marker, seconds) {
  const report = () => tab.evaluate(() => window.quantolux.scene.report());
  const before = await report();
  const cpuBefore = browserCpuSeconds(marker);
  const start = performance.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const wall = (performance.now() - start) / 1000;
  const cpu = browserCpuSeconds(marker) - cpuBefore;
  const after = await report();
  return {
    framesPerSecond: (after.framesRun - before.framesRun) / wall,
    picturesPerSecond: (after.picturesShown - before.picturesShown) / wall,
    cpuPercent: (100 * cpu) / wall,
    electrons: after.electrons,
  };
}

// The figures swing by a few points of a core from run to run: the median of the runs,
// with the lowest and highest beside it.
export function spread(values, digits) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor((sorted.length - 1) / 2)] / 2 + sorted[Math.ceil((sorted.length - 1) / 2)] / 2;
  const text = median.toFixed(digits);
  return sorted.length === 1 ? text : `${text} (${sorted[0].toFixed(digits)} … ${sorted.at(-1).toFixed(digits)})`;
}

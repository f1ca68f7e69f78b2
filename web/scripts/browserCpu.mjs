// The processor time a browser has used, read from /proc: the benchmarks' measure of cost.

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


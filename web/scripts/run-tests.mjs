// Runs the page's tests with node's own runner: the TypeScript unit tests (bundled for
// node first) and the browser tests against the built page.
// Usage: node scripts/run-tests.mjs <page html> <scratch dir>

import { build } from "esbuild";
import { spawnSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { availableParallelism } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [page, scratch] = process.argv.slice(2).map((p) => resolve(p));
const unitDir = resolve(here, "../tests/unit");

await build({
  entryPoints: readdirSync(unitDir).filter((f) => f.endsWith(".test.ts")).map((f) => join(unitDir, f)),
  bundle: true,
  platform: "node",
  format: "esm",
  outdir: join(scratch, "unit"),
  outExtension: { ".js": ".mjs" },
  packages: "external",
  logLevel: "warning",
});

const browserDir = resolve(here, "../tests");
const files = [
  ...readdirSync(join(scratch, "unit")).map((f) => join(scratch, "unit", f)),
  ...readdirSync(browserDir).filter((f) => f.endsWith(".test.mjs")).map((f) => join(browserDir, f)),
];
// As many files side by side as the machine has cores: each file starts a browser of its
// own on a profile of its own, and the tests wait for the page's signals, not for clocks.
const concurrency = Number(process.env.QUANTOLUX_TEST_CONCURRENCY ?? availableParallelism());
const run = spawnSync(process.execPath, ["--test", `--test-concurrency=${concurrency}`, ...files], {
  stdio: "inherit",
  env: { ...process.env, QUANTOLUX_PAGE: page },
});
process.exit(run.status ?? 1);

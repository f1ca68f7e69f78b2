// Bundles the page into one self-contained HTML file: script, style, WebAssembly,
// pictures and fonts inlined, so that it opens from file:// with no network.
// Usage: node scripts/bundle.mjs <export dir> <wasm dir> <fonts dir> <output html>

import { build } from "esbuild";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [exportDir, wasmDir, fontsDir, output] = process.argv.slice(2).map((p) => resolve(p));

// Resolves "@fonts/…" in the style sheet (esbuild's alias covers only script imports).
function fontAlias(dir) {
  return {
    name: "font-alias",
    setup(b) {
      b.onResolve({ filter: /^@fonts\// }, (args) => ({ path: resolve(dir, args.path.slice("@fonts/".length)) }));
    },
  };
}

const common = {
  bundle: true,
  minify: true,
  target: "es2022",
  write: false,
  // The module's node branch is never taken in a page.
  external: ["module", "fs", "path", "url"],
  platform: "browser",
  logLevel: "warning",
};

// The scene's worker, a classic script (module workers are newer), handed to the page as
// text; the module's bytes come from the page. The core's loader asks for its own
// address, which a classic script has not; it is told where the module is instead.
const worker = await build({
  ...common,
  entryPoints: [resolve(here, "../src/sceneWorker.ts")],
  format: "iife",
  outfile: "worker.js",
  alias: { "@wasm": wasmDir },
  logOverride: { "empty-import-meta": "silent" },
});
const workerScript = worker.outputFiles[0].text;

// Resolves "@scene-worker" to the worker's script as a string.
const workerText = {
  name: "worker-text",
  setup(b) {
    b.onResolve({ filter: /^@scene-worker$/ }, () => ({ path: "scene-worker", namespace: "worker-text" }));
    b.onLoad({ filter: /.*/, namespace: "worker-text" }, () => ({ contents: workerScript, loader: "text" }));
  },
};

const result = await build({
  ...common,
  entryPoints: [resolve(here, "../src/main.ts")],
  format: "esm",
  outdir: "out",
  alias: { "@export": exportDir, "@wasm": wasmDir, "@fonts": fontsDir },
  loader: { ".png": "dataurl", ".jpg": "dataurl", ".ttf": "dataurl", ".wasm": "binary", ".csv": "binary" },
  // CSS refers to the fonts through the alias too.
  plugins: [fontAlias(fontsDir), workerText],
});

const script = result.outputFiles.find((f) => f.path.endsWith(".js")).text;
const style = result.outputFiles.find((f) => f.path.endsWith(".css"))?.text ?? "";
const template = readFileSync(resolve(here, "../page.html"), "utf8");
// What a school's web server must allow, named on the page for a browser that runs no script.
const policy = readFileSync(resolve(here, "../content-security-policy.txt"), "utf8").trim();
// Replacer functions: the bundle contains "$" sequences that a string replacement would read.
const page = template
  .replace("/*STYLE*/", () => style)
  .replace("/*CSP*/", () => policy)
  .replace("/*SCRIPT*/", () => script.replaceAll("</script", "<\\/script"));
writeFileSync(output, page);
console.log(`${output}: ${(page.length / 1e6).toFixed(2)} MB`);

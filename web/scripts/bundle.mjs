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

const result = await build({
  entryPoints: [resolve(here, "../src/main.ts")],
  bundle: true,
  minify: true,
  format: "esm",
  target: "es2022",
  write: false,
  outdir: "out",
  alias: { "@export": exportDir, "@wasm": wasmDir, "@fonts": fontsDir },
  loader: { ".png": "dataurl", ".jpg": "dataurl", ".ttf": "dataurl", ".wasm": "binary" },
  // CSS refers to the fonts through the alias too.
  plugins: [fontAlias(fontsDir)],
  // The module's node branch is never taken in a page.
  external: ["module", "fs", "path", "url"],
  platform: "browser",
  logLevel: "warning",
});

const script = result.outputFiles.find((f) => f.path.endsWith(".js")).text;
const style = result.outputFiles.find((f) => f.path.endsWith(".css"))?.text ?? "";
const template = readFileSync(resolve(here, "../page.html"), "utf8");
// Replacer functions: the bundle contains "$" sequences that a string replacement would read.
const page = template
  .replace("/*STYLE*/", () => style)
  .replace("/*SCRIPT*/", () => script.replaceAll("</script", "<\\/script"));
writeFileSync(output, page);
console.log(`${output}: ${(page.length / 1e6).toFixed(2)} MB`);

// Bundles the page into one self-contained HTML file: script, style, WebAssembly,
// pictures and fonts inlined, so that it opens from file:// with no network. With a site
// folder, also writes the same page there for web servers, installable: index.html with a
// web app manifest, the menu icons and a service worker that keeps them for offline starts.
// Usage: node scripts/bundle.mjs <export dir> <wasm dir> <fonts dir> <output html> [<site dir>]

import { build } from "esbuild";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [exportDir, wasmDir, fontsDir, output, siteDir] = process.argv.slice(2).map((p) => resolve(p));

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
const pageWith = (head) =>
  template
    .replace("<!--SITE-->", () => head)
    .replace("/*STYLE*/", () => style)
    .replace("/*CSP*/", () => policy)
    .replace("/*SCRIPT*/", () => script.replaceAll("</script", "<\\/script"));
const page = pageWith("");
writeFileSync(output, page);
console.log(`${output}: ${(page.length / 1e6).toFixed(2)} MB`);

if (siteDir) await writeSite(siteDir);

async function writeSite(dir) {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(join(dir, "icons"), { recursive: true });
  const icons = readdirSync(join(exportDir, "icons")).sort();
  for (const icon of icons) copyFileSync(join(exportDir, "icons", icon), join(dir, "icons", icon));
  const pngs = icons.filter((icon) => icon.endsWith(".png")).map((icon) => Number.parseInt(icon, 10)).sort((a, b) => a - b);
  const largest = `icons/${pngs.at(-1)}.png`;

  const { window, introHeading } = JSON.parse(readFileSync(join(exportDir, "window.json"), "utf8"));
  const name = window.caption.trim().replace(/\s+/g, " ");
  const colour = "#373737";  // the page's background
  const manifest = {
    name,
    short_name: name.split(" ")[0],
    description: introHeading,
    lang: "de",
    start_url: "./",
    scope: "./",
    display: "fullscreen",
    background_color: colour,
    theme_color: colour,
    icons: [
      ...pngs.map((size) => ({ src: `icons/${size}.png`, sizes: `${size}x${size}`, type: "image/png" })),
      { src: "icons/scalable.svg", sizes: "any", type: "image/svg+xml" },
    ],
  };
  writeFileSync(join(dir, "manifest.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");

  const head = [
    `<link rel="manifest" href="manifest.webmanifest">`,
    `<link rel="icon" href="icons/scalable.svg" type="image/svg+xml">`,
    `<link rel="apple-touch-icon" href="${largest}">`,
    `<meta name="theme-color" content="${colour}">`,
    `<meta name="mobile-web-app-capable" content="yes">`,
    `<meta name="apple-mobile-web-app-capable" content="yes">`,
  ].join("\n");
  const index = pageWith(head);
  writeFileSync(join(dir, "index.html"), index);

  // The files the worker keeps; a new page gives a new cache name.
  const files = ["./", "index.html", "manifest.webmanifest", ...icons.map((icon) => `icons/${icon}`)];
  const hash = createHash("sha256").update(index).update(JSON.stringify(manifest)).digest("hex").slice(0, 16);
  const worker = await build({
    ...common,
    entryPoints: [resolve(here, "../src/serviceWorker.ts")],
    format: "iife",
    outfile: "sw.js",
    define: { QUANTOLUX_CACHE: JSON.stringify(`quantolux-${hash}`), QUANTOLUX_FILES: JSON.stringify(files) },
  });
  writeFileSync(join(dir, "sw.js"), worker.outputFiles[0].text);
  console.log(`${dir}: index.html, manifest, ${icons.length} icons, service worker`);
}

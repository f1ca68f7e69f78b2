// The folder for web servers, served on this machine only: the page installs (a manifest
// with icons, a service worker) and starts again with the network cut after its first
// visit. The single file, put on a server alone, registers no worker.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { dirname, extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { launch, openPage, pageUrl, waitInPage } from "./browser.mjs";

const kSingleFile = fileURLToPath(pageUrl());
const kSite = join(dirname(kSingleFile), "site");
const kTypes = { ".html": "text/html", ".js": "text/javascript", ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml" };

let server;
let origin;
const asked = [];
before(async () => {
  server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname)).replace(/^(\.\.[/\\])+/, "");
    asked.push(path);
    const file = path === "/quantolux.html" ? kSingleFile : join(kSite, path.endsWith("/") ? `${path}index.html` : path);
    try {
      const body = readFileSync(file);
      response.writeHead(200, { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => server?.close());

describe("the folder for web servers", () => {
  test("installable, and it starts and runs offline after the first visit", async () => {
    const browser = await launch({ viewport: { width: 1024, height: 768 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    try {
      const { page, errors } = await openPage(browser.context, `${origin}/`);
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector("link[rel=manifest]");
        return (await fetch(link.href)).json();
      });
      assert.equal(manifest.start_url, "./");
      assert.equal(manifest.lang, "de");
      for (const icon of manifest.icons) {
        const answer = await page.request.get(`${origin}/${icon.src}`);
        assert.equal(answer.status(), 200, icon.src);
      }
      assert.ok(manifest.icons.some((icon) => icon.sizes === "any" && icon.type === "image/svg+xml"), "a scalable icon");
      // The worker takes the page at its first visit.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 10000 });

      await browser.context.setOffline(true);
      await page.reload();
      await page.waitForSelector("body[data-ready=true]", { timeout: 10000 });
      await page.getByRole("button", { name: "Simulation" }).tap();
      await page.getByRole("button", { name: "Einschalten" }).tap();
      await waitInPage(page, async () => (await window.quantolux.scene.report()).framesRun > 1000);
      assert.equal(await page.getByRole("textbox", { name: "Photostrom" }).inputValue(), "6,06");
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  });

  test("the single file on a server alone registers no service worker", async () => {
    const browser = await launch();
    try {
      asked.length = 0;
      const { page } = await openPage(browser.context, `${origin}/quantolux.html`);
      assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
      assert.ok(!asked.includes("/sw.js"), `asked for ${asked.join(", ")}`);
    } finally {
      await browser.close();
    }
  });
});

// Starts Debian's Chromium through playwright-core (no browser download) with a fresh
// profile, and opens the page from file://.

import { chromium } from "playwright-core";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

export const kChromium = process.env.QUANTOLUX_CHROMIUM ?? "/usr/bin/chromium";
const kArguments = [
  "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

export function pageUrl() {
  return pathToFileURL(resolve(process.env.QUANTOLUX_PAGE ?? "../build-web/quantolux.html")).href;
}

// A browser on a profile of its own; `close` removes the profile.
// `isMobile` and `hasTouch` emulate a tablet or phone (its viewport meta, touch events).
export async function launch({
  locale = "de-DE", viewport = { width: 1016, height: 712 }, deviceScaleFactor = 1, isMobile = false, hasTouch = false,
} = {}) {
  const profile = mkdtempSync(join(tmpdir(), "quantolux-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium, headless: true, args: kArguments, locale, viewport, deviceScaleFactor, isMobile, hasTouch,
  });
  return {
    context,
    profile,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page in a new tab and waits until the intro page is up; `beforePage` runs in
// the tab before the page's own scripts.
export async function openPage(context, url = pageUrl(), beforePage = undefined) {
  const page = await context.newPage();
  if (beforePage) await page.addInitScript(beforePage);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  await page.goto(url);
  // The bound only ends a page that never gets ready; a busy machine takes its time.
  await page.waitForSelector("body[data-ready=true]", { timeout: 60000 });
  return { page, errors };
}

// Waits for the page's display to refresh `count` times (its animation frames): how long a
// held run must stand still to count as held, tied to the pictures a pupil would see
// rather than to a clock.
export function refreshesPass(page, count = 12) {
  return page.evaluate((wanted) => new Promise((resolve) => {
    let seen = 0;
    const tick = () => (++seen >= wanted ? resolve() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }), count);
}

// Waits until `predicate`, run in the page (it may be async), gives a truthy value, and
// returns that value. Playwright's waitForFunction takes a promise as truthy at once.
export async function waitInPage(page, predicate, arg) {
  for (;;) {
    const value = await page.evaluate(predicate, arg);
    if (value) return value;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits until the scene's core has run more than `beyond` frames, and returns how many.
export function framesBeyond(page, beyond) {
  return waitInPage(page, async (least) => {
    const { framesRun } = await window.quantolux.scene.report();
    return framesRun > least && framesRun;
  }, beyond);
}

// The page's accessibility tree as Chromium hands it to screen readers: the nodes it does
// not ignore, as 'role "name"', then " = value" and " [checked]" where they apply. Containers
// that are not read out themselves are left out, a label among them: Chromium keeps one
// that does not name its control (a radio button named by its own aria-label), without a name.
export async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  return nodes
    .filter((node) => !node.ignored && node.role?.value && !["generic", "none", "LabelText", "StaticText", "InlineTextBox", "RootWebArea"].includes(node.role.value))
    .map((node) => {
      // What a screen reader says for a value: its text where the page gives one.
      const value = node.properties?.find((p) => p.name === "valuetext")?.value.value ?? node.value?.value;
      const checked = node.properties?.some((p) => p.name === "checked" && p.value.value === "true");
      return `${node.role.value} "${node.name?.value ?? ""}"${value !== undefined && value !== "" ? ` = ${value}` : ""}${checked ? " [checked]" : ""}`;
    });
}

// Run in a page: forgets every stored series (the database and what older pages kept).
export async function forgetStoredSeries() {
  localStorage.clear();
  await new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase("quantolux");
    request.onsuccess = resolve;
    request.onerror = () => reject(request.error);
  });
}

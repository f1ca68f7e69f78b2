// Starts Debian's Firefox through puppeteer-core over WebDriver BiDi (no browser
// download) with a fresh profile, and opens the page from file://.

import puppeteer from "puppeteer-core";

import { pageUrl } from "./browser.mjs";

export const kFirefox = process.env.QUANTOLUX_FIREFOX ?? "/usr/bin/firefox-esr";

export async function launchFirefox() {
  return puppeteer.launch({
    browser: "firefox",
    executablePath: kFirefox,
    headless: true,
    defaultViewport: { width: 1016, height: 712 },
    // An English browser: the page's numbers are German all the same.
    extraPrefsFirefox: { "intl.accept_languages": "en-US", "intl.locale.requested": "en-US" },
  });
}

// Opens the page in a new tab and waits until the intro page is up.
export async function openFirefoxPage(browser) {
  const page = await browser.newPage();
  // Every wait is for the page's own signal; the bound only ends one that never comes, and
  // a two-core machine running other tests beside Firefox needs more than the default 30 s.
  page.setDefaultTimeout(120000);
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  await page.goto(pageUrl());
  await page.waitForSelector("body[data-ready=true]");
  return { page, errors };
}

// A control found as a screen reader names it: Firefox's own accessibility engine gives
// role and name. Asked about the whole page, it makes the page refresh twice for every
// element that has no accessible (plain boxes, closed dialogs), seconds per question; so
// it is asked only about the rendered elements whose texts hold the name, the smallest
// first. Where none of them is named so, the control is not found.
export function byRole(page, role, name) {
  const query = `::-p-aria([name="${name}"][role="${role}"])`;
  const find = async () => {
    const deadline = Date.now() + kFindLimit;
    for (;;) {
      const candidates = await page.evaluateHandle(holdingTheName, name);
      try {
        for (const candidate of (await candidates.getProperties()).values()) {
          const found = await candidate.asElement()?.$(query);
          if (found) return found;
        }
      } finally {
        await candidates.dispose();
      }
      if (Date.now() > deadline) throw new Error(`no ${role} named "${name}"`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  return {
    waitHandle: find,
    wait: async () => { await (await find()).dispose(); },
    click: async () => (await find()).asLocator().click(),
    map: (transform) => ({ wait: async () => (await find()).asLocator().map(transform).wait() }),
  };
}

const kFindLimit = 120000;  // ms: a busy two-core machine running other tests beside Firefox

// Run in the page: the rendered elements whose own texts hold `name` (label, text, value,
// title, a label element's or a referenced element's text: the accessible name's
// sources), the likeliest first. What is not rendered has no
// accessible; a screen reader does not find it either.
function holdingTheName(name) {
  const normal = (text) => (typeof text === "string" ? text.replace(/\s+/g, " ").trim() : "");
  const referenced = (element) => (element.getAttribute("aria-labelledby") ?? "").split(/\s+/)
    .map((id) => document.getElementById(id)?.textContent ?? "");
  const texts = (element) => [element.getAttribute("aria-label"), element.textContent, element.value, element.title,
    ...[...(element.labels ?? [])].map((label) => label.textContent), ...referenced(element)].map(normal);
  // The name itself before a text that holds more; then the fewest elements inside.
  const rank = (element) => (texts(element).includes(name) ? 0 : 1e6) + element.getElementsByTagName("*").length;
  return [...document.body.querySelectorAll("*")]
    .filter((element) => element.checkVisibility() && texts(element).some((text) => text.includes(name)))
    .sort((a, b) => rank(a) - rank(b));
}

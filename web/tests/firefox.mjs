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

// A control found as a screen reader names it.
export const byRole = (page, role, name) => page.locator(`::-p-aria([name="${name}"][role="${role}"])`);

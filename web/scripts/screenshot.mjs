// Opens the page in headless Chromium, starts the experiment with the lamp on and saves a
// screenshot of it running. Usage: node scripts/screenshot.mjs <page html> <png>

import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { launch, openPage } from "../tests/browser.mjs";

const [page, shot] = process.argv.slice(2).map((p) => resolve(p));
const browser = await launch();
try {
  const opened = await openPage(browser.context, pathToFileURL(page).href);
  await opened.page.getByRole("button", { name: "Simulation" }).click();
  await opened.page.getByRole("button", { name: "Einschalten" }).click();
  await opened.page.waitForTimeout(3000);
  await opened.page.screenshot({ path: shot });
  if (opened.errors.length > 0) throw new Error(opened.errors.join("\n"));
} finally {
  await browser.close();
}

// Steps of a lesson in the page that several tests take: a tablet's page from a clean state,
// the series panel opened with the lamp on, the cathode (or sample) buttons, the groups'
// files handed to the class view and what it shows of them.

import { forgetStoredSeries, openPage, pageUrl } from "./browser.mjs";

export const kElementaryCharge = 1.602176634e-19;  // C
// A file that is no series, as a class's folder may hold one.
export const kDamaged = "Nr;Kathode\r\n1;Gold\r\n";
export const kFrequencies = [5.19, 5.49, 6.08, 6.88, 7.41];  // the filters', in 10^14 Hz

// The page from a fresh profile's state, at `hash`.
export async function freshPage(context, hash = "") {
  const opened = await openPage(context);
  await opened.page.evaluate(forgetStoredSeries);
  await opened.page.goto(`${pageUrl()}${hash}`);
  await opened.page.reload();
  await opened.page.waitForSelector("body[data-ready=true]");
  return opened;
}

export async function openSeries(page) {
  await page.getByRole("button", { name: "Simulation" }).click();
  await page.getByRole("button", { name: "Einschalten" }).click();
  await page.getByRole("button", { name: "Messreihe" }).click();
}

// The teacher's dialog opened from the series panel, its number fields set in the order
// given ([["Gruppen:", "3"], …]), each with the change event a person's typing ends with.
export async function openTeacherDialog(page, fields) {
  await page.getByRole("button", { name: "Aufgabe erstellen…" }).click();
  const dialog = page.getByRole("dialog", { name: "Aufgabe erstellen – Quantolux" });
  for (const [name, value] of fields) {
    await dialog.getByRole("spinbutton", { name }).fill(value);
    await dialog.getByRole("spinbutton", { name }).dispatchEvent("change");
  }
  return dialog;
}

export const cathodeRadio = (page, name) => page.getByRole("radio", { name, exact: true });

// A group's own rows on the exact line U = slope·f − 1,8 V (slope in V per 10^14 Hz).
export function groupFile(slope) {
  const rows = kFrequencies.map((f) => `${f.toFixed(2)};${(slope * f - 1.8).toFixed(6)}`.replaceAll(".", ","));
  return ["f in 10^14 Hz;U_G in V", ...rows, ""].join("\r\n");
}

// The groups' files picked in the open class view, once it shows them.
export async function pickFiles(page, paths) {
  await page.getByLabel("Dateien öffnen…").setInputFiles(paths);
  await page.evaluate(() => window.quantolux.classView.shown);
}

// What the page shows of the class: the report the core gave, the table's cells, the
// summary as a screen reader gets it, and the strip's marks.
export function classShown(page) {
  return page.evaluate(() => {
    const view = document.querySelector("dialog.class-view");
    const plain = (node) => node.textContent.replaceAll("\u00a0", " ").trim();
    return {
      rows: [...view.querySelectorAll(".class-table tbody tr")].map((tr) => [...tr.cells].map(plain)),
      summary: [...view.querySelectorAll(".class-summary p")].map(plain),
      points: view.querySelectorAll("svg circle").length,
      stripWords: plain(view.querySelector("#class-strip-words")),
      report: window.quantolux.classView.report,
    };
  });
}

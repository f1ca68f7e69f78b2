// The measurement series in the page: a whole series gives Planck's constant, CSV goes
// out and comes in in the desktop program's format, readings survive a reload, and
// leaving with unexported readings asks first.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";

import { launch, openPage } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const kPlanck = 6.626e-34;  // J·s
const kFilters = ["gelb", "grün", "türkis", "blau", "violett"];
const kCathodes = ["Wolfram-Cäsium", "Cäsium", "Natrium", "Kalium"];

async function startWithLamp(page) {
  await page.getByRole("button", { name: "Simulation" }).click();
  await page.getByRole("button", { name: "Einschalten" }).click();
  await page.getByRole("button", { name: "Messreihe" }).click();
}

// The page with no stored series, the lamp on and the series panel open.
async function freshSeries() {
  const opened = await openPage(browser.context);
  await opened.page.evaluate(() => localStorage.clear());
  await opened.page.reload();
  await opened.page.waitForSelector("body[data-ready=true]");
  await startWithLamp(opened.page);
  return opened;
}

const meterText = (page) => page.getByRole("textbox", { name: "Photostrom" }).inputValue();
const slider = (page) => page.getByRole("slider", { name: "Bremsspannung" });
const rowCount = (page) => page.locator(".series-table tr").count().then((n) => n - 1);
const record = (page) => page.keyboard.press("Control+m");

// The lowest slider position whose meter reads zero, found as a pupil would: by trying.
async function stoppingPosition(page) {
  let low = 1;
  let high = 200;
  while (low < high) {
    const middle = Math.floor((low + high) / 2);
    await slider(page).fill(String(middle));
    if ((await meterText(page)) === "0,00") high = middle;
    else low = middle + 1;
  }
  return low;
}

describe("the measurement series", () => {
  test("four cathodes and five filters give h within 1 %", async () => {
    const { page, errors } = await freshSeries();
    for (const cathode of kCathodes) {
      await page.getByRole("radio", { name: cathode, exact: true }).check();
      for (const filter of kFilters) {
        await page.getByRole("radio", { name: new RegExp(`^${filter},`) }).check();
        const stop = await stoppingPosition(page);
        // The reading with current just below, then the first without.
        if (stop > 1) {
          await slider(page).fill(String(stop - 1));
          await record(page);
        }
        await slider(page).fill(String(stop));
        await record(page);
      }
    }
    const evaluation = await page.evaluate(() => window.quantolux.core.evaluation());
    assert.equal(evaluation.cathodes.length, 4);
    for (const c of evaluation.cathodes) {
      const deviation = Math.abs(c.figures.planckJs - kPlanck) / kPlanck;
      assert.ok(deviation < 0.01, `${kCathodes[c.cathode]}: h = ${c.figures.planckJs}`);
    }
    assert.ok(Math.abs(evaluation.common.planckJs - kPlanck) / kPlanck < 0.01);
    // The diagram as a picture file.
    const picture = page.waitForEvent("download");
    await page.getByRole("button", { name: "Diagramm speichern (PNG)" }).click();
    const png = readFileSync(await (await picture).path());
    assert.equal(png.subarray(1, 4).toString(), "PNG");
    assert.equal(png.readUInt32BE(16), 760, "twice the diagram's width");
    // The results as the page writes them.
    const results = await page.locator(".series-results").textContent();
    assert.match(results, /Gemeinsame Steigung: h = 6,6\d\d·10⁻³⁴/);
    assert.deepEqual(errors, []);
  });

  test("undo, redo and delete; readings survive a reload; leaving unexported asks", async () => {
    const { page } = await freshSeries();
    for (const position of ["10", "20", "30"]) {
      await slider(page).fill(position);
      await record(page);
    }
    assert.equal(await rowCount(page), 3);
    await page.keyboard.press("Control+z");
    assert.equal(await rowCount(page), 2);
    await page.keyboard.press("Control+y");
    assert.equal(await rowCount(page), 3);
    await page.getByRole("checkbox", { name: "Zeile 2 auswählen" }).check();
    await page.getByRole("button", { name: "Zeilen löschen" }).click();
    const cells = await page.locator(".series-table td:nth-child(7)").allTextContents();
    assert.deepEqual(cells, ["0,10", "0,30"]);

    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Messreihe" }).click();
    assert.deepEqual(await page.locator(".series-table td:nth-child(7)").allTextContents(), ["0,10", "0,30"]);

    let asked = false;
    page.on("dialog", async (dialog) => {
      asked ||= dialog.type() === "beforeunload";
      await dialog.accept();
    });
    await page.getByRole("button", { name: "Messreihe" }).click();  // a gesture on this page
    await page.close({ runBeforeUnload: true });
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.ok(asked, "leaving with readings no export holds asks first");
  });

  test("CSV out in the desktop's format, in again, and a faulty file changes nothing", async () => {
    const { page } = await freshSeries();
    await slider(page).fill("74");
    await record(page);
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Exportieren (CSV)" }).click();
    const csv = readFileSync(await (await download).path());
    // UTF-8 with a byte-order mark, semicolons and decimal commas, CR LF: the desktop's file.
    assert.equal(
      csv.toString("utf8"),
      "\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n1;Wolfram-Cäsium;gelb;5,19;hell;0,74;0,06\r\n",
    );

    // A file as the desktop program writes it with English settings.
    const desktopFile = "\uFEFFNr,Kathode,Filter,f in 10^14 Hz,Helligkeit,U in V,I in µA\r\n" +
      "1,Kalium,blau,6.88,dunkler,0.50,0.45\r\n2,Kalium,blau,6.88,dunkler,1.05,0.00\r\n";
    const chooser = page.getByLabel("CSV-Datei öffnen");
    page.once("dialog", (dialog) => dialog.accept());  // the unexported question does not come: just exported
    await chooser.setInputFiles({ name: "desktop.csv", mimeType: "text/csv", buffer: Buffer.from(desktopFile) });
    await page.locator(".series-hint", { hasText: "2 Messwerte geöffnet" }).waitFor();
    assert.deepEqual(await page.locator(".series-table td:nth-child(3)").allTextContents(), ["Kalium", "Kalium"]);
    assert.deepEqual(await page.locator(".series-table td:nth-child(6)").allTextContents(), ["dunkler", "dunkler"]);

    await chooser.setInputFiles({ name: "kaputt.csv", mimeType: "text/csv", buffer: Buffer.from("Nr;Kathode\r\n1;Gold\r\n") });
    await page.locator(".series-hint", { hasText: "kaputt.csv:" }).waitFor();
    assert.match(await page.locator(".series-hint").textContent(), /kaputt\.csv: .*(Zeile|Spalte|Kopfzeile)/);
    assert.equal(await rowCount(page), 2, "the series stays as it was");

    // Own lab data, as the desktop program saves it, is named as such and changes nothing.
    await chooser.setInputFiles({ name: "labor.csv", mimeType: "text/csv", buffer: Buffer.from("λ in nm;U_G in V\r\n546,1;0,60\r\n") });
    await page.locator(".series-hint", { hasText: "labor.csv:" }).waitFor();
    assert.match(await page.locator(".series-hint").textContent(), /labor\.csv: Die Datei enthält eigene Messwerte/);
    assert.equal(await rowCount(page), 2, "the series stays as it was");
  });
});

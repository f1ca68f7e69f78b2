// The measurement series in the page: a whole series gives Planck's constant, CSV goes
// out and comes in in the desktop program's format, readings survive a reload, and
// leaving with unexported readings asks first.

import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { forgetStoredSeries, launch, openPage, pageUrl } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const kPlanck = 6.626e-34;  // J·s
const kFilters = ["gelb", "grün", "türkis", "blau", "violett"];
const kCathodes = ["Wolfram-Cäsium", "Cäsium", "Natrium", "Kalium"];

// Files the page wrote, which the desktop program's tests open.
const kBrowserFiles = resolve(import.meta.dirname, "../../tests/evaluation/browser-files");

async function startWithLamp(page) {
  await page.getByRole("button", { name: "Simulation" }).click();
  await page.getByRole("button", { name: "Einschalten" }).click();
  await page.getByRole("button", { name: "Messreihe" }).click();
}

// The page with no stored series, the lamp on and the series panel open.
async function freshSeries(context = browser.context) {
  const opened = await openPage(context);
  await opened.page.evaluate(forgetStoredSeries);
  await opened.page.reload();
  await opened.page.waitForSelector("body[data-ready=true]");
  await startWithLamp(opened.page);
  return opened;
}

const meterText = (page) => page.getByRole("textbox", { name: "Photostrom" }).inputValue();
const slider = (page) => page.getByRole("slider", { name: "Bremsspannung" });
const rowCount = (page) => page.locator(".series-table").getAttribute("aria-rowcount").then((n) => Number(n) - 1);
const record = (page) => page.keyboard.press("Control+m");

async function downloadCsv(page) {
  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Exportieren (CSV)" }).click();
  return readFileSync(await (await download).path());
}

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
    assert.match(results, /Alle Kathoden mit gemeinsamer Steigungh\u00a0=\u00a0\(6,6\d+\u00a0±\u00a00,0\d+\)·10\^−34\u00a0J·s/);
    assert.match(results, /h hängt nicht vom Material ab/);
    assert.deepEqual(errors, []);
  });

  test("undo, redo and delete; readings survive a reload; leaving unexported asks", async () => {
    const { page } = await freshSeries();
    for (const position of ["10", "20", "30"]) {
      await slider(page).fill(position);
      await record(page);
    }
    assert.equal(await rowCount(page), 3);
    await page.getByRole("button", { name: "Messwert übernehmen" }).focus();  // the keys act where the series is seen
    await page.keyboard.press("Control+z");
    assert.equal(await rowCount(page), 2);
    await page.keyboard.press("Control+y");
    assert.equal(await rowCount(page), 3);
    await page.getByRole("checkbox", { name: "Zeile 2 auswählen" }).check();
    await page.getByRole("button", { name: "Zeilen löschen" }).click();
    const cells = await page.locator(".series-table td:nth-child(7)").allTextContents();
    assert.deepEqual(cells, ["0,10", "0,30"]);

    await page.evaluate(() => window.quantolux.series.whenStored());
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
    const csv = await downloadCsv(page);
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

    // A plain two-column table of own lab data joins "Eigene Messwerte" and leaves the series,
    // its numbers with the digits they were written with.
    await chooser.setInputFiles({ name: "labor.csv", mimeType: "text/csv", buffer: Buffer.from("λ in nm;U_G in V\r\n546,1;0,60\r\n") });
    await page.locator(".series-hint", { hasText: "labor.csv: 1 eigene Messwerte geöffnet" }).waitFor();
    assert.deepEqual(await page.locator(".lab-table td").allTextContents(), ["1", "labor", "546,1", "", "0,60", "", "", ""]);
    assert.equal(await rowCount(page), 2, "the series stays as it was");
  });

  // Readings of every cathode, of filters with umlauts, both brightnesses, with current and
  // without, at both ends of the slider.
  const kMixedReadings = [
    { cathode: "Wolfram-Cäsium", filter: "gelb", bright: true, position: 74 },
    { cathode: "Kalium", filter: "türkis", bright: false, position: 30 },
    { cathode: "Natrium", filter: "violett", bright: true, position: 1 },
    { cathode: "Cäsium", filter: "grün", bright: true, position: 200 },
  ];
  // The desktop program's tests open these files and write them again byte for byte; the
  // page's own download must be the same bytes, so that neither writer drifts from the
  // other. The page's file is kept beside the page for a look when they differ.
  const kFilesForTheDesktop = [
    { locale: "de-DE", file: "messreihe-de.csv" },
    { locale: "en-US", file: "messreihe-en.csv" },
  ];
  for (const { locale, file } of kFilesForTheDesktop) {
    test(`the page writes ${file}, which the desktop program opens (${locale})`, async () => {
      const localised = await launch({ locale });
      try {
        const { page, errors } = await freshSeries(localised.context);
        for (const r of kMixedReadings) {
          await page.getByRole("radio", { name: r.cathode, exact: true }).check();
          await page.getByRole("radio", { name: new RegExp(`^${r.filter},`) }).check();
          await page.getByRole("radio", { name: r.bright ? "hell" : "dunkler", exact: true }).check();
          await slider(page).fill(String(r.position));
          await record(page);
        }
        assert.equal(await rowCount(page), kMixedReadings.length);
        const written = await downloadCsv(page);
        const kept = join(dirname(fileURLToPath(pageUrl())), "browser-files", file);
        mkdirSync(dirname(kept), { recursive: true });
        writeFileSync(kept, written);
        assert.equal(written.toString("latin1"), readFileSync(join(kBrowserFiles, file)).toString("latin1"),
          `the page's file ${kept} differs from the desktop's test file`);
        assert.deepEqual(errors, []);
      } finally {
        await localised.close();
      }
    });
  }

  // A class's series as a file: four cathodes, five filters, a reading with current and
  // the stopping voltage "hell", and the stopping voltage "dunkler".
  function classSeriesCsv() {
    const frequencies = [5.19, 5.49, 6.08, 6.88, 7.41];
    const workFunctions = { "Wolfram-Cäsium": 1.40, Cäsium: 1.94, Natrium: 2.28, Kalium: 2.25 };  // eV, near enough
    const lines = ["Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA"];
    for (const [cathode, work] of Object.entries(workFunctions)) {
      frequencies.forEach((f, i) => {
        const stop = Math.round((0.41357 * f - work) * 100) / 100;  // V
        if (stop < 0.05) return;
        const row = (bright, u, current) => lines.push(
          [lines.length, cathode, kFilters[i], f.toFixed(2), bright, u.toFixed(2), current].join(";").replaceAll(".", ","));
        row("hell", stop - 0.01, "0.03");
        row("hell", stop, "0.00");
        row("dunkler", stop, "0.00");
      });
    }
    return { csv: lines.join("\r\n") + "\r\n", rows: lines.length - 1 };
  }

  test("printing gives the series alone, table, diagrams and results on one A4 page", async () => {
    const { page, errors } = await freshSeries();
    const { csv, rows } = classSeriesCsv();
    await page.getByLabel("CSV-Datei öffnen").setInputFiles({ name: "klasse.csv", mimeType: "text/csv", buffer: Buffer.from(csv) });
    await page.locator(".series-hint", { hasText: `${rows} Messwerte geöffnet` }).waitFor();
    // A4 less the page's margins of 12 mm, in CSS pixels.
    const printable = { width: Math.floor((186 / 25.4) * 96), height: Math.floor((273 / 25.4) * 96) };
    await page.setViewportSize(printable);
    await page.emulateMedia({ media: "print" });
    await page.screenshot({ path: join(dirname(fileURLToPath(pageUrl())), "print.png"), fullPage: true });

    // The screen builds only the rows in view; the print has all of them, under a header
    // that a longer table repeats on every page.
    assert.equal(await page.locator(".series-table tbody tr:not(.series-spacer)").count(), rows, "every row is printed");
    assert.equal(await page.locator(".series-table thead tr").count(), 1);
    for (const hidden of [
      page.getByRole("button", { name: "Ausschalten" }),
      page.getByRole("textbox", { name: "Photostrom" }),
      page.getByRole("button", { name: "Messwert übernehmen" }),
      page.getByRole("button", { name: "Exportieren (CSV)" }),
      page.getByRole("checkbox", { name: "Zeile 1 auswählen" }),
    ]) {
      assert.equal(await hidden.isVisible(), false, `${hidden} is not printed`);
    }
    const shown = [
      page.locator(".series-table tr").last(),
      page.getByRole("img", { name: "Diagramm Bremsspannung über Frequenz" }),
      page.getByRole("img", { name: "Diagramm Kennlinie I über U" }),
      page.locator(".series-results p").last(),
    ];
    for (const part of shown) {
      assert.ok(await part.isVisible(), `${part} is printed`);
      const box = await part.boundingBox();
      assert.ok(box.x + box.width <= printable.width + 1 && box.y + box.height <= printable.height + 1,
        `${part} lies on the page: ${JSON.stringify(box)}`);
    }
    const pdf = await page.pdf({ format: "A4", margin: { top: "12mm", bottom: "12mm", left: "12mm", right: "12mm" } });
    assert.equal(pdf.toString("latin1").match(/\/Type\s*\/Page\b/g).length, 1, "one page");
    assert.deepEqual(errors, []);
  });
});

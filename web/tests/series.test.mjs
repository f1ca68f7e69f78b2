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
  await page.getByRole("button", { name: "Exportieren…" }).click();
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

    // The question comes before the tab closes, if at all.
    const asked = new Promise((resolve) => page.on("dialog", async (dialog) => {
      if (dialog.type() === "beforeunload") resolve(true);
      await dialog.accept();
    }));
    const closed = page.waitForEvent("close").then(() => false);
    await page.getByRole("button", { name: "Messreihe" }).click();  // a gesture on this page
    await page.close({ runBeforeUnload: true });
    assert.ok(await Promise.race([asked, closed]), "leaving with readings no export holds asks first");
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
    assert.deepEqual(await page.locator(".lab-table td:not(.lab-delete)").allTextContents(), ["1", "labor", "546,1", "", "0,60", "", "", ""]);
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
  // other. The page writes German numbers in any browser, as it is a German page; the
  // desktop's file of English settings it opens. The page's file is kept beside the page
  // for a look when they differ.
  for (const locale of ["de-DE", "en-US"]) {
    test(`the page writes messreihe-de.csv, which the desktop program opens (${locale} browser)`, async () => {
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
        const kept = join(dirname(fileURLToPath(pageUrl())), "browser-files", `messreihe-${locale}.csv`);
        mkdirSync(dirname(kept), { recursive: true });
        writeFileSync(kept, written);
        assert.equal(written.toString("latin1"), readFileSync(join(kBrowserFiles, "messreihe-de.csv")).toString("latin1"),
          `the page's file ${kept} differs from the desktop's test file`);
        assert.deepEqual(errors, []);
      } finally {
        await localised.close();
      }
    });
  }

  test("an English browser opens the desktop's files of either notation and shows German numbers", async () => {
    const english = await launch({ locale: "en-US" });
    try {
      const { page, errors } = await freshSeries(english.context);
      const chooser = page.getByLabel("CSV-Datei öffnen");
      const shown = [];
      for (const file of ["messreihe-de.csv", "messreihe-en.csv"]) {
        page.once("dialog", (dialog) => dialog.accept());
        await chooser.setInputFiles({ name: file, mimeType: "text/csv", buffer: readFileSync(join(kBrowserFiles, file)) });
        await page.locator(".series-hint", { hasText: `${file}: ${kMixedReadings.length} Messwerte geöffnet` }).waitFor();
        shown.push(await page.locator(".series-table tr").allTextContents());
      }
      assert.deepEqual(shown[1], shown[0]);
      assert.deepEqual(await page.locator(".series-table td:nth-child(7)").allTextContents(), ["0,74", "0,30", "0,01", "2,00"]);
      assert.deepEqual(errors, []);
    } finally {
      await english.close();
    }
  });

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
      page.getByRole("button", { name: "Exportieren…" }),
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

describe("own lab data and the points of the fit", () => {
  const labRows = (page) => page.locator(".lab-table tr").count().then((n) => n - 1);
  const said = (page) => page.locator(".series-hint").textContent();
  const rowDialog = (page) => page.getByRole("dialog", { name: "Eigenen Messwert hinzufügen" });
  const addButton = (page) => page.getByRole("button", { name: "Zeile hinzufügen…" });

  // Types into the row dialog's fields, by the names a screen reader hears, and presses "Hinzufügen".
  async function typeRow(page, fields) {
    const dialog = rowDialog(page);
    for (const [name, text] of Object.entries(fields)) await dialog.getByRole("textbox", { name, exact: true }).fill(text);
    await dialog.getByRole("button", { name: "Hinzufügen" }).click();
  }

  test("the row dialog refuses what no row holds in German, changes nothing, and gives the focus back", async () => {
    const { page, errors } = await freshSeries();
    await addButton(page).click();
    assert.ok(await rowDialog(page).isVisible());
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "Licht");
    const hintBefore = await said(page);
    const refusals = [
      [{ Licht: "gelb", "Bremsspannung U_G in V": "0,5" }, "Licht",
        /^Beim Licht eine Zahl eintragen, z\. B\. 546,1 \(nm\) oder 5,49 \(10\^14 Hz\)\.$/],
      [{ Licht: "546,1", "Bremsspannung U_G in V": "" }, "Bremsspannung U_G in V", /^Bei der Bremsspannung eine Zahl in V eintragen/],
      [{ "Bremsspannung U_G in V": "0,5", "Strom I in µA": "viel" }, "Strom I in µA", /^Beim Strom eine Zahl in µA eintragen oder das Feld leer lassen\.$/],
      [{ Licht: "50", "Strom I in µA": "" }, "Licht", /^Die Wellenlänge muss zwischen 100 und 2000 nm liegen\.$/],
      [{ Licht: "546,1", "Bremsspannung U_G in V": "12" }, "Bremsspannung U_G in V", /^Die Bremsspannung muss zwischen/],
    ];
    for (const [fields, wrong, message] of refusals) {
      await typeRow(page, fields);
      const problem = await rowDialog(page).getByRole("alert").textContent();
      assert.match(problem, message, JSON.stringify(fields));
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), wrong, `${problem}: the focus is on the field to correct`);
      assert.equal(await rowDialog(page).getByLabel(wrong, { exact: true }).getAttribute("aria-invalid"), "true");
      assert.ok(await rowDialog(page).isVisible(), "the dialog stays open");
      assert.equal(await labRows(page), 0, "no row was added");
      assert.equal(await said(page), hintBefore, "the series says no change");
    }
    assert.equal(await page.evaluate(() => window.quantolux.core.labRows().length), 0);
    // Escape closes the dialog, not the panel, and the focus goes back to the button.
    await page.keyboard.press("Escape");
    assert.equal(await rowDialog(page).isVisible(), false);
    assert.ok(await page.locator("dialog.series").isVisible(), "the panel stays open");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Zeile hinzufügen…");

    // The unit beside the light; the group and date are filled in.
    await addButton(page).click();
    await rowDialog(page).getByRole("combobox", { name: "Einheit des Lichts" }).selectOption({ label: "10^14 Hz (Frequenz)" });
    await typeRow(page, { Licht: "6,88", "Bremsspannung U_G in V": "1.15", Notiz: "blau" });
    assert.equal(await rowDialog(page).isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Zeile hinzufügen…");
    const cells = await page.locator(".lab-table td:not(.lab-delete)").allTextContents();
    assert.deepEqual([cells[1], cells[3], cells[4], cells[7]], ["Eigene Messwerte", "6,88", "1,15", "blau"]);
    assert.match(cells[6], /^\d\d\.\d\d\.\d\d$/, "today's date, as the desktop writes it");
    assert.equal(await said(page), "Eigener Messwert hinzugefügt; jetzt 1 eigene Messwerte.");
    assert.deepEqual(errors, []);
  });

  test("each change of the own rows is one step that undo takes back and redo brings again", async () => {
    const { page } = await freshSeries();
    await page.evaluate(() => Object.defineProperty(navigator, "clipboard", {
      value: { readText: async () => "λ in nm\tU_G in V\n546,1\t0,60\n435,8\t1,15\n" },
    }));
    page.on("dialog", (dialog) => dialog.accept());  // "Alle eigenen Messwerte löschen?"
    const steps = [
      ["Beispiel Millikan 1916", () => page.getByRole("button", { name: "Beispiel Millikan 1916" }).click(), 6],
      ["Zeile hinzufügen…", async () => {
        await addButton(page).click();
        await typeRow(page, { Licht: "404,7", "Bremsspannung U_G in V": "1,4" });
      }, 7],
      ["Einfügen", () => page.getByRole("button", { name: "Einfügen" }).click(), 9],
      ["Eigenen Messwert 1 löschen", () => page.getByRole("button", { name: "Eigenen Messwert 1 löschen" }).click(), 8],
      ["Eigene Messwerte löschen…", () => page.getByRole("button", { name: "Eigene Messwerte löschen…" }).click(), 0],
    ];
    const counts = [0];
    for (const [name, act, count] of steps) {
      await act();
      await page.waitForFunction((n) => document.querySelectorAll(".lab-table tr").length - 1 === n, count);
      counts.push(count);
      assert.notEqual(await said(page), "", `${name} is said`);
    }
    const first = await page.locator(".lab-table td:not(.lab-delete)").count();
    assert.equal(first, 0);
    await addButton(page).focus();
    for (let i = steps.length; i > 0; --i) {
      await page.keyboard.press("Control+z");
      assert.equal(await labRows(page), counts[i - 1], `undo of ${steps[i - 1][0]}`);
      assert.equal(await said(page), `Rückgängig: jetzt ${counts[i - 1]} eigene Messwerte (vorher ${counts[i]}).`);
    }
    await page.keyboard.press("Control+y");
    assert.equal(await labRows(page), 6);
    assert.equal(await said(page), "Wiederhergestellt: jetzt 6 eigene Messwerte (vorher 0).");
    // What undo leaves is what the browser keeps.
    await page.evaluate(() => window.quantolux.series.whenStored());
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.evaluate(() => window.quantolux.series.labRestored);
    assert.equal(await labRows(page), 6);
  });

  // One cathode at the five filters, each stopping voltage bracketed; violett lies far off the
  // line through the others.
  const kStops = [["gelb", 5.19, 0.25], ["grün", 5.49, 0.37], ["türkis", 6.08, 0.61], ["blau", 6.88, 0.95], ["violett", 7.41, 1.4]];
  const kElementaryCharge = 1.6021764e-19;  // C, as the simulation and its series take it
  const stopsFile = "\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n" + kStops.flatMap(([filter, f, u], i) => [
    `${2 * i + 1};Cäsium;${filter};${String(f).replace(".", ",")};hell;${(u - 0.01).toFixed(2).replace(".", ",")};0,05`,
    `${2 * i + 2};Cäsium;${filter};${String(f).replace(".", ",")};hell;${u.toFixed(2).replace(".", ",")};0,00`,
  ]).join("\r\n") + "\r\n";
  // h from the least-squares slope of U_G over f, in J·s.
  function planckOf(stops) {
    const n = stops.length;
    const mf = stops.reduce((s, [, f]) => s + f, 0) / n;
    const mu = stops.reduce((s, [, , u]) => s + u, 0) / n;
    const slope = stops.reduce((s, [, f, u]) => s + (f - mf) * (u - mu), 0) / stops.reduce((s, [, f]) => s + (f - mf) ** 2, 0);
    return (slope * kElementaryCharge) / 1e14;
  }

  test("a point switched out of the fit changes h as the least squares of the others give it, drawn hollow, undone, kept over a reload", async () => {
    const { page, errors } = await freshSeries();
    await page.getByLabel("CSV-Datei öffnen").setInputFiles({ name: "caesium.csv", mimeType: "text/csv", buffer: Buffer.from(stopsFile) });
    await page.locator(".series-hint", { hasText: "10 Messwerte geöffnet" }).waitFor();
    const planck = () => page.evaluate(() => window.quantolux.core.evaluation().cathodes[0].figures.planckJs);
    const violett = page.getByRole("checkbox", { name: "gezählt: Cäsium, violett, hell" });
    const hollow = () => page.locator(".series-figure svg circle[fill=none]").count();
    const close = (a, b) => Math.abs(a - b) / b < 1e-9;

    assert.deepEqual(await page.locator(".point-list td.point-voltage").allTextContents(), ["0,25", "0,37", "0,61", "0,95", "1,40"]);
    assert.ok(await violett.isChecked());
    assert.ok(close(await planck(), planckOf(kStops)), `${await planck()} with all five points`);
    assert.equal(await hollow(), 0);

    await violett.click();
    await page.locator(".series-hint", { hasText: "Punkt Cäsium, violett, hell aus der Auswertung genommen." }).waitFor();
    assert.ok(close(await planck(), planckOf(kStops.slice(0, 4))), `${await planck()} without violett`);
    assert.equal(await hollow(), 1, "the point left out is drawn hollow");
    assert.match(await page.locator(".series-key").first().textContent(), /nicht gezählt/);
    assert.ok(await page.evaluate(() => document.activeElement.dataset.key === "1/4/1"), "the box keeps the focus");

    await page.keyboard.press("Control+z");
    assert.equal(await said(page), "Rückgängig: jetzt 5 Punkte gezählt (vorher 4).");
    assert.ok(await violett.isChecked());
    assert.ok(close(await planck(), planckOf(kStops)));
    await page.keyboard.press("Control+y");
    assert.equal(await violett.isChecked(), false);
    const results = await page.locator(".series-results").textContent();

    await page.evaluate(() => window.quantolux.series.whenStored());
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Messreihe" }).click();
    assert.equal(await violett.isChecked(), false, "the choice is kept with the series");
    assert.ok(close(await planck(), planckOf(kStops.slice(0, 4))));
    assert.equal(await page.locator(".series-results").textContent(), results);
    assert.equal(await hollow(), 1);
    assert.deepEqual(errors, []);
  });
});

// The class's series together in the page ("Klassenauswertung"): the groups' files picked
// or dropped at once give the class's mean h and spread as the desktop's, a damaged file is
// named and the rest evaluated, and files the desktop and the page wrote both read.

import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";

import { accessibilityTree, launch, openPage } from "./browser.mjs";
import { classShown as shown, groupFile, kElementaryCharge, kDamaged, kFrequencies, pickFiles } from "./lesson.mjs";

const kRoot = resolve(import.meta.dirname, "../..");
const kResultsFiles = resolve(kRoot, "tests/evaluation/results-files");
const kBrowserFiles = resolve(kRoot, "tests/evaluation/browser-files");
const kMillikan = resolve(kRoot, "evaluation/examples/millikan-1916-natrium.csv");

// The desktop's case (tests/lesson): own rows on exact lines U = s·f − 1,8 V, slopes
// scattered about h/e (V per 10^14 Hz), the last far off, and a damaged file among them.
const kSlopes = [0.4136, 0.4101, 0.4178, 0.4150, 0.4089, 0.4122, 0.4163, 0.4141, 0.4110, 0.4157, 0.4131, 0.5400];

let browser;
let scratch;
let twelve;  // the paths: the twelve groups with the damaged file sixth
before(async () => {
  browser = await launch();
  scratch = mkdtempSync(join(tmpdir(), "quantolux-class-"));
  twelve = kSlopes.map((s, i) => {
    const path = join(scratch, `Gruppe ${i + 1}.csv`);
    writeFileSync(path, groupFile(s));
    return path;
  });
  const damaged = join(scratch, "kaputt.csv");
  writeFileSync(damaged, kDamaged);
  twelve.splice(5, 0, damaged);
});
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The page with the class open from the series panel.
async function openClass(context = browser.context) {
  const opened = await openPage(context);
  await opened.page.getByRole("button", { name: "Simulation" }).click();
  await opened.page.getByRole("button", { name: "Messreihe" }).click();
  await opened.page.getByRole("button", { name: "Klassenauswertung…" }).click();
  return opened;
}

// Drops files on the page as a file manager would: the bytes travel into the page.
async function dropFiles(page, paths) {
  const files = paths.map((p) => ({ name: basename(p), bytes: [...readFileSync(p)] }));
  const transfer = await page.evaluateHandle((list) => {
    const t = new DataTransfer();
    for (const f of list) t.items.add(new File([new Uint8Array(f.bytes)], f.name, { type: "text/csv" }));
    return t;
  }, files);
  await page.dispatchEvent("body", "dragover", { dataTransfer: transfer });
  await page.dispatchEvent("body", "drop", { dataTransfer: transfer });
}

describe("the class's evaluation", () => {
  test("twelve groups give the desktop's mean and spread; the damaged file is named, the rest evaluated", async () => {
    const { page, errors } = await openClass();
    await pickFiles(page, twelve);
    const { rows, summary, points, stripWords, report } = await shown(page);

    // Worked out apart from the program, as the desktop's test does.
    const h = kSlopes.map((s) => (s * kElementaryCharge) / 1e14);
    const mean = h.reduce((a, b) => a + b) / h.length;
    const spread = Math.sqrt(h.reduce((sum, x) => sum + (x - mean) ** 2, 0) / (h.length - 1));
    assert.equal(report.counted, 12);
    assert.ok(Math.abs(report.meanPlanck - mean) < 1e-40, `${report.meanPlanck} against ${mean}`);
    assert.ok(Math.abs(report.spread - spread) < 1e-40, `${report.spread} against ${spread}`);
    assert.ok(Math.abs(report.meanError - spread / Math.sqrt(12)) < 1e-40);

    assert.equal(rows.length, 12);
    assert.deepEqual(rows.map((r) => r[1]), kSlopes.map((_, i) => `Gruppe ${i + 1}`), "in the files' order, the damaged one left out");
    assert.ok(rows.every((r) => r[4] === String(kFrequencies.length)));
    const spreadText = (spread / 1e-34).toFixed(3).replace(".", ",");
    // As a screen reader gets it: the power after "^".
    assert.match(summary[0], /^h der Klasse: \(\d,\d+ ± \d,\d+\)·10\^−34 J·s \(Mittelwert ± Standardfehler aus 12 Gruppen\)/);
    assert.ok(summary[0].includes(`Standardabweichung ${spreadText}·10^−34 J·s; Literaturwert 6,626·10^−34 J·s.`), summary[0]);
    assert.match(summary[1], /^Auffällig: Gruppe 12 – .*h liegt [\d,]+ Standardabweichungen vom Mittel/);
    assert.match(summary[2], /^Nicht gelesen: kaputt: ./);
    assert.equal(summary.length, 3, "no other group stands out");
    assert.equal(rows[11].at(-1), summary[1].replace("Auffällig: Gruppe 12 – ", ""), "the flag stands in its row too");
    assert.equal(points, 12);
    assert.ok(stripWords.startsWith(`Gruppe 1: ${(h[0] / 1e-34).toFixed(2).replace(".", ",")}; Gruppe 2: `), stripWords);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("files dropped on the page: several open the class, one alone the series panel", async () => {
    const { page, errors } = await openPage(browser.context);
    await page.getByRole("button", { name: "Simulation" }).click();
    await dropFiles(page, twelve.slice(0, 3));
    await page.locator("dialog.class-view[open]").waitFor();
    await page.evaluate(() => window.quantolux.classView.shown);
    const { rows, summary } = await shown(page);
    assert.deepEqual(rows.map((r) => r[1]), ["Gruppe 1", "Gruppe 2", "Gruppe 3"]);
    assert.match(summary[0], /aus 3 Gruppen/);

    // With the class open, a further drop replaces its files.
    await dropFiles(page, [twelve[5]]);
    await page.evaluate(() => window.quantolux.classView.shown);
    assert.match((await shown(page)).summary.join("\n"), /Keine Gruppe hat eine Gerade[^]*Nicht gelesen: kaputt: /);

    await page.getByRole("dialog", { name: "Klassenauswertung" }).getByText("Schließen", { exact: true }).click();
    await dropFiles(page, [resolve(kResultsFiles, "zwei-kathoden-mit-helligkeit.csv")]);
    await page.locator(".series-hint", { hasText: "zwei-kathoden-mit-helligkeit.csv: " }).waitFor();
    assert.equal(await page.locator("dialog.class-view").getAttribute("open"), null);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("files the desktop and the page wrote read alike, and the class table goes out as German CSV", async () => {
    const { page, errors } = await openClass();
    const desktopFiles = [resolve(kResultsFiles, "zwei-kathoden-mit-helligkeit.csv"), resolve(kResultsFiles, "eine-kathode-weit-weg.csv"), kMillikan];
    const pageFiles = [resolve(kBrowserFiles, "messreihe-de.csv"), resolve(kBrowserFiles, "messreihe-en.csv")];
    await pickFiles(page, [...desktopFiles, ...pageFiles]);
    const { rows, summary, stripWords, report } = await shown(page);
    assert.deepEqual(report.damaged, []);
    assert.deepEqual([...new Set(rows.map((r) => r[1]))],
      ["zwei-kathoden-mit-helligkeit", "eine-kathode-weit-weg", "Millikan 1916, Natrium", "messreihe-de", "messreihe-en"]);
    // The desktop's window shows these for the same files (tests/evaluation).
    assert.deepEqual([1, 3, 4, 5].map((c) => rows[4][c]), ["Millikan 1916, Natrium", "Millikan 1916, Natrium", "6", "6,55 ± 0,08"]);
    assert.ok(stripWords.startsWith("zwei-kathoden-mit-helligkeit: 6,60"), stripWords);
    // The page's two files hold the same readings in German and English settings.
    const de = rows.filter((r) => r[1] === "messreihe-de").map((r) => r.slice(2));
    const en = rows.filter((r) => r[1] === "messreihe-en").map((r) => r.slice(2));
    assert.ok(de.length > 0);
    assert.deepEqual(en, de);
    assert.match(summary[0], /^h der Klasse: .* aus \d Gruppen/);

    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Exportieren (CSV)…" }).click();
    const csv = readFileSync(await (await download).path(), "utf8");
    const lines = csv.split("\r\n");
    assert.equal(lines[0], "\ufeffGruppe;Datei;im Mittel;h der Gruppe in 10^-34 J·s;Fehler von h der Gruppe;Kathode;Punkte;" +
      "h in 10^-34 J·s;Fehler von h;W_A in eV;Fehler von W_A;R²;Antwort;Hinweis");
    assert.ok(lines.some((l) => /^Millikan 1916, Natrium;millikan-1916-natrium;ja;6,5\d\d;0,0\d\d;Millikan 1916, Natrium;6;6,5\d\d;0,0\d\d;\d,\d{3};0,\d{3};0,\d{4};;$/.test(l)), csv);
    assert.match(csv, new RegExp(`\r\nKlasse;;${report.counted};\\d,\\d{3};\\d,\\d{3};;;;;;;;;Mittelwert und Standardfehler\r\n` +
      `Standardabweichung;;${report.counted};\\d,\\d{3};;;;;;;;;;Standardabweichung der gezählten Gruppen\r\n$`));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("a far group taken out of the class's figures and back; the table goes out saying so", async () => {
    const { page, errors } = await openClass();
    // Six groups, the sixth far off; without it mean 6,62 and standard deviation √0,001,
    // worked out by hand (squares of the deviations 4 + 4 + 16 + 0 + 16 = 40·10^-4 over 4).
    const planck = [6.60, 6.64, 6.58, 6.62, 6.66, 8.50];
    const paths = planck.map((h, i) => {
      const path = join(scratch, `Klasse ${i + 1}.csv`);
      writeFileSync(path, groupFile((h * 1e-34 * 1e14) / kElementaryCharge));
      return path;
    });
    await pickFiles(page, paths);
    const near = (a, b) => Math.abs(a - b) < 1e-4;
    let { report, rows } = await shown(page);
    assert.ok(near(report.meanPlanck / 1e-34, 41.60 / 6), String(report.meanPlanck));
    assert.ok(near(Number(rows[5][2].split("±")[0].trim().replace(",", ".")), 8.50), `each group's h in its own column: ${rows[5][2]}`);

    const box = page.getByRole("checkbox", { name: "im Mittel: Klasse 6" });
    assert.equal(await box.isChecked(), true);
    await box.click();
    ({ report, rows } = await shown(page));
    assert.equal(report.counted, 5);
    assert.ok(near(report.meanPlanck / 1e-34, 6.62), String(report.meanPlanck));
    assert.ok(near(report.spread / 1e-34, Math.sqrt(0.001)));
    assert.ok(near(report.meanError / 1e-34, Math.sqrt(0.0002)));
    assert.equal(await box.isChecked(), false);
    assert.ok(await box.evaluate((b) => b === document.activeElement), "the check box keeps the focus");
    const summary = (await shown(page)).summary;
    assert.match(summary[0], /aus 5 Gruppen; nicht im Mittel: Klasse 6\)/);
    assert.match(summary[1], /^Auffällig: Klasse 6 – .*h liegt/, "still told how far it lies");
    const dots = await page.locator("dialog.class-view svg circle").evaluateAll((cs) => cs.map((c) => c.getAttribute("fill")));
    assert.equal(dots.filter((f) => f === "#fff").length, 1, "the left-out group's dot hollow");

    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Exportieren (CSV)…" }).click();
    const file = await download;
    const today = await page.evaluate(() => { const d = new Date(); return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`; });
    assert.equal(file.suggestedFilename(), `Klassenauswertung ${today}.csv`);
    const csv = readFileSync(await file.path(), "utf8");
    assert.match(csv, /\r\nKlasse 6;Klasse 6;nein;8,500;/);
    assert.match(csv, /\r\nKlasse;;5;6,620;0,014;/);
    assert.match(csv, /\r\nStandardabweichung;;5;0,032;/);
    assert.match(csv, /\r\nNicht im Mittel;Klasse 6;nein;8,500;.*;Klasse 6\r\n/);

    await box.press("Space");
    ({ report } = await shown(page));
    assert.equal(report.counted, 6);
    assert.ok(near(report.meanPlanck / 1e-34, 41.60 / 6));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("a screen reader meets the table's headers, the class's figures and the strip's description", async () => {
    const { page } = await openClass();
    await pickFiles(page, twelve.slice(0, 4));
    const tree = await accessibilityTree(page);
    for (const node of ['dialog "Klassenauswertung"', 'region "Ergebnisse der Gruppen"', 'columnheader "h in 10^−34 J·s"',
      'columnheader "Gruppe"', 'image "h jeder Gruppe neben dem Literaturwert"', 'status ""']) {
      assert.ok(tree.includes(node), `${node} in ${tree.join("\n")}`);
    }
    // The powers are heard marked, as in the series' results.
    const heard = await page.locator(".class-summary").evaluate((s) => s.textContent);
    assert.match(heard, /·10\^−34/);
    const description = await page.getByRole("img", { name: "h jeder Gruppe neben dem Literaturwert" })
      .evaluate((svg) => document.getElementById(svg.getAttribute("aria-describedby")).textContent);
    assert.match(description, /^Gruppe 1: \d,\d\d; Gruppe 2: /);
    await page.close();
  });

  test("on a phone the class fits the screen and every button takes a finger", async () => {
    const phone = await launch({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    try {
      const { page, errors } = await openClass(phone.context);
      await pickFiles(page, twelve);
      const sizes = await page.locator("dialog.class-view button:visible").evaluateAll((buttons) =>
        buttons.map((b) => { const r = b.getBoundingClientRect(); return [b.textContent, r.width, r.height]; }));
      for (const [name, width, height] of sizes) assert.ok(width >= 24 && height >= 24, `${name}: ${width} × ${height}`);
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.querySelector("dialog.class-view").getBoundingClientRect().width]);
      assert.ok(widths[1] <= 390, `the class is ${widths[1]} px wide`);
      assert.equal(widths[0], 390);
      await page.getByRole("dialog", { name: "Klassenauswertung" }).getByText("Schließen", { exact: true }).tap();
      await page.locator("dialog.class-view:not([open])").waitFor({ state: "attached" });
      assert.deepEqual(errors, []);
    } finally {
      await phone.close();
    }
  });
});

// A class's task in the page: a code in the address turns the cathodes into samples whose
// readings name them (over a reload too), a wrong code changes nothing, the group's answer
// gets the lesson library's verdicts, the teacher's codes stand for the values shown, and
// the worksheets print one A4 page each.

import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import { resolve } from "node:path";
import { after, before, describe, test } from "node:test";

import { forgetStoredSeries, launch, openPage, pageUrl } from "./browser.mjs";
import { cathodeRadio, freshPage as freshProfilePage, openSeries, openTeacherDialog } from "./lesson.mjs";

const kShots = resolve(import.meta.dirname, "../../build-web/screens");

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const kCathodeButtons = ["Wolfram-Cäsium", "Cäsium", "Natrium", "Kalium"];
const kSampleButtons = ["Probe A", "Probe B", "Probe C", "Probe D"];
// The desktop's own case: four samples, h asked as well.
const kFourSamples = { group: 4, workFunctions: [1.36, 1.71, 2.05, 2.44], asksPlanck: true, asksThreshold: false };
const kTwoSamples = { group: 2, workFunctions: [1.5, 2.1], asksPlanck: false, asksThreshold: false };

// A group's file as the desktop writes it: per sample and filter the pair of readings that
// brackets the stopping voltage (h·f − W_A, worked out here), or no current where the light frees none.
function bracketedFile(task, code) {
  const filters = [["gelb", 5.19], ["grün", 5.49], ["türkis", 6.08], ["blau", 6.88], ["violett", 7.41]];
  const number = (v) => v.toFixed(2).replace(".", ",");
  let rows = [];
  task.workFunctions.forEach((w, s) => {
    for (const [name, f] of filters) {
      const energy = 4.135667696e-15 * f * 1e14 - w;
      const cell = (u, i) => `Probe ${"ABCD"[s]};${name};${number(f)};hell;${number(u)};${number(i)}`;
      if (energy <= 0.001) {
        rows.push(cell(0.01, 0));
        continue;
      }
      const stop = Math.ceil(energy * 100) / 100;
      rows.push(cell(stop - 0.01, 0.05), cell(stop, 0));
    }
  });
  rows = rows.map((r, i) => `${i + 1};${r}`);
  return "\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n" + rows.join("\r\n") +
    `\r\n\r\nAufgabe\r\nCode;${code}\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\n`;
}

// The code the lesson library makes for a task (through the page's core).
const codeOf = (page, task) => page.evaluate((t) => window.quantolux.core.encodeTask(t).task.code, task);

// The page from a fresh profile's state, at `hash`.
const freshPage = (hash) => freshProfilePage(browser.context, hash);

describe("a group's task", () => {
  test("a code in the address renames the cathode buttons, readings name the sample and keep it over a reload", async () => {
    const { page, errors } = await freshPage();
    const code = await codeOf(page, kTwoSamples);
    await page.goto(`${pageUrl()}#aufgabe=${code}`);
    await page.waitForFunction(() => window.quantolux?.tasks?.current !== null);
    for (const [i, name] of kSampleButtons.entries()) {
      const radio = cathodeRadio(page, name);
      assert.equal(await radio.isDisabled(), i >= kTwoSamples.workFunctions.length, name);
    }
    for (const name of kCathodeButtons) assert.equal(await cathodeRadio(page, name).count(), 0, name);
    await openSeries(page);
    await cathodeRadio(page, "Probe B").check();
    await page.keyboard.press("Control+m");
    const cells = await page.locator(".series-table tbody tr").first().locator("td").allInnerTexts();
    assert.ok(cells.includes("Probe B"), cells.join(" | "));
    const csv = await page.evaluate(() => new TextDecoder().decode(window.quantolux.core.csv()));
    assert.match(csv, /Probe B/);
    await page.evaluate(() => window.quantolux.series.whenStored());

    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Messreihe" }).click();
    const again = await page.locator(".series-table tbody tr").first().locator("td").allInnerTexts();
    assert.ok(again.includes("Probe B"), again.join(" | "));
    assert.match(await page.locator(".series-key").first().innerText(), /Probe B/);
    assert.deepEqual(errors, []);
  });

  // Each a code that stands for no task: mistyped, cut short, empty of sense.
  for (const c of [
    { name: "one character changed", change: (code) => code.slice(0, -1) + (code.endsWith("A") ? "B" : "A") },
    { name: "cut short", change: (code) => code.slice(0, 6) },
    { name: "no code at all", change: () => "Hallo" },
  ]) {
    test(`a wrong code in the address is refused with the library's message, the cathodes stay: ${c.name}`, async () => {
      const { page, errors } = await freshPage();
      const wrong = c.change(await codeOf(page, kTwoSamples));
      const message = await page.evaluate((code) => window.quantolux.core.decodeTask(code).error, wrong);
      assert.ok(message.length > 0);
      await page.goto(`${pageUrl()}#aufgabe=${encodeURIComponent(wrong)}`);
      const dialog = page.getByRole("dialog", { name: "Aufgabe öffnen" });
      await dialog.waitFor();
      assert.equal(await dialog.getByRole("alert").innerText(), message);
      assert.equal(await dialog.getByRole("textbox", { name: "Code der Aufgabe" }).getAttribute("aria-invalid"), "true");
      await page.keyboard.press("Escape");
      assert.equal(await dialog.isVisible(), false);
      for (const name of kCathodeButtons) assert.equal(await cathodeRadio(page, name).isDisabled(), false, name);
      assert.equal(await page.evaluate(() => window.quantolux.tasks.current), null);
      assert.deepEqual(errors, []);
    });
  }

  test("the answer: nothing judged before readings, then right or wrong by the group's readings, never a distance; every check kept", async () => {
    const { page, errors } = await freshPage();
    const code = await codeOf(page, kFourSamples);
    await page.goto(`${pageUrl()}#aufgabe=${code}`);
    await page.waitForFunction(() => window.quantolux?.tasks?.current !== null);
    await openSeries(page);
    const opener = page.getByRole("button", { name: "Antwort prüfen…" });
    await opener.click();
    const dialog = page.getByRole("dialog", { name: "Antwort prüfen" });
    const field = (sample, what) => dialog.getByRole("textbox", { name: `${sample}, ${what}`, exact: true });
    const verdict = (sample) => dialog.locator(`output[aria-label="${sample}, Ergebnis der Prüfung"]`);
    assert.equal(await dialog.getByRole("textbox", { name: /f_G/ }).count(), 0);  // not asked
    // No reading yet: a guess of 0 for every sample gives nothing away.
    for (const sample of kSampleButtons) await field(sample, "W_A in eV").fill("0");
    await dialog.getByRole("button", { name: "Prüfen" }).click();
    for (const sample of kSampleButtons) {
      const words = await verdict(sample).innerText();
      assert.match(words, /Noch nicht prüfbar/, words);
      assert.doesNotMatch(words.replace("0,01", ""), /\d|daneben/, words);
    }
    await page.keyboard.press("Escape");

    // The group's readings, brought in with its file.
    await page.getByLabel("CSV-Datei öffnen").setInputFiles(
      { name: "gruppe4.csv", mimeType: "text/csv", buffer: Buffer.from(bracketedFile(kFourSamples, code)) });
    await page.locator(".series-hint", { hasText: "Messwerte geöffnet" }).waitFor();
    await opener.click();
    for (const [s, sample] of kSampleButtons.entries()) {
      await field(sample, "W_A in eV").fill(String(kFourSamples.workFunctions[s]).replace(".", ","));
      await field(sample, "h in 10^−34 J·s").fill("6,6");
    }
    await field("Probe B", "W_A in eV").fill("1,95");
    // A field that holds no number: said, marked, and nothing judged.
    await field("Probe C", "h in 10^−34 J·s").fill("6,6 Js");
    await dialog.getByRole("button", { name: "Prüfen" }).click();
    assert.equal(await dialog.getByRole("alert").innerText(), "„6,6 Js“ ist keine Zahl (Probe C, h in 10^−34 J·s).");
    assert.equal(await field("Probe C", "h in 10^−34 J·s").getAttribute("aria-invalid"), "true");
    const checkedBefore = await page.evaluate(() => window.quantolux.series.task.attempts.length);

    await field("Probe C", "h in 10^−34 J·s").fill("6,6");
    // Enter checks, as the button does.
    await field("Probe C", "h in 10^−34 J·s").press("Enter");
    assert.equal(await dialog.isVisible(), true);
    const kRight = "rgb(0, 96, 0)";
    const kWrong = "rgb(176, 0, 0)";
    for (const sample of kSampleButtons) {
      // A line per verdict, each in its own colour, W_A and h with their marks set as such.
      const lines = await verdict(sample).locator(".task-verdict-line").evaluateAll((spans) => spans.map((l) =>
        ({ text: l.innerText, html: l.innerHTML, colour: getComputedStyle(l).color })));
      assert.equal(lines.length, 2, JSON.stringify(lines));
      const [work, planck] = lines;
      assert.match(work.html, /W<sub>.*A<\/sub>/);
      assert.doesNotMatch(work.html, /W_A/);
      assert.match(planck.text, /h: richtig\./);
      assert.equal(planck.colour, kRight);
      if (sample === "Probe B") {
        assert.match(work.text, /: falsch\. Weicht von eurer Auswertung ab: die Rechnung prüfen\.$/);
        assert.doesNotMatch(work.text, /Bremsspannungen/);
        assert.equal(work.colour, kWrong);
      } else {
        assert.match(work.text, /: richtig\./);
        assert.equal(work.colour, kRight);
      }
      for (const l of lines) assert.doesNotMatch(l.text, /\d|daneben/);
    }
    const attempts = await page.evaluate(() => window.quantolux.series.task.attempts);
    assert.equal(attempts.length, checkedBefore + 1);
    assert.match(attempts.at(-1).time, /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/);
    assert.equal(attempts.at(-1).answers[1].workFunction, 1.95);
    await page.keyboard.press("Escape");
    assert.equal(await page.evaluate(() => document.activeElement?.textContent), "Antwort prüfen…");
    await page.evaluate(() => window.quantolux.series.whenStored());

    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Messreihe" }).click();
    await page.getByRole("button", { name: "Antwort prüfen…" }).click();
    assert.equal(await field("Probe B", "W_A in eV").inputValue(), "1,95");
    assert.equal(await field("Probe D", "h in 10^−34 J·s").inputValue(), "6,60");
    // Every check goes with the series into its file, each with its time.
    await page.keyboard.press("Escape");
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Exportieren…" }).click();
    const csv = readFileSync(await (await download).path(), "utf8");
    const tried = csv.slice(csv.indexOf("\r\nVersuche\r\n"));
    assert.ok(tried.length > 12, csv);
    assert.equal(tried.split("\r\n").filter((l) => /^\d{4}-/.test(l)).length, 4 * attempts.length, tried);
    assert.deepEqual(errors, []);
  });
});

describe("the teacher's task", () => {
  // The codes of the table as the library reads them, and the values the table shows.
  async function shownAndDecoded(dialog, page) {
    const rows = await dialog.locator(".task-key tbody tr").evaluateAll((trs) => trs.map((tr) => ({
      group: Number(tr.cells[0].textContent),
      code: tr.cells[1].textContent,
      link: tr.querySelector("a").href,
      values: [...tr.querySelectorAll("input")].map((i) => i.value),
    })));
    const decoded = await page.evaluate((codes) => codes.map((c) => window.quantolux.core.decodeTask(c)), rows.map((r) => r.code));
    return rows.map((r, i) => ({ ...r, task: decoded[i] }));
  }

  test("every group's code stands for its group and the values shown; a typed value is checked by the library", async () => {
    const { page, errors } = await freshPage();
    await openSeries(page);
    const dialog = await openTeacherDialog(page, [["Proben:", "3"], ["Gruppen:", "5"]]);
    await dialog.getByRole("checkbox", { name: "Auch die Grenzfrequenzen erfragen" }).check();
    let rows = await shownAndDecoded(dialog, page);
    assert.equal(rows.length, 5);
    for (const r of rows) {
      assert.equal(r.task.group, r.group);
      assert.equal(r.task.asksThreshold, true);
      assert.deepEqual(r.task.workFunctions.map((w) => w.toFixed(2).replace(".", ",")), r.values);
      assert.equal(new URL(r.link).hash, `#aufgabe=${r.code}`);
    }
    // Without own samples every group measures the same ones.
    assert.ok(rows.every((r) => r.values.join() === rows[0].values.join()));

    const value = dialog.getByRole("textbox", { name: "Gruppe 2, Probe B: W_A in eV" });
    const before = await value.inputValue();
    for (const c of [
      { typed: "3,5", message: await page.evaluate(() => window.quantolux.core.encodeTask(
        { group: 1, workFunctions: [3.5], asksPlanck: false, asksThreshold: false }).fault) },
      { typed: "zwei", message: "Eine Austrittsarbeit ist eine Zahl in eV, z. B. 1,85." },
    ]) {
      await value.fill(c.typed);
      await value.dispatchEvent("change");
      assert.equal(await dialog.getByRole("alert").innerText(), c.message, c.typed);
      assert.equal(await dialog.getByRole("textbox", { name: "Gruppe 2, Probe B: W_A in eV" }).inputValue(), before);
    }
    await dialog.getByRole("textbox", { name: "Gruppe 2, Probe B: W_A in eV" }).fill("1,856");
    await dialog.getByRole("textbox", { name: "Gruppe 2, Probe B: W_A in eV" }).dispatchEvent("change");
    rows = await shownAndDecoded(dialog, page);
    for (const r of rows) assert.equal(r.task.workFunctions[1].toFixed(2), "1.86", `group ${r.group}`);
    assert.equal(await dialog.locator(".task-problem").textContent(), "");

    // Own samples per group: drawn apart, and still each code stands for its values.
    await dialog.getByRole("checkbox", { name: "Jede Gruppe bekommt andere Proben" }).check();
    rows = await shownAndDecoded(dialog, page);
    assert.ok(new Set(rows.map((r) => r.values.join())).size > 1);
    for (const r of rows) assert.deepEqual(r.task.workFunctions.map((w) => w.toFixed(2).replace(".", ",")), r.values);

    await page.keyboard.press("Escape");
    assert.equal(await dialog.isVisible(), false);
    assert.deepEqual(errors, []);
  });

  test("the dialog keeps its task when closed, asks before an unprinted one is drawn anew, and copies codes with links", async () => {
    const { page, errors } = await freshPage();
    await page.evaluate(() => {
      window.print = () => {};
      navigator.clipboard.writeText = async (text) => { window.copiedText = text; };
    });
    await openSeries(page);
    const dialog = page.getByRole("dialog", { name: "Aufgabe erstellen – Quantolux" });
    const codes = () => dialog.locator(".task-key tbody .task-code").allInnerTexts();
    await page.getByRole("button", { name: "Aufgabe erstellen…" }).click();
    const drawn = await codes();
    assert.equal(drawn.length, 8);
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Aufgabe erstellen…" }).click();
    assert.deepEqual(await codes(), drawn);

    await dialog.getByRole("button", { name: "Codes kopieren" }).click();
    assert.equal(await dialog.getByRole("status").innerText(), "8 Codes mit Links kopiert.");
    const lines = (await page.evaluate(() => window.copiedText)).trimEnd().split("\n");
    assert.equal(lines.length, 8);
    for (const [i, line] of lines.entries()) {
      const [, group, code, link] = line.match(/^Gruppe (\d+): (\S+) (\S+)$/) ?? [];
      assert.equal(Number(group), i + 1, line);
      assert.equal(code, drawn[i]);
      assert.equal(new URL(link).hash, `#aufgabe=${code}`);
    }

    // Not printed: "Neu ziehen" asks; declined, the task stays.
    const questions = [];
    const answer = (accept) => page.once("dialog", (d) => {
      questions.push(d.message());
      void (accept ? d.accept() : d.dismiss());
    });
    answer(false);
    await dialog.getByRole("button", { name: "Neu ziehen" }).click();
    assert.match(questions[0] ?? "", /noch nicht gedruckt/);
    assert.deepEqual(await codes(), drawn);
    answer(true);
    await dialog.getByRole("button", { name: "Neu ziehen" }).click();
    const second = await codes();
    assert.notDeepEqual(second, drawn);
    assert.equal(await dialog.locator(".task-copied").innerText(), "", "said of the task drawn before");
    // Printed: drawn anew at once.
    await dialog.getByRole("button", { name: "Schlüssel drucken…" }).click();
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    await dialog.getByRole("button", { name: "Neu ziehen" }).click();
    assert.equal(questions.length, 2);
    assert.notDeepEqual(await codes(), second);
    page.removeAllListeners("dialog");
    assert.deepEqual(errors, []);
  });

  test("the worksheets print one A4 page per group, and a group's own sheet one page", async () => {
    const { page, errors } = await freshPage();
    // The browser's print dialog would wait for a person; the page's print area stays for page.pdf.
    await page.evaluate(() => { window.print = () => {}; });
    await openSeries(page);
    const dialog = await openTeacherDialog(page, [["Gruppen:", "3"]]);
    await dialog.getByRole("button", { name: "Arbeitsblätter drucken…" }).click();
    // The pages of what the page prints now (Chromium's PDF names each page's object).
    const pages = async () => {
      const pdf = (await page.pdf({ format: "A4", preferCSSPageSize: true })).toString("latin1");
      return (pdf.match(/\/Type\s*\/Page\b/g) ?? []).length;
    };
    assert.equal(await page.locator(".print-area .worksheet").count(), 3);
    assert.match(await page.locator(".print-area .worksheet").first().innerText(), /Gruppe 1/);
    assert.equal(await pages(), 3);
    await dialog.getByRole("button", { name: "Arbeitsblätter drucken…" }).click();
    mkdirSync(kShots, { recursive: true });
    await page.emulateMedia({ media: "print" });
    await page.screenshot({ path: `${kShots}/task-worksheet-print.png`, fullPage: true });
    await page.emulateMedia({ media: "screen" });
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));

    const code = await dialog.locator(".task-key tbody tr").nth(1).locator(".task-code").innerText();
    await page.keyboard.press("Escape");
    assert.equal(await page.evaluate((c) => window.quantolux.tasks.openCode(c), code), true);
    await page.getByRole("button", { name: "Arbeitsblatt drucken…" }).click();
    assert.match(await page.locator(".print-area .worksheet").innerText(), new RegExp(`Gruppe 2 · Code ${code}`));
    assert.equal(await pages(), 1);
    // Printed, the page's own print comes back.
    assert.equal(await page.locator(".print-area .worksheet").count(), 0);
    assert.deepEqual(errors, []);
  });
});

describe("the teacher's key", () => {
  test("gives each sample's W_A and f_G, and keeps every code on one line, four samples too", async () => {
    const { page, errors } = await freshPage();
    await page.evaluate(() => { window.print = () => {}; });
    await openSeries(page);
    const dialog = await openTeacherDialog(page, [["Gruppen:", "3"]]);
    await dialog.getByRole("checkbox", { name: "Auch die Grenzfrequenzen erfragen" }).check();
    const codes = await dialog.locator(".task-key .task-code").allInnerTexts();
    await dialog.getByRole("button", { name: "Schlüssel drucken…" }).click();
    await page.emulateMedia({ media: "print" });
    const key = page.locator(".print-area .task-key-print");
    assert.match(await key.locator("thead").innerHTML(), /f<sub>.*G<\/sub>/);
    const rows = await key.locator("tbody tr").evaluateAll((trs) => trs.map((tr) => {
      const cells = [...tr.cells];
      const code = cells[1];
      const line = parseFloat(getComputedStyle(code).lineHeight) || parseFloat(getComputedStyle(code).fontSize) * 1.4;
      return { text: cells.map((c) => c.innerText), codeLines: code.getBoundingClientRect().height / line };
    }));
    assert.equal(rows.length, 3 * 4);
    for (const [i, r] of rows.entries()) {
      const [, code, sample, work, threshold] = r.text;
      if (i % 4 === 0) {
        assert.equal(code, codes[i / 4]);
        assert.ok(r.codeLines < 1.8, `${code}: ${r.codeLines} lines`);
      }
      assert.equal(sample, `Probe ${"ABCD"[i % 4]}`);
      // f_G = W_A / h, worked out here.
      const w = Number(work.replace(",", "."));
      assert.equal(threshold, (w / 0.4135667696).toFixed(2).replace(".", ","), r.text.join(" | "));
    }
    await page.emulateMedia({ media: "screen" });
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    assert.deepEqual(errors, []);
  });
});

describe("screens", () => {
  test("the answer dialog with every verdict fits an upright iPad without scrolling sideways", async () => {
    const tablet = await launch({ viewport: { width: 768, height: 1024 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    try {
      const { page, errors } = await openPage(tablet.context);
      await page.evaluate(forgetStoredSeries);
      await page.reload();
      await page.waitForSelector("body[data-ready=true]");
      const task = { group: 5, workFunctions: [1.36, 1.71, 2.05, 2.44], asksPlanck: true, asksThreshold: true };
      const code = await codeOf(page, task);
      await page.getByRole("button", { name: "Simulation" }).click();
      await page.getByRole("button", { name: "Messreihe" }).click();
      await page.getByLabel("CSV-Datei öffnen").setInputFiles(
        { name: "gruppe5.csv", mimeType: "text/csv", buffer: Buffer.from(bracketedFile(task, code)) });
      await page.locator(".series-hint", { hasText: "Messwerte geöffnet" }).waitFor();
      await page.getByRole("button", { name: "Antwort prüfen…" }).click();
      const dialog = page.getByRole("dialog", { name: "Antwort prüfen" });
      for (const field of await dialog.getByRole("textbox").all()) await field.fill("1");
      await dialog.getByRole("button", { name: "Prüfen" }).click();
      mkdirSync(kShots, { recursive: true });
      await page.screenshot({ path: `${kShots}/task-verdicts-tablet.png` });
      const box = await dialog.boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= 768, JSON.stringify(box));
      const sideways = await dialog.evaluate((d) => [d, ...d.querySelectorAll("*:not(.spoken-only)")]
        .filter((e) => e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== "visible")
        .map((e) => `${e.tagName}.${e.className} ${e.scrollWidth}>${e.clientWidth}`));
      assert.deepEqual(sideways, []);
      assert.equal(await dialog.locator(".task-verdict-line[data-right=false]").count(), 12);
      assert.deepEqual(errors, []);
    } finally {
      await tablet.close();
    }
  });


  for (const c of [
    { name: "desktop", viewport: { width: 1366, height: 768 }, isMobile: false },
    { name: "phone", viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  ]) {
    test(`the task's dialogs fit and can be touched: ${c.name}`, async () => {
      const small = await launch(c);
      try {
        const { page, errors } = await openPage(small.context);
        await openSeries(page);
        mkdirSync(kShots, { recursive: true });
        await page.getByRole("button", { name: "Aufgabe erstellen…" }).click();
        const create = page.getByRole("dialog", { name: "Aufgabe erstellen – Quantolux" });
        await page.screenshot({ path: `${kShots}/task-create-${c.name}.png` });
        const box = await create.boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= c.viewport.width, JSON.stringify(box));
        for (const b of await create.getByRole("button").all()) {
          const size = await b.boundingBox();
          assert.ok(size.height >= 24 && size.width >= 24, await b.innerText());
        }
        const code = await create.locator(".task-code").first().innerText();
        await page.keyboard.press("Escape");
        await page.evaluate((c) => window.quantolux.tasks.openCode(c), code);
        await page.getByRole("button", { name: "Antwort prüfen…" }).click();
        await page.screenshot({ path: `${kShots}/task-answer-${c.name}.png` });
        await page.keyboard.press("Escape");
        await page.getByRole("button", { name: "Messreihe" }).click().catch(() => {});
        await page.screenshot({ path: `${kShots}/task-samples-${c.name}.png` });
        assert.deepEqual(errors, []);
      } finally {
        await small.close();
      }
    });
  }

  test("a group's file carries its task and answers between the editions", async () => {
    const { page, errors } = await freshPage();
    const code = await codeOf(page, kTwoSamples);
    // As the desktop writes it: a reading on Probe B, then the task with an answer for Probe A.
    const desktopFile = "\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n" +
      "1;Probe B;violett;7,41;hell;0,96;0,00\r\n" +
      `\r\nAufgabe\r\nCode;${code}\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\nProbe A;1,48;;\r\n`;
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Messreihe" }).click();
    await page.getByLabel("CSV-Datei öffnen").setInputFiles(
      { name: "gruppe2.csv", mimeType: "text/csv", buffer: Buffer.from(desktopFile) });
    await page.locator(".series-hint", { hasText: "1 Messwerte geöffnet" }).waitFor();
    assert.equal(await cathodeRadio(page, "Probe B").count(), 1);
    assert.equal(await cathodeRadio(page, "Probe C").isDisabled(), true);
    await page.getByRole("button", { name: "Antwort prüfen…" }).click();
    const dialog = page.getByRole("dialog", { name: "Antwort prüfen" });
    assert.equal(await dialog.getByRole("textbox", { name: "Probe A, W_A in eV", exact: true }).inputValue(), "1,48");
    await page.keyboard.press("Escape");

    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Exportieren…" }).click();
    const written = readFileSync(await (await download).path(), "utf8");
    assert.ok(written.endsWith(
      `\r\nAufgabe\r\nCode;${code}\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\nProbe A;1,48;;\r\n`), written);
    assert.deepEqual(errors, []);
  });
});

describe("groups never mix", () => {
  const kGroup1 = { group: 1, workFunctions: [1.62, 2.2], asksPlanck: false, asksThreshold: false };
  const kGroup3 = { group: 3, workFunctions: [1.85, 2.05], asksPlanck: false, asksThreshold: false };
  const kGroup5 = { group: 5, workFunctions: [1.5], asksPlanck: false, asksThreshold: false };
  const readingCount = (page) => page.evaluate(() => window.quantolux.series.readingCount);
  const currentCode = (page) => page.evaluate(() => window.quantolux.tasks.current?.code ?? null);
  const opened = (page) => page.evaluate(() => window.quantolux.tasks.opening);
  async function record(page, sample, times) {
    await cathodeRadio(page, sample).check();
    for (let i = 0; i < times; ++i) await page.keyboard.press("Control+m");
    await page.evaluate(() => window.quantolux.series.whenStored());
  }

  test("group 3's link on a tablet holding group 1's series gives group 3 its own; group 1's comes back with its task", async () => {
    const { page, errors } = await freshPage();
    const [code1, code3, code5] = [await codeOf(page, kGroup1), await codeOf(page, kGroup3), await codeOf(page, kGroup5)];
    await page.goto(`${pageUrl()}#aufgabe=${code1}`);
    await page.waitForFunction(() => window.quantolux?.tasks?.current !== null);
    await openSeries(page);
    await record(page, "Probe B", 30);
    assert.equal(await readingCount(page), 30);

    await page.goto(`${pageUrl()}#aufgabe=${code3}`);
    await page.waitForFunction((c) => window.quantolux.tasks.current?.code === c, code3);
    await opened(page);
    assert.equal(await readingCount(page), 0);
    assert.equal(await page.evaluate(() => window.quantolux.series.task?.code), code3);
    await record(page, "Probe A", 2);

    // Group 3's file holds group 3's two readings alone, and is named after the group and the day.
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Exportieren…" }).click();
    const file = await download;
    const now = new Date();
    const day = `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;
    assert.equal(file.suggestedFilename(), `Gruppe 3 ${day}.csv`);
    const written = readFileSync(await file.path(), "utf8");
    assert.equal(written.split("\r\n").filter((line) => /^\d+;Probe/.test(line)).length, 2, written);
    assert.match(written, new RegExp(`Code;${code3}`));

    // Group 1's series is still stored; chosen from the list it brings group 1's task back.
    await page.locator(".series-saved summary").click();
    const row = page.locator(".series-saved-list tr", { has: page.locator("td", { hasText: /^30$/ }) });
    await row.getByRole("button", { name: /öffnen$/ }).click();
    await page.waitForFunction((c) => window.quantolux.tasks.current?.code === c, code1);
    assert.equal(await readingCount(page), 30);
    assert.equal(await cathodeRadio(page, "Probe B").isDisabled(), false);

    // A group's file opened onto group 1's readings gets a series of its own too.
    const group5File = "\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n" +
      "1;Probe A;violett;7,41;hell;1,20;0,00\r\n" +
      `\r\nAufgabe\r\nCode;${code5}\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\n`;
    await page.getByLabel("CSV-Datei öffnen").setInputFiles(
      { name: "gruppe5.csv", mimeType: "text/csv", buffer: Buffer.from(group5File) });
    await page.waitForFunction((c) => window.quantolux.tasks.current?.code === c, code5);
    assert.equal(await readingCount(page), 1);
    assert.equal(await cathodeRadio(page, "Probe B").isDisabled(), true);
    await page.evaluate(() => window.quantolux.series.whenStored());
    await page.waitForFunction(() => document.querySelectorAll(".series-saved-list tr td:nth-child(3)").length === 3);
    const counts = (await page.locator(".series-saved-list tr td:nth-child(3)").allInnerTexts()).map(Number);
    assert.deepEqual(counts.sort((a, b) => a - b), [1, 2, 30]);
    assert.deepEqual(errors, []);
  });

  test("a file without a task, or a new series chosen from the list, puts no other group's task on its readings", async () => {
    const { page, errors } = await freshPage();
    const code1 = await codeOf(page, kGroup1);
    await page.goto(`${pageUrl()}#aufgabe=${code1}`);
    await page.waitForFunction(() => window.quantolux?.tasks?.current !== null);
    await openSeries(page);
    await record(page, "Probe A", 3);
    const plain = "\uFEFFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n1;Natrium;violett;7,41;hell;0,90;0,00\r\n";
    page.once("dialog", (d) => d.accept());  // the readings are not exported
    await page.getByLabel("CSV-Datei öffnen").setInputFiles({ name: "ohne.csv", mimeType: "text/csv", buffer: Buffer.from(plain) });
    await page.locator(".series-hint", { hasText: "1 Messwerte geöffnet" }).waitFor();
    assert.equal(await currentCode(page), null);
    assert.equal(await page.evaluate(() => window.quantolux.series.task), undefined);
    assert.equal(await cathodeRadio(page, "Natrium").isDisabled(), false);
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Exportieren…" }).click();
    assert.equal((await download).suggestedFilename(), "messreihe.csv");
    assert.deepEqual(errors, []);
  });
});

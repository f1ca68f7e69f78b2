// A lesson rehearsed in the page, as on the desktop (tests/evaluation): the teacher draws a
// task for three groups; each group opens its code and measures through the buttons, the
// slider, the arrow pair and Ctrl+M; group 1 answers right, group 2 wrong, group 3 follows
// group 1's link half-way and gets a series of its own; the class view takes their files with
// a damaged one and a far-off group's, which the teacher takes out with its check box.

import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { launch, openPage } from "./browser.mjs";
import {
  cathodeRadio, classShown, freshPage, groupFile, kDamaged, kElementaryCharge, openSeries, openTeacherDialog, pickFiles,
} from "./lesson.mjs";

const kFilters = ["gelb", "grün", "türkis", "blau", "violett"];
const kSamples = ["Probe A", "Probe B"];

let browser;
let scratch;
before(async () => {
  browser = await launch();
  scratch = mkdtempSync(join(tmpdir(), "quantolux-lesson-"));
});
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const german = (value, decimals) => value.toFixed(decimals).replace(".", ",");
const today = () => {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
};

// A group's own tablet: a browser with a profile of its own, so that nothing is shared but
// the files handed in.
async function onATablet(use) {
  const tablet = await launch();
  try {
    const { page, errors } = await openPage(tablet.context);
    await use(page);
    assert.deepEqual(errors, []);
  } finally {
    await tablet.close();
  }
}

// What a careful pupil does for the chosen sample and filter: the slider in steps of 0,2 V
// while the meter shows current, then back to the last setting with current and on in
// hundredths with the arrow pair, recording each setting with Ctrl+M.
async function sweepToStoppingVoltage(page) {
  const slider = page.getByRole("slider", { name: "Bremsspannung" });
  const pair = page.getByRole("spinbutton", { name: "Bremsspannung in Schritten" });
  const meter = page.getByRole("meter", { name: "Strommesser" });
  const record = async () => {
    await page.keyboard.press("Control+m");
    return Number(await meter.getAttribute("aria-valuenow")) > 0;
  };
  const recordAt = async (position) => {
    await slider.fill(String(position));
    return record();
  };
  if (!(await recordAt(1))) return;  // no photocurrent
  let lastLit = 1;
  for (let p = 20; p <= 200 && (await recordAt(p)); p += 20) lastLit = p;
  await slider.fill(String(lastLit));
  await pair.focus();
  for (let p = lastLit + 1; p <= 200; ++p) {
    await page.keyboard.press("ArrowUp");
    if (!(await record())) break;
  }
}

async function measure(page, samples) {
  for (const sample of samples) {
    await cathodeRadio(page, sample).check();
    for (const filter of kFilters) {
      await page.getByRole("radio", { name: new RegExp(`^${filter},`) }).check();
      await sweepToStoppingVoltage(page);
    }
  }
  await page.evaluate(() => window.quantolux.series.whenStored());
}

// The series exported as a pupil does; the name offered, and where the file now lies.
async function exportSeries(page) {
  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Exportieren…", exact: true }).click();
  const file = await download;
  const path = join(scratch, file.suggestedFilename());
  await file.saveAs(path);
  return { name: file.suggestedFilename(), path };
}

// The answer typed into "Antwort prüfen…" and checked with Enter; the verdicts shown, one
// text per sample.
async function checkAnswer(page, answers) {
  await page.getByRole("button", { name: "Antwort prüfen…" }).click();
  const dialog = page.getByRole("dialog", { name: "Antwort prüfen" });
  const field = (sample, what) => dialog.getByRole("textbox", { name: `${sample}, ${what}`, exact: true });
  for (const [s, sample] of kSamples.entries()) {
    await field(sample, "W_A in eV").fill(answers[s].workFunction);
    await field(sample, "h in 10^−34 J·s").fill(answers[s].planck);
  }
  await field(kSamples.at(-1), "h in 10^−34 J·s").press("Enter");
  const verdicts = [];
  for (const sample of kSamples) verdicts.push(await dialog.locator(`output[aria-label="${sample}, Ergebnis der Prüfung"]`).innerText());
  await page.keyboard.press("Escape");
  return verdicts;
}

// The group's own figures as its results give them: each sample's W_A and the group's h
// (the common slope's, or its one line's), in 10^-34 J·s.
function ownFigures(page) {
  return page.evaluate(() => {
    const e = window.quantolux.core.evaluation(true);
    const lines = e.cathodes.filter((c) => c.figures);
    return { workFunctions: lines.map((c) => c.figures.workFunction), planck: (e.common?.planckJs ?? lines[0].figures.planckJs) / 1e-34 };
  });
}

// The class table's cells of `column`, each group's rows joined, by the group's name.
function cellsByGroup(rows, column) {
  const cells = new Map();
  let group = "";
  for (const row of rows) {
    if (row[1]) group = row[1];
    cells.set(group, [...(cells.get(group) ?? []), row[column]]);
  }
  return cells;
}

test("a lesson: three groups measure, answer and hand in their files; the class's figures are the groups' own", async () => {
  // The teacher draws three groups' codes, two samples each, h asked too.
  const { page, errors } = await freshPage(browser.context);
  await openSeries(page);
  const teacher = await openTeacherDialog(page, [["Gruppen:", "3"], ["Proben:", "2"]]);
  await teacher.getByRole("checkbox", { name: "Auch das Wirkungsquantum h erfragen" }).check();
  const handedOut = await teacher.locator(".task-key tbody tr").evaluateAll((trs) => trs.map((tr) => ({
    code: tr.querySelector(".task-code").textContent,
    link: tr.querySelector("a").href,
  })));
  assert.equal(handedOut.length, 3);
  await page.keyboard.press("Escape");
  const files = [];

  // Groups 1 and 2, each on a tablet of its own: group 1 follows its link, group 2 types its
  // code; both samples measured; group 1 types what its results give, group 2 W_A 0,5 eV too
  // high and h = 5,00; the file exported under the name offered.
  for (const g of [0, 1]) await onATablet(async (pupil) => {
    if (g === 0) {
      await pupil.goto(handedOut[g].link);
      await pupil.waitForFunction((c) => window.quantolux?.tasks?.current?.code === c, handedOut[g].code);
      await openSeries(pupil);
    } else {
      await openSeries(pupil);
      await pupil.getByRole("button", { name: "Aufgabe öffnen…" }).click();
      await pupil.getByRole("dialog", { name: "Aufgabe öffnen" }).getByRole("textbox", { name: "Code der Aufgabe" }).pressSequentially(handedOut[g].code);
      await pupil.keyboard.press("Enter");
      await pupil.evaluate(() => window.quantolux.tasks.opening);
      assert.equal(await pupil.evaluate(() => window.quantolux.tasks.current?.code), handedOut[g].code);
    }
    await measure(pupil, kSamples);
    const own = await ownFigures(pupil);
    assert.equal(own.workFunctions.length, 2);
    const right = g === 0;
    const verdicts = await checkAnswer(pupil, own.workFunctions.map((w) => ({
      workFunction: german(w + (right ? 0 : 0.5), 2),
      planck: right ? german(own.planck, 2) : "5,00",
    })));
    for (const v of verdicts) {
      assert.match(v, right ? /richtig/ : /falsch/, v);
      assert.doesNotMatch(v, right ? /falsch/ : /richtig/, v);
      assert.doesNotMatch(v, /\d|daneben/, v);
    }
    const file = await exportSeries(pupil);
    assert.equal(file.name, `Gruppe ${g + 1} ${today()}.csv`);
    files.push(file.path);
  });

  // Group 3 measures its first sample, then follows group 1's link: an empty series of its
  // own, group 1's task; its own readings stay stored apart and bring group 3's task back.
  await onATablet(async (pupil) => {
    await pupil.goto(handedOut[2].link);
    await pupil.waitForFunction((c) => window.quantolux?.tasks?.current?.code === c, handedOut[2].code);
    await openSeries(pupil);
    await measure(pupil, kSamples.slice(0, 1));
    const measured = await pupil.evaluate(() => window.quantolux.series.readingCount);
    assert.ok(measured > 2);

    await pupil.goto(handedOut[0].link);
    await pupil.waitForFunction((c) => window.quantolux.tasks.current?.code === c, handedOut[0].code);
    await pupil.evaluate(() => window.quantolux.tasks.opening);
    assert.equal(await pupil.evaluate(() => window.quantolux.series.readingCount), 0);
    assert.equal(await pupil.evaluate(() => window.quantolux.series.task?.code), handedOut[0].code);
    await cathodeRadio(pupil, "Probe A").check();
    await pupil.keyboard.press("Control+m");
    await pupil.evaluate(() => window.quantolux.series.whenStored());
    assert.equal(await pupil.evaluate(() => window.quantolux.series.readingCount), 1);

    await pupil.locator(".series-saved summary").click();
    const row = pupil.locator(".series-saved-list tr", { has: pupil.locator("td", { hasText: new RegExp(`^${measured}$`) }) });
    await row.getByRole("button", { name: /öffnen$/ }).click();
    await pupil.waitForFunction((c) => window.quantolux.tasks.current?.code === c, handedOut[2].code);
    assert.equal(await pupil.evaluate(() => window.quantolux.series.readingCount), measured);
    const file = await exportSeries(pupil);
    assert.equal(file.name, `Gruppe 3 ${today()}.csv`);
    files.push(file.path);
  });

  // The teacher opens the three files with a damaged one and group 4's, far off (h = 8,50),
  // and takes group 4 out with its check box.
  const far = join(scratch, "Gruppe 4.csv");
  writeFileSync(far, groupFile((8.5e-34 * 1e14) / kElementaryCharge));
  const damaged = join(scratch, "kaputt.csv");
  writeFileSync(damaged, kDamaged);
  await page.getByRole("button", { name: "Klassenauswertung…" }).click();
  await pickFiles(page, [...files, far, damaged]);
  let { report, summary, rows } = await classShown(page);
  assert.deepEqual([...cellsByGroup(rows, 1).keys()], ["Gruppe 1", "Gruppe 2", "Gruppe 3", "Gruppe 4"]);
  assert.match(summary.join("\n"), /Nicht gelesen: kaputt: /);
  await page.getByRole("checkbox", { name: "im Mittel: Gruppe 4" }).click();
  ({ report, summary, rows } = await classShown(page));
  assert.equal(report.counted, 3);
  assert.match(summary[0], /nicht im Mittel: Gruppe 4\)/);

  // The class's figures worked out here from each group's h as the table shows it: the mean,
  // the sample standard deviation and s/√n, each within what the shown rounding allows.
  const planck = cellsByGroup(rows, 2);
  let rounding = 0;
  const shown = [1, 2, 3].map((g) => {
    const value = planck.get(`Gruppe ${g}`)[0].split("±")[0].trim();
    assert.match(value, /^\d+(,\d+)?$/);
    rounding = Math.max(rounding, 0.5 * 10 ** -(value.split(",")[1]?.length ?? 0));
    return Number(value.replace(",", "."));
  });
  const n = shown.length;
  const mean = shown.reduce((a, b) => a + b) / n;
  const spread = Math.sqrt(shown.reduce((sum, x) => sum + (x - mean) ** 2, 0) / (n - 1));
  const spreadRounding = rounding * Math.sqrt(n / (n - 1)) + 1e-9;
  assert.ok(Math.abs(report.meanPlanck / 1e-34 - mean) <= rounding + 1e-9, `${report.meanPlanck} against ${mean}`);
  assert.ok(Math.abs(report.spread / 1e-34 - spread) <= spreadRounding, `${report.spread} against ${spread}`);
  assert.ok(Math.abs(report.meanError / 1e-34 - spread / Math.sqrt(n)) <= spreadRounding / Math.sqrt(n), String(report.meanError));

  // Each sample's answer judged right for group 1 and wrong for group 2, never by a distance;
  // group 3 gave none, and none is judged.
  const answers = cellsByGroup(rows, 8);
  const attempts = cellsByGroup(rows, 9);
  assert.equal(answers.get("Gruppe 1").length, 2);
  assert.equal(answers.get("Gruppe 2").length, 2);
  for (const a of answers.get("Gruppe 1")) assert.ok(a.includes("richtig") && !a.includes("falsch"), a);
  for (const a of answers.get("Gruppe 2")) assert.ok(a.includes("falsch") && !a.includes("richtig"), a);
  for (const a of answers.get("Gruppe 3")) assert.doesNotMatch(a, /richtig|falsch/);
  for (const a of answers.values()) assert.doesNotMatch(a.join(" "), /daneben/);
  assert.equal(attempts.get("Gruppe 1")[0], "1");
  assert.equal(attempts.get("Gruppe 2")[0], "1");
  assert.deepEqual(errors, []);
  await page.close();
});

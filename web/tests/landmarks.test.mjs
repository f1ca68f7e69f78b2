// What axe-core finds wrong with the page in each state a pupil or a teacher meets: the first
// page, the running experiment, the series panel and every dialog. A screen-reader user
// jumps by landmarks and headings, so nothing may stand outside a landmark or lack its name.

import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, describe, test } from "node:test";

import { launch, pageUrl } from "./browser.mjs";
import { freshPage, groupFile, openSeries, openTeacherDialog, pickFiles } from "./lesson.mjs";

const kAxe = readFileSync(join(dirname(createRequire(import.meta.url).resolve("axe-core")), "axe.min.js"), "utf8");

let browser;
let folder;
before(async () => {
  browser = await launch();
  folder = mkdtempSync(join(tmpdir(), "quantolux-landmarks-"));
});
after(async () => {
  await browser?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

const button = (page, name) => page.getByRole("button", { name, exact: true });

async function runningExperiment(page) {
  await button(page, "Simulation").click();
  await button(page, "Einschalten").click();
  await button(page, "Ausschalten").waitFor();
}

// The series panel with a reading, so that its table, diagrams and results have content.
async function seriesWithReading(page) {
  await openSeries(page);
  await page.keyboard.press("Control+m");
  await page.locator(".series-table tbody tr").first().waitFor();
}

async function classWithGroups(page) {
  await openSeries(page);
  await button(page, "Klassenauswertung…").click();
  const files = [4.1, 4.2].map((slope, i) => {
    const path = join(folder, `gruppe-${i + 1}.csv`);
    writeFileSync(path, groupFile(slope));
    return path;
  });
  await pickFiles(page, files);
}

// A group's task in the address, its answer dialog opened from the series panel.
async function answerDialog(page) {
  const code = await page.evaluate(() => window.quantolux.core.encodeTask(
    { group: 1, workFunctions: [1.5, 2.1], asksPlanck: true, asksThreshold: false }).task.code);
  await page.goto(`${pageUrl()}#aufgabe=${code}`);
  await page.waitForFunction(() => window.quantolux?.tasks?.current !== null);
  await seriesWithReading(page);
  await button(page, "Antwort prüfen…").click();
  await page.getByRole("dialog", { name: "Antwort prüfen" }).waitFor();
}

// Each state from a fresh profile, reached as a person would reach it.
const kStates = [
  { name: "the first page", reach: async () => {} },
  { name: "the running experiment", reach: runningExperiment },
  {
    name: "the intro page called back by INFO",
    reach: async (page) => {
      await runningExperiment(page);
      await button(page, "INFO").click();
      await button(page, "Simulation").waitFor();
    },
  },
  { name: "the series panel with a reading", reach: seriesWithReading },
  {
    name: "the saved series",
    reach: async (page) => {
      await seriesWithReading(page);
      await page.getByText("Gespeicherte Messreihen", { exact: true }).click();
      await page.locator(".series-saved-list tr").nth(1).waitFor();
    },
  },
  {
    name: "the own row dialog",
    reach: async (page) => {
      await openSeries(page);
      await button(page, "Zeile hinzufügen…").click();
      await page.locator("dialog.lab-row[open]").waitFor();
    },
  },
  { name: "the class with two groups", reach: classWithGroups },
  {
    name: "the task code dialog",
    reach: async (page) => {
      await openSeries(page);
      await button(page, "Aufgabe öffnen…").click();
      await page.getByRole("dialog", { name: "Aufgabe öffnen" }).waitFor();
    },
  },
  { name: "the answer dialog", reach: answerDialog },
  {
    name: "the teacher's dialog",
    reach: async (page) => {
      await openSeries(page);
      await openTeacherDialog(page, []);
      await page.locator(".task-key tbody tr").first().waitFor();
    },
  },
];

describe("landmarks, headings and names (axe-core)", () => {
  for (const state of kStates) {
    test(state.name, async () => {
      const { page, errors } = await freshPage(browser.context);
      try {
        await state.reach(page);
        await page.evaluate(kAxe);
        const violations = await page.evaluate(async () => {
          // axe-core takes any box over most of the window for a modal dialog and then lets
          // a page without main landmark or first heading pass; the page's screen is such a
          // box, so only a real modal dialog excuses them.
          const passForModal = document.querySelector("dialog:modal") !== null;
          const checks = { "page-has-main": { options: { passForModal } }, "page-has-heading-one": { options: { passForModal } } };
          const results = await window.axe.run(document, { resultTypes: ["violations"], checks });
          return results.violations.map((v) => ({ id: v.id, targets: v.nodes.map((n) => n.target.join(" ")) }));
        });
        assert.deepEqual(violations, [],
          violations.map((v) => `${v.id}: ${v.targets.join(", ")}`).join("\n"));
        assert.deepEqual(errors, []);
      } finally {
        await page.close();
      }
    });
  }
});

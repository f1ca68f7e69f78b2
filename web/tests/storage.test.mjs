// Where the page keeps a pupil's readings, and that none vanish without a word: two tabs
// of one file, copies of the file in other folders, a browser whose storage is full, a
// damaged stored entry, and undo keys pressed where the series cannot be seen.

import assert from "node:assert/strict";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, describe, test } from "node:test";

import { forgetStoredSeries, launch, openPage, pageUrl } from "./browser.mjs";
import { serve } from "./server.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const slider = (page) => page.getByRole("slider", { name: "Bremsspannung" });
const rowCount = (page) => page.locator(".series-table").getAttribute("aria-rowcount").then((n) => Number(n) - 1);
const voltages = (page) => page.locator(".series-table td:nth-child(7)").allTextContents();
// Waits until the series as shown is stored (a page without a database has nothing to wait for).
const stored = (page) => page.evaluate(() => window.quantolux.series.whenStored?.());

async function startWithLamp(page) {
  await page.getByRole("button", { name: "Simulation" }).click();
  await page.getByRole("button", { name: "Einschalten" }).click();
  await page.getByRole("button", { name: "Messreihe" }).click();
}

// Records a reading at each slider position.
async function recordAt(page, positions) {
  for (const position of positions) {
    await slider(page).fill(String(position));
    await page.keyboard.press("Control+m");
  }
  await stored(page);
}

// The page again, as after a reload, with the panel open.
async function reopen(page) {
  await stored(page);
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  await page.getByRole("button", { name: "Simulation" }).click();
  await page.getByRole("button", { name: "Messreihe" }).click();
}

// A tab of `url` in a fresh storage, lamp on and panel open.
async function freshTab(context, url = pageUrl()) {
  const opened = await openPage(context, url);
  await opened.page.evaluate(forgetStoredSeries);
  await opened.page.reload();
  await opened.page.waitForSelector("body[data-ready=true]");
  await startWithLamp(opened.page);
  return opened;
}

async function secondTab(context, url = pageUrl()) {
  const opened = await openPage(context, url);
  await startWithLamp(opened.page);
  return opened;
}

// The series the browser keeps, as the list in the panel shows them: [name, readings].
async function savedList(page) {
  const list = page.locator("details.series-saved");
  if (!(await list.evaluate((d) => d.open))) await list.locator("summary").click();
  await page.waitForFunction(() => document.querySelectorAll(".series-saved-list tr").length > 1);
  const rows = await page.locator(".series-saved-list tr").evaluateAll((trs) =>
    trs.slice(1).map((tr) => [...tr.cells].map((td) => td.textContent)));
  return rows.map(([name, , count]) => [name, Number(count)]).sort();
}

describe("readings kept in the browser", () => {
  test("two tabs of one file: each shows the other's readings, and a reload keeps all of them", async () => {
    const { page: a, errors } = await freshTab(browser.context);
    const { page: b } = await secondTab(browser.context);
    await recordAt(a, [10, 20]);
    await b.locator(".series-hint", { hasText: "andere Registerkarte" }).waitFor();
    assert.equal(await rowCount(b), 2, "B shows A's readings");
    await recordAt(b, [30, 40, 50]);
    await a.locator(".series-hint", { hasText: "andere Registerkarte" }).waitFor();
    assert.deepEqual(await voltages(a), ["0,10", "0,20", "0,30", "0,40", "0,50"]);
    for (const page of [a, b]) {
      await reopen(page);
      assert.deepEqual(await voltages(page), ["0,10", "0,20", "0,30", "0,40", "0,50"]);
    }
    assert.deepEqual(errors, []);
    await a.close();
    await b.close();
  });

  test("a change another tab made unheard is not written over: this tab's readings become a series of their own", async () => {
    const { page } = await freshTab(browser.context);
    await recordAt(page, [10]);
    // Another tab (one whose message never came) stores two readings of its own.
    await page.evaluate(async () => {
      const request = indexedDB.open("quantolux");
      const db = await new Promise((resolve) => { request.onsuccess = () => resolve(request.result); });
      const tx = db.transaction(["series", "rows"], "readwrite");
      const series = tx.objectStore("series");
      series.getAll().onsuccess = (event) => {
        const [doc] = event.target.result;
        series.put({ ...doc, version: doc.version + 1, count: 2 });
        tx.objectStore("rows").put(new Int32Array([0, 80, 0, 0, 90, 0]), [doc.id, 0]);
      };
      await new Promise((resolve) => { tx.oncomplete = resolve; });
      db.close();
    });
    await recordAt(page, [20]);
    await page.locator(".series-hint", { hasText: "zur selben Zeit geändert" }).waitFor();
    assert.deepEqual(await voltages(page), ["0,10", "0,20"], "this tab's readings stay");
    const list = await savedList(page);
    assert.equal(list.length, 2);
    assert.deepEqual(list.map(([, count]) => count).sort(), [2, 2], "the other tab's two and this tab's two");
    assert.match(list.map(([name]) => name).join("|"), /zweite Registerkarte/);
    await reopen(page);
    assert.deepEqual(await voltages(page), ["0,10", "0,20"]);
    await page.close();
  });

  test("a tab whose readings could not be stored keeps them in view when another tab changes the series", async () => {
    const { page: a } = await freshTab(browser.context);
    // This tab's browser refuses to write while `refuseWrites` is set, as a full disk does.
    await a.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.refuseWrites) throw new DOMException("full", "QuotaExceededError");
        return put.apply(this, args);
      };
    });
    const { page: b } = await secondTab(browser.context);
    await recordAt(a, [10]);
    await b.locator(".series-hint", { hasText: "andere Registerkarte" }).waitFor();
    await a.evaluate(() => { window.refuseWrites = true; });
    await recordAt(a, [20, 30]);
    await a.getByRole("alert").filter({ hasText: "Nicht gespeichert" }).waitFor();
    await recordAt(b, [70]);
    await a.getByRole("alert").filter({ hasText: "Diese Registerkarte zeigt weiter ihre Messwerte" }).waitFor();
    assert.deepEqual(await voltages(a), ["0,10", "0,20", "0,30"], "not replaced by the other tab's");

    // Writing again: this tab's readings become a series of their own, the other tab's stay.
    await a.evaluate(() => { window.refuseWrites = false; });
    await recordAt(a, [40]);
    await a.locator(".series-hint", { hasText: "zweite Registerkarte" }).waitFor();
    assert.deepEqual((await savedList(a)).map(([, count]) => count).sort(), [2, 4]);
    await reopen(a);
    assert.deepEqual(await voltages(a), ["0,10", "0,20", "0,30", "0,40"]);
    await a.close();
    await b.close();
  });

  test("copies in other folders under other names keep their own series; the list opens, renames and deletes", async () => {
    const scratch = mkdtempSync(join(tmpdir(), "quantolux-copies-"));
    try {
      const source = new URL(pageUrl());
      const copies = ["klasse-9a/quantolux.html", "klasse-9b/physik.html"].map((name) => {
        mkdirSync(join(scratch, name, ".."), { recursive: true });
        copyFileSync(source, join(scratch, name));
        return pathToFileURL(join(scratch, name)).href;
      });
      const { page: first } = await freshTab(browser.context, copies[0]);
      await recordAt(first, [10, 20]);
      const { page: second } = await secondTab(browser.context, copies[1]);
      assert.equal(await rowCount(second), 0, "the other copy starts with a series of its own");
      await recordAt(second, [70]);
      await reopen(first);
      assert.deepEqual(await voltages(first), ["0,10", "0,20"], "not overwritten by the other copy");

      // The second pupil sees both series and opens the first one's.
      const names = await savedList(second);
      assert.deepEqual(names.map(([, count]) => count).sort(), [1, 2]);
      second.once("dialog", (dialog) => dialog.accept("Anna und Ben"));
      const firstPupils = second.locator(".series-saved-list tr").filter({ has: second.locator("td:nth-child(3)", { hasText: /^2$/ }) });
      await firstPupils.getByRole("button", { name: /umbenennen$/ }).click();
      await second.getByRole("button", { name: "Anna und Ben öffnen" }).click();
      await second.locator(".series-hint", { hasText: "„Anna und Ben“ geöffnet: 2 Messwerte" }).waitFor();
      assert.deepEqual(await voltages(second), ["0,10", "0,20"]);

      // Deleting asks first; a "no" keeps the series.
      second.once("dialog", (dialog) => dialog.dismiss());
      await second.getByRole("button", { name: "Anna und Ben löschen" }).click();
      assert.equal((await savedList(second)).length, 2);
      second.once("dialog", (dialog) => { assert.match(dialog.message(), /„Anna und Ben“ mit 2 Messwerten löschen/); return dialog.accept(); });
      await second.getByRole("button", { name: "Anna und Ben löschen" }).click();
      await second.locator(".series-hint", { hasText: "Neue Messreihe" }).waitFor();
      await first.close();
      await second.close();
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  });

  test("full storage: the reading and a large file stay on the page, the cause is said with the export, nothing stored changes", async () => {
    const server = await serve(resolve(new URL(pageUrl()).pathname));
    try {
      const { page, errors } = await freshTab(browser.context, server.url);
      await recordAt(page, [10]);
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(server.url).origin, quotaSize: 1_500_000 });
      // Something else of this origin fills what the browser allows.
      await page.evaluate(async () => {
        const request = indexedDB.open("ballast");
        request.onupgradeneeded = () => request.result.createObjectStore("b");
        const db = await new Promise((resolve) => { request.onsuccess = () => resolve(request.result); });
        for (let i = 0; ; ++i) {
          const tx = db.transaction("b", "readwrite");
          tx.objectStore("b").put(new Uint8Array(100_000).map(() => Math.random() * 256), i);
          const full = await new Promise((resolve) => { tx.oncomplete = () => resolve(false); tx.onabort = () => resolve(true); });
          if (full) break;
        }
        db.close();
      });

      await recordAt(page, [20]);
      const notice = page.getByRole("alert").filter({ hasText: "Nicht gespeichert" });
      await notice.waitFor();
      assert.match(await notice.textContent(), /Speicher des Browsers für diese Seite ist voll/);
      assert.deepEqual(await voltages(page), ["0,10", "0,20"], "the reading stays on the page");
      const download = page.waitForEvent("download");
      await notice.getByRole("button", { name: "Jetzt als CSV exportieren" }).click();
      assert.match(readFileSync(await (await download).path(), "utf8"), /\r\n2;.*;0,20;/);

      // A file of 100,000 readings (4.4 MB, within what the desktop opens).
      const lines = ["Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA"];
      for (let i = 1; i <= 100_000; ++i) lines.push(`${i};Kalium;blau;6,88;hell;${(i % 200 / 100).toFixed(2).replace(".", ",")};0,00`);
      await page.getByLabel("CSV-Datei öffnen").setInputFiles({ name: "gross.csv", mimeType: "text/csv", buffer: Buffer.from(lines.join("\r\n")) });
      await page.waitForFunction(() => document.querySelector(".series-table").getAttribute("aria-rowcount") === "100001", null, { timeout: 60000 });
      await stored(page);
      assert.equal(await rowCount(page), 100_000, "the file's readings are on the page");
      assert.match(await notice.textContent(), /voll/);

      // Room again: the next change lands, and the stored series is what the page shows.
      await page.evaluate(() => new Promise((resolve) => { indexedDB.deleteDatabase("ballast").onsuccess = resolve; }));
      await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(server.url).origin });
      await page.getByRole("button", { name: "Messwert übernehmen" }).click();
      await stored(page);
      await page.locator(".series-hint", { hasText: "wieder im Browser gespeichert" }).or(page.locator(".series-hint", { hasText: "Messwert 100001" })).waitFor();
      assert.equal(await notice.count(), 0);
      await reopen(page);
      assert.equal(await rowCount(page), 100_001);
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      await server.close();
    }
  });

  test("a browser that gives the page no storage: said with the cause and the export, the readings stay", async () => {
    // As a private window or a site setting that blocks storage answers: the database refuses.
    const { page, errors } = await openPage(browser.context, pageUrl(), () => {
      Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("Speicher gesperrt", "SecurityError"); } });
    });
    await startWithLamp(page);
    const notice = page.getByRole("alert").filter({ hasText: "nicht im Browser gespeichert" });
    assert.match(await notice.textContent(), /erlaubt dieser Seite keinen Speicher/);
    await recordAt(page, [10, 20]);
    assert.deepEqual(await voltages(page), ["0,10", "0,20"]);
    assert.ok(await notice.getByRole("button", { name: "Jetzt als CSV exportieren" }).isVisible());
    await page.locator("details.series-saved summary").click();
    await page.locator(".series-saved-list", { hasText: "keinen Speicher" }).waitFor();
    assert.deepEqual(errors, []);
    await page.close();
  });

  // What an older page kept, cut off in its third reading, and a stored document with a
  // row no cathode has: the readable rows are shown, the loss said, the entry downloadable.
  const kGood = [{ cathode: 0, filter: 0, bright: true, voltage: 0.1, current: 3 }, { cathode: 3, filter: 4, bright: false, voltage: 0.2, current: 0 }];
  const kLegacy = JSON.stringify({ readings: [...kGood, { ...kGood[0], voltage: 0.3 }], saved: false });
  const kDamaged = [
    {
      name: "an older page's entry, cut off",
      plant: (text) => localStorage.setItem("quantolux.messreihe", text),
      argument: kLegacy.slice(0, kLegacy.lastIndexOf("voltage")),
      lost: "1 Zeile war nicht lesbar",
    },
    {
      name: "a stored document with a row no cathode has",
      plant: async () => {
        const request = indexedDB.open("quantolux", 1);
        request.onupgradeneeded = () => {
          for (const name of ["series", "lab"]) request.result.createObjectStore(name, { keyPath: "id" });
          for (const name of ["rows", "pages", "meta"]) request.result.createObjectStore(name);
        };
        const db = await new Promise((resolve) => { request.onsuccess = () => resolve(request.result); });
        const tx = db.transaction(["series", "rows", "pages", "meta"], "readwrite");
        tx.objectStore("series").put({ id: "x", name: "Versuch", changed: 0, version: 3, saved: false, count: 3 });
        tx.objectStore("rows").put(new Int32Array([0 | 1 << 8, 10, 300, 9, 50, 0, 3 | 4 << 4, 20, 0]), ["x", 0]);
        tx.objectStore("pages").put("x", location.origin + location.pathname);
        tx.objectStore("meta").put(1, "migrated");
        await new Promise((resolve) => { tx.oncomplete = resolve; });
        db.close();
      },
      argument: null,
      lost: "1 Zeile war nicht lesbar",
    },
  ];
  for (const c of kDamaged) {
    test(`a damaged entry keeps its readable rows and is offered as it was: ${c.name}`, async () => {
      const { page, errors } = await openPage(browser.context);
      await page.evaluate(forgetStoredSeries);
      await page.evaluate(c.plant, c.argument);
      await reopen(page);
      assert.deepEqual(await voltages(page), ["0,10", "0,20"]);
      const notice = page.locator(".series-notice", { hasText: "beschädigt" });
      assert.match(await notice.textContent(), new RegExp(`${c.lost}; die 2 lesbaren Messwerte`));
      const download = page.waitForEvent("download");
      await notice.getByRole("button", { name: "Gespeicherten Eintrag herunterladen" }).click();
      const original = readFileSync(await (await download).path(), "utf8");
      if (c.argument !== null) assert.equal(original, c.argument, "the entry as it was");
      else assert.deepEqual(JSON.parse(original).chunks, [[256, 10, 300, 9, 50, 0, 67, 20, 0]]);
      await reopen(page);
      assert.deepEqual(await voltages(page), ["0,10", "0,20"], "the readable rows are kept");
      assert.equal(await page.locator(".series-notice", { hasText: "beschädigt" }).isVisible(), false, "downloaded: said once");
      assert.equal(await page.evaluate(() => localStorage.getItem("quantolux.messreihe")), null, "taken over, then removed");
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test("an older page's readings stay in view when the storage refuses to take them over, and are taken over later", async () => {
    const legacy = JSON.stringify({ readings: [{ cathode: 1, filter: 2, bright: true, voltage: 0.3, current: 1 }], saved: false });
    const { page } = await openPage(browser.context);
    await page.evaluate(forgetStoredSeries);
    await page.evaluate((text) => localStorage.setItem("quantolux.messreihe", text), legacy);
    // Every write refused while `refuseWrites` is set, from the page's first script on.
    await page.addInitScript(() => {
      window.refuseWrites = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.refuseWrites) throw new DOMException("full", "QuotaExceededError");
        return put.apply(this, args);
      };
    });
    await reopen(page);
    assert.deepEqual(await voltages(page), ["0,30"]);
    await page.getByRole("alert").filter({ hasText: "Speicher des Browsers für diese Seite ist voll" }).waitFor();
    assert.equal(await page.evaluate(() => localStorage.getItem("quantolux.messreihe")), legacy, "kept until taken over");

    await page.evaluate(() => { window.refuseWrites = false; });
    await page.getByRole("button", { name: "Einschalten" }).click();
    await recordAt(page, [20]);
    assert.equal(await page.evaluate(() => localStorage.getItem("quantolux.messreihe")), null, "taken over");
    await page.reload();  // reads only: the refusing init script does not matter
    await page.waitForSelector("body[data-ready=true]");
    await page.getByRole("button", { name: "Simulation" }).click();
    await page.getByRole("button", { name: "Messreihe" }).click();
    assert.deepEqual(await voltages(page), ["0,30", "0,20"]);
    await page.close();
  });

  test("undo and redo keys act only in the series panel, and every change is said", async () => {
    const { page } = await freshTab(browser.context);
    await recordAt(page, [10, 20]);
    assert.equal(await page.locator(".series-hint").textContent(), "Messwert 2 übernommen.");
    await page.getByRole("button", { name: "Schließen" }).last().click();  // the panel's own, below the results
    await slider(page).focus();
    for (const keys of ["Control+z", "Control+z", "Control+y", "Control+Shift+z"]) await page.keyboard.press(keys);
    await page.getByRole("button", { name: "Messreihe" }).click();
    assert.deepEqual(await voltages(page), ["0,10", "0,20"], "keys pressed on the experiment change no reading");

    await page.getByRole("button", { name: "Messwert übernehmen" }).focus();
    const steps = [
      ["Control+z", ["0,10"], "Rückgängig: jetzt 1 Messwerte (vorher 2)."],
      ["Control+y", ["0,10", "0,20"], "Wiederhergestellt: jetzt 2 Messwerte (vorher 1)."],
      ["Control+z", ["0,10"], "Rückgängig: jetzt 1 Messwerte (vorher 2)."],
      ["Control+Shift+z", ["0,10", "0,20"], "Wiederhergestellt: jetzt 2 Messwerte (vorher 1)."],
    ];
    for (const [keys, shown, said] of steps) {
      await page.keyboard.press(keys);
      assert.deepEqual(await voltages(page), shown, keys);
      assert.equal(await page.getByRole("status").filter({ hasText: said }).count(), 1, `${keys} is said: ${await page.getByRole("status").allTextContents()}`);
    }
    await page.getByRole("checkbox", { name: "Zeile 1 auswählen" }).check();
    await page.getByRole("button", { name: "Zeilen löschen" }).click();
    assert.equal(await page.getByRole("status").filter({ hasText: "1 Zeile gelöscht." }).count(), 1);
    await page.close();
  });

  // Own lab rows, as the example gives them, come back after a reload; a stored row that no
  // longer reads (the database edited or damaged) is left out and said, the others kept.
  test("own lab rows are kept over a reload, a damaged stored row is left out and said", async () => {
    const { page } = await freshTab(browser.context);
    await page.getByRole("button", { name: "Beispiel Millikan 1916" }).click();
    const labRows = () => page.locator(".lab-table tr").count().then((n) => n - 1);
    assert.equal(await labRows(), 6);
    await page.evaluate(() => window.quantolux.series.whenStored());
    await reopen(page);
    await page.evaluate(() => window.quantolux.series.labRestored);
    assert.equal(await labRows(), 6);
    assert.match(await page.locator(".series-results").textContent(), /Millikan 1916, Natrium/);

    await page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open("quantolux");
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction("lab", "readwrite");
        const lab = tx.objectStore("lab");
        const page = location.origin + location.pathname;
        lab.get(page).onsuccess = (event) => {
          const record = event.target.result;
          record.rows[2].stopVoltage = "kaputt";
          lab.put(record);
        };
        tx.oncomplete = () => { open.result.close(); resolve(); };
        tx.onerror = () => reject(tx.error);
      };
    }));
    await reopen(page);
    await page.evaluate(() => window.quantolux.series.labRestored);
    assert.equal(await labRows(), 5);
    assert.match(await page.locator(".series-hint").textContent(), /ließen sich 1 nicht lesen.*5 stehen in der Tabelle/);
    await page.close();
  });
});

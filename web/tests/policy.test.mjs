// The page served by a school platform with a Content-Security-Policy: the policy the
// guide names lets everything run, and a stricter one gets a German explanation that
// points at a section the guide has, instead of a white page.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { after, before, describe, test } from "node:test";

import { launch, pageUrl } from "./browser.mjs";
import { serve } from "./server.mjs";

const kPolicy = readFileSync(resolve(import.meta.dirname, "../content-security-policy.txt"), "utf8").trim();
const kGuide = readFileSync(resolve(import.meta.dirname, "../../docs/Anleitung.md"), "utf8");
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Opens the page as served with `policy`; collects what the browser refused.
async function openServed(policy) {
  const server = await serve(resolve(new URL(pageUrl()).pathname), { "Content-Security-Policy": policy });
  const page = await browser.context.newPage();
  const refused = [];
  page.on("console", (message) => { if (/Content Security Policy/i.test(message.text())) refused.push(message.text()); });
  await page.goto(server.url);
  return { page, refused, close: async () => { await page.close(); await server.close(); } };
}

describe("a Content-Security-Policy", () => {
  test("the policy the guide names runs the simulation, its worker, the series and the picture export", async () => {
    assert.match(kGuide, new RegExp(escaped(kPolicy)), "the guide names the policy");
    const { page, refused, close } = await openServed(kPolicy);
    try {
      await page.waitForSelector("body[data-ready=true]", { timeout: 10000 });
      await page.getByRole("button", { name: "Simulation" }).click();
      await page.getByRole("button", { name: "Einschalten" }).click();
      await page.getByRole("button", { name: "Messreihe" }).click();
      await page.keyboard.press("Control+m");
      const picture = page.waitForEvent("download");
      await page.getByRole("button", { name: "Diagramm speichern (PNG)" }).click();
      await picture;
      assert.equal((await page.evaluate(() => window.quantolux.scene.report())).inWorker, true, "the scene runs in its worker");
      assert.deepEqual(refused, []);
    } finally {
      await close();
    }
  });

  const kStricter = [
    { policy: "default-src 'self'", says: /Quantolux braucht JavaScript und WebAssembly/ },
    { policy: kPolicy.replace(" 'wasm-unsafe-eval'", ""), says: /erlaubt WebAssembly nicht.*'wasm-unsafe-eval'/, pointsAtGuide: true },
  ];
  for (const { policy, says, pointsAtGuide } of kStricter) {
    test(`"${policy}" gets a German explanation, not a white page`, async () => {
      const { page, close } = await openServed(policy);
      try {
        const note = page.getByRole("alert");
        await note.waitFor({ timeout: 10000 });
        const text = await note.innerText();
        assert.match(text, says);
        assert.ok(await note.isVisible());
        if (pointsAtGuide) {
          const section = text.match(/Anleitung, Abschnitt „([^“]+)“/);
          assert.ok(section, "the explanation names the guide's section");
          assert.match(kGuide, new RegExp(`^## ${escaped(section[1])}$`, "m"), `the guide has the section „${section[1]}“`);
        }
      } finally {
        await close();
      }
    });
  }
});

import assert from "node:assert/strict";
import { test } from "node:test";

import type { SeriesReading } from "../../src/core";
import { SeriesHistory, storedSeries } from "../../src/series";

const reading = (voltage: number): SeriesReading => ({ cathode: 0, filter: 0, bright: true, voltage, current: 1 });
const voltages = (h: SeriesHistory) => h.readings.map((r) => r.voltage);

test("undo and redo walk the changes; a new change forgets what was undone", () => {
  const h = new SeriesHistory();
  h.add(reading(0.1));
  h.add(reading(0.2));
  h.add(reading(0.3));
  h.remove([0, 2]);
  assert.deepEqual(voltages(h), [0.2]);
  h.undo();
  assert.deepEqual(voltages(h), [0.1, 0.2, 0.3]);
  h.undo();
  h.redo();
  assert.deepEqual(voltages(h), [0.1, 0.2, 0.3]);
  h.add(reading(0.4));
  assert.equal(h.canRedo, false);
  h.clear();
  h.undo();
  assert.deepEqual(voltages(h), [0.1, 0.2, 0.3, 0.4]);
  // Nothing to delete or clear is no change to undo.
  const empty = new SeriesHistory();
  empty.remove([]);
  empty.clear();
  assert.equal(empty.canUndo, false);
});

test("unsaved follows the readings, not the steps: undoing back to the export is saved again", () => {
  const h = new SeriesHistory();
  assert.equal(h.unsaved, false);
  h.add(reading(0.1));
  assert.equal(h.unsaved, true);
  h.markSaved();
  assert.equal(h.unsaved, false);
  h.add(reading(0.2));
  assert.equal(h.unsaved, true);
  h.undo();
  assert.equal(h.unsaved, false);
  // An opened file counts as saved; undoing the opening does not.
  h.replace([reading(0.5)]);
  assert.equal(h.unsaved, false);
  h.undo();
  assert.equal(h.unsaved, true);
});

test("the stored copy is read back only as far as it is sound", () => {
  const good = reading(0.1);
  const cases: { name: string; text: string | null; count: number; saved: boolean }[] = [
    { name: "nothing stored", text: null, count: 0, saved: true },
    { name: "not JSON", text: "{readings", count: 0, saved: true },
    { name: "no list", text: JSON.stringify({ readings: 3, saved: false }), count: 0, saved: true },
    { name: "sound", text: JSON.stringify({ readings: [good, good], saved: false }), count: 2, saved: false },
    // A reading with an unknown cathode is dropped, and what is left counts as unsaved.
    { name: "one unsound", text: JSON.stringify({ readings: [good, { ...good, cathode: 7 }], saved: true }), count: 1, saved: false },
  ];
  for (const c of cases) {
    const stored = storedSeries(c.text);
    assert.equal(stored.readings.length, c.count, c.name);
    assert.equal(stored.saved, c.saved, c.name);
  }
});

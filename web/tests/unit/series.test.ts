import assert from "node:assert/strict";
import { test } from "node:test";

import type { FitChoices, LabRow, SeriesReading } from "../../src/core";
import { kNoChoices, SeriesHistory } from "../../src/series";
import { choicesOf, kChunkReadings, legacyReadings, packChunks, packReadings, unpackReadings } from "../../src/seriesDocument";

// The apparatus the readings below are of.
const kApparatus = { cathodes: 4, filters: 5 };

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

test("own rows and switched points are steps of the same history; only readings and switches count as unsaved", () => {
  const row: LabRow = { group: "A", unit: "nm", light: 546.1, stopVoltage: 0.6, current: null, date: "", note: "" };
  const violettOut: FitChoices = { out: [[1, 4, 1]], in: [] };
  const h = new SeriesHistory([reading(0.1)]);
  h.setLab([row]);
  assert.equal(h.unsaved, false, "own rows are a file of their own");
  h.setChoices(violettOut);
  assert.equal(h.unsaved, true);
  h.undo();
  assert.deepEqual([h.lab, h.choices, h.unsaved], [[row], kNoChoices, false]);
  h.undo();
  assert.deepEqual([h.lab, voltages(h)], [[], [0.1]]);
  h.redo();
  h.redo();
  // Clearing the readings forgets the switches with them; undo brings both back.
  h.clear();
  assert.deepEqual([voltages(h), h.choices, h.lab], [[], kNoChoices, [row]]);
  h.undo();
  assert.equal(h.choices, violettOut);
  // Rows read back from the browser stand in the steps before them too.
  const fresh = new SeriesHistory();
  fresh.add(reading(0.2));
  fresh.keepLab([row]);
  fresh.undo();
  assert.deepEqual([voltages(fresh), fresh.lab], [[], [row]]);
});

test("a stored series names its switched points; keys that name no point are dropped", () => {
  const header = { choices: { out: [[1, 4, 1], [4, 0, 1], [0, 5, 1], [0, 0, 2], "x", [0, 0]], in: [[3, 2, 0]] } };
  assert.deepEqual(choicesOf(header, kApparatus), { out: [[1, 4, 1]], in: [[3, 2, 0]] });
  assert.deepEqual(choicesOf({}, kApparatus), kNoChoices, "a series stored before the switches");
  assert.deepEqual(choicesOf(null, kApparatus), kNoChoices);
});

test("a legacy entry is read back as far as it is sound; what is lost is kept as it was", () => {
  const good = reading(0.1);
  const whole = JSON.stringify({ readings: [good, { ...good, voltage: 0.2 }, { ...good, voltage: 0.3 }], saved: true });
  const cases: { name: string; text: string; voltages: number[]; unreadable: boolean; saved: boolean }[] = [
    { name: "sound", text: whole, voltages: [0.1, 0.2, 0.3], unreadable: false, saved: true },
    // A reading with an unknown cathode is dropped, and what is left counts as unsaved.
    { name: "one unsound", text: JSON.stringify({ readings: [good, { ...good, cathode: 7 }], saved: true }), voltages: [0.1], unreadable: true, saved: false },
    // Cut off in the third row: the two whole rows before it are kept.
    { name: "cut off", text: whole.slice(0, whole.lastIndexOf("voltage")), voltages: [0.1, 0.2], unreadable: true, saved: false },
    { name: "one row garbled", text: whole.replace('"voltage":0.2', '"voltage":0,2'), voltages: [0.1, 0.3], unreadable: true, saved: false },
    { name: "not a series", text: JSON.stringify({ readings: 3 }), voltages: [], unreadable: true, saved: false },
  ];
  for (const c of cases) {
    const back = legacyReadings(c.text, kApparatus);
    assert.deepEqual(back.readings.map((r) => r.voltage), c.voltages, c.name);
    assert.equal(back.unreadable > 0, c.unreadable, c.name);
    assert.equal(back.original, c.unreadable ? c.text : null, c.name);
    assert.equal(back.saved, c.saved, c.name);
  }
});

test("a stored series gives back its readings in hundredths; a damaged one keeps its readable rows", () => {
  const readings: SeriesReading[] = [
    { cathode: 3, filter: 4, bright: false, voltage: 1.05, current: 0 },
    { cathode: 0, filter: 0, bright: true, voltage: -0.01, current: 6.99 },
  ];
  const header = { id: "a", count: 2 };
  assert.deepEqual(unpackReadings(header, packChunks(readings, 0), kApparatus), { readings, unreadable: 0, original: null });

  const packed = packReadings(readings);
  const cases: { name: string; header: unknown; chunks: unknown[]; unreadable: number }[] = [
    { name: "a cathode that is none, and a cut row", header: { id: "a", count: 4 }, chunks: [new Int32Array([...packed, 7, 0, 0, 1])], unreadable: 2 },
    { name: "a chunk of another shape", header: { id: "a", count: 4 }, chunks: [packed, "x"], unreadable: 3 },
    { name: "a chunk missing", header: { id: "a", count: 5 }, chunks: [packed], unreadable: 3 },
  ];
  for (const c of cases) {
    const back = unpackReadings(c.header, c.chunks, kApparatus);
    assert.deepEqual(back.readings, readings, c.name);
    assert.equal(back.unreadable, c.unreadable, c.name);
    const original = JSON.parse(back.original!);
    assert.deepEqual(original.chunks, c.chunks.map((chunk) => (chunk instanceof Int32Array ? [...chunk] : chunk)), `${c.name}: the entry as it was`);
  }
});

test("a series is stored in chunks; a new reading changes only the last", () => {
  const many = Array.from({ length: kChunkReadings + 2 }, (_, i) => reading(i / 100));
  const chunks = packChunks(many, 0);
  assert.deepEqual(chunks.map((c) => c.length / 3), [kChunkReadings, 2]);
  assert.deepEqual(packChunks(many, 1), [chunks[1]]);
  assert.deepEqual(unpackReadings({ count: many.length }, chunks, kApparatus).readings.map((r) => r.voltage), many.map((r) => r.voltage));
});

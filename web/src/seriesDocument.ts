// A stored measurement series as a document: its id, name, date of the last change,
// version and number of readings, with the readings in chunks of their own. The readings
// are packed, three whole numbers a reading, in chunks of a few thousand, so that a new
// reading rewrites one chunk, not the series. Reading a series back checks every row:
// what is readable is kept, what is not is reported with the stored entry as it was.

import type { Attempt, FitChoices, PointKey, SampleAnswer, SeriesReading } from "./core";

// The task the series was measured for, as its code, the group's last checked answer and
// every answer it checked, with its time (entries stored before then have none).
export interface StoredTask {
  code: string;
  answers: SampleAnswer[];
  attempts?: Attempt[];
}

export interface SeriesDocument {
  id: string;
  name: string;
  changed: number;   // ms since 1970, the last change that landed
  version: number;   // counts the writes that landed: a tab writes only over the version it read
  count: number;     // readings, in chunks of kChunkReadings
  saved: boolean;    // whether an export holds these readings
  choices?: FitChoices;  // the points switched out of the fit or into it
  damaged?: string;  // a damaged entry as it was stored, until the pupil has it downloaded
  task?: StoredTask;
}

// The task a stored document names; an entry of another shape names none, and an answer
// that is no number is not given.
export function taskOf(header: unknown): StoredTask | undefined {
  const stored = (header as SeriesDocument | null)?.task;
  if (typeof stored?.code !== "string") return undefined;
  const figure = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);
  const answersOf = (list: unknown) => (Array.isArray(list) ? list : []).map((a: Partial<SampleAnswer> | null) =>
    ({ workFunction: figure(a?.workFunction), planck: figure(a?.planck), threshold: figure(a?.threshold) }));
  const attempts = (Array.isArray(stored.attempts) ? stored.attempts : [])
    .filter((a: Partial<Attempt> | null) => typeof a?.time === "string")
    .map((a: Attempt) => ({ time: a.time, answers: answersOf(a.answers) }));
  return { code: stored.code, answers: answersOf(stored.answers), attempts };
}

// The switched points a stored document names; keys of another shape are dropped, as
// they name no point.
export function choicesOf(header: unknown, apparatus: Apparatus): FitChoices {
  const stored = (header as SeriesDocument | null)?.choices;
  const keys = (list: unknown): PointKey[] => (Array.isArray(list) ? list : []).filter((k): k is PointKey =>
    Array.isArray(k) && k.length === 3 && Number.isInteger(k[0]) && k[0] >= 0 && k[0] < apparatus.cathodes &&
    Number.isInteger(k[1]) && k[1] >= 0 && k[1] < apparatus.filters && (k[2] === 0 || k[2] === 1));
  return { out: keys(stored?.out), in: keys(stored?.in) };
}

// A stored entry read back: the readable rows, and the entry as text where rows were lost.
export interface ReadBack {
  readings: SeriesReading[];
  unreadable: number;     // rows that could not be read
  original: string | null;
}

export const kChunkReadings = 4096;

// How many photocells (the cathodes, then a task's samples) and filters a reading can name.
export interface Apparatus {
  cathodes: number;
  filters: number;
}

// cathode | filter << 4 | bright << 8, then voltage and current in hundredths.
export function packReadings(readings: readonly SeriesReading[]): Int32Array {
  const packed = new Int32Array(3 * readings.length);
  readings.forEach((r, i) => {
    packed[3 * i] = r.cathode | (r.filter << 4) | (r.bright ? 1 << 8 : 0);
    packed[3 * i + 1] = Math.round(r.voltage * 100);
    packed[3 * i + 2] = Math.round(r.current * 100);
  });
  return packed;
}

function validReading(r: unknown, apparatus: Apparatus): r is SeriesReading {
  const x = r as SeriesReading;
  return typeof x === "object" && x !== null &&
    Number.isInteger(x.cathode) && x.cathode >= 0 && x.cathode < apparatus.cathodes &&
    Number.isInteger(x.filter) && x.filter >= 0 && x.filter < apparatus.filters &&
    typeof x.bright === "boolean" && Number.isFinite(x.voltage) && Number.isFinite(x.current);
}

function unpackRow(packed: Int32Array, i: number, apparatus: Apparatus): SeriesReading | null {
  const head = packed[3 * i];
  const r = { cathode: head & 15, filter: (head >> 4) & 15, bright: (head & (1 << 8)) !== 0,
    voltage: packed[3 * i + 1] / 100, current: packed[3 * i + 2] / 100 };
  return head >> 9 === 0 && validReading(r, apparatus) ? r : null;
}

// The chunks of `readings` from chunk `from` on, packed.
export function packChunks(readings: readonly SeriesReading[], from: number): Int32Array[] {
  const chunks: Int32Array[] = [];
  for (let start = from * kChunkReadings; start < readings.length; start += kChunkReadings) {
    chunks.push(packReadings(readings.slice(start, start + kChunkReadings)));
  }
  return chunks;
}

// The readings of a stored document and its chunks in order; rows that cannot be read,
// chunks of another shape and readings the document counts but no chunk holds are lost.
export function unpackReadings(header: unknown, chunks: readonly unknown[], apparatus: Apparatus): ReadBack {
  const readings: SeriesReading[] = [];
  let rows = 0;
  let unreadable = 0;
  for (const packed of chunks) {
    if (!(packed instanceof Int32Array)) {
      ++unreadable;
      continue;
    }
    const count = Math.floor(packed.length / 3);
    rows += Math.ceil(packed.length / 3);  // a cut row counts as one that cannot be read
    for (let i = 0; i < count; ++i) {
      const r = unpackRow(packed, i, apparatus);
      if (r) readings.push(r);
    }
  }
  const counted = Number((header as SeriesDocument | null)?.count);
  unreadable += rows - readings.length + (Number.isInteger(counted) && counted > rows ? counted - rows : 0);
  if (typeof header !== "object" || header === null) ++unreadable;
  return { readings, unreadable, original: unreadable > 0 ? describe({ ...(header as object), chunks }) : null };
}

// A stored entry as readable text, its packed rows as lists of numbers.
function describe(stored: unknown): string {
  try {
    return JSON.stringify(stored, (_, value) => (value instanceof Int32Array ? [...value] : value), 1) ?? String(stored);
  } catch {
    return String(stored);
  }
}

// What the page kept before it had a database: a JSON text in localStorage. A text
// damaged anywhere keeps every reading that can still be read whole.
export function legacyReadings(text: string, apparatus: Apparatus): ReadBack & { saved: boolean } {
  try {
    const parsed = JSON.parse(text) as { readings?: unknown; saved?: unknown };
    if (Array.isArray(parsed.readings)) {
      const readings = parsed.readings.filter((r): r is SeriesReading => validReading(r, apparatus));
      const unreadable = parsed.readings.length - readings.length;
      return { readings, unreadable, original: unreadable > 0 ? text : null, saved: parsed.saved === true && unreadable === 0 };
    }
  } catch {
    // read row by row below
  }
  const readings: SeriesReading[] = [];
  let unreadable = 0;
  for (const [row] of text.matchAll(/\{[^{}]*"cathode"[^{}]*\}?/g)) {
    let r: unknown = null;
    try {
      r = JSON.parse(row);
    } catch {
      // a cut row
    }
    if (validReading(r, apparatus)) readings.push(r);
    else ++unreadable;
  }
  return { readings, unreadable: Math.max(unreadable, 1), original: text, saved: false };
}

// The browser's database of the page (IndexedDB): the stored series as documents, which
// series each copy of the page last had open, and room for own lab rows. Every write is
// one transaction that lands whole or not at all, and lands only over the version the
// tab last read, so that two tabs never overwrite each other unseen. A write refused by
// the browser is handed back with its cause in German.

import type { SeriesDocument } from "./seriesDocument";

const kDatabase = "quantolux";
const kSeries = "series";
const kRows = "rows";    // [series id, chunk] → packed readings
const kLab = "lab";      // address of a copy of the page → its own lab rows
const kPages = "pages";  // address of a copy of the page → the series it had open
const kMeta = "meta";

// The browser refused to store; `cause` says why, in German.
export class StorageRefused extends Error {
  constructor(readonly cause: string) { super(cause); }
}

// Another tab wrote the document since this tab read it (or deleted it: `stored` null).
export class VersionConflict extends Error {
  constructor(readonly stored: SeriesDocument | null) { super("version conflict"); }
}

export function causeOf(error: unknown): string {
  const name = (error as DOMException | null)?.name ?? "";
  if (name === "QuotaExceededError") return "Der Speicher des Browsers für diese Seite ist voll.";
  if (name === "SecurityError" || name === "InvalidStateError") {
    return "Der Browser erlaubt dieser Seite keinen Speicher (privates Fenster oder Speichern abgeschaltet).";
  }
  if (name === "UnknownError" || name === "AbortError") return "Der Speicher des Browsers ist nicht erreichbar.";
  return `Der Browser hat das Speichern abgelehnt (${name || String(error)}).`;
}

export interface SeriesSummary {
  id: string;
  name: string;
  changed: number;
  count: number;
}

// The keys of a series' chunks from `from` on.
function chunksOf(id: string, from = 0): IDBKeyRange {
  return IDBKeyRange.bound([id, from], [id, Infinity]);
}

function done<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

export class SeriesStore {
  private constructor(private readonly db: IDBDatabase) {}

  static async open(): Promise<SeriesStore> {
    try {
      if (typeof indexedDB === "undefined") throw new DOMException("no IndexedDB", "SecurityError");
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => {
        const db = request.result;
        db.createObjectStore(kSeries, { keyPath: "id" });
        db.createObjectStore(kRows);
        db.createObjectStore(kLab, { keyPath: "id" });
        db.createObjectStore(kPages);
        db.createObjectStore(kMeta);
      };
      const db = await done(request);
      // A newer page in another tab upgrades the database: this one lets go.
      db.onversionchange = () => db.close();
      return new SeriesStore(db);
    } catch (error) {
      throw new StorageRefused(causeOf(error));
    }
  }

  // Runs `body` in one transaction; resolves when it committed, rejects when it did not.
  private transact<T>(stores: string[], mode: IDBTransactionMode, body: (tx: IDBTransaction, abort: (why: Error) => void) => T): Promise<T> {
    return new Promise((resolve, reject) => {
      let why: Error | null = null;
      let result: T;
      try {
        // A change is written on every reading: the operating system may put it on disk a
        // moment later; the transaction still lands whole or not at all.
        const tx = this.db.transaction(stores, mode, { durability: "relaxed" });
        const abort = (reason: Error) => {
          why = reason;
          tx.abort();
        };
        tx.oncomplete = () => resolve(result);
        tx.onabort = () => reject(why ?? new StorageRefused(causeOf(tx.error)));
        try {
          result = body(tx, abort);
        } catch (error) {
          abort(new StorageRefused(causeOf(error)));
        }
      } catch (error) {
        reject(new StorageRefused(causeOf(error)));
      }
    });
  }

  // A document and its chunks in order, as stored (undefined: there is none).
  async get(id: string): Promise<{ header: unknown; chunks: unknown[] } | undefined> {
    const [header, chunks] = await this.transact([kSeries, kRows], "readonly", (tx) => Promise.all([
      done(tx.objectStore(kSeries).get(id)),
      done(tx.objectStore(kRows).getAll(chunksOf(id))),
    ]));
    return header === undefined ? undefined : { header, chunks };
  }

  // Writes `doc` as the version after `expected` (0: a new document), with its chunks from
  // `rows.from` on (the ones before stay; those after the last are removed); without
  // `rows` the chunks stay as they are. The copy of the page at `page`, if given, then
  // opens it. Resolves with the document as stored.
  write(doc: SeriesDocument, expected: number, rows?: { from: number; chunks: Int32Array[] }, page?: string,
    extra?: (tx: IDBTransaction) => void): Promise<SeriesDocument> {
    const next: SeriesDocument = { ...doc, version: expected + 1, changed: Date.now() };
    return this.transact([kSeries, kRows, kPages, kMeta], "readwrite", (tx, abort) => {
      const series = tx.objectStore(kSeries);
      series.get(doc.id).onsuccess = (event) => {
        const stored = (event.target as IDBRequest<SeriesDocument | undefined>).result;
        if ((stored?.version ?? 0) !== expected) {
          abort(new VersionConflict(stored ?? null));
          return;
        }
        try {
          series.put(next);
          if (rows) {
            const store = tx.objectStore(kRows);
            rows.chunks.forEach((chunk, i) => store.put(chunk, [doc.id, rows.from + i]));
            store.delete(chunksOf(doc.id, rows.from + rows.chunks.length));
          }
          if (page) tx.objectStore(kPages).put(doc.id, page);
          extra?.(tx);
        } catch (error) {
          abort(new StorageRefused(causeOf(error)));
        }
      };
      return next;
    });
  }

  remove(id: string): Promise<void> {
    return this.transact([kSeries, kRows], "readwrite", (tx) => {
      tx.objectStore(kSeries).delete(id);
      tx.objectStore(kRows).delete(chunksOf(id));
    });
  }

  async list(): Promise<SeriesSummary[]> {
    const docs = await this.transact([kSeries], "readonly", (tx) => done(tx.objectStore(kSeries).getAll() as IDBRequest<SeriesDocument[]>));
    return docs
      .map((d) => ({ id: String(d.id), name: String(d.name), changed: Number(d.changed), count: Number(d.count) || 0 }))
      .sort((a, b) => b.changed - a.changed);
  }

  async pageSeries(page: string): Promise<string | undefined> {
    const id = await this.transact([kPages], "readonly", (tx) => done(tx.objectStore(kPages).get(page) as IDBRequest<string | undefined>));
    return id;
  }

  setPageSeries(page: string, id: string): Promise<void> {
    return this.transact([kPages], "readwrite", (tx) => { tx.objectStore(kPages).put(id, page); });
  }

  // The own lab rows a copy of the page keeps, as written (undefined: none yet).
  async labRows(page: string): Promise<unknown> {
    const record = await this.transact([kLab], "readonly", (tx) =>
      done(tx.objectStore(kLab).get(page) as IDBRequest<{ rows?: unknown } | undefined>));
    return record?.rows;
  }

  setLabRows(page: string, rows: readonly unknown[]): Promise<void> {
    return this.transact([kLab], "readwrite", (tx) => { tx.objectStore(kLab).put({ id: page, rows: [...rows] }); });
  }

  async migrated(): Promise<boolean> {
    return (await this.transact([kMeta], "readonly", (tx) => done(tx.objectStore(kMeta).get("migrated")))) !== undefined;
  }

  // Marks, in the same transaction as a write, that the old storage has been taken over.
  static markMigrated(tx: IDBTransaction): void { tx.objectStore(kMeta).put(Date.now(), "migrated"); }
}

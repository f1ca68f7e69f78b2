// Keeps the series the page shows in the browser's database: opens the one this copy of
// the page had open (taking over what older pages kept in localStorage), writes every
// change as a new version, tells the other tabs, and hears theirs. Nothing a tab shows
// is dropped: a change another tab made at the same time puts this tab's readings into
// a series of their own, and a refused write is reported while the readings stay.

import type { FitChoices, SeriesReading } from "./core";
import { pageLanguage } from "./numbers";
import { kNoChoices } from "./series";
import {
  choicesOf, kChunkReadings, legacyReadings, packChunks, taskOf, unpackReadings, type Apparatus, type SeriesDocument,
  type StoredTask,
} from "./seriesDocument";
import { SeriesStore, StorageRefused, VersionConflict, causeOf, type SeriesSummary } from "./store";

export const kLegacyKey = "quantolux.messreihe";
const kChannel = "quantolux.messreihen";

// A message between tabs: a document that landed, or one that was deleted.
interface News {
  id: string;
  version: number;  // 0: deleted
  page: string;     // the copy of the page that wrote it
}

// A series as the page opens it.
export interface OpenedSeries {
  readings: SeriesReading[];
  saved: boolean;
  // A damaged entry: how many rows were lost; its text stays for download.
  unreadable: number;
  choices: FitChoices;
}

export function dateText(ms: number): string {
  return new Date(ms).toLocaleString(pageLanguage(), { dateStyle: "medium", timeStyle: "short" });
}

function newId(): string {
  return crypto.randomUUID?.() ?? `${Date.now()}-${Math.random().toString(36).slice(2)}`;
}

export class SeriesKeeper {
  // The store stays null where the browser gives no database; the readings then live in the page only.
  private store: SeriesStore | null = null;
  private readonly channel: BroadcastChannel | null =
    typeof BroadcastChannel === "function" ? new BroadcastChannel(kChannel) : null;
  private readonly page = location.origin + location.pathname;
  private doc!: SeriesDocument;
  // The readings the stored chunks of `doc` hold (null: not known, all are written again).
  private written: readonly SeriesReading[] | null = null;
  private pending: { readings: readonly SeriesReading[]; saved: boolean; choices: FitChoices } | null = null;
  private landed: Promise<void> = Promise.resolve();
  private busy = false;
  private changedHere = false;  // whether this tab has changed its series since it opened it
  private migrating = false;    // the open series comes from the old entry, which stays until it landed

  // Why the last write did not land (null: the series as shown is stored).
  refused: string | null = null;
  // Another tab changed the open series: its readings, and what to tell the pupil.
  onOtherTab: (opened: OpenedSeries, message: string) => void = () => {};
  // The stored series changed (here or in another tab).
  onListChanged: () => void = () => {};
  // A write landed or was refused; `message` is for the pupil.
  onReport: (message: string, failed: boolean) => void = () => {};

  // What a stored reading may name, to tell a damaged one.
  constructor(private readonly apparatus: Apparatus) {}

  get name(): string { return this.doc.name; }
  get id(): string { return this.doc.id; }
  get damaged(): string | undefined { return this.doc.damaged; }
  // The task the open series was measured for; written with the series' next change.
  get task(): StoredTask | undefined { return taskOf(this.doc); }
  set task(task: StoredTask | undefined) { this.doc = { ...this.doc, task }; }
  get available(): boolean { return this.store !== null; }
  // A change is still on its way into the database.
  get writing(): boolean { return this.busy; }

  // Opens the database and the series this copy of the page had open; never throws.
  async start(): Promise<OpenedSeries> {
    this.doc = this.emptyDocument();
    try {
      this.store = await SeriesStore.open();
    } catch (error) {
      this.refused = (error as StorageRefused).cause ?? causeOf(error);
      return { readings: [], saved: true, unreadable: 0, choices: kNoChoices };
    }
    this.channel?.addEventListener("message", (event: MessageEvent<News>) => void this.hear(event.data));
    try {
      const migrated = await this.migrate();
      if (migrated) return migrated;
      // A reload keeps the tab's own series; a new tab takes the one its copy had open.
      for (const id of [this.tabSeries(), await this.store.pageSeries(this.page)]) {
        const stored = id === undefined ? undefined : await this.store.get(id);
        if (stored !== undefined) return this.adopt(stored);
      }
    } catch (error) {
      this.refused = error instanceof StorageRefused ? error.cause : causeOf(error);
    }
    return { readings: [], saved: true, unreadable: 0, choices: kNoChoices };
  }

  // The series this tab had open before a reload (kept per tab and per copy of the page).
  private tabSeries(): string | undefined {
    try {
      return sessionStorage.getItem(`${kLegacyKey}:${this.page}`) ?? undefined;
    } catch {
      return undefined;
    }
  }

  private rememberInTab(id: string): void {
    try {
      sessionStorage.setItem(`${kLegacyKey}:${this.page}`, id);
    } catch {
      // the copy of the page remembers it in the database too
    }
  }

  private emptyDocument(name = `Messreihe vom ${dateText(Date.now())}`): SeriesDocument {
    this.written = null;
    this.migrating = false;  // another series: the old entry stays for the next start
    return { id: newId(), name, changed: Date.now(), version: 0, count: 0, saved: true };
  }

  // Makes a stored document the open one.
  private adopt(stored: { header: unknown; chunks: unknown[] }): OpenedSeries {
    const back = unpackReadings(stored.header, stored.chunks, this.apparatus);
    const doc = stored.header as SeriesDocument;
    this.doc = { ...doc, id: String(doc.id), name: String(doc.name ?? "Messreihe"), version: Number(doc.version) || 0,
      damaged: back.original ?? doc.damaged };
    this.changedHere = false;
    this.migrating = false;
    this.written = back.unreadable === 0 ? back.readings : null;
    this.rememberInTab(this.doc.id);
    return { readings: back.readings, saved: doc.saved === true && back.unreadable === 0, unreadable: back.unreadable,
      choices: choicesOf(doc, this.apparatus) };
  }

  // The series older pages kept in localStorage becomes a document, once; the old entry
  // is removed only after the document landed.
  private async migrate(): Promise<OpenedSeries | null> {
    let text: string | null = null;
    try {
      text = localStorage.getItem(kLegacyKey);
    } catch {
      return null;  // no localStorage: nothing was kept there
    }
    if (text === null || (await this.store!.migrated())) return null;
    const back = legacyReadings(text, this.apparatus);
    const doc: SeriesDocument = {
      ...this.emptyDocument("Messreihe (aus der früheren Seite)"),
      count: back.readings.length, saved: back.saved, ...(back.original !== null ? { damaged: back.original } : {}),
    };
    this.doc = doc;
    this.migrating = true;
    const opened = { readings: back.readings, saved: back.saved, unreadable: back.unreadable, choices: kNoChoices };
    try {
      this.landedAs(await this.store!.write(doc, 0, { from: 0, chunks: packChunks(back.readings, 0) }, this.page,
        SeriesStore.markMigrated), back.readings);
    } catch (error) {
      // Shown all the same; the next change that lands completes the migration.
      this.refused = error instanceof StorageRefused ? error.cause : causeOf(error);
    }
    return opened;
  }

  // A write of the open series landed; the old entry goes once its readings are stored.
  private landedAs(doc: SeriesDocument, readings: readonly SeriesReading[]): void {
    // A task set while the write was on its way stays, and goes with the next one.
    this.doc = { ...doc, task: this.doc.task };
    this.written = readings;
    if (this.migrating) {
      this.migrating = false;
      localStorage.removeItem(kLegacyKey);
    }
    this.announce(doc);
  }

  // Stores the series as shown; later calls replace a write that has not begun.
  save(readings: readonly SeriesReading[], saved: boolean, choices: FitChoices): void {
    this.pending = { readings, saved, choices };
    this.changedHere = true;
    if (!this.busy) this.landed = this.drain();
  }

  // Resolves when every change so far has landed or was refused.
  whenStored(): Promise<void> { return this.landed; }

  private async drain(): Promise<void> {
    this.busy = true;
    try {
      while (this.pending && this.store) {
        const { readings, saved, choices } = this.pending;
        this.pending = null;
        await this.writeOpen(readings, saved, choices);
      }
    } finally {
      this.busy = false;
    }
  }

  private async writeOpen(readings: readonly SeriesReading[], saved: boolean, choices: FitChoices): Promise<void> {
    const wanted: SeriesDocument = { ...this.doc, count: readings.length, saved, choices };
    // Only the chunks from the first reading that differs from what is stored.
    let same = 0;
    const written = this.written;
    if (written) {
      const shortest = Math.min(written.length, readings.length);
      while (same < shortest && written[same] === readings[same]) ++same;
    }
    const from = Math.floor(same / kChunkReadings);
    try {
      this.landedAs(await this.store!.write(wanted, this.doc.version, { from, chunks: packChunks(readings, from) }, this.page,
        this.migrating ? SeriesStore.markMigrated : undefined), readings);
      if (this.refused !== null) this.onReport("Die Messreihe ist wieder im Browser gespeichert.", false);
      this.refused = null;
    } catch (error) {
      if (error instanceof VersionConflict) {
        await this.keepApart(wanted, error.stored, readings);
        return;
      }
      this.refused = error instanceof StorageRefused ? error.cause : causeOf(error);
      this.onReport(`Nicht gespeichert: ${this.refused} Die Messwerte bleiben auf dieser Seite; bitte als CSV exportieren.`, true);
    }
  }

  // Another tab changed or deleted the series while this one changed it too: this tab's
  // readings become a series of their own, so that neither tab's readings are lost.
  private async keepApart(wanted: SeriesDocument, stored: SeriesDocument | null, readings: readonly SeriesReading[]): Promise<void> {
    const name = `${wanted.name} (zweite Registerkarte)`;
    const apart: SeriesDocument = { ...wanted, id: newId(), name, version: 0 };
    try {
      this.landedAs(await this.store!.write(apart, 0, { from: 0, chunks: packChunks(readings, 0) }, this.page,
        this.migrating ? SeriesStore.markMigrated : undefined), readings);
      this.refused = null;
      this.onReport(
        `Eine andere Registerkarte hat „${wanted.name}“ zur selben Zeit ${stored ? "geändert" : "gelöscht"}. ` +
        `Die Messwerte dieser Registerkarte sind jetzt als „${name}“ gespeichert.`, false);
    } catch (error) {
      this.refused = error instanceof StorageRefused ? error.cause : causeOf(error);
      this.onReport(`Nicht gespeichert: ${this.refused} Die Messwerte bleiben auf dieser Seite; bitte als CSV exportieren.`, true);
    }
  }

  private announce(doc: SeriesDocument): void {
    this.rememberInTab(doc.id);
    this.channel?.postMessage({ id: doc.id, version: doc.version, page: this.page } satisfies News);
    this.onListChanged();
  }

  private async hear(news: News): Promise<void> {
    this.onListChanged();
    if (!this.store) return;
    // A tab of the same copy that has not changed its own new series yet joins the other's.
    const joins = news.id !== this.doc.id && news.page === this.page && news.version > 0 && this.doc.version === 0 && !this.changedHere;
    if (news.id !== this.doc.id && !joins) return;
    if (news.version === 0) {
      // Deleted elsewhere: this tab's readings are stored again under the same name.
      this.doc = { ...this.doc, version: 0 };
      this.written = null;
      this.onReport(`Eine andere Registerkarte hat „${this.doc.name}“ gelöscht; die Messwerte dieser Registerkarte bleiben hier und sind wieder gespeichert.`, false);
      this.resave();
      return;
    }
    // A change of this tab that has not landed yet meets the other one in keepApart.
    if (news.version <= this.doc.version || this.busy || this.pending) return;
    if (this.refused !== null && this.changedHere) {
      // This tab's readings are not stored: they stay in view, and go to a series of their
      // own once a write lands.
      this.onReport(`Eine andere Registerkarte hat „${this.doc.name}“ geändert. Diese Registerkarte zeigt weiter ` +
        `ihre Messwerte, die noch nicht gespeichert sind: ${this.refused} Bitte als CSV exportieren.`, true);
      return;
    }
    const stored = await this.store.get(news.id);
    if (stored === undefined || this.busy || this.pending) return;
    const opened = this.adopt(stored);
    this.onOtherTab(opened, `Eine andere Registerkarte hat „${this.doc.name}“ geändert; hier stehen jetzt ihre ${opened.readings.length} Messwerte.`);
  }

  // Asks the view for the readings it shows and stores them (set by the view).
  resave: () => void = () => {};

  // --- The list of stored series --------------------------------------------------------
  list(): Promise<SeriesSummary[]> { return this.store ? this.store.list() : Promise.resolve([]); }

  // A new, empty series, stored at once so that it stands in the list.
  // The own lab rows this copy of the page keeps, as stored (undefined: none, or no database).
  async loadLab(): Promise<unknown> {
    if (!this.store) return undefined;
    try {
      return await this.store.labRows(this.page);
    } catch (error) {
      this.onReport(`Die gespeicherten eigenen Messwerte ließen sich nicht lesen: ${(error as StorageRefused).cause}`, true);
      return undefined;
    }
  }

  // Keeps the own lab rows of this copy; a refused write is said as the series' are, and the
  // rows stay on the page.
  async saveLab(rows: readonly unknown[]): Promise<void> {
    if (!this.store) return;
    try {
      await this.store.setLabRows(this.page, rows);
    } catch (error) {
      this.onReport(`Die eigenen Messwerte wurden nicht gespeichert: ${(error as StorageRefused).cause} ` +
        "Bitte mit „Eigene Messwerte speichern…“ sichern.", true);
    }
  }

  async startNew(): Promise<void> {
    await this.landed;  // the open series' last change lands in that series
    this.doc = this.emptyDocument();
    this.pending = null;
    this.save([], true, kNoChoices);
    await this.landed;
  }

  async open(id: string): Promise<OpenedSeries | null> {
    if (!this.store) return null;
    await this.landed;
    const stored = await this.store.get(id);
    if (stored === undefined) return null;
    const opened = this.adopt(stored);
    await this.store.setPageSeries(this.page, id);
    return opened;
  }

  async rename(id: string, name: string): Promise<void> {
    if (!this.store) return;
    if (id === this.doc.id) {
      await this.landed;
      this.doc = { ...this.doc, name };
      this.doc = await this.store.write(this.doc, this.doc.version, undefined, this.page);
      this.announce(this.doc);
      return;
    }
    const header = (await this.store.get(id))?.header as SeriesDocument | undefined;
    if (!header) return;
    this.announce(await this.store.write({ ...header, name }, header.version));
  }

  async remove(id: string): Promise<void> {
    if (!this.store) return;
    if (id === this.doc.id) {
      await this.landed;
      this.doc = this.emptyDocument();
    }
    await this.store.remove(id);
    this.channel?.postMessage({ id, version: 0, page: this.page } satisfies News);
    this.onListChanged();
  }

  // The damaged entry was downloaded: the document no longer keeps it.
  forgetDamaged(readings: readonly SeriesReading[], saved: boolean, choices: FitChoices): void {
    const { damaged: _, ...rest } = this.doc;
    this.doc = rest;
    this.save(readings, saved, choices);
  }
}

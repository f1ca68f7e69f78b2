// "Gespeicherte Messreihen": the series the browser keeps for this page, with name, date
// and number of readings; open, rename and delete (after a question), and a new series,
// so that two pupils on one account keep two series.

import { kNoChoices } from "./series";
import { dateText, type OpenedSeries, type SeriesKeeper } from "./seriesKeeper";
import { causeOf, StorageRefused, VersionConflict, type SeriesSummary } from "./store";

export interface SavedSeriesActions {
  opened: (series: OpenedSeries, message: string) => void;  // another series is open now
  emptied: () => void;  // a new, empty series is open now
  said: (message: string) => void;  // a renaming, or what went wrong
}

function button(text: string, label: string, action: () => void): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = text;
  b.setAttribute("aria-label", label);
  b.addEventListener("click", action);
  return b;
}

export class SavedSeriesList {
  readonly element = document.createElement("details");
  private readonly list = document.createElement("table");

  constructor(private readonly keeper: SeriesKeeper, private readonly actions: SavedSeriesActions) {
    const summary = document.createElement("summary");
    summary.textContent = "Gespeicherte Messreihen";
    const startNew = button("Neue Messreihe", "Neue Messreihe anlegen", () => void this.guarded(() => this.startNew()));
    this.element.className = "series-saved";
    this.list.className = "series-saved-list";
    this.element.append(summary, this.list, startNew);
    this.element.addEventListener("toggle", () => void this.update());
    keeper.onListChanged = () => void this.update();
  }

  async update(): Promise<void> {
    if (!this.element.open) return;
    if (!this.keeper.available) {
      this.list.replaceChildren(this.line("Der Browser gibt dieser Seite keinen Speicher; es ist keine Messreihe gespeichert."));
      return;
    }
    let all: SeriesSummary[];
    try {
      all = await this.keeper.list();
    } catch {
      this.list.replaceChildren(this.line("Die gespeicherten Messreihen lassen sich gerade nicht lesen."));
      return;
    }
    const head = document.createElement("tr");
    for (const title of ["Name", "Geändert", "Messwerte", ""]) {
      const th = document.createElement("th");
      th.textContent = title;
      head.append(th);
    }
    const rows = all.map((s) => {
      const tr = document.createElement("tr");
      const name = document.createElement("td");
      name.textContent = s.name + (s.id === this.keeper.id ? " (offen)" : "");
      const date = document.createElement("td");
      date.textContent = dateText(s.changed);
      const count = document.createElement("td");
      count.textContent = String(s.count);
      const actions = document.createElement("td");
      actions.append(
        button("Öffnen", `${s.name} öffnen`, () => void this.guarded(() => this.open(s))),
        button("Umbenennen", `${s.name} umbenennen`, () => void this.guarded(() => this.rename(s))),
        button("Löschen", `${s.name} löschen`, () => void this.guarded(() => this.remove(s))),
      );
      tr.append(name, date, count, actions);
      return tr;
    });
    this.list.replaceChildren(head, ...(rows.length > 0 ? rows : [this.line("Noch keine Messreihe gespeichert.")]));
  }

  private line(text: string): HTMLTableRowElement {
    const tr = document.createElement("tr");
    const td = document.createElement("td");
    td.colSpan = 4;
    td.textContent = text;
    tr.append(td);
    return tr;
  }

  // A step the browser's storage refused changes nothing and is said.
  private async guarded(step: () => Promise<void>): Promise<void> {
    try {
      await step();
    } catch (error) {
      const cause = error instanceof VersionConflict ? "Eine andere Registerkarte hat die Messreihe gerade geändert; bitte noch einmal versuchen."
        : error instanceof StorageRefused ? error.cause : causeOf(error);
      this.actions.said(`Nicht ausgeführt: ${cause}`);
      await this.update();
    }
  }

  private async open(s: SeriesSummary): Promise<void> {
    const opened = await this.keeper.open(s.id);
    if (!opened) {
      this.actions.opened({ readings: [], saved: true, unreadable: 0, choices: kNoChoices }, `„${s.name}“ gibt es nicht mehr.`);
      return;
    }
    this.actions.opened(opened, `„${this.keeper.name}“ geöffnet: ${opened.readings.length} Messwerte.`);
    await this.update();
  }

  private async rename(s: SeriesSummary): Promise<void> {
    const name = prompt("Neuer Name der Messreihe:", s.name)?.trim();
    if (!name || name === s.name) return;
    await this.keeper.rename(s.id, name);
    this.actions.said(`„${s.name}“ heißt jetzt „${name}“.`);
    await this.update();
  }

  private async remove(s: SeriesSummary): Promise<void> {
    if (!confirm(`Die Messreihe „${s.name}“ mit ${s.count} Messwerten löschen?`)) return;
    const wasOpen = s.id === this.keeper.id;
    await this.keeper.remove(s.id);
    if (wasOpen) this.actions.emptied();
    await this.update();
  }

  private async startNew(): Promise<void> {
    await this.keeper.startNew();
    this.actions.emptied();
    await this.update();
  }
}

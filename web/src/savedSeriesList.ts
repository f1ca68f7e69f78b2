// "Gespeicherte Messreihen": the series the browser keeps for this page, with name, date
// and number of readings; open, rename and delete (after a question), and a new series,
// so that two pupils on one account keep two series.

import type { TextKey } from "@export/textKeys";
import type { Core } from "./core";
import { html } from "./dom";
import { kNoChoices } from "./series";
import { dateText, type OpenedSeries, type SeriesKeeper } from "./seriesKeeper";
import { causeOf, StorageRefused, VersionConflict, type SeriesSummary } from "./store";
import { say, text } from "./texts";

export interface SavedSeriesActions {
  opened: (series: OpenedSeries, message: string) => void;  // another series is open now
  emptied: () => void;  // a new, empty series is open now
  said: (message: string) => void;  // a renaming, or what went wrong
}

function button(words: string, label: string, action: () => void): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = words;
  b.setAttribute("aria-label", label);
  b.addEventListener("click", action);
  return b;
}

export class SavedSeriesList {
  readonly element = document.createElement("details");
  private readonly list = document.createElement("table");

  constructor(private readonly core: Core, private readonly keeper: SeriesKeeper, private readonly actions: SavedSeriesActions) {
    const summary = document.createElement("summary");
    summary.textContent = text("series_saved");
    const startNew = button(text("series_saved_new"), text("series_saved_new_name"), () => void this.guarded(() => this.startNew()));
    this.element.className = "series-saved";
    this.list.className = "series-saved-list";
    this.element.append(summary, this.list, startNew);
    this.element.addEventListener("toggle", () => void this.update());
    keeper.onListChanged = () => void this.update();
  }

  async update(): Promise<void> {
    if (!this.element.open) return;
    if (!this.keeper.available) {
      this.list.replaceChildren(this.line(text("series_saved_no_storage")));
      return;
    }
    let all: SeriesSummary[];
    try {
      all = await this.keeper.list();
    } catch {
      this.list.replaceChildren(this.line(text("series_saved_unreadable")));
      return;
    }
    const head = document.createElement("tr");
    for (const title of [text("series_saved_name_heading"), text("series_saved_changed_heading"), text("series_saved_count_heading")]) {
      const th = document.createElement("th");
      th.textContent = title;
      head.append(th);
    }
    // The buttons' column has no heading on the screen, but a header cell needs words.
    const commands = document.createElement("th");
    commands.append(html("span", { className: "spoken-only", textContent: text("series_saved_commands_heading") }));
    head.append(commands);
    const rows = all.map((s) => {
      const tr = document.createElement("tr");
      const name = document.createElement("td");
      name.textContent = s.id === this.keeper.id ? this.say("series_saved_open_one", { name: s.name }) : s.name;
      const date = document.createElement("td");
      date.textContent = dateText(s.changed);
      const count = document.createElement("td");
      count.textContent = String(s.count);
      const actions = document.createElement("td");
      actions.append(
        button(text("series_saved_open"), this.say("series_saved_open_name", { name: s.name }), () => void this.guarded(() => this.open(s))),
        button(text("series_saved_rename"), this.say("series_saved_rename_name", { name: s.name }), () => void this.guarded(() => this.rename(s))),
        button(text("series_saved_delete"), this.say("series_saved_delete_name", { name: s.name }), () => void this.guarded(() => this.remove(s))),
      );
      tr.append(name, date, count, actions);
      return tr;
    });
    this.list.replaceChildren(head, ...(rows.length > 0 ? rows : [this.line(text("series_saved_none"))]));
  }

  private say(key: TextKey, args: Readonly<Record<string, string | number>>): string { return say(this.core, key, args); }

  private line(words: string): HTMLTableRowElement {
    const tr = document.createElement("tr");
    const td = document.createElement("td");
    td.colSpan = 4;
    td.textContent = words;
    tr.append(td);
    return tr;
  }

  // A step the browser's storage refused changes nothing and is said.
  private async guarded(step: () => Promise<void>): Promise<void> {
    try {
      await step();
    } catch (error) {
      const cause = error instanceof VersionConflict ? text("series_saved_conflict")
        : error instanceof StorageRefused ? error.cause : causeOf(error);
      this.actions.said(this.say("series_saved_not_done", { cause }));
      await this.update();
    }
  }

  private async open(s: SeriesSummary): Promise<void> {
    const opened = await this.keeper.open(s.id);
    if (!opened) {
      this.actions.opened({ readings: [], saved: true, unreadable: 0, choices: kNoChoices }, this.say("series_saved_gone", { name: s.name }));
      return;
    }
    this.actions.opened(opened, this.say("series_saved_opened", { name: this.keeper.name, count: opened.readings.length }));
    await this.update();
  }

  private async rename(s: SeriesSummary): Promise<void> {
    const name = prompt(text("series_saved_rename_prompt"), s.name)?.trim();
    if (!name || name === s.name) return;
    await this.keeper.rename(s.id, name);
    this.actions.said(this.say("series_saved_renamed", { old: s.name, name }));
    await this.update();
  }

  private async remove(s: SeriesSummary): Promise<void> {
    if (!confirm(this.say("series_saved_delete_question", { name: s.name, count: s.count }))) return;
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

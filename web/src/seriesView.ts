// The "Messreihe" panel: the live reading and its recording, the table with delete, undo
// and redo, the U-f diagram with one fitted line per cathode, the results, CSV export and
// import in the desktop program's format. The browser's database keeps the series
// (seriesKeeper.ts); the panel says when it could not.

import type { ChartColours, Core, Evaluation, LabRow, PageLocale, PointKey, SeriesReading } from "./core";
import type { Experiment } from "./experiment";
import { download, html, keyEntry } from "./dom";
import millikanExample from "@export/millikan-1916-natrium.csv";
import { kPlotHeight, kPlotWidth, plotSvg } from "./plot";
import { resultsNodes } from "./results";
import { LabRowDialog } from "./labRowDialog";
import { PointList } from "./pointList";
import { kNoChoices, SeriesHistory, type SeriesState } from "./series";
import type { OpenedSeries, SeriesKeeper } from "./seriesKeeper";
import type { StoredTask } from "./seriesDocument";
import { SavedSeriesList } from "./savedSeriesList";
import { SeriesTable } from "./seriesTable";
import { say, text } from "./texts";
import type { TextKey } from "@export/textKeys";
import type { WindowTable } from "@export/windowTable";

const kSvg = "http://www.w3.org/2000/svg";

// The points of readings, each drawn once: a point measured again would only cover itself,
// and a long series would otherwise draw thousands of circles on each change.
function distinctPoints(readings: readonly SeriesReading[]): [number, number][] {
  const seen = new Set<number>();
  const points: [number, number][] = [];
  for (const r of readings) {
    // Readings are in hundredths: one number names the point.
    const key = Math.round(r.voltage * 100) * 1e6 + Math.round(r.current * 100);
    if (seen.has(key)) continue;
    seen.add(key);
    points.push([r.voltage, r.current]);
  }
  return points;
}

// What an undo or a redo says it changed.
interface StepWords { readings: TextKey; lab: TextKey; points: TextKey }
const kUndone: StepWords = { readings: "series_undone_readings", lab: "series_undone_lab", points: "series_undone_points" };
const kRedone: StepWords = { readings: "series_redone_readings", lab: "series_redone_lab", points: "series_redone_points" };

export class SeriesView {
  readonly dialog: HTMLDialogElement;
  // Called when the panel opens or closes (the window makes room for it).
  onToggle: () => void = () => {};
  // Called after a reading was recorded, with its row number.
  onRecorded: (number: number) => void = () => {};
  private history: SeriesHistory;
  // What the core holds: a part of the history's state that is the same object needs no call.
  private held: SeriesState = { readings: [], lab: [], choices: kNoChoices };
  private counted = 0;  // points the fit counts, for the undo's words
  private readonly live = html("p", { className: "series-live" });
  // Every change of the series is said here, for the eye and for screen readers.
  private readonly hint = html("p", { className: "series-hint", role: "status" });
  private readonly title = html("h2");
  private readonly table: SeriesTable;
  private readonly notice = html("div", { className: "series-notice", role: "alert", hidden: true });
  private readonly damage = html("div", { className: "series-notice", hidden: true });
  private readonly saved: SavedSeriesList;
  private readonly diagram = document.createElementNS(kSvg, "svg");
  private readonly characteristic = document.createElementNS(kSvg, "svg");
  private readonly characteristicTitle = html("h3");
  private readonly diagramKey = html("p", { className: "series-key" });
  private readonly colours: ChartColours;
  private readonly photocells: string[];  // the names a reading's cathode stands for
  // Resolves when the own rows kept in the browser are back in the table: for the tests.
  labRestored: Promise<void> = Promise.resolve();
  private readonly results = html("div", { className: "series-results" });
  private readonly labTable = html("table", { className: "lab-table" });
  private readonly labDialog: LabRowDialog;
  private readonly points: PointList;
  private readonly undoButton = html("button", { type: "button", textContent: text("series_undo") });
  private readonly redoButton = html("button", { type: "button", textContent: text("series_redo") });
  private readonly deleteButton = html("button", { type: "button", textContent: text("series_delete_rows") });
  // Opens the class's evaluation; its words and action are the page's (main.ts).
  readonly classButton = html("button", { type: "button" });
  // The task's commands, filled in by the page (task.ts).
  readonly taskButtons = html("div", { className: "series-buttons" });

  constructor(
    private readonly core: Core,
    private readonly experiment: Experiment,
    private readonly table_: WindowTable,
    private readonly locale: PageLocale,
    private readonly keeper: SeriesKeeper,
    opened: OpenedSeries,
  ) {
    this.colours = core.chartColours();
    this.photocells = core.photocells();
    this.history = new SeriesHistory(opened.readings, opened.saved, [], opened.choices);
    this.table = new SeriesTable(core);
    this.labDialog = new LabRowDialog(core, (typed) => {
      const refused = this.core.addTypedLabRow(typed);
      if (refused) return refused;
      const rows = this.core.labRows();
      this.changeLab(rows, this.say("series_lab_added", { count: rows.length }));
      return null;
    });
    this.points = new PointList(core, table_, (key, name) => this.switchPoint(key, name));
    this.saved = new SavedSeriesList(core, keeper, {
      opened: (series, message) => {
        this.show(series, message);
        this.switched?.(this.task);
      },
      emptied: () => this.showEmpty(),
      said: (message) => {
        this.title.textContent = keeper.name;
        this.hint.textContent = message;
      },
    });
    this.dialog = this.build();
    document.body.appendChild(this.dialog);
    // Leaving the page with readings no export holds, or before the last change is stored, asks first.
    window.addEventListener("beforeunload", (event) => {
      if (this.history.unsaved || this.keeper.writing) event.preventDefault();
    });
    document.addEventListener("keydown", (event) => this.recordKey(event));
    // Undo and redo only where the pupil sees what they change.
    this.dialog.addEventListener("keydown", (event) => this.historyKey(event));
    keeper.onOtherTab = (series, message) => {
      this.show(series, message);
      this.switched?.(this.task);
    };
    keeper.onReport = (message, failed) => this.report(message, failed);
    keeper.resave = () => keeper.save(this.history.readings, !this.history.unsaved, this.history.choices);
    this.drawLabTable();
    this.refresh(false);
    this.labRestored = this.restoreLab();
    if (keeper.refused !== null) {
      this.report(this.say("series_not_stored", { cause: keeper.refused }), true);
    }
    this.showDamage(opened.unreadable);
  }

  // A new, empty series in the panel; the task open on the page is measured in it.
  private showEmpty(): void {
    this.show({ readings: [], saved: true, unreadable: 0, choices: kNoChoices }, this.say("series_new", { name: this.keeper.name }));
    this.emptied?.();
  }

  // Starts a new series in the panel; the one in view stays stored and listed.
  async startFresh(): Promise<void> {
    await this.keeper.startNew();
    this.showEmpty();
  }

  // Another series in the panel (opened from the list, or changed by another tab); its
  // own undo steps begin here. The own rows belong to the copy of the page and stay.
  private show(series: OpenedSeries, message: string): void {
    this.history = new SeriesHistory(series.readings, series.saved, this.history.lab, series.choices);
    this.refresh(false);
    this.hint.textContent = message;
    this.showDamage(series.unreadable);
  }

  // A refused write, said until a write lands; the export is one click away.
  private report(message: string, failed: boolean): void {
    this.hint.textContent = message;
    if (!failed) {
      this.notice.hidden = true;
      return;
    }
    const exportButton = html("button", { type: "button", textContent: text("series_export_now") });
    exportButton.addEventListener("click", () => this.exportCsv());
    this.notice.replaceChildren(html("p", { textContent: message }), exportButton);
    this.notice.hidden = false;
  }

  // A damaged stored entry: what was read is shown, the entry as it was can be downloaded.
  private showDamage(unreadable: number): void {
    const original = this.keeper.damaged;
    if (original === undefined) {
      this.damage.hidden = true;
      return;
    }
    const download = html("button", { type: "button", textContent: text("series_damaged_download") });
    download.addEventListener("click", () => {
      this.download(new Blob([original], { type: "application/json" }), text("series_damaged_file_name"));
      this.keeper.forgetDamaged(this.history.readings, !this.history.unsaved, this.history.choices);
      this.damage.hidden = true;
    });
    const count = this.history.readings.length;
    const message = unreadable > 0
      ? this.say("series_damaged_rows", { lost: unreadable, count })
      : this.say("series_damaged_parts", { count });
    this.damage.replaceChildren(html("p", { textContent: message }), download);
    this.damage.hidden = false;
    this.hint.textContent = message;
  }


  private say(key: TextKey, args: Readonly<Record<string, string | number>>): string { return say(this.core, key, args); }

  open(): void {
    if (!this.dialog.open) {
      this.dialog.show();
      this.onToggle();
    }
    this.showLive();
    this.dialog.querySelector<HTMLButtonElement>(".series-record")?.focus();
  }

  private build(): HTMLDialogElement {
    const record = html("button", { type: "button", className: "series-record", textContent: text("series_record") });
    record.setAttribute("aria-keyshortcuts", "Control+M");
    record.addEventListener("click", () => this.record());
    const clear = html("button", { type: "button", textContent: text("series_clear") });
    clear.addEventListener("click", () => {
      const count = this.history.readings.length;
      if (count > 0 && confirm(this.say("series_clear_question", { count }))) {
        this.change(() => this.history.clear(), text("series_cleared"));
      }
    });
    this.deleteButton.addEventListener("click", () => {
      const rows = this.table.selectedRows;
      if (rows.length === 0) {
        this.hint.textContent = text("series_delete_choose");
        return;
      }
      this.change(() => this.history.remove(rows), this.say("series_rows_deleted", { count: rows.length }));
    });
    this.undoButton.setAttribute("aria-keyshortcuts", "Control+Z");
    this.undoButton.addEventListener("click", () => this.undo());
    this.redoButton.setAttribute("aria-keyshortcuts", "Control+Y");
    this.redoButton.addEventListener("click", () => this.redo());
    const exportButton = html("button", { type: "button", textContent: text("series_export") });
    exportButton.addEventListener("click", () => this.exportCsv());
    // The browser's own file button speaks the browser's language; a German one opens it.
    const file = html("input", { type: "file", accept: ".csv,text/csv", hidden: true });
    file.setAttribute("aria-label", text("series_open_file_name"));
    file.addEventListener("change", () => void this.openCsv(file));
    const openButton = html("button", { type: "button", textContent: text("series_open") });
    openButton.addEventListener("click", () => file.click());
    const saveDiagram = html("button", { type: "button", textContent: text("series_save_diagram_svg") });
    saveDiagram.addEventListener("click", () => this.download(this.svgBlob(this.diagram), text("series_diagram_svg_file_name")));
    const saveDiagramPng = html("button", { type: "button", textContent: text("series_save_diagram_png") });
    saveDiagramPng.addEventListener("click", () => void this.savePng(this.diagram, text("series_diagram_png_file_name")));
    const addRow = html("button", { type: "button", textContent: text("series_lab_add") });
    addRow.setAttribute("aria-haspopup", "dialog");
    addRow.addEventListener("click", () => this.labDialog.open());
    const paste = html("button", { type: "button", textContent: text("series_lab_paste") });
    paste.addEventListener("click", () => void this.pasteLabRows());
    const example = html("button", { type: "button", textContent: text("series_lab_example") });
    example.addEventListener("click", () => this.addLabExample());
    const saveLab = html("button", { type: "button", textContent: text("series_lab_save") });
    saveLab.addEventListener("click", () =>
      this.download(new Blob([this.core.labCsv()], { type: "text/csv" }), text("series_lab_file_name")));
    const clearLab = html("button", { type: "button", textContent: text("series_lab_clear") });
    clearLab.addEventListener("click", () => {
      if (this.history.lab.length > 0 && confirm(text("series_lab_clear_question"))) this.changeLab([], text("series_lab_cleared"));
    });
    const close = html("button", { type: "button", textContent: text("series_close") });
    close.addEventListener("click", () => this.dialog.close());
    for (const [svg, name] of [[this.diagram, text("series_stop_chart_name")], [this.characteristic, text("series_characteristic_chart_name")]] as const) {
      svg.setAttribute("viewBox", `0 0 ${kPlotWidth} ${kPlotHeight}`);
      svg.setAttribute("role", "img");
      svg.setAttribute("aria-label", name);
    }

    const dialog = html("dialog", { className: "series" });
    dialog.addEventListener("close", () => this.onToggle());
    // Dismissed from its top, or by Escape, as a sheet over a phone's experiment is.
    const dismiss = html("button", { type: "button", className: "series-dismiss", textContent: "×" });
    dismiss.setAttribute("aria-label", text("series_close"));
    dismiss.addEventListener("click", () => dialog.close());
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      dialog.close();
    });
    dialog.setAttribute("aria-label", text("series_title"));
    dialog.append(
      dismiss,
      this.title,
      this.notice,
      this.damage,
      this.live,
      html("div", { className: "series-buttons" }, record, this.hint),
      this.table.scroller,
      html("div", { className: "series-buttons" }, this.deleteButton, clear, this.undoButton, this.redoButton),
      html("div", { className: "series-buttons" }, exportButton, openButton, file, saveDiagram, saveDiagramPng, this.classButton),
      this.taskButtons,
      this.saved.element,
      html("h3", { textContent: text("series_stop_tab") }),
      html("figure", { className: "series-figure" }, this.diagram, this.diagramKey),
      this.points.element,
      this.characteristicTitle,
      html("figure", { className: "series-figure" }, this.characteristic, html("p", { className: "series-key" },
        ...(this.table_.brightness.map((name, i) => keyEntry(this.colours.characteristic[i], "●", name))))),
      html("section", { className: "series-lab" },
        html("h3", { textContent: text("series_lab") }),
        html("div", { className: "lab-scroll" }, this.labTable),
        html("div", { className: "series-buttons" }, addRow, paste, example, saveLab, clearLab)),
      html("h3", { textContent: text("series_results") }),
      this.results,
      html("div", { className: "series-buttons" }, close),
    );
    return dialog;
  }

  private recordKey(event: KeyboardEvent): void {
    if (!event.ctrlKey || event.altKey || event.key.toLowerCase() !== "m") return;
    event.preventDefault();
    // A reading recorded with the panel closed opens it, so that the pupil sees it.
    if (!this.dialog.open) {
      this.dialog.show();
      this.onToggle();
    }
    this.record();
  }

  private historyKey(event: KeyboardEvent): void {
    if (!event.ctrlKey || event.altKey) return;
    const key = event.key.toLowerCase();
    // A text field keeps its own undo.
    if (event.target instanceof HTMLInputElement && event.target.type === "text") return;
    if (key === "z" && !event.shiftKey) this.undo();
    else if (key === "y" || (key === "z" && event.shiftKey)) this.redo();
    else return;
    event.preventDefault();
  }

  private undo(): void {
    if (!this.history.canUndo) {
      this.hint.textContent = text("series_undo_nothing");
      return;
    }
    const before = this.stateWords();
    this.change(() => this.history.undo(), () => this.stepWords(before, kUndone));
  }

  private redo(): void {
    if (!this.history.canRedo) {
      this.hint.textContent = text("series_redo_nothing");
      return;
    }
    const before = this.stateWords();
    this.change(() => this.history.redo(), () => this.stepWords(before, kRedone));
  }

  // The counts a step may change, to say what it did.
  private stateWords(): { state: SeriesState; readings: number; lab: number; counted: number } {
    const s = this.history.state;
    return { state: s, readings: s.readings.length, lab: s.lab.length, counted: this.counted };
  }

  // What an undo or redo did: the readings, else the own rows, else the points counted.
  private stepWords(before: ReturnType<SeriesView["stateWords"]>, words: StepWords): string {
    const now = this.stateWords();
    if (now.state.readings !== before.state.readings) return this.say(words.readings, { now: now.readings, before: before.readings });
    if (now.state.lab !== before.state.lab) return this.say(words.lab, { now: now.lab, before: before.lab });
    return this.say(words.points, { now: now.counted, before: before.counted });
  }

  // The reading the instruments show now.
  private liveReading(): SeriesReading {
    const e = this.experiment;
    return {
      cathode: this.core.measuredCathode(),
      filter: e.filter,
      bright: e.bright,
      voltage: this.core.readingVoltage(),
      current: this.core.meterCurrent(),
    };
  }

  showLive(): void {
    if (this.shownFor !== `${this.core.measuredCathode()}/${this.experiment.filter}`) this.refresh();
    const r = this.liveReading();
    const t = this.table_;
    this.live.textContent = this.say("series_live", {
      filter: t.filters[r.filter].name,
      cathode: this.photocells[r.cathode],
      brightness: t.brightness[r.bright ? 0 : 1],
      voltage: this.core.number(r.voltage),
      current: this.core.number(r.current),
    });
  }

  private record(): void {
    if (!this.experiment.isLampOn) {
      this.hint.textContent = text("series_lamp_off");
      return;
    }
    const reading = this.liveReading();
    this.change(() => this.history.add(reading), this.say("series_recorded", { number: this.history.readings.length + 1 }), true);
    this.onRecorded(this.history.readings.length);
  }

  // A change of the series: shown, stored and said.
  private change(step: () => void, message: string | (() => string), scrollToEnd = false): void {
    step();
    this.refresh(true, scrollToEnd);
    this.hint.textContent = typeof message === "string" ? message : message();
  }

  // Shows the series as the history has it; `store`: it changed and is written.
  private refresh(store = true, scrollToEnd = false): void {
    const { readings, lab, choices } = this.history.state;
    this.core.changeReadings(this.held.readings, readings);
    if (lab !== this.held.lab) {
      this.core.setLabRows(lab);
      this.drawLabTable();
      if (store) void this.keeper.saveLab(lab);
    }
    if (choices !== this.held.choices) this.core.setChoices(choices);
    this.held = this.history.state;
    if (store) this.keeper.save(readings, !this.history.unsaved, choices);
    this.title.textContent = this.keeper.name;
    this.undoButton.disabled = !this.history.canUndo;
    this.redoButton.disabled = !this.history.canRedo;
    this.deleteButton.disabled = readings.length === 0;
    this.table.show(readings.length, scrollToEnd);
    const evaluation = this.core.evaluation();
    this.counted = evaluation.cathodes.reduce((n, c) => n + c.marks.filter((m) => m.counted).length, 0);
    this.points.show(evaluation);
    this.drawDiagrams(evaluation);
    this.writeResults();
  }

  // Told of the task a series file carries, or that it carries none (task.ts opens it).
  taskRead: ((task: StoredTask | undefined) => void) | null = null;
  // Told of the task of another series in the panel (from the list or another tab): it comes back with it.
  switched: ((task: StoredTask | undefined) => void) | null = null;
  // Told that a new, empty series is in the panel.
  emptied: (() => void) | null = null;

  // How many readings the series in view holds.
  get readingCount(): number { return this.history.readings.length; }

  // The task the open series was measured for, kept and written with it.
  get task(): StoredTask | undefined { return this.keeper.task; }
  set task(task: StoredTask | undefined) {
    this.keeper.task = task;
    this.keeper.save(this.history.readings, !this.history.unsaved, this.history.choices);
  }

  // The cathode buttons name other photocells: the live line and the characteristic follow.
  photocellsChanged(): void {
    this.refresh(false);
    this.showLive();
  }

  // Resolves when the series as shown has been written (or refused): for the tests.
  whenStored(): Promise<void> { return this.keeper.whenStored(); }

  private shownFor = "";  // cathode and filter of the characteristic shown

  private drawDiagrams(evaluation: Evaluation): void {
    // Own lab data may reach far into the ultraviolet; the axes widen to show it.
    const labPoints = evaluation.groups.flatMap((g) => g.points);
    const xMax = Math.max(8, ...labPoints.map(([f]) => Math.ceil(f)));
    const yMax = Math.max(2, ...labPoints.map(([, u]) => Math.ceil(u)));
    const line = (c: { slope?: number; intercept?: number }) =>
      c.slope !== undefined && c.intercept !== undefined ? { slope: c.slope, intercept: c.intercept } : undefined;
    this.diagram.innerHTML = plotSvg(
      { xMin: 0, xMax, xStep: 1, xTitle: text("series_axis_frequency"), yMin: -3, yMax, yStep: 1, yTitle: text("series_axis_stop_voltage") },
      [
        ...evaluation.cathodes.map((c) => ({
          colour: this.colours.cathodes[c.cathode],
          points: c.marks.filter((m) => m.counted).map((m) => m.at),
          hollow: c.marks.filter((m) => !m.counted).map((m) => m.at),
          line: line(c),
        })),
        ...evaluation.groups.map((g, i) => ({ colour: this.labColour(i), points: g.points, line: line(g), star: true })),
      ],
      this.locale,
    );
    this.diagramKey.replaceChildren(...[
      ...evaluation.cathodes.map((c) => keyEntry(this.colours.cathodes[c.cathode], "●", this.photocells[c.cathode])),
      ...evaluation.groups.map((g, i) => keyEntry(this.labColour(i), "★", g.group)),
      ...(evaluation.cathodes.some((c) => c.marks.some((m) => !m.counted)) ? [keyEntry("#000", "○", text("series_not_counted"))] : []),
    ]);
    // The characteristic of the cathode and filter now set, both brightnesses.
    // Read once: each reading of the buttons asks the page.
    const { filter } = this.experiment;
    const cathode = this.core.measuredCathode();
    this.shownFor = `${cathode}/${filter}`;
    const own = this.history.readings.filter((r) => r.cathode === cathode && r.filter === filter);
    this.characteristicTitle.textContent =
      this.say("series_characteristic_title", { cathode: this.photocells[cathode], filter: this.table_.filters[filter].name });
    this.characteristic.innerHTML = plotSvg(
      { xMin: 0, xMax: 2, xStep: 0.5, xTitle: text("series_axis_voltage"), yMin: 0, yMax: 7, yStep: 1, yTitle: text("series_axis_current") },
      [true, false].map((bright, i) => ({
        colour: this.colours.characteristic[i],
        points: distinctPoints(own.filter((r) => r.bright === bright)),
        joined: true,
      })),
      this.locale,
    );
  }

  private labColour(group: number): string { return this.colours.lab[group % this.colours.lab.length]; }

  // The same words as the desktop's results, from the same report.
  private writeResults(): void {
    this.results.replaceChildren(...resultsNodes(this.core.report()));
  }

  private drawLabTable(): void {
    const head = html("tr");
    for (let c = 0; c < 8; ++c) head.append(html("th", { textContent: this.core.labTitle(c) }));
    head.append(html("th", { className: "lab-delete", textContent: text("series_lab_delete_heading") }));
    const rows = [head];
    const count = this.core.labRows().length;
    for (let i = 0; i < count; ++i) {
      const row = html("tr");
      for (let c = 0; c < 8; ++c) row.append(html("td", { textContent: this.core.labCell(i, c) }));
      const remove = html("button", { type: "button", textContent: "×" });
      remove.setAttribute("aria-label", this.say("series_lab_delete_row", { number: i + 1 }));
      remove.addEventListener("click", () => this.deleteLabRow(i));
      row.append(html("td", { className: "lab-delete" }, remove));
      rows.push(row);
    }
    this.labTable.replaceChildren(...rows);
    this.labTable.closest(".series-lab")?.classList.toggle("empty", count === 0);
  }

  // A change of the own rows: one undo step, shown, stored and said.
  private changeLab(rows: readonly LabRow[], message: string): void {
    this.core.setLabRows(rows);
    this.held = { ...this.held, lab: rows };
    this.drawLabTable();
    void this.keeper.saveLab(rows);
    this.change(() => this.history.setLab(rows), message);
  }

  // Switches a point out of the fit or into it, by the desktop's rule.
  private switchPoint(key: PointKey, name: string): void {
    const next = this.core.toggledChoices(key);
    if (!next) return;
    const out = next.out.some((k) => k.join() === key.join());
    this.change(() => this.history.setChoices(next), this.say(out ? "series_point_out" : "series_point_in", { name }));
  }

  // Deletes one own row.
  private deleteLabRow(index: number): void {
    const rows = this.history.lab.filter((_, i) => i !== index);
    this.changeLab(rows, this.say("series_lab_row_deleted", { number: index + 1, count: rows.length }));
  }

  // The own rows this copy of the page kept; a row that no longer reads is left out and said.
  private async restoreLab(): Promise<void> {
    const stored = await this.keeper.loadLab();
    if (!Array.isArray(stored) || stored.length === 0) return;
    const error = this.core.setLabRows(stored as LabRow[]);
    const kept = this.core.labRows();
    if (error !== null) {
      this.hint.textContent = this.say("series_lab_unreadable", { lost: stored.length - kept.length, error, kept: kept.length });
    }
    // Kept as they were: no step to undo.
    this.history.keepLab(kept);
    this.held = { ...this.held, lab: kept };
    this.drawLabTable();
    this.refresh(false);
  }

  // Rows copied from a spreadsheet: light and U_G (optionally I), tabs or semicolons.
  private async pasteLabRows(): Promise<void> {
    let pasted = "";
    try {
      pasted = await navigator.clipboard.readText();
    } catch {
      pasted = prompt(text("series_lab_paste_prompt")) ?? "";
    }
    if (!pasted.trim()) {
      this.hint.textContent = text("series_lab_paste_empty");
      return;
    }
    const before = this.history.lab;
    const error = this.core.pasteLabRows(pasted, "");
    if (error !== null) {
      this.core.setLabRows(before);
      this.hint.textContent = error;
      return;
    }
    const rows = this.core.labRows();
    this.changeLab(rows, this.say("series_lab_pasted", { added: rows.length - before.length, count: rows.length }));
  }

  private addLabExample(): void {
    const before = this.history.lab;
    const kind = this.core.readCsv(millikanExample, "millikan-1916-natrium.csv");
    if (kind !== "lab") {
      this.hint.textContent = text("series_lab_example_missing");
      return;
    }
    const example = this.core.labRows();
    this.changeLab([...before, ...example], this.say("series_lab_example_added", { count: example.length }));
  }

  private exportCsv(): void {
    this.core.setSeriesTask(this.task);
    const csv = this.core.csv();
    // A group's file names the group and the day, so that the class's files tell themselves apart.
    this.download(new Blob([csv], { type: "text/csv" }), (this.task && this.core.taskFileName(this.task.code)) || text("series_file_name"));
    this.history.markSaved();
    this.keeper.save(this.history.readings, true, this.history.choices);
  }

  // Asks only about the rows the file would replace, once it has been read.
  private async openCsv(input: HTMLInputElement): Promise<void> {
    const file = input.files?.[0];
    input.value = "";
    if (file) await this.openFile(file);
  }

  // A file opened here or dropped on the page.
  async openFile(file: File): Promise<void> {
    const labBefore = this.history.lab;
    const kind = this.core.readCsv(new Uint8Array(await file.arrayBuffer()), file.name);
    if (typeof kind !== "string") {
      this.hint.textContent = this.say("series_file_fault", { file: file.name, error: kind.error });
      return;
    }
    if (kind === "lab") {
      if (labBefore.length > 0 && !confirm(text("series_lab_replace_question"))) {
        this.core.setLabRows(labBefore);
        return;
      }
      const rows = this.core.labRows();
      this.changeLab(rows, this.say("series_lab_opened", { file: file.name, count: rows.length }));
      return;
    }
    const readings = this.core.readings();
    const choices = this.core.choices();
    const task = this.core.seriesTask() ?? undefined;
    // A group's file onto readings of another task or of none gets a series of its own; the
    // series in view stays stored as it is.
    if (task && this.core.needsFreshSeries(this.task?.code ?? "", this.history.readings.length > 0, task.code)) {
      this.core.setReadings(this.history.readings);
      await this.startFresh();
    } else {
      if (this.history.unsaved && this.history.readings.length > 0 &&
          !confirm(text("series_open_unsaved_question"))) {
        this.core.setReadings(this.history.readings);
        return;
      }
      this.held = { ...this.held, readings };  // the core holds the file's readings already
    }
    this.change(() => this.history.replace(readings, choices), this.say("series_opened", { file: file.name, count: readings.length }));
    // A group's file brings its task back, with the answers it kept; a file without one puts the task away.
    this.taskRead?.(task);
  }

  private svgBlob(svg: SVGSVGElement): Blob {
    const copy = svg.cloneNode(true) as SVGSVGElement;
    copy.setAttribute("xmlns", kSvg);
    copy.setAttribute("width", String(kPlotWidth));
    copy.setAttribute("height", String(kPlotHeight));
    return new Blob([copy.outerHTML], { type: "image/svg+xml" });
  }

  // The diagram drawn at twice its size, for documents and slides.
  private async savePng(svg: SVGSVGElement, name: string): Promise<void> {
    const url = URL.createObjectURL(this.svgBlob(svg));
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = html("canvas", { width: String(2 * kPlotWidth), height: String(2 * kPlotHeight) });
    canvas.getContext("2d")!.drawImage(image, 0, 0, canvas.width, canvas.height);
    URL.revokeObjectURL(url);
    canvas.toBlob((blob) => blob && this.download(blob, name), "image/png");
  }

  private download(blob: Blob, name: string): void { download(blob, name); }
}

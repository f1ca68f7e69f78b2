// The "Messreihe" panel: the live reading and its recording, the table with delete, undo
// and redo, the U-f diagram with one fitted line per cathode, the results, CSV export and
// import in the desktop program's format, and the series kept over a reload.

import type { Core, Evaluation, SeriesReading } from "./core";
import type { Experiment } from "./experiment";
import { fixed, scientific } from "./numbers";
import { kPlotHeight, kPlotWidth, plotSvg } from "./plot";
import { SeriesHistory, kStorageKey, storedSeries } from "./series";
import type { WindowTable } from "./table";

const kCathodeColours = ["#1f5fbf", "#d9661a", "#2a9a3a", "#9a2aa0"];
const kSvg = "http://www.w3.org/2000/svg";

function html<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  props: Record<string, string | boolean> = {},
  ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const element: HTMLElementTagNameMap[K] = document.createElement(tag);
  Object.assign(element, props);
  element.append(...children);
  return element;
}

export class SeriesView {
  readonly dialog: HTMLDialogElement;
  // Called when the panel opens or closes (the window makes room for it).
  onToggle: () => void = () => {};
  private history: SeriesHistory;
  private readonly live = html("p", { className: "series-live" });
  private readonly hint = html("p", { className: "series-hint", role: "status" });
  private readonly table = html("table", { className: "series-table" });
  private readonly diagram = document.createElementNS(kSvg, "svg");
  private readonly characteristic = document.createElementNS(kSvg, "svg");
  private readonly characteristicTitle = html("h3");
  private readonly results = html("div", { className: "series-results" });
  private readonly undoButton = html("button", { type: "button", textContent: "Rückgängig" });
  private readonly redoButton = html("button", { type: "button", textContent: "Wiederherstellen" });
  private readonly deleteButton = html("button", { type: "button", textContent: "Zeilen löschen" });

  constructor(
    private readonly core: Core,
    private readonly experiment: Experiment,
    private readonly table_: WindowTable,
    private readonly separator: string,
  ) {
    const stored = storedSeries(localStorage.getItem(kStorageKey));
    this.history = new SeriesHistory(stored.readings, stored.saved);
    this.dialog = this.build();
    document.body.appendChild(this.dialog);
    // Leaving the page with readings no export holds asks first.
    window.addEventListener("beforeunload", (event) => {
      if (this.history.unsaved) event.preventDefault();
    });
    document.addEventListener("keydown", (event) => this.shortcut(event));
    this.refresh();
  }

  private get comma(): boolean { return this.separator === ","; }

  open(): void {
    if (!this.dialog.open) {
      this.dialog.show();
      this.onToggle();
    }
    this.showLive();
    this.dialog.querySelector<HTMLButtonElement>(".series-record")?.focus();
  }

  private build(): HTMLDialogElement {
    const record = html("button", { type: "button", className: "series-record", textContent: "Messwert übernehmen" });
    record.setAttribute("aria-keyshortcuts", "Control+M");
    record.addEventListener("click", () => this.record());
    const clear = html("button", { type: "button", textContent: "Alle löschen…" });
    clear.addEventListener("click", () => {
      if (this.history.readings.length > 0 && confirm("Alle Messwerte löschen?")) this.change(() => this.history.clear());
    });
    this.deleteButton.addEventListener("click", () => this.change(() => this.history.remove(this.selectedRows())));
    this.undoButton.setAttribute("aria-keyshortcuts", "Control+Z");
    this.undoButton.addEventListener("click", () => this.change(() => this.history.undo()));
    this.redoButton.setAttribute("aria-keyshortcuts", "Control+Y");
    this.redoButton.addEventListener("click", () => this.change(() => this.history.redo()));
    const exportButton = html("button", { type: "button", textContent: "Exportieren (CSV)" });
    exportButton.addEventListener("click", () => this.exportCsv());
    // The browser's own file button speaks the browser's language; a German one opens it.
    const file = html("input", { type: "file", accept: ".csv,text/csv", hidden: true });
    file.setAttribute("aria-label", "CSV-Datei öffnen");
    file.addEventListener("change", () => void this.openCsv(file));
    const openButton = html("button", { type: "button", textContent: "Öffnen (CSV)…" });
    openButton.addEventListener("click", () => file.click());
    const saveDiagram = html("button", { type: "button", textContent: "Diagramm speichern (SVG)" });
    saveDiagram.addEventListener("click", () => this.download(this.svgBlob(this.diagram), "u-f-diagramm.svg"));
    const saveDiagramPng = html("button", { type: "button", textContent: "Diagramm speichern (PNG)" });
    saveDiagramPng.addEventListener("click", () => void this.savePng(this.diagram, "u-f-diagramm.png"));
    const close = html("button", { type: "button", textContent: "Schließen" });
    close.addEventListener("click", () => this.dialog.close());
    for (const [svg, name] of [[this.diagram, "Diagramm Bremsspannung über Frequenz"], [this.characteristic, "Diagramm Kennlinie I über U"]] as const) {
      svg.setAttribute("viewBox", `0 0 ${kPlotWidth} ${kPlotHeight}`);
      svg.setAttribute("role", "img");
      svg.setAttribute("aria-label", name);
    }

    const dialog = html("dialog", { className: "series" });
    dialog.addEventListener("close", () => this.onToggle());
    // Dismissed from its top, or by Escape, as a sheet over a phone's experiment is.
    const dismiss = html("button", { type: "button", className: "series-dismiss", textContent: "×" });
    dismiss.setAttribute("aria-label", "Schließen");
    dismiss.addEventListener("click", () => dialog.close());
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      dialog.close();
    });
    dialog.setAttribute("aria-label", "Messreihe");
    dialog.append(
      dismiss,
      html("h2", { textContent: "Messreihe" }),
      this.live,
      html("div", { className: "series-buttons" }, record, this.hint),
      html("div", { className: "series-scroll" }, this.table),
      html("div", { className: "series-buttons" }, this.deleteButton, clear, this.undoButton, this.redoButton),
      html("div", { className: "series-buttons" }, exportButton, openButton, file, saveDiagram, saveDiagramPng),
      html("h3", { textContent: "U-f-Diagramm" }),
      this.diagram,
      this.characteristicTitle,
      this.characteristic,
      html("h3", { textContent: "Ergebnisse" }),
      this.results,
      html("div", { className: "series-buttons" }, close),
    );
    return dialog;
  }

  private shortcut(event: KeyboardEvent): void {
    if (!event.ctrlKey || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key === "m") this.record();
    else if (key === "z" && !event.shiftKey) this.change(() => this.history.undo());
    else if (key === "y" || (key === "z" && event.shiftKey)) this.change(() => this.history.redo());
    else return;
    event.preventDefault();
  }

  // The reading the instruments show now.
  private liveReading(): SeriesReading {
    const e = this.experiment;
    const slider = e.counterPosition;
    return {
      cathode: e.cathode,
      filter: e.filter,
      bright: e.bright,
      voltage: this.core.readingVoltage(slider),
      current: this.core.meterCurrent(),
    };
  }

  showLive(): void {
    if (this.shownFor !== `${this.experiment.cathode}/${this.experiment.filter}`) this.refresh();
    const r = this.liveReading();
    const t = this.table_;
    this.live.textContent =
      `Filter: ${t.filters[r.filter].name}, Kathode: ${t.cathodes[r.cathode].name}, ` +
      `Helligkeit: ${t.brightness[r.bright ? 0 : 1]}, Spannung: ${this.core.number(r.voltage, this.comma)} V, ` +
      `Strom: ${this.core.number(r.current, this.comma)} µA`;
  }

  private record(): void {
    if (!this.experiment.isLampOn) {
      this.hint.textContent = "Zum Messen die Lampe einschalten.";
      return;
    }
    this.hint.textContent = "";
    const reading = this.liveReading();
    this.change(() => this.history.add(reading));
    this.hint.textContent = `Messwert ${this.history.readings.length} übernommen.`;
  }

  private change(step: () => void): void {
    step();
    this.refresh();
  }

  private selectedRows(): number[] {
    return [...this.table.querySelectorAll<HTMLInputElement>("input[type=checkbox]")]
      .map((box, i) => (box.checked ? i : -1))
      .filter((i) => i >= 0);
  }

  private refresh(): void {
    const readings = this.history.readings;
    this.core.setReadings(readings);
    localStorage.setItem(kStorageKey, JSON.stringify({ readings, saved: !this.history.unsaved }));
    this.undoButton.disabled = !this.history.canUndo;
    this.redoButton.disabled = !this.history.canRedo;
    this.deleteButton.disabled = readings.length === 0;
    this.drawTable();
    const evaluation = this.core.evaluation();
    this.drawDiagrams(evaluation);
    this.writeResults(evaluation);
  }

  private drawTable(): void {
    const head = html("tr", {}, html("th", { textContent: "Auswahl" }));
    for (let c = 0; c < 7; ++c) head.append(html("th", { textContent: this.core.columnTitle(c) }));
    const rows = [head];
    const count = this.history.readings.length;
    for (let i = 0; i < count; ++i) {
      const select = html("input", { type: "checkbox" });
      select.setAttribute("aria-label", `Zeile ${i + 1} auswählen`);
      const row = html("tr", {}, html("td", {}, select));
      for (let c = 0; c < 7; ++c) row.append(html("td", { textContent: this.core.cell(i, c, this.comma) }));
      rows.push(row);
    }
    this.table.replaceChildren(...rows);
  }

  private shownFor = "";  // cathode and filter of the characteristic shown

  private drawDiagrams(evaluation: Evaluation): void {
    this.diagram.innerHTML = plotSvg(
      { xMin: 0, xMax: 8, xStep: 1, xTitle: "f in 10^14 Hz", yMin: -3, yMax: 2, yStep: 1, yTitle: "U_G in V" },
      evaluation.cathodes.map((c) => ({
        colour: kCathodeColours[c.cathode],
        points: c.points,
        line: c.slope !== undefined && c.intercept !== undefined ? { slope: c.slope, intercept: c.intercept } : undefined,
      })),
      this.separator,
    );
    // The characteristic of the cathode and filter now set, both brightnesses.
    const e = this.experiment;
    this.shownFor = `${e.cathode}/${e.filter}`;
    const own = this.history.readings.filter((r) => r.cathode === e.cathode && r.filter === e.filter);
    this.characteristicTitle.textContent =
      `I-U-Kennlinie: ${this.table_.cathodes[e.cathode].name}, ${this.table_.filters[e.filter].name}`;
    this.characteristic.innerHTML = plotSvg(
      { xMin: 0, xMax: 2, xStep: 0.5, xTitle: "U in V", yMin: 0, yMax: 7, yStep: 1, yTitle: "I in µA" },
      [true, false].map((bright, i) => ({
        colour: kCathodeColours[i],
        points: own.filter((r) => r.bright === bright).map((r): [number, number] => [r.voltage, r.current]),
        joined: true,
      })),
      this.separator,
    );
  }

  private writeResults(evaluation: Evaluation): void {
    const s = this.separator;
    const lines: string[] = [];
    for (const c of evaluation.cathodes) {
      const name = this.table_.cathodes[c.cathode].name;
      if (!c.figures) {
        lines.push(`${name}: nur eine Frequenz`);
        continue;
      }
      const f = c.figures;
      const error = c.planckError !== null ? ` ± ${scientific(c.planckError, 2, s)}` : "";
      lines.push(
        `${name}: h = ${scientific(f.planckJs, 4, s)}${error} J·s (${fixed(f.deviationPercent, 2, s)} %), ` +
          `W_A = ${fixed(f.workFunction, 2, s)} eV, f_G = ${f.threshold === null ? "–" : fixed(f.threshold, 2, s)}·10¹⁴ Hz, ` +
          `λ_G = ${f.thresholdWavelength === null ? "–" : fixed(f.thresholdWavelength, 0, s)} nm`,
      );
    }
    const common = evaluation.common;
    if (common?.planckJs != null) {
      const error = common.planckError !== null ? ` ± ${scientific(common.planckError, 2, s)}` : "";
      lines.push(`Gemeinsame Steigung: h = ${scientific(common.planckJs, 4, s)}${error} J·s`);
    }
    if (lines.length === 0) lines.push("Noch keine Bremsspannung: je Filter messen, bis 0,00 µA angezeigt wird.");
    this.results.replaceChildren(...lines.map((line) => html("p", { textContent: line })));
  }

  private exportCsv(): void {
    const csv = this.core.csv(this.comma);
    this.download(new Blob([csv], { type: "text/csv" }), "messreihe.csv");
    this.history.markSaved();
    this.refresh();
  }

  private async openCsv(input: HTMLInputElement): Promise<void> {
    const file = input.files?.[0];
    input.value = "";
    if (!file) return;
    if (this.history.unsaved && this.history.readings.length > 0 && !confirm("Die Messwerte sind nicht exportiert. Trotzdem öffnen?")) return;
    const error = this.core.readCsv(new Uint8Array(await file.arrayBuffer()));
    if (error !== null) {
      this.core.setReadings(this.history.readings);  // the series stays as it was
      this.hint.textContent = `${file.name}: ${error}`;
      return;
    }
    const readings = this.core.readings();
    this.change(() => this.history.replace(readings));
    this.hint.textContent = `${file.name}: ${readings.length} Messwerte geöffnet.`;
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

  private download(blob: Blob, name: string): void {
    const link = html("a", { href: URL.createObjectURL(blob), download: name });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
}

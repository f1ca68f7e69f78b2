// The "Messreihe" panel: the live reading and its recording, the table with delete, undo
// and redo, the U-f diagram with one fitted line per cathode, the results, CSV export and
// import in the desktop program's format, and the series kept over a reload.

import type { Core, Evaluation, SeriesReading } from "./core";
import type { Experiment } from "./experiment";
import { fixed, scientific } from "./numbers";
import { SeriesHistory, kStorageKey, storedSeries } from "./series";
import type { WindowTable } from "./table";

const kCathodeColours = ["#1f5fbf", "#d9661a", "#2a9a3a", "#9a2aa0"];
const kSvg = "http://www.w3.org/2000/svg";
// The diagram's ranges: f in 10^14 Hz, U_G in V.
const kPlot = { fMin: 0, fMax: 8, uMin: -3, uMax: 2, width: 380, height: 260, margin: 40 };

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
    saveDiagram.addEventListener("click", () => this.download(new Blob([this.diagram.outerHTML], { type: "image/svg+xml" }), "u-f-diagramm.svg"));
    const close = html("button", { type: "button", textContent: "Schließen" });
    close.addEventListener("click", () => this.dialog.close());
    this.diagram.setAttribute("viewBox", `0 0 ${kPlot.width} ${kPlot.height}`);
    this.diagram.setAttribute("role", "img");
    this.diagram.setAttribute("aria-label", "Diagramm Bremsspannung über Frequenz");

    const dialog = html("dialog", { className: "series" });
    dialog.addEventListener("close", () => this.onToggle());
    dialog.setAttribute("aria-label", "Messreihe");
    dialog.append(
      html("h2", { textContent: "Messreihe" }),
      this.live,
      html("div", { className: "series-buttons" }, record, this.hint),
      html("div", { className: "series-scroll" }, this.table),
      html("div", { className: "series-buttons" }, this.deleteButton, clear, this.undoButton, this.redoButton),
      html("div", { className: "series-buttons" }, exportButton, openButton, file, saveDiagram),
      html("h3", { textContent: "U-f-Diagramm" }),
      this.diagram,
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
      voltage: slider === 1 ? 0 : slider / 100,  // the lowest setting reads as zero
      current: this.core.meterCurrent(),
    };
  }

  showLive(): void {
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
    this.drawDiagram(evaluation);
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

  private drawDiagram(evaluation: Evaluation): void {
    const { fMin, fMax, uMin, uMax, width, height, margin } = kPlot;
    const x = (f: number) => margin + ((f - fMin) / (fMax - fMin)) * (width - margin - 10);
    const y = (u: number) => 10 + ((uMax - u) / (uMax - uMin)) * (height - margin - 10);
    const parts: string[] = [
      `<rect x="0" y="0" width="${width}" height="${height}" fill="#fff"/>`,
      `<line x1="${x(fMin)}" y1="${y(0)}" x2="${x(fMax)}" y2="${y(0)}" stroke="#888"/>`,
      `<line x1="${x(fMin)}" y1="${y(uMin)}" x2="${x(fMin)}" y2="${y(uMax)}" stroke="#000"/>`,
    ];
    for (let f = fMin; f <= fMax; f += 1)
      parts.push(`<text x="${x(f)}" y="${y(uMin) + 14}" font-size="10" text-anchor="middle">${fixed(f, 1, this.separator)}</text>`);
    for (let u = uMin; u <= uMax; u += 1)
      parts.push(`<text x="${x(fMin) - 4}" y="${y(u) + 3}" font-size="10" text-anchor="end">${fixed(u, 1, this.separator)}</text>`);
    parts.push(`<text x="${width / 2}" y="${height - 4}" font-size="11" text-anchor="middle">f in 10^14 Hz</text>`);
    parts.push(`<text x="10" y="${height / 2}" font-size="11" transform="rotate(-90 10 ${height / 2})" text-anchor="middle">U_G in V</text>`);
    for (const c of evaluation.cathodes) {
      const colour = kCathodeColours[c.cathode];
      if (c.slope !== undefined && c.intercept !== undefined) {
        const line = (f: number) => c.slope! * f + c.intercept!;
        parts.push(`<line x1="${x(fMin)}" y1="${y(line(fMin))}" x2="${x(fMax)}" y2="${y(line(fMax))}" stroke="${colour}"/>`);
      }
      for (const [f, u] of c.points) parts.push(`<circle cx="${x(f)}" cy="${y(u)}" r="4" fill="${colour}" stroke="#000"/>`);
    }
    this.diagram.innerHTML = parts.join("");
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
          `W_A = ${fixed(f.workFunction, 2, s)} eV, f_G = ${fixed(f.threshold, 2, s)}·10¹⁴ Hz, ` +
          `λ_G = ${fixed(f.thresholdWavelength, 0, s)} nm`,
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

  private download(blob: Blob, name: string): void {
    const link = html("a", { href: URL.createObjectURL(blob), download: name });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
}

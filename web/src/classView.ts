// "Klassenauswertung": the files of a class's groups opened at once (picked or dropped),
// evaluated by the lesson library as on the desktop, and shown with its words: a row per
// line of each group, the class's h with its spread, the strip of every group's h beside
// the accepted value, groups that stand out and files not read; the class table as CSV,
// and printed on one page. A check box per group takes it out of the class's figures and
// back: the core works the figures out anew.

import type { ChartColours, ClassReport, Core, GroupFile, PageLocale } from "./core";
import { download, html, keyEntry } from "./dom";
import { fixed } from "./numbers";
import { marked } from "./results";

const kSvg = "http://www.w3.org/2000/svg";

// The strip's drawing, in its own units (the SVG scales to the panel).
const kStripWidth = 600;
const kStripSide = 24;       // room left and right of the axis
const kStripTop = 10;
const kStripBottom = 48;     // the tick labels and the axis' title
const kStripHeight = 300;    // the rows' room at most; a row takes at most kRowHeight
const kRowHeight = 14;
// Tick steps on the h axis (10^-34 J·s); the smallest that gives at most kMostTicks.
const kTickSteps = [0.1, 0.2, 0.5, 1, 2, 5, 10];
const kMostTicks = 8;

// Text for the strip's markup.
const escaped = (text: string) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");

async function readGroupFile(file: File, limit: number): Promise<GroupFile> {
  // A file the desktop would not read is named without being loaded.
  if (file.size > limit) return { name: file.name, size: file.size };
  return { name: file.name, size: file.size, bytes: new Uint8Array(await file.arrayBuffer()) };
}

export class ClassView {
  readonly dialog: HTMLDialogElement;
  private report: ClassReport;
  private opened = false;  // files were opened: the summary says the class, not the start
  private rowsOf = -1;     // the rows shown are of files with this many rows; -1: built anew next time
  private readonly summary = html("div", { className: "class-summary", role: "status" });
  private readonly table = html("table", { className: "class-table" });
  private readonly strip = document.createElementNS(kSvg, "svg");
  private readonly stripWords = html("p", { className: "spoken-only", id: "class-strip-words" });
  private readonly stripKey = html("p", { className: "series-key" });
  private readonly exportButton = html("button", { type: "button" });
  // Resolves when the files last handed in are shown: for the tests and the benchmark.
  shown: Promise<void> = Promise.resolve();

  constructor(
    private readonly core: Core,
    private readonly locale: PageLocale,
    private readonly colours: ChartColours,
  ) {
    this.report = core.evaluateClass([]);
    this.dialog = this.build();
    document.body.append(this.dialog);
    this.show();
  }

  get title(): string { return this.report.words.title; }

  open(): void {
    if (!this.dialog.open) this.dialog.showModal();
    document.body.classList.add("class-open");
  }

  // Reads the files, evaluates them as the class and shows it; a file that cannot be read
  // is named, the rest evaluated.
  openFiles(files: readonly File[]): Promise<void> {
    this.open();
    this.shown = (async () => {
      const limit = this.core.maxCsvBytes();
      const read = await Promise.all(files.map((f) => readGroupFile(f, limit)));
      this.report = this.core.evaluateClass(read);
      this.opened = true;
      this.rowsOf = -1;
      this.show();
    })();
    return this.shown;
  }

  private build(): HTMLDialogElement {
    const words = this.report.words;
    const file = html("input", { type: "file", accept: ".csv,.txt,text/csv,text/plain", multiple: true, hidden: true });
    file.setAttribute("aria-label", words.open);
    file.addEventListener("change", () => {
      const files = [...(file.files ?? [])];
      file.value = "";
      if (files.length > 0) void this.openFiles(files);
    });
    const openButton = html("button", { type: "button", className: "class-open-files", textContent: words.open });
    openButton.addEventListener("click", () => file.click());
    this.exportButton.textContent = words.export;
    this.exportButton.addEventListener("click", () =>
      download(new Blob([this.core.classCsv()], { type: "text/csv" }), this.core.classCsvName()));
    const print = html("button", { type: "button", textContent: words.print });
    print.addEventListener("click", () => window.print());
    const close = html("button", { type: "button", textContent: "Schließen" });
    close.addEventListener("click", () => this.dialog.close());
    const dismiss = html("button", { type: "button", className: "series-dismiss", textContent: "×" });
    dismiss.setAttribute("aria-label", "Schließen");
    dismiss.addEventListener("click", () => this.dialog.close());

    this.strip.setAttribute("role", "img");
    this.strip.setAttribute("aria-describedby", this.stripWords.id);
    const scroller = html("div", { className: "class-scroll" }, this.table);
    // A table wider or longer than its box scrolls by keys too.
    scroller.tabIndex = 0;
    scroller.setAttribute("role", "region");
    scroller.setAttribute("aria-label", words.table);

    const dialog = html("dialog", { className: "class-view" });
    dialog.setAttribute("aria-label", words.title);
    dialog.addEventListener("close", () => document.body.classList.remove("class-open"));
    dialog.append(
      dismiss,
      html("h2", { textContent: words.title }),
      html("div", { className: "series-buttons" }, openButton, file, this.exportButton, print, close),
      scroller,
      this.summary,
      html("figure", { className: "series-figure" }, this.strip, this.stripKey, this.stripWords),
    );
    return dialog;
  }

  private show(): void {
    const r = this.report;
    this.exportButton.disabled = r.groups === 0;
    const head = this.table.createTHead();
    head.replaceChildren();
    const headRow = head.insertRow();
    for (const c of r.columns) {
      const th = html("th", { scope: "col", textContent: c.shown });
      if (c.spoken !== c.shown) th.setAttribute("aria-label", c.spoken);
      headRow.append(th);
    }
    this.fillRows(r);

    if (!this.opened) {
      this.summary.replaceChildren(html("p", { textContent: r.words.noFiles }));
    } else {
      const first = html("p");
      if (r.summary.headline.length > 0) first.append(marked(html("strong"), r.summary.headline));
      marked(first, r.summary.rest);
      this.summary.replaceChildren(first, ...r.summary.notes.map((note) => html("p", { className: "class-note", textContent: note })));
    }
    this.drawStrip();
  }

  // The group out of the class's figures or back in, as its check box says.
  private count(group: number, counted: boolean): void {
    this.report = this.core.countGroup(group, counted);
    this.show();
  }

  // The rows: built anew for new files; for the same files (a group switched) only the
  // cells that changed, so that the check box keeps its focus and the page lays out little.
  private fillRows(r: ClassReport): void {
    const old = this.table.tBodies[0];
    if (old && this.rowsOf === r.rows.length && old.rows.length === r.rows.length) {
      r.rows.forEach((row, i) => {
        const tr = old.rows[i];
        tr.className = row.leftOut ? "class-left-out" : "";
        row.cells.forEach((text, c) => {
          const td = tr.cells[c];
          if (row.first && c === r.countedColumn) {
            td.querySelector("input")!.checked = !row.leftOut;
            td.querySelector("span")!.textContent = text;
          } else if (td.textContent !== text) {
            td.textContent = text;
          }
        });
      });
      return;
    }
    this.rowsOf = r.rows.length;
    const body = html("tbody");
    for (const row of r.rows) {
      const cells = row.cells.map((text, i) => html("td", { className: r.columns[i].number ? "class-number" : "", textContent: text }));
      if (row.first) {
        const cell = cells[r.countedColumn];
        const box = html("input", { type: "checkbox", checked: !row.leftOut });
        box.dataset.group = String(row.group);
        box.setAttribute("aria-label", `${r.columns[r.countedColumn].spoken}: ${row.name}`);
        box.addEventListener("change", () => this.count(row.group, box.checked));
        cell.replaceChildren(box, html("span", { className: "class-counted-word", textContent: row.cells[r.countedColumn] }));
      }
      body.append(html("tr", { className: row.leftOut ? "class-left-out" : "" }, ...cells));
    }
    old?.remove();
    this.table.append(body);
  }

  // Every group's h on one axis, a row per group, with the accepted value and the mean; a
  // group left out hollow, each dot named (in print).
  private drawStrip(): void {
    const s = this.report.strip;
    const [groupColour, referenceColour, meanColour] = this.colours.strip;
    const values = [s.reference, ...s.points.map((p) => p.planck)];
    const low = Math.min(...values);
    const high = Math.max(...values);
    const margin = Math.max(0.1, (high - low) * 0.1);
    const xMin = low - margin;
    const xMax = high + margin;
    const rowHeight = Math.min(kRowHeight, kStripHeight / (s.rows + 1));
    const plotHeight = rowHeight * (s.rows + 1);
    const height = kStripTop + plotHeight + kStripBottom;
    const x = (v: number) => kStripSide + ((v - xMin) / (xMax - xMin)) * (kStripWidth - 2 * kStripSide);
    // The first group at the bottom, as the desktop's strip counts its rows upwards.
    const y = (row: number) => kStripTop + (s.rows + 1 - row) * rowHeight;
    const bottom = y(0);
    const parts = [
      `<rect x="0" y="0" width="${kStripWidth}" height="${height}" fill="#fff"/>`,
      `<line x1="${x(xMin)}" y1="${bottom}" x2="${x(xMax)}" y2="${bottom}" stroke="#000"/>`,
    ];
    const step = kTickSteps.find((t) => (xMax - xMin) / t <= kMostTicks) ?? kTickSteps[kTickSteps.length - 1];
    for (let v = Math.ceil(xMin / step) * step; v <= xMax + 1e-9; v += step) {
      parts.push(`<line x1="${x(v)}" y1="${bottom}" x2="${x(v)}" y2="${bottom + 4}" stroke="#000"/>`);
      parts.push(`<text x="${x(v)}" y="${bottom + 16}" font-size="13" text-anchor="middle">${fixed(v, 1, this.locale)}</text>`);
    }
    parts.push(`<text x="${kStripWidth / 2}" y="${height - 6}" font-size="14" text-anchor="middle">${s.axis}</text>`);
    const vertical = (v: number, colour: string, dashed: boolean) =>
      `<line x1="${x(v)}" y1="${kStripTop}" x2="${x(v)}" y2="${bottom}" stroke="${colour}" stroke-width="2"${dashed ? ` stroke-dasharray="6 4"` : ""}/>`;
    parts.push(vertical(s.reference, referenceColour, true));
    if (s.mean !== null) parts.push(vertical(s.mean, meanColour, false));
    const radius = Math.min(4.5, rowHeight / 2);
    for (const p of s.points) {
      const fill = p.leftOut ? "#fff" : groupColour;
      const stroke = p.leftOut ? `stroke="${groupColour}" stroke-width="2"` : `stroke="#000" stroke-width="0.5"`;
      parts.push(`<circle cx="${x(p.planck)}" cy="${y(p.row)}" r="${radius}" fill="${fill}" ${stroke} class="${p.leftOut ? "class-left-out" : ""}"/>`);
      const right = x(p.planck) < kStripWidth / 2;
      parts.push(`<text class="strip-label" x="${x(p.planck) + (right ? radius + 3 : -radius - 3)}" y="${y(p.row) + 4}" ` +
        `font-size="${Math.min(11, rowHeight)}" text-anchor="${right ? "start" : "end"}">${escaped(p.group)}</text>`);
    }
    this.strip.setAttribute("viewBox", `0 0 ${kStripWidth} ${height}`);
    this.strip.setAttribute("aria-label", s.name);
    this.strip.innerHTML = parts.join("");
    this.stripWords.textContent = s.description;
    this.stripKey.replaceChildren(
      keyEntry(groupColour, "●", s.groupsName),
      ...(s.points.some((p) => p.leftOut) ? [keyEntry(groupColour, "○", s.leftOutName)] : []),
      keyEntry(referenceColour, "– –", s.referenceName),
      ...(s.mean !== null ? [keyEntry(meanColour, "—", s.meanName)] : []),
    );
  }
}

// The series' table on screen: only the rows in view are built, so that a change costs
// the same at 50,000 readings as at 50; spacer rows above and below give the scroll bar
// its full length. The selection is kept by row number, not in the built check boxes.
// Printing builds every row (the header repeats on each printed page from <thead>).

import type { Core } from "./core";
import { say, text } from "./texts";

const kOverscan = 8;  // rows built beyond those in view, for smooth scrolling

export class SeriesTable {
  readonly scroller = document.createElement("div");
  private readonly table = document.createElement("table");
  private readonly head = document.createElement("thead");
  private readonly body = document.createElement("tbody");
  private readonly selected = new Set<number>();
  private count = 0;
  private rowHeight = 0;
  private printing = false;
  private drawn = "";  // the rows built now, to skip a redraw that would build the same

  constructor(private readonly core: Core) {
    this.scroller.className = "series-scroll";
    this.table.className = "series-table";
    this.table.append(this.head, this.body);
    this.scroller.append(this.table);
    this.scroller.addEventListener("scroll", () => this.draw());
    this.body.addEventListener("change", (event) => {
      const box = event.target as HTMLInputElement;
      const row = Number(box.dataset.row);
      if (box.checked) this.selected.add(row);
      else this.selected.delete(row);
    });
    const print = window.matchMedia?.("print");
    const setPrinting = (on: boolean) => {
      this.printing = on;
      this.drawn = "";
      this.draw();
    };
    print?.addEventListener("change", () => setPrinting(print.matches));
    window.addEventListener("beforeprint", () => setPrinting(true));
    window.addEventListener("afterprint", () => setPrinting(print?.matches ?? false));
  }

  get selectedRows(): number[] { return [...this.selected].sort((a, b) => a - b); }

  // The series has `count` rows now (the core holds them); the selection is forgotten.
  show(count: number, scrollToEnd = false): void {
    this.count = count;
    this.table.setAttribute("aria-rowcount", String(count + 1));
    this.selected.clear();
    if (this.head.childElementCount === 0) this.drawHead();
    this.drawn = "";
    this.draw();
    if (scrollToEnd) {
      this.scroller.scrollTop = this.scroller.scrollHeight;
      this.draw();
      // In a sheet the table itself may stand partly below what the sheet shows.
      this.body.lastElementChild?.scrollIntoView({ block: "nearest" });
    }
  }

  private drawHead(): void {
    const row = document.createElement("tr");
    const select = document.createElement("th");
    select.textContent = text("series_choice_heading");
    row.append(select);
    for (let c = 0; c < 7; ++c) {
      const th = document.createElement("th");
      th.textContent = this.core.columnTitle(c);
      row.append(th);
    }
    this.head.append(row);
  }

  private draw(): void {
    let first = 0;
    let last = this.count;
    if (!this.printing) {
      const height = this.height();
      const top = Math.max(0, this.scroller.scrollTop - this.head.offsetHeight);
      const inView = Math.ceil((this.scroller.clientHeight || 220) / height);
      first = Math.max(0, Math.floor(top / height) - kOverscan);
      last = Math.min(this.count, first + inView + 2 * kOverscan);
    }
    const key = `${first}/${last}/${this.count}/${this.rowHeight}`;
    if (key === this.drawn) return;
    this.drawn = key;
    const rows: HTMLTableRowElement[] = [];
    if (first > 0) rows.push(this.spacer(first));
    for (let i = first; i < last; ++i) rows.push(this.row(i));
    if (last < this.count) rows.push(this.spacer(this.count - last));
    this.body.replaceChildren(...rows);
  }

  private row(i: number): HTMLTableRowElement {
    const tr = document.createElement("tr");
    tr.setAttribute("aria-rowindex", String(i + 2));
    const box = document.createElement("input");
    box.type = "checkbox";
    box.dataset.row = String(i);
    box.checked = this.selected.has(i);
    box.setAttribute("aria-label", say(this.core, "series_choose_row", { number: i + 1 }));
    const first = document.createElement("td");
    first.append(box);
    tr.append(first);
    for (let c = 0; c < 7; ++c) {
      const td = document.createElement("td");
      td.textContent = this.core.cell(i, c);
      tr.append(td);
    }
    return tr;
  }

  // Stands for `rows` rows that are not built.
  private spacer(rows: number): HTMLTableRowElement {
    const tr = document.createElement("tr");
    tr.className = "series-spacer";
    tr.setAttribute("aria-hidden", "true");
    tr.style.height = `${rows * this.height()}px`;
    return tr;
  }

  // The height of one row as the style draws it; measured once the panel is shown.
  private height(): number {
    if (this.rowHeight > 0) return this.rowHeight;
    const probe = document.createElement("tr");
    const cell = document.createElement("td");
    const box = document.createElement("input");
    box.type = "checkbox";
    cell.append(box);
    probe.append(cell);
    this.body.append(probe);
    const height = probe.getBoundingClientRect().height;
    probe.remove();
    if (height > 0) this.rowHeight = height;
    return height > 0 ? height : 20;
  }
}

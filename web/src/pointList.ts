// "Punkte": every stopping voltage the U–f diagram shows, with a box "gezählt" that
// switches the point out of the fit or into it, as the desktop's list does.

import type { Core, Evaluation, PointKey } from "./core";
import { html } from "./dom";
import { say, text } from "./texts";
import type { WindowTable } from "@export/windowTable";

export class PointList {
  private readonly list = html("table", { className: "point-list" });
  private readonly body = html("tbody");
  // Heading and list, hidden while the diagram has no point.
  readonly element = html("section", { className: "point-section", hidden: true },
    html("h3", { textContent: text("series_points") }), html("div", { className: "point-scroll" }, this.list));

  private readonly photocells: string[];

  constructor(private readonly core: Core, private readonly table: WindowTable, private readonly toggle: (key: PointKey, name: string) => void) {
    this.photocells = core.photocells();
    const head = html("tr");
    for (let c = 0; c < 5; ++c) head.append(html("th", { scope: "col", textContent: core.stopListTitle(c) }));
    this.list.append(html("thead", {}, head), this.body);
  }

  // The cathode, filter and brightness of a point.
  private names([cathode, filter, bright]: PointKey): string[] {
    const t = this.table;
    return [this.photocells[cathode], t.filters[filter].name, t.brightness[bright ? 0 : 1]];
  }

  show(evaluation: Evaluation): void {
    // A switch redraws the list: its box keeps the focus.
    const focused = this.body.contains(document.activeElement) ? (document.activeElement as HTMLElement).dataset.key : undefined;
    const rows: HTMLTableRowElement[] = [];
    for (const c of evaluation.cathodes) {
      for (const m of c.marks) {
        const key: PointKey = [c.cathode, m.filter, m.bright];
        const names = this.names(key);
        const name = names.join(", ");
        const box = html("input", { type: "checkbox", checked: m.counted });
        box.dataset.key = key.join("/");
        box.setAttribute("aria-label", say(this.core, "series_point_counted", { name }));
        box.addEventListener("change", () => this.toggle(key, name));
        rows.push(html("tr", {}, html("td", {}, box), ...names.map((textContent) => html("td", { textContent })),
          html("td", { className: "point-voltage", textContent: m.voltage })));
      }
    }
    this.body.replaceChildren(...rows);
    this.element.hidden = rows.length === 0;
    if (focused !== undefined) this.body.querySelector<HTMLElement>(`[data-key="${focused}"]`)?.focus();
  }
}

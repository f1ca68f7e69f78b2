// The results as the series library words them (its report, the same the desktop shows):
// headings, tables and sentences with raised and lowered parts, built into the page.

export type Mark = "plain" | "raised" | "lowered" | "strong";
export interface Span { text: string; mark: Mark }
export interface ReportCell { kind: "text" | "name" | "number"; columns: number; text: Span[] }
export type ReportBlock =
  | { kind: "heading" | "paragraph" | "warning"; text: Span[] }
  | { kind: "table"; headings: ReportCell[]; rows: ReportCell[][] };
export interface ResultsReport { blocks: ReportBlock[] }

const kMarkTags: Record<Mark, "span" | "sup" | "sub" | "strong"> = {
  plain: "span", raised: "sup", lowered: "sub", strong: "strong",
};
// A screen reader hears raised parts after "^" and lowered ones after "_", as the desktop's
// results are spoken ("f_G in 10^14 Hz"); the signs are not shown.
const kSpokenSigns: Partial<Record<Mark, string>> = { raised: "^", lowered: "_" };

export function marked<E extends HTMLElement>(parent: E, spans: readonly Span[]): E {
  for (const span of spans) {
    if (span.mark === "plain") {
      parent.append(span.text);
      continue;
    }
    const part = document.createElement(kMarkTags[span.mark]);
    const sign = kSpokenSigns[span.mark];
    if (sign) {
      const spoken = document.createElement("span");
      spoken.className = "spoken-only";
      spoken.textContent = sign;
      part.append(spoken);
    }
    part.append(span.text);
    parent.append(part);
  }
  return parent;
}

function cell(tag: "th" | "td", c: ReportCell): HTMLTableCellElement {
  const element = marked(document.createElement(tag), c.text);
  element.className = `results-${c.kind}`;
  if (c.columns > 1) element.colSpan = c.columns;
  return element;
}

function table(headings: readonly ReportCell[], rows: readonly ReportCell[][]): HTMLTableElement {
  const element = document.createElement("table");
  const head = element.createTHead().insertRow();
  for (const h of headings) {
    const th = cell("th", h);
    th.scope = "col";
    head.append(th);
  }
  const body = element.createTBody();
  for (const row of rows) body.insertRow().append(...row.map((c) => cell("td", c)));
  return element;
}

export function resultsNodes(report: ResultsReport): HTMLElement[] {
  return report.blocks.map((block) => {
    switch (block.kind) {
      case "heading":
        return marked(document.createElement("h4"), block.text);
      case "paragraph":
        return marked(document.createElement("p"), block.text);
      case "warning": {
        const p = marked(document.createElement("p"), block.text);
        p.className = "results-warning";
        return p;
      }
      case "table":
        return table(block.headings, block.rows);
    }
  });
}

// A class's task in the page, as the desktop's menu "Aufgabe" has it: a group opens its
// code (typed, or in the address as #aufgabe=CODE) and the cathodes become unknown
// samples; the group's answer is judged; the worksheet is printed; and the teacher makes
// the codes. Codes, draws, verdicts, words and the worksheet are the C++'s.

import type { Core, SampleAnswer, Task, TaskWords } from "./core";
import { html } from "./dom";
import type { Experiment } from "./experiment";
import { marked, resultsNodes } from "./results";
import type { StoredTask } from "./seriesDocument";
import type { SeriesView } from "./seriesView";

const kSvg = "http://www.w3.org/2000/svg";
const kHashKey = "aufgabe";
// The grid's drawing box (mm on the sheet); its lines follow the worksheet's steps.
const kGridWidth = 174;
const kGridHeight = 120;

// A dialog of the page's kind: titled, closed by Escape without closing the panel beneath,
// the focus back where it came from.
function taskDialog(className: string, title: string): { dialog: HTMLDialogElement; open: () => void } {
  const heading = html("h2", { id: `${className}-title`, textContent: title });
  const dialog = html("dialog", { className: `task-dialog ${className}` }, heading);
  dialog.setAttribute("aria-labelledby", heading.id);
  dialog.addEventListener("keydown", (event) => {
    if (event.key === "Escape") event.stopPropagation();
  });
  let returnTo: HTMLElement | null = null;
  dialog.addEventListener("close", () => returnTo?.focus());
  document.body.append(dialog);
  return {
    dialog,
    open: () => {
      returnTo = document.activeElement instanceof HTMLElement ? document.activeElement : null;
      dialog.showModal();
    },
  };
}

function problemLine(id: string, name: string): HTMLParagraphElement {
  const problem = html("p", { id, className: "task-problem" });
  problem.setAttribute("role", "alert");
  problem.setAttribute("aria-label", name);
  return problem;
}

// Marks a field as the one to correct, or clears every mark.
function markWrong(fields: Iterable<HTMLInputElement>, wrong: HTMLInputElement | null, problemId: string): void {
  for (const f of fields) {
    f.removeAttribute("aria-invalid");
    f.removeAttribute("aria-describedby");
  }
  if (!wrong) return;
  wrong.setAttribute("aria-invalid", "true");
  wrong.setAttribute("aria-describedby", problemId);
  wrong.focus();
}

// The empty U–f grid of a worksheet, its minor and labelled lines as the desktop prints them.
function gridSvg(grid: NonNullable<ReturnType<Core["worksheet"]>>["grid"]): SVGSVGElement {
  const svg = document.createElementNS(kSvg, "svg");
  const left = 12;
  const bottom = 8;
  const plotWidth = kGridWidth - left - 2;
  const plotHeight = kGridHeight - bottom - 2;
  svg.setAttribute("viewBox", `0 0 ${kGridWidth} ${kGridHeight}`);
  svg.setAttribute("class", "worksheet-grid");
  svg.setAttribute("aria-hidden", "true");
  const columns = Math.round((grid.highestFrequency - grid.lowestFrequency) / grid.frequencyStep);
  const rows = Math.round((grid.highestVoltage - grid.lowestVoltage) / grid.voltageStep);
  const parts: string[] = [];
  const line = (x1: number, y1: number, x2: number, y2: number, major: boolean) =>
    parts.push(`<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="${major ? "#505050" : "#b0b0b0"}" ` +
      `stroke-width="${major ? 0.25 : 0.1}"/>`);
  const label = (x: number, y: number, anchor: string, text: string) =>
    parts.push(`<text x="${x}" y="${y}" text-anchor="${anchor}" font-size="2.6">${text}</text>`);
  for (let i = 0; i <= columns; ++i) {
    const x = left + (plotWidth * i) / columns;
    const major = i % grid.frequencyLabelEvery === 0;
    line(x, 2, x, 2 + plotHeight, major);
    if (major) label(x, 2 + plotHeight + 4.5, "middle", grid.frequencyLabels[i / grid.frequencyLabelEvery]);
  }
  for (let j = 0; j <= rows; ++j) {
    const y = 2 + plotHeight - (plotHeight * j) / rows;
    const major = j % grid.voltageLabelEvery === 0;
    line(left, y, left + plotWidth, y, major);
    if (major) label(left - 1.5, y + 1.1, "end", grid.voltageLabels[j / grid.voltageLabelEvery]);
  }
  svg.innerHTML = parts.join("");
  return svg;
}

export class TaskView {
  private readonly words: TaskWords;
  private task: Task | null = null;
  private readonly openButton: HTMLButtonElement;
  private readonly checkButton: HTMLButtonElement;
  private readonly sheetButton: HTMLButtonElement;
  private readonly createButton: HTMLButtonElement;
  private readonly codeDialog: ReturnType<typeof taskDialog>;
  private readonly codeField = html("input", { type: "text", id: "task-code", autocomplete: "off" });
  private readonly codeProblem: HTMLParagraphElement;
  private readonly answerDialog: ReturnType<typeof taskDialog>;
  private readonly answerGrid = html("table", { className: "task-answers" });
  private readonly answerProblem: HTMLParagraphElement;
  private answerFields: HTMLInputElement[] = [];  // three a sample: W_A, h, f_G (absent ones stay empty)
  private verdicts: HTMLElement[] = [];
  private readonly creator: TaskCreator;
  private readonly printArea = html("div", { className: "print-area" });

  constructor(private readonly core: Core, private readonly experiment: Experiment, private readonly series: SeriesView) {
    this.words = core.taskWords();
    const w = this.words;
    const button = (text: string, tip = "") => {
      const b = html("button", { type: "button", textContent: text, title: tip });
      series.taskButtons.append(b);
      return b;
    };
    this.openButton = button(w.openCommand, w.openTip);
    this.checkButton = button(w.checkCommand);
    this.sheetButton = button(w.worksheetCommand);
    this.createButton = button(w.createCommand, w.createTip);
    for (const b of [this.openButton, this.checkButton, this.createButton]) b.setAttribute("aria-haspopup", "dialog");
    this.checkButton.disabled = true;
    this.sheetButton.disabled = true;
    series.taskRead = (stored) => this.openRead(stored);
    series.switched = (stored) => this.follow(stored);
    // A new series measures the task open on the page.
    series.emptied = () => {
      if (this.task) this.series.task = { code: this.task.code, answers: [], attempts: [] };
    };

    this.codeDialog = taskDialog("task-open", w.openTitle);
    this.codeProblem = problemLine("task-code-problem", w.problemName);
    this.codeField.placeholder = w.codePlaceholder;
    this.codeField.setAttribute("aria-label", w.codeName);
    this.codeField.setAttribute("autocapitalize", "characters");
    const codeForm = html("form", { method: "dialog" },
      html("p", { textContent: w.openExplanation }),
      html("p", { className: "task-field" }, html("label", { htmlFor: this.codeField.id, textContent: w.codeLabel }), this.codeField),
      this.codeProblem,
      html("div", { className: "series-buttons" },
        html("button", { type: "submit", textContent: w.openAccept }), this.closeButton(this.codeDialog.dialog, w.cancel)));
    codeForm.addEventListener("submit", (event) => {
      event.preventDefault();
      if (this.openCode(this.codeField.value)) this.codeDialog.dialog.close();
    });
    this.codeDialog.dialog.append(codeForm);

    this.answerDialog = taskDialog("task-answer", w.answerTitle);
    this.answerProblem = problemLine("task-answer-problem", w.problemName);
    const answerForm = html("form", { method: "dialog" },
      html("p", { textContent: w.answerExplanation }),
      html("div", { className: "task-scroll" }, this.answerGrid),
      this.answerProblem,
      html("div", { className: "series-buttons" },
        html("button", { type: "submit", textContent: w.check }), this.closeButton(this.answerDialog.dialog, w.close)));
    answerForm.addEventListener("submit", (event) => {
      event.preventDefault();
      this.checkAnswer();
    });
    this.answerDialog.dialog.append(answerForm);

    this.creator = new TaskCreator(core, w, (nodes) => this.print(nodes), (codes) => this.sheets(codes));
    this.openButton.addEventListener("click", () => this.showCodeDialog());
    this.checkButton.addEventListener("click", () => this.showAnswerDialog());
    this.sheetButton.addEventListener("click", () => this.task && this.print(this.sheets([this.task.code])));
    this.createButton.addEventListener("click", () => this.creator.open());
    document.body.append(this.printArea);
    window.addEventListener("afterprint", () => {
      this.printArea.replaceChildren();
      document.body.classList.remove("task-print");
    });
    window.addEventListener("hashchange", () => this.openFromAddress());
    // The stored series in view brings its task back; a link then opens its own.
    if (series.task) this.follow(series.task);
    this.openFromAddress();
  }

  private closeButton(dialog: HTMLDialogElement, text: string): HTMLButtonElement {
    const close = html("button", { type: "button", textContent: text });
    close.addEventListener("click", () => dialog.close());
    return close;
  }

  // The task in the open series (and its kept answers), for the tests.
  get current(): Task | null { return this.task; }
  // Resolves once the task last opened is in place (a fresh series may have to be started first): for the tests.
  opening: Promise<void> = Promise.resolve();

  // #aufgabe=CODE: opened as if typed; a code that stands for no task is shown in the dialog with its message.
  private openFromAddress(): void {
    const code = new URLSearchParams(location.hash.slice(1)).get(kHashKey);
    if (code === null || code === this.task?.code) return;
    if (!this.openCode(code)) this.showCodeDialog(code);
  }

  private showCodeDialog(code = ""): void {
    this.codeField.value = code;
    if (code === "") {
      this.codeProblem.textContent = "";
      markWrong([this.codeField], null, this.codeProblem.id);
    }
    this.codeDialog.open();
    this.codeField.focus();
  }

  // A series file's task: its answers go with the series, then the code opens as typed. A
  // file without a task puts the page's away: its readings were measured for none.
  private openRead(stored: StoredTask | undefined): void {
    if (!stored) return this.drop();
    this.series.task = stored;
    if (!this.openCode(stored.code)) this.showCodeDialog(stored.code);
  }

  // Another series in view: its own task comes back with it, or none.
  private follow(stored: StoredTask | undefined): void {
    const decoded = stored ? this.core.decodeTask(stored.code) : null;
    if (decoded && !("error" in decoded)) this.use(decoded);
    else this.drop();
  }

  private drop(): void {
    if (!this.task && !this.series.task) return;
    this.task = null;
    if (this.series.task) this.series.task = undefined;
    this.experiment.useSamples([]);
    this.series.photocellsChanged();
    this.checkButton.disabled = true;
    this.sheetButton.disabled = true;
  }

  // Opens the task a code stands for; false, with the message shown and nothing changed, else.
  // Readings of another task or of none stay in their stored series, and the task gets a new one.
  openCode(code: string): boolean {
    const decoded = this.core.decodeTask(code.trim());
    if ("error" in decoded) {
      this.codeProblem.textContent = decoded.error;
      markWrong([this.codeField], this.codeField, this.codeProblem.id);
      return false;
    }
    const fresh = this.core.needsFreshSeries(this.series.task?.code ?? "", this.series.readingCount > 0, decoded.code);
    this.opening = this.opening.then(async () => {
      if (fresh) await this.series.startFresh();
      this.use(decoded);
    });
    return true;
  }

  private use(task: Task): void {
    this.task = task;
    // The answers kept with the series stay when the series was measured for this task (then
    // nothing is written: a tab that only shows its series must not change it).
    if (this.series.task?.code !== task.code) this.series.task = { code: task.code, answers: [], attempts: [] };
    this.experiment.useSamples(task.workFunctions);
    this.series.photocellsChanged();
    this.checkButton.disabled = false;
    this.sheetButton.disabled = false;
    this.codeProblem.textContent = "";
  }

  private showAnswerDialog(): void {
    const task = this.task;
    if (!task) return;
    const w = this.words;
    const asked = [true, task.asksPlanck, task.asksThreshold];
    const kept = this.series.task?.answers ?? [];
    const head = html("tr", {}, html("td"));
    asked.forEach((ask, f) => ask && head.append(marked(html("th", { scope: "col" }), w.answerHeadings[f])));
    const rows: HTMLTableRowElement[] = [head];
    this.answerFields = [];
    this.verdicts = [];
    task.workFunctions.forEach((_, s) => {
      const sample = w.sampleNames[s];
      const row = html("tr", {}, html("th", { scope: "row", textContent: `${sample}:` }));
      const given = kept[s];
      asked.forEach((ask, f) => {
        const field = html("input", { type: "text", inputMode: "decimal", autocomplete: "off" });
        field.setAttribute("aria-label", `${sample}, ${w.answerFields[f]}`);
        const value = given ? [given.workFunction, given.planck, given.threshold][f] : null;
        if (value !== null) field.value = this.core.answerText(value, f);
        this.answerFields.push(field);
        if (ask) row.append(html("td", {}, field));
      });
      const verdict = html("output", { className: "task-verdict" });
      verdict.setAttribute("aria-label", `${sample}, ${w.verdictName}`);
      this.verdicts.push(verdict);
      rows.push(row, html("tr", {}, html("td"), html("td", { colSpan: String(asked.filter(Boolean).length) }, verdict)));
    });
    this.answerGrid.replaceChildren(...rows);
    this.answerProblem.textContent = "";
    this.answerDialog.open();
    this.answerFields[0]?.focus();
  }

  // Judged by the C++ as on the desktop; a field that holds no number is refused and nothing is judged.
  private checkAnswer(): void {
    const task = this.task;
    if (!task) return;
    const asked = [true, task.asksPlanck, task.asksThreshold];
    const typed = this.answerFields.map((f, i) => (asked[i % 3] ? f.value : ""));
    const result = this.core.checkAnswer(task.code, typed);
    if ("error" in result) {
      this.answerProblem.textContent = result.error;
      markWrong(this.answerFields, this.answerFields[result.field] ?? null, this.answerProblem.id);
      return;
    }
    markWrong(this.answerFields, null, this.answerProblem.id);
    this.answerProblem.textContent = "";
    // A line per verdict, each in its own verdict's colour.
    result.verdicts.forEach((lines, s) => {
      this.verdicts[s].replaceChildren(...lines.map((line) => {
        const element = marked(html("span", { className: "task-verdict-line" }), line.words);
        if (line.right !== null) element.dataset.right = String(line.right);
        return element;
      }));
    });
    const kept = this.series.task?.code === task.code ? this.series.task.attempts ?? [] : [];
    this.series.task = { code: task.code, answers: result.answers satisfies SampleAnswer[],
      attempts: [...kept, { time: result.time, answers: result.answers }] };
  }

  // One sheet a code, as the desktop prints them: one A4 page each.
  sheets(codes: readonly string[]): HTMLElement[] {
    return codes.flatMap((code) => {
      const sheet = this.core.worksheet(code);
      if (!sheet) return [];
      const grid = html("figure", { className: "worksheet-figure" },
        marked(html("p", { className: "worksheet-voltage-axis" }), sheet.grid.voltageAxis),
        gridSvg(sheet.grid),
        marked(html("p", { className: "worksheet-frequency-axis" }), sheet.grid.frequencyAxis));
      return [html("section", { className: "worksheet series-results" },
        ...resultsNodes(sheet.task), grid, ...resultsNodes(sheet.questions))];
    });
  }

  // Prints `nodes` alone; they stay for the print until the browser is done with it.
  print(nodes: readonly HTMLElement[]): void {
    this.printArea.replaceChildren(...nodes);
    document.body.classList.add("task-print");
    window.print();
  }
}

// "Aufgabe erstellen", for the teacher: samples and groups, drawn work functions that can
// be overwritten, a code and a link per group, the codes copied, the key and the sheets printed.
class TaskCreator {
  private readonly dialog: ReturnType<typeof taskDialog>;
  private readonly samples = html("input", { type: "number", id: "task-samples", min: "1", step: "1" });
  private readonly groups = html("input", { type: "number", id: "task-groups", min: "1", step: "1" });
  private readonly own = html("input", { type: "checkbox", id: "task-own" });
  private readonly planck = html("input", { type: "checkbox", id: "task-planck" });
  private readonly threshold = html("input", { type: "checkbox", id: "task-threshold" });
  private readonly table = html("table", { className: "task-key" });
  private readonly problem: HTMLParagraphElement;
  private seed = 0n;  // 64 bits, as the desktop's
  private drawn = false;  // a task stands in the table, kept until the next draw
  private printed = false;  // its key or worksheets were printed
  private tasks: Task[] = [];
  private readonly copied = html("p", { className: "task-copied", role: "status" });

  constructor(private readonly core: Core, private readonly w: TaskWords,
              private readonly print: (nodes: HTMLElement[]) => void, private readonly sheets: (codes: string[]) => HTMLElement[]) {
    this.dialog = taskDialog("task-create", w.createTitle);
    this.problem = problemLine("task-create-problem", w.problemName);
    this.samples.max = String(w.maxSamples);
    this.samples.value = String(w.maxSamples);
    this.groups.max = String(w.maxGroup);
    this.groups.value = String(w.suggestedGroups);
    this.table.setAttribute("aria-label", w.keyTableName);
    const box = (input: HTMLInputElement, text: string) =>
      html("p", { className: "task-field" }, input, html("label", { htmlFor: input.id, textContent: text }));
    const action = (text: string, act: () => void) => {
      const b = html("button", { type: "button", textContent: text });
      b.addEventListener("click", act);
      return b;
    };
    const close = action(w.close, () => this.dialog.dialog.close());
    this.dialog.dialog.append(
      html("p", { className: "task-field" }, html("label", { htmlFor: this.samples.id, textContent: w.samplesLabel }), this.samples),
      html("p", { className: "task-field" }, html("label", { htmlFor: this.groups.id, textContent: w.groupsLabel }), this.groups),
      box(this.own, w.ownSamples), box(this.planck, w.asksPlanck), box(this.threshold, w.asksThreshold),
      html("p", { textContent: w.createExplanation }),
      html("div", { className: "task-scroll" }, this.table),
      this.problem,
      html("div", { className: "series-buttons" },
        action(w.redraw, () => this.redraw()),
        action(w.copyCodes, () => void this.copyCodes()),
        action(w.printKey, () => this.printTask([this.key()])),
        action(w.printWorksheets, () => this.printTask(this.sheets(this.tasks.map((t) => t.code)))),
        close),
      this.copied);
    for (const input of [this.samples, this.groups, this.own]) input.addEventListener("change", () => this.draw());
    for (const input of [this.planck, this.threshold]) input.addEventListener("change", () => this.show());
  }

  // The first opening draws from a fresh seed; closing keeps the task, so that the codes
  // handed out can be looked up again.
  open(): void {
    if (!this.drawn) {
      this.seed = crypto.getRandomValues(new BigUint64Array(1))[0];
      this.draw();
      this.drawn = true;
    }
    this.dialog.open();
    this.samples.focus();
  }

  // A spin box's whole number within its range; out of it, the nearest end.
  private count(input: HTMLInputElement): number {
    const value = Math.round(Number(input.value));
    const bounded = Math.min(Number(input.max), Math.max(1, Number.isFinite(value) ? value : 1));
    input.value = String(bounded);
    return bounded;
  }

  // "Neu ziehen": asks first where the task in the table was not printed.
  private redraw(): void {
    if (!this.printed && !confirm(`${this.w.redrawQuestion}\n\n${this.w.redrawDetails}`)) return;
    this.seed = BigInt.asUintN(64, this.seed + 1n);
    this.draw();
  }

  private printTask(nodes: HTMLElement[]): void {
    this.print(nodes);
    this.printed = true;
  }

  // One draw for all groups, or one per group from seeds that follow each other.
  private draw(): void {
    const samples = this.count(this.samples);
    const groups = this.count(this.groups);
    const drawn: Omit<Task, "code">[] = [];
    for (let group = 1; group <= groups; ++group) {
      const seed = BigInt.asUintN(64, this.own.checked ? this.seed + BigInt(group) : this.seed);
      const halves: [number, number] = [Number(seed >> 32n), Number(BigInt.asUintN(32, seed))];
      drawn.push({ group, workFunctions: this.core.drawWorkFunctions(samples, halves), asksPlanck: false, asksThreshold: false });
    }
    this.tasks = drawn.map((t) => ({ ...t, code: "" }));
    this.problem.textContent = "";
    this.show();
  }

  // The table as the tasks stand, each with what is asked and its code.
  private show(): void {
    this.tasks = this.tasks.map((t) => {
      const made = this.core.encodeTask({ ...t, asksPlanck: this.planck.checked, asksThreshold: this.threshold.checked });
      return "fault" in made ? t : made.task;  // drawn and typed values are checked before they get here
    });
    // What was printed or copied was another task.
    this.printed = false;
    this.copied.textContent = "";
    delete this.copied.dataset.byHand;
    const w = this.w;
    const samples = this.tasks[0]?.workFunctions.length ?? 0;
    const head = html("tr", {}, ...[w.groupHeading, w.codeHeading, w.linkHeading, ...w.sampleHeadings.slice(0, samples)]
      .map((textContent, column) => html("th", { scope: "col", textContent, className: column === 2 ? "task-link" : "" })));
    const rows = this.tasks.map((t, row) => {
      const link = html("a", { href: this.linkOf(t.code), textContent: this.linkOf(t.code) });
      const cells = t.workFunctions.map((value, sample) => {
        const field = html("input", { type: "text", inputMode: "decimal", autocomplete: "off",
          value: this.core.workFunctionText(value) });
        field.setAttribute("aria-label", `${w.groupHeading} ${t.group}, ${w.sampleHeadings[sample]}`);
        field.addEventListener("change", () => this.take(row, sample, field));
        return html("td", {}, field);
      });
      return html("tr", {}, html("td", { className: "results-number", textContent: String(t.group) }),
        html("td", { className: "task-code", textContent: t.code }), html("td", { className: "task-link" }, link), ...cells);
    });
    this.table.replaceChildren(html("thead", {}, head), html("tbody", {}, ...rows));
  }

  private linkOf(code: string): string {
    const url = new URL(location.href);
    url.hash = `aufgabe=${code}`;
    return url.href;
  }

  // A value typed over a drawn one: refused with the C++'s message (the value as it was), or
  // taken; without own samples every group measures the same ones.
  private take(row: number, sample: number, field: HTMLInputElement): void {
    const refuse = (message: string) => {
      this.problem.textContent = message;
      this.show();
      const again = this.table.querySelectorAll<HTMLInputElement>("tbody tr")[row]?.querySelectorAll("input")[sample];
      if (again) markWrong([again], again, this.problem.id);
    };
    const value = this.core.typedWorkFunction(field.value);
    if (Number.isNaN(value)) return refuse(this.w.notAWorkFunction);
    const changed = { ...this.tasks[row], workFunctions: this.tasks[row].workFunctions.map((v, s) => (s === sample ? value : v)) };
    const made = this.core.encodeTask(changed);
    if ("fault" in made) return refuse(made.fault);
    this.tasks = this.tasks.map((t, r) => (r === row || !this.own.checked
      ? { ...t, workFunctions: t.workFunctions.map((v, s) => (s === sample ? value : v)) } : t));
    this.problem.textContent = "";
    this.show();
  }

  // Each group's code with the link that opens its task.
  private async copyCodes(): Promise<void> {
    const text = this.tasks.map((t) => this.core.codeLine(t.group, t.code, this.linkOf(t.code))).join("");
    try {
      await navigator.clipboard.writeText(text);
      this.copied.textContent = this.core.copiedCodes(this.tasks.length, true);
      delete this.copied.dataset.byHand;
    } catch {
      // Where the page may not write to the clipboard, the codes stand selected to copy by hand.
      this.copied.textContent = text;
      this.copied.dataset.byHand = "";
      getSelection()?.selectAllChildren(this.copied);
    }
  }

  // The teacher's key, as the C++ words it: what is asked, then W_A and f_G of every group's samples.
  private key(): HTMLElement {
    return html("section", { className: "task-key-print series-results" },
      ...resultsNodes(this.core.key(this.tasks.map((t) => t.code))));
  }
}

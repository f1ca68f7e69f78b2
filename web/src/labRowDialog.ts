// "Eigenen Messwert hinzufügen": one own row typed in, with the desktop dialog's fields,
// labels and rules, all from the series library. "Hinzufügen" takes the row only when
// every field holds what it needs; otherwise the dialog stays open, says what is wrong
// and puts the focus on the field to correct. It closes by "Abbrechen" or Escape, and
// the focus goes back where it came from.

import { LabField, type Core, type TypedLabRow } from "./core";
import { html } from "./dom";

export class LabRowDialog {
  readonly dialog: HTMLDialogElement;
  private readonly inputs = new Map<LabField, HTMLInputElement | HTMLSelectElement>();
  private readonly problem = html("p", { className: "lab-row-problem" });
  private returnTo: HTMLElement | null = null;
  // The group a new row is suggested for; pasted rows go there too.
  group = "Eigene Messwerte";

  // `add` takes the typed row into the series through the core: null when it was taken,
  // else the refusal.
  constructor(private readonly core: Core, private readonly add: (typed: TypedLabRow) => { error: string; field: LabField } | null) {
    const form = core.labForm();
    const body = html("form", { method: "dialog", className: "lab-row-form" });
    const unit = html("select", { id: "lab-row-unit" });
    form.units.forEach((name, i) => unit.append(html("option", { value: String(i), textContent: name })));
    for (const f of form.fields) {
      const input = f.field === LabField.Unit ? unit : html("input", { type: "text", id: `lab-row-${f.field}`, autocomplete: "off" });
      if (f.field === LabField.Light || f.field === LabField.Voltage || f.field === LabField.Current) {
        input.setAttribute("inputmode", "decimal");
      }
      input.setAttribute("aria-label", f.name);
      this.inputs.set(f.field, input);
      if (f.field === LabField.Unit) continue;
      const label = html("label", { htmlFor: input.id, textContent: f.label });
      // The light's unit stands beside its number, as on the desktop.
      const cell = f.field === LabField.Light ? html("span", { className: "lab-row-light" }, input, unit) : input;
      body.append(label, cell);
    }
    this.problem.id = "lab-row-problem";
    this.problem.setAttribute("role", "alert");
    this.problem.setAttribute("aria-label", form.problemName);
    const accept = html("button", { type: "submit", textContent: form.accept });
    const cancel = html("button", { type: "button", textContent: form.cancel });
    cancel.addEventListener("click", () => this.dialog.close());
    body.append(this.problem, html("div", { className: "series-buttons lab-row-buttons" }, accept, cancel));
    body.addEventListener("submit", (event) => {
      event.preventDefault();
      this.submit();
    });
    this.dialog = html("dialog", { className: "lab-row" }, html("h2", { id: "lab-row-title", textContent: form.title }), body);
    this.dialog.setAttribute("aria-labelledby", "lab-row-title");
    // Escape closes only this dialog, not the panel beneath.
    this.dialog.addEventListener("keydown", (event) => {
      if (event.key === "Escape") event.stopPropagation();
    });
    this.dialog.addEventListener("close", () => this.returnTo?.focus());
    document.body.append(this.dialog);
  }

  open(): void {
    this.returnTo = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    for (const [field, input] of this.inputs) {
      input.value = field === LabField.Group ? this.group : field === LabField.Date ? this.core.typedToday() : field === LabField.Unit ? "0" : "";
      input.removeAttribute("aria-invalid");
      input.removeAttribute("aria-describedby");
    }
    this.problem.textContent = "";
    this.dialog.showModal();
    this.inputs.get(LabField.Light)!.focus();
  }

  private submit(): void {
    const value = (field: LabField) => this.inputs.get(field)!.value;
    const refused = this.add({
      Light: value(LabField.Light), Unit: Number(value(LabField.Unit)), Voltage: value(LabField.Voltage),
      Current: value(LabField.Current), Group: value(LabField.Group), Date: value(LabField.Date), Note: value(LabField.Note),
    });
    for (const input of this.inputs.values()) {
      input.removeAttribute("aria-invalid");
      input.removeAttribute("aria-describedby");
    }
    if (refused) {
      this.problem.textContent = refused.error;
      const wrong = this.inputs.get(refused.field)!;
      wrong.setAttribute("aria-invalid", "true");
      wrong.setAttribute("aria-describedby", this.problem.id);
      wrong.focus();
      return;
    }
    // The next row is suggested for the same group, as the desktop does.
    this.group = value(LabField.Group).trim();
    this.dialog.close();
  }
}

// Builds the main window from its table: one positioned HTML element per row, native
// controls where the desktop has controls, so that keyboard and screen readers work.
// Containers are the panels; each container's rows paint bottom to top, windowed
// controls above the windowless ones, drawings on paint boxes above those.

import { cssColor } from "./numbers";
import { attachRangeStrip } from "./rangeStrip";
import { kFingerSize, kTouchScale } from "./stage";
import type { Element, Font, Kind, WindowTable } from "@export/windowTable";

export interface Pictures {
  drawing: [string, string];  // URLs, 1x and 2x
  caption: [string, string];
  intro: [string, string];
  scenes: string[];           // 1x only: the simulation's pixel grid
}

const kWindowed = new Set(["Panel", "Button", "RadioButton", "Memo", "Edit", "UpDown", "TrackBar", "ScrollBar"]);

// Layout px a control answers a finger on, at least: a finger's size at the smallest scale a
// tablet shows. A smaller control gets a larger, invisible hit area around it (a strip
// under each slider, padding on a radio button's transparent label, a transparent
// pseudo-element on the rest), which moves no pixel of the window. The readouts are read, not touched.
export const kHitSize = Math.ceil(kFingerSize / kTouchScale);
const kTouched = new Set<Kind>(["Button", "RadioButton", "UpDown", "TrackBar", "ScrollBar"]);

// Stand-ins embedded with the page for the faces the layout was made for.
const kFaces: Record<string, string> = {
  "MS Sans Serif": "QuantoluxSans",
  Arial: "QuantoluxSans",
  "Tw Cen MT": "QuantoluxSans",
  Calibri: "QuantoluxHeading",
};

export function fontCss(font: Font): string {
  const family = kFaces[font.face] ?? "QuantoluxSans";
  return `${font.bold ? "bold " : ""}${font.height}px ${family}, sans-serif`;
}

// Top to bottom, then left to right, as the window shows its elements.
const onScreen = (a: Element, b: Element) => a.top - b.top || a.left - b.left;

export class Window {
  readonly stage: HTMLDivElement;
  private readonly elements = new Map<string, HTMLElement>();
  private readonly rows = new Map<string, Element>();
  private sharp = false;
  private readonly strips: [HTMLElement, HTMLElement][] = [];

  constructor(readonly table: WindowTable, private readonly pictures: Pictures) {
    this.stage = document.createElement("div");
    this.stage.className = "stage";
    this.stage.style.width = `${table.window.designWidth}px`;
    this.stage.style.background = cssColor(table.window.color);
    this.stage.style.font = fontCss(table.fonts[table.window.font]);
    this.build();
  }

  element<T extends HTMLElement = HTMLElement>(name: string): T {
    const element = this.elements.get(name);
    if (!element) throw new Error(`no element ${name}`);
    return element as T;
  }
  row(name: string): Element {
    return this.rows.get(name)!;
  }
  input(name: string): HTMLInputElement {
    return this.element(name).querySelector("input") ?? (this.element(name) as HTMLInputElement);
  }

  setVisible(name: string, visible: boolean): void {
    const element = this.element(name);
    if (!visible && element.contains(document.activeElement)) this.stage.focus();
    element.hidden = !visible;
  }

  // The intro page over the window: only what is on it is in reach.
  coverWithIntro(shown: boolean): void {
    this.setVisible("Panel5", shown);
    for (const child of Array.from(this.stage.children) as HTMLElement[]) {
      if (child.dataset.name !== "Panel5") child.inert = shown;
    }
    for (const control of document.querySelectorAll<HTMLElement>(".outside-stage")) control.tabIndex = shown ? -1 : 0;
  }

  // Pictures at twice the size where the screen shows more than one device pixel per
  // layout pixel.
  setSharp(sharp: boolean): void {
    if (sharp === this.sharp) return;
    this.sharp = sharp;
    for (const [name, row] of this.rows) {
      if (row.kind !== "Image") continue;
      const urls = this.picturesOf(row);
      if (urls) (this.element(name) as HTMLImageElement).src = urls[sharp ? 1 : 0];
    }
  }

  sceneUrl(scene: number): string {
    return this.pictures.scenes[scene];
  }

  private picturesOf(row: Element): [string, string] | undefined {
    switch (row.look.picture) {
      case "Drawing":
        return this.pictures.drawing;
      case "Caption":
        return this.pictures.caption;
      case "Intro":
        return this.pictures.intro;
      default:
        return undefined;
    }
  }

  private build(): void {
    const { elements } = this.table;
    const containers = new Map<string, HTMLElement>([["Window", this.stage]]);
    const created: HTMLElement[] = [];
    elements.forEach((row, index) => {
      const element = this.create(row);
      element.dataset.name = row.name;
      element.classList.add("element", `kind-${row.kind}`);
      const style = element.style;
      style.left = `${row.left}px`;
      style.top = `${row.top}px`;
      style.width = `${row.width}px`;
      style.height = `${row.height}px`;
      if (row.look.fillsClient) {
        style.width = `${this.table.window.designWidth}px`;
        style.height = `${this.table.window.designHeight}px`;
      }
      // Paint order: windowless elements by their row, paint boxes' drawings above them,
      // windowed elements above all, later above earlier.
      const layer = kWindowed.has(row.kind) ? 2000 : row.kind === "PaintBox" ? 1000 : 0;
      style.zIndex = String(layer + index);
      if (kTouched.has(row.kind)) this.widenHitArea(element, row);
      if (row.start === "Hidden") element.hidden = true;
      if (row.kind === "Panel") containers.set(row.name, element);
      this.elements.set(row.name, element);
      this.rows.set(row.name, row);
      created.push(element);
    });
    // Document order: in each container first what takes no focus, in painting order (so
    // that a screen reader reads a page's words before its button), then the tab stops by
    // number, a panel standing for its own stops in theirs.
    // A radio group's buttons then stand in their places on the screen, top to bottom, left to
    // right, which is where a browser's arrow keys take the choice next; the group is one tab
    // stop wherever its buttons stand.
    const order = (row: Element) => (row.tab < 0 ? -1 : row.tab);
    const placed = elements
      .map((row, index) => ({ row, element: created[index], index }))
      .sort((a, b) => order(a.row) - order(b.row) || a.index - b.index);
    const radioSlots = new Map<string, number[]>();
    placed.forEach(({ row }, slot) => {
      if (row.kind === "RadioButton") radioSlots.set(row.container, [...(radioSlots.get(row.container) ?? []), slot]);
    });
    for (const slots of radioSlots.values()) {
      const radios = slots.map((slot) => placed[slot]).sort((a, b) => onScreen(a.row, b.row));
      slots.forEach((slot, rank) => { placed[slot] = radios[rank]; });
    }
    for (const { row, element } of placed) containers.get(row.container)!.appendChild(element);
    this.stackRadiosUpwards(created);
    // Beside their slider, before it in painting order.
    for (const [range, strip] of this.strips) range.before(strip);
    this.groupRadios();
  }

  private create(row: Element): HTMLElement {
    const font = this.table.fonts[row.font];
    const name = row.spokenName;
    switch (row.kind) {
      case "Shape": {
        const shape = document.createElement("div");
        shape.style.border = `${row.look.penWidth}px solid ${cssColor(row.look.penColor)}`;
        shape.style.background = row.look.clear ? "transparent" : cssColor(row.look.fill);
        return shape;
      }
      case "Image": {
        const image = document.createElement("img");
        // The intro page is a picture of text: a screen reader reads its words.
        image.alt = row.look.picture === "Intro" ? this.table.introText : "";
        image.draggable = false;
        const urls = this.picturesOf(row);
        if (urls) image.src = urls[0];
        if (row.look.picture === "Scene" || row.look.picture === "None") {
          image.classList.add("scene-picture");
          if (row.look.picture === "Scene") image.src = this.pictures.scenes[row.look.scene];
        }
        return image;
      }
      case "Label": {
        const label = document.createElement("span");
        label.textContent = row.caption;
        this.applyFont(label, font);
        if (font.baseline > 0) {
          // The baseline stands where the design puts it, whatever the face.
          label.style.lineHeight = "0";
          label.style.paddingTop = `${font.baseline}px`;
          label.style.boxSizing = "border-box";
        }
        // A label whose words another element's name already carries is not read twice.
        if (!name || this.table.elements.some((other) => other !== row && other.spokenName.includes(name)))
          label.setAttribute("aria-hidden", "true");
        return label;
      }
      case "PaintBox": {
        const canvas = document.createElement("canvas");
        canvas.width = row.width;
        canvas.height = row.height;
        if (name) {
          canvas.setAttribute("role", "img");
          canvas.setAttribute("aria-label", name);
        } else {
          canvas.setAttribute("aria-hidden", "true");
        }
        return canvas;
      }
      case "Panel": {
        // Panels holding a radio group become fieldsets, their heading the legend.
        const panel = document.createElement(this.holdsRadios(row.name) ? "fieldset" : "div");
        panel.style.background = cssColor(row.look.fill);
        if (name) {
          panel.setAttribute("role", "group");
          panel.setAttribute("aria-label", name);
        }
        return panel;
      }
      case "Button": {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = row.caption;
        this.applyFont(button, font);
        if (name && name !== row.caption.trim()) button.setAttribute("aria-label", name);
        return button;
      }
      case "RadioButton": {
        // The caption is shown and clicked; the radio button carries the name, which its own
        // aria-label gives before the label's content would.
        const label = document.createElement("label");
        const radio = document.createElement("input");
        radio.type = "radio";
        radio.name = row.container;
        radio.checked = row.start === "Checked";
        if (name) radio.setAttribute("aria-label", name);
        const caption = document.createElement("span");
        caption.textContent = row.caption;
        caption.setAttribute("aria-hidden", "true");
        label.append(radio, caption);
        this.applyFont(label, font);
        return label;
      }
      case "Memo":
      case "Edit": {
        const field = document.createElement("input");
        field.type = "text";
        field.readOnly = true;
        if (name) field.setAttribute("aria-label", name);
        this.applyFont(field, font);
        return field;
      }
      case "UpDown": {
        // A spin button, as on the desktop: one tab stop that speaks the voltage and steps
        // it on the arrow keys; its arrows are for the pointer and for a screen reader's
        // press, and take no focus of their own.
        const pair = document.createElement("div");
        pair.setAttribute("role", "spinbutton");
        pair.tabIndex = 0;
        if (name) pair.setAttribute("aria-label", name);
        const [downName, upName] = this.table.arrowNames;
        for (const [direction, arrowName] of [["down", downName], ["up", upName]]) {
          const arrow = document.createElement("button");
          arrow.type = "button";
          arrow.tabIndex = -1;
          arrow.className = `arrow arrow-${direction}`;
          arrow.setAttribute("aria-label", arrowName);
          pair.appendChild(arrow);
        }
        return pair;
      }
      case "TrackBar":
      case "ScrollBar": {
        const range = document.createElement("input");
        range.type = "range";
        range.min = String(row.look.min);
        range.max = String(row.look.max);
        range.step = "1";
        range.value = String(row.look.position);
        if (name) range.setAttribute("aria-label", name);
        return range;
      }
    }
  }

  // The control grows by what it lacks, evenly up and down, so that a finger on the middle
  // of what is drawn has the same room either way: the radio buttons stand 32 px apart, and
  // their areas meet halfway. The arrow pair grows outwards by what each of its halves
  // lacks. Growth up and down stops short of a drawing there (the wiper's paint box, which
  // has a layer of its own: a hit area over it would move the control into a layer too,
  // drawn anew); the other side takes the rest.
  private widenHitArea(element: HTMLElement, row: Element): void {
    const lack = (size: number) => Math.max(0, Math.ceil(kHitSize - size));
    const bottom = row.top + row.height;
    const beside = this.table.elements.filter(
      (other) => other.kind === "PaintBox" && other.container === row.container &&
        other.left < row.left + row.width && row.left < other.left + other.width,
    );
    const roomBelow = Math.min(Infinity, ...beside.filter((o) => o.top >= row.top).map((o) => o.top - bottom - 1));
    const roomAbove = Math.min(Infinity, ...beside.filter((o) => o.top < row.top).map((o) => row.top - (o.top + o.height) - 1));
    const total = lack(row.height);
    const down = Math.max(0, Math.min(total / 2, roomBelow));
    const up = Math.max(0, Math.min(total - down, roomAbove));
    const downAll = total - up;
    element.classList.add("hit");
    element.style.setProperty("--hit-top", `${up}px`);
    element.style.setProperty("--hit-bottom", `${downAll}px`);
    const across = row.kind === "UpDown" ? lack(row.width / 2) : Math.ceil(lack(row.width) / 2);
    element.style.setProperty("--hit-x", `${across}px`);
    if (row.kind === "RadioButton") {
      // A radio button's caption is a transparent label: its own box grows by padding, and
      // circle and caption stay where they are drawn.
      Object.assign(element.style, {
        left: `${row.left - across}px`,
        top: `${row.top - up}px`,
        width: `${row.width + 2 * across}px`,
        height: `${row.height + total}px`,
        padding: `${up}px ${across}px ${downAll}px`,
      });
      return;
    }
    if (row.kind !== "TrackBar" && row.kind !== "ScrollBar") return;
    // A range input has no pseudo-elements: strips of its own lie above and below it.
    for (const [top, height] of [[row.top - up, up], [bottom, downAll]]) {
      if (height === 0) continue;
      const strip = document.createElement("div");
      strip.className = "range-strip";
      strip.setAttribute("aria-hidden", "true");
      strip.dataset.for = row.name;
      Object.assign(strip.style, {
        left: `${row.left}px`,
        top: `${top}px`,
        width: `${row.width}px`,
        height: `${height}px`,
        zIndex: element.style.zIndex,
      });
      attachRangeStrip(strip, element as HTMLInputElement);
      this.strips.push([element, strip]);
    }
  }

  // Chromium's hit test takes a point up to a CSS pixel above an element's edge as inside it:
  // where two radio buttons' hit areas meet, the lower one would take that pixel from the
  // upper one if it painted above, and on a tablet's scale no pixel is to spare. Painted
  // bottom to top, each upper one keeps its own area to its edge, and the lower one's extra
  // pixel lies under it. The radio buttons of a container never overlap where they are
  // drawn, so they swap their places in the paint order to stand so.
  private stackRadiosUpwards(created: HTMLElement[]): void {
    const byContainer = new Map<string, number[]>();
    this.table.elements.forEach((row, index) => {
      if (row.kind === "RadioButton") byContainer.set(row.container, [...(byContainer.get(row.container) ?? []), index]);
    });
    for (const indices of byContainer.values()) {
      const places = indices.map((index) => created[index].style.zIndex);
      const rows = this.table.elements;
      const upwards = [...indices].sort((a, b) => onScreen(rows[b], rows[a]));
      upwards.forEach((index, rank) => { created[index].style.zIndex = places[rank]; });
    }
  }

  private holdsRadios(panel: string): boolean {
    return this.table.elements.some((row) => row.container === panel && row.kind === "RadioButton");
  }

  // A fieldset's legend is its heading: the label the panel is named after.
  private groupRadios(): void {
    for (const [name, element] of this.elements) {
      if (element.tagName !== "FIELDSET") continue;
      const heading = this.table.elements.find(
        (row) => row.container === name && row.kind === "Label" && row.spokenName === this.rows.get(name)!.spokenName,
      );
      if (!heading) continue;
      const label = this.elements.get(heading.name)!;
      const legend = document.createElement("legend");
      legend.className = label.className;
      legend.style.cssText = label.style.cssText;
      legend.textContent = label.textContent;
      legend.dataset.name = heading.name;
      legend.setAttribute("aria-hidden", "true");  // the group carries the same name
      label.replaceWith(legend);
      element.prepend(legend);
      this.elements.set(heading.name, legend);
    }
  }

  private applyFont(element: HTMLElement, font: Font): void {
    element.style.font = fontCss(font);
    element.style.color = cssColor(font.textColor);
  }
}

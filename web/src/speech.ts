// "Vorlesen": the page speaks what changed through the browser's speech synthesis. What is
// said, and when, is the core's (speech::Announcer); the switch's place, keys and rates come
// from the export. Off by default and remembered in this browser; the page cannot tell
// whether a screen reader runs, so only the user's own switch turns it on.

import type { SpeechChange, SpeechSwitch } from "@export/windowTable";
import type { Core } from "./core";
import { remember, remembered } from "./preferences";
import { matchesShortcut } from "./shortcuts";
import { say, text } from "./texts";
import { fontCss, type Window } from "./window";

const kOnKey = "quantolux.vorlesen";
const kRateKey = "quantolux.vorlesen.tempo";

// Where the switch goes: after the element `beside` in the run strip `strip`; the buttons in
// `stops` end the experiment, and speech with it (element names of the window's table).
export interface SwitchSpot {
  beside: string;
  strip: string;
  stops: string[];
}

export class ReadAloud {
  readonly button: HTMLButtonElement;
  private readonly menu: HTMLDivElement;
  private on = false;
  private rate: number;
  private due: ReturnType<typeof setTimeout> | undefined;

  constructor(
    private readonly core: Core,
    private readonly w: Window,
    private readonly facts: SpeechSwitch,
    private readonly spot: SwitchSpot,
  ) {
    const stored = Number(remembered(kRateKey) ?? facts.normalRate);
    this.rate = Number.isInteger(stored) && facts.rates[stored] ? stored : facts.normalRate;
    this.button = this.buildSwitch();
    this.menu = this.buildMenu();
    this.setOn(remembered(kOnKey) === "1", false);
    document.addEventListener("keydown", (event) => this.key(event));
    // Speech stops with the experiment and when the page is hidden.
    for (const name of spot.stops) this.w.input(name).addEventListener("click", () => this.quiet());
    document.addEventListener("visibilitychange", () => { if (document.hidden) this.quiet(); });
  }

  get isOn(): boolean { return this.on; }

  // The user changed the apparatus or the voltage.
  changed(change: SpeechChange): void {
    if (!this.on) return;
    this.speak(this.core.speechChanged(this.facts.changes.indexOf(change), performance.now()));
    this.waitForRest();
  }

  recorded(number: number): void {
    if (this.on) this.speak(this.core.speechRecorded(number));
  }

  private buildSwitch(): HTMLButtonElement {
    const button = document.createElement("button");
    button.type = "button";
    // Set as the button beside it.
    const beside = this.w.row(this.spot.beside);
    button.classList.add("element", `kind-${beside.kind}`, "speech-switch");
    button.textContent = text("speech_switch");
    button.style.font = fontCss(this.w.table.fonts[beside.font]);
    const { left, top, width, height } = this.facts.place;
    Object.assign(button.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`, zIndex: "3000" });
    button.setAttribute("aria-keyshortcuts", this.facts.switchKey);
    button.setAttribute("aria-description", say(this.core, "speech_switch_description", {
      key: this.facts.switchKey, repeat: this.facts.repeatKey, summary: this.facts.summaryKey,
    }));
    button.addEventListener("click", () => this.setOn(!this.on, true));
    button.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      this.openMenu();
    });
    // Right after it in the strip's tab order.
    this.w.element(this.spot.beside).after(button);
    return button;
  }

  // The speaking rate: a small menu at the switch, opened by its context menu.
  private buildMenu(): HTMLDivElement {
    const menu = document.createElement("div");
    menu.className = "speech-rates";
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", text("speech_rate"));
    menu.hidden = true;
    this.facts.rates.forEach((rate, index) => {
      const item = document.createElement("button");
      item.type = "button";
      item.setAttribute("role", "menuitemradio");
      item.textContent = text(rate.name);
      item.addEventListener("click", () => {
        this.rate = index;
        remember(kRateKey, String(index));
        this.closeMenu();
      });
      menu.append(item);
    });
    menu.addEventListener("keydown", (event) => {
      const items = [...menu.querySelectorAll<HTMLButtonElement>("button")];
      const at = items.indexOf(document.activeElement as HTMLButtonElement);
      const step = ({ ArrowDown: 1, ArrowUp: items.length - 1 } as Record<string, number>)[event.key];
      if (event.key === "Escape") this.closeMenu();
      else if (step !== undefined) items[(at + step) % items.length].focus();
      else return;
      event.preventDefault();
    });
    menu.addEventListener("focusout", (event) => {
      if (!menu.contains(event.relatedTarget as Node | null)) menu.hidden = true;
    });
    const { left, top } = this.facts.place;
    Object.assign(menu.style, { left: `${left}px`, bottom: `${this.w.row(this.spot.strip).height - top}px` });
    this.button.after(menu);
    return menu;
  }

  private openMenu(): void {
    const items = [...this.menu.querySelectorAll<HTMLButtonElement>("button")];
    items.forEach((item, index) => item.setAttribute("aria-checked", String(index === this.rate)));
    this.menu.hidden = false;
    items[this.rate].focus();
  }

  private closeMenu(): void {
    this.menu.hidden = true;
    this.button.focus();
  }

  private setOn(on: boolean, byUser: boolean): void {
    this.on = on;
    this.button.setAttribute("aria-pressed", String(on));
    if (!byUser) return;
    remember(kOnKey, on ? "1" : "0");
    if (on) this.speak(this.core.speechSwitchedOn());
    else this.quiet();
  }

  private key(event: KeyboardEvent): void {
    if (matchesShortcut(this.facts.switchKey, event)) this.setOn(!this.on, true);
    else if (this.on && matchesShortcut(this.facts.repeatKey, event)) this.speak(this.core.speechRepeat());
    else if (this.on && matchesShortcut(this.facts.summaryKey, event)) this.speak(this.core.speechSummary());
    else return;
    event.preventDefault();
  }

  // A voltage step is said once the voltage rests: the core says when.
  private waitForRest(): void {
    clearTimeout(this.due);
    const at = this.core.speechDueAt();
    if (at === null) return;
    this.due = setTimeout(() => {
      this.speak(this.core.speechDue(performance.now()));
      this.waitForRest();
    }, Math.max(0, at - performance.now()));
  }

  // New words cut off what is still being said: it is out of date.
  private speak(words: string): void {
    if (!words || !("speechSynthesis" in window)) return;
    speechSynthesis.cancel();
    const utterance = new SpeechSynthesisUtterance(words);
    utterance.lang = document.documentElement.lang;
    utterance.rate = this.facts.rates[this.rate].factor;
    speechSynthesis.speak(utterance);
  }

  private quiet(): void {
    clearTimeout(this.due);
    this.core.speechDrop();
    if ("speechSynthesis" in window) speechSynthesis.cancel();
  }
}

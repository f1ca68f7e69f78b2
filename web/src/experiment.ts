// What the main window's controls do: the desktop program's handlers. The numbers are
// the core's; the frames run in the scene's loop, which hears every control too.

import type { Cue, SpeechChange } from "@export/windowTable";
import type { Core, InstrumentDrawing } from "./core";
import { cssColor } from "./numbers";
import type { Scene } from "./scene";
import { positionAfterKey } from "./sliderKeys";
import type { Window } from "./window";

export class Experiment {
  private lampOn = false;
  private paused = false;
  private introShown = true;
  private lastWords = "";
  private repeat: ReturnType<typeof setTimeout> | undefined;
  private readonly drawing: InstrumentDrawing;
  // The radio buttons by filter and by cathode, and the controls whose description is the
  // reading (as on the desktop: slider, arrow pair and every radio button).
  private readonly filterButtons: string[];
  private readonly cathodeButtons: string[];
  private readonly described: string[];
  readonly live: HTMLElement;
  // Called after a control changed what the instruments show.
  onReadingChanged: () => void = () => {};
  // "Ton": called with a cue when one is due, without one whenever the meter or the run changed.
  onSound: (cue?: Cue) => void = () => {};
  // Called after the user changed the apparatus or the voltage, with what changed.
  onChanged: (change: SpeechChange) => void = () => {};
  constructor(
    private readonly core: Core,
    private readonly scene: Scene,
    private readonly w: Window,
  ) {
    this.drawing = core.instrumentDrawing();
    this.filterButtons = w.table.filters.map((filter) => filter.button);
    this.cathodeButtons = w.table.cathodes.map((cathode) => cathode.button);
    const radios = w.table.elements.filter((row) => row.kind === "RadioButton").map((row) => row.name);
    this.described = ["TrackBar1", "UpDown1", ...radios];
    this.live = document.createElement("div");
    this.live.className = "live";
    this.live.setAttribute("aria-live", "polite");
    document.body.appendChild(this.live);
    this.hookUp();
  }

  // --- State read from the controls ------------------------------------------------
  private checkedOf(names: string[]): number {
    return Math.max(0, names.findIndex((name) => this.w.input(name).checked));
  }
  get filter(): number { return this.checkedOf(this.filterButtons); }
  get cathode(): number { return this.checkedOf(this.cathodeButtons); }
  get bright(): boolean { return this.w.input("hell").checked; }
  get counterPosition(): number { return Number(this.w.input("TrackBar1").value); }
  get speedPosition(): number { return Number(this.w.input("ScrollBar2").value); }
  get isLampOn(): boolean { return this.lampOn; }
  // The lamp on and the frames running: what "Ton" plays.
  get isRunning(): boolean { return this.lampOn && !this.paused && !this.introShown; }

  // --- Start-up ------------------------------------------------------------------------
  start(seed: number): void {
    this.scene.control("create", seed);
    this.scene.control("setControls", this.counterPosition, this.speedPosition);
    this.scene.control("setSpeed", this.speedPosition);
    this.applyApparatus();
    // As the window first shows: "0,0 V" until the slider is first used, the needle at zero.
    this.w.input("Memo1").value = this.core.voltageText(1);
    this.drawWiper();
    this.speakSlider();
    this.describeReading();
    this.core.resetMeter();
    this.drawNeedle();
    this.showIntro(true);
  }

  private showIntro(shown: boolean): void {
    this.introShown = shown;
    this.w.coverWithIntro(shown);
    if (shown) this.w.input("Button1").focus();
    this.onSound();
  }

  // --- The apparatus -------------------------------------------------------------------
  // The lamp picture and the scene's words, as the model has them after a change.
  private applyApparatus(): void {
    this.scene.clear();
    const picture = this.core.scenePicture();
    (this.w.element<HTMLImageElement>("imageLeer")).src = this.w.sceneUrl(picture);
    this.scene.showPicture(picture);
    this.describeScene();
  }

  private runSimulation(): void {
    this.scene.control("setControls", this.counterPosition, this.speedPosition);
    this.scene.control("enterRun", performance.now());
    this.showCounterVoltage();
    this.showMeter();
  }

  // --- Readouts ----------------------------------------------------------------------------
  private showCounterVoltage(): void {
    const text = this.core.voltageText(2);
    this.w.input("Memo1").value = text;
    this.speakSlider();
  }

  // Slider and arrow pair speak the voltage as the readout shows it after a move; the pair,
  // a spin button, also has its value in volts.
  private speakSlider(): void {
    const words = this.core.sliderWords(this.counterPosition);
    this.w.input("TrackBar1").setAttribute("aria-valuetext", words);
    const pair = this.w.element("UpDown1");
    const slider = this.w.row("TrackBar1").look;
    const volts = (position: number) => String(this.core.sliderVolts(position));
    pair.setAttribute("aria-valuemin", volts(slider.min));
    pair.setAttribute("aria-valuemax", volts(slider.max));
    pair.setAttribute("aria-valuenow", volts(this.counterPosition));
    pair.setAttribute("aria-valuetext", words);
  }

  // Meter text, needle and the scene's words for the present current.
  private showMeter(): void {
    this.w.input("Edit1").value = this.core.meterText();
    this.drawNeedle();
    this.describeScene();
    this.describeReading();
    this.onSound();
  }


  // Whenever the meter is written, the controls that change the reading carry it as their
  // description, in the model's words ("0,11 V, Photostrom 5,97 µA", the voltage alone while
  // the meter shows nothing); a description changes only when its words do.
  private describeReading(): void {
    const reading = this.core.readingWords();
    for (const name of this.described) {
      const control = this.w.input(name);
      if (control.getAttribute("aria-description") !== reading) control.setAttribute("aria-description", reading);
    }
  }

  // A screen reader hears the new reading after a change by the user, not every frame.
  private announceReading(): void {
    this.live.textContent = this.core.readingWords();
    this.onReadingChanged();
  }

  private drawNeedle(): void {
    const canvas = this.w.element<HTMLCanvasElement>("PaintBox3");
    const context = canvas.getContext("2d")!;
    context.clearRect(0, 0, canvas.width, canvas.height);
    const [x, y] = this.core.needleEnd();
    const needle = this.drawing.needle;
    context.strokeStyle = cssColor(needle.color);
    context.lineWidth = needle.width;
    context.beginPath();
    context.moveTo(...needle.pivot);
    context.lineTo(x, y);
    context.stroke();
    canvas.setAttribute("role", "meter");
    canvas.setAttribute("aria-valuemin", "0");
    canvas.setAttribute("aria-valuemax", String(needle.fullScale));
    canvas.setAttribute("aria-valuenow", String(this.core.meterCurrentShown()));
    canvas.setAttribute("aria-valuetext", `${this.core.meterText()} ${this.w.table.currentUnit}`);
  }

  private drawWiper(): void {
    const canvas = this.w.element<HTMLCanvasElement>("PaintBox2");
    const context = canvas.getContext("2d")!;
    context.clearRect(0, 0, canvas.width, canvas.height);
    // Half a pixel on: the canvas draws a line's middle where the desktop's pixel column is.
    const x = this.core.wiperX() + 0.5;
    const wiper = this.drawing.wiper;
    context.strokeStyle = cssColor(wiper.color);
    context.lineWidth = wiper.width;
    context.beginPath();
    context.moveTo(wiper.wireStartX, wiper.wireY + 0.5);
    context.lineTo(x, wiper.wireY + 0.5);
    context.lineTo(x, wiper.tipY);
    context.lineTo(x + wiper.barbDX, wiper.barbY);
    context.moveTo(x, wiper.tipY);
    context.lineTo(x - wiper.barbDX, wiper.barbY);
    context.stroke();
  }

  private describeScene(): void {
    const words = this.core.sceneWords();
    if (words === this.lastWords) return;
    this.lastWords = words;
    this.w.element("PaintBox1").setAttribute("aria-description", words);
  }

  // --- Handlers ------------------------------------------------------------------------------
  private hookUp(): void {
    const on = (name: string, event: string, handler: () => void) =>
      this.w.input(name).addEventListener(event, handler);
    this.filterButtons.forEach((name, i) => on(name, "change", () => this.apparatusChanged(this.scene.control("selectFilter", i), "Filter")));
    this.cathodeButtons.forEach((name, i) => on(name, "change", () => this.apparatusChanged(this.scene.control("selectCathode", i), "Cathode")));
    on("hell", "change", () => this.brightnessChanged(true));
    on("dunkel", "change", () => this.brightnessChanged(false));
    on("Button4", "click", () => this.lampSwitched(true));
    on("Button5", "click", () => this.lampSwitched(false));
    on("Button1", "click", () => this.simulationClicked());
    on("Button3", "click", () => this.infoClicked());
    on("Button2", "click", () => this.endClicked());
    on("Button6", "click", () => this.pauseClicked(true));
    on("Button7", "click", () => this.pauseClicked(false));
    on("TrackBar1", "input", () => this.counterChanged());
    // As on the desktop, a move of the slider hands the focus to the arrow pair, for the
    // fine steps; a drag hands it over when it ends.
    on("TrackBar1", "change", () => this.w.element("UpDown1").focus());
    on("ScrollBar2", "input", () => this.scene.control("setSpeed", this.speedPosition));
    this.takeSliderKeys("TrackBar1", () => {
      this.counterChanged();
      this.w.element("UpDown1").focus();
    });
    this.takeSliderKeys("ScrollBar2", () => this.scene.control("setSpeed", this.speedPosition));
    this.hookUpArrows();
  }

  // The slider's keys are the desktop's, not the browser's.
  private takeSliderKeys(name: string, changed: () => void): void {
    const slider = this.w.input(name);
    const row = this.w.row(name);
    slider.addEventListener("keydown", (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const position = positionAfterKey(event.key, row.kind, row.look, Number(slider.value));
      if (position === undefined) return;
      event.preventDefault();
      if (position === Number(slider.value)) return;
      slider.value = String(position);
      changed();
    });
  }

  // The arrow pair: one step per press, repeated while a pointer holds it, down left of its
  // middle and up right of it (its hit area reaches beyond the arrows); the arrow keys step
  // while the pair has the focus. A press by keyboard or screen reader (a click without a
  // pointer) is one step.
  private hookUpArrows(): void {
    const pair = this.w.element("UpDown1");
    const stop = () => clearTimeout(this.repeat);
    pair.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();  // no focus on an arrow, no text selection, no menu
      pair.focus({ preventScroll: true });
      pair.setPointerCapture(event.pointerId);
      const box = pair.getBoundingClientRect();
      const step = event.clientX < box.left + box.width / 2 ? -1 : +1;
      stop();
      this.stepCounter(step);
      // As the desktop's arrow pair repeats.
      const { delayMs, intervalMs } = this.w.table.arrowRepeat;
      const again = (delay: number) => {
        this.repeat = setTimeout(() => {
          this.stepCounter(step);
          again(intervalMs);
        }, delay);
      };
      again(delayMs);
    });
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) pair.addEventListener(end, stop);
    pair.addEventListener("contextmenu", (event) => event.preventDefault());
    pair.querySelectorAll("button").forEach((arrow, index) => {
      arrow.addEventListener("click", (event) => {
        if (event.detail === 0) this.stepCounter(index === 0 ? -1 : +1);
      });
    });
    pair.addEventListener("keydown", (event) => {
      const step = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1 }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      this.stepCounter(step);
    });
  }

  // A task's samples in place of the named cathodes: the buttons read the samples' names,
  // those beyond the task's samples are disabled, and a checked one beyond falls back to
  // the top one, as if clicked.
  useSamples(workFunctions: readonly number[]): void {
    this.scene.control("useSamples", workFunctions);
    this.cathodeButtons.forEach((name, i) => {
      const caption = this.core.buttonName(i);
      const radio = this.w.input(name);
      radio.setAttribute("aria-label", caption);
      const shown = this.w.element(name).querySelector("span");
      if (shown) shown.textContent = caption;
      radio.disabled = !this.core.buttonInUse(i);
    });
    if (!this.core.buttonInUse(this.cathode)) {
      const first = this.w.input(this.cathodeButtons[0]);
      first.checked = true;
      first.dispatchEvent(new Event("change"));
    } else {
      this.applyApparatus();
      if (this.lampOn) this.showMeter();
    }
    this.onReadingChanged();
  }

  private apparatusChanged(entersRun: boolean, change: SpeechChange): void {
    this.onSound("Apparatus");
    this.applyApparatus();
    if (entersRun) this.runSimulation();
    this.announceReading();
    this.onChanged(change);
  }

  // A new brightness starts a fresh swarm; with the lamp on the meter follows at once.
  private brightnessChanged(bright: boolean): void {
    this.scene.control("selectBrightness", bright);
    this.applyApparatus();
    if (this.lampOn) this.showMeter();
    this.announceReading();
    this.onChanged("Brightness");
  }

  private lampSwitched(on: boolean): void {
    this.w.setVisible(on ? "Button4" : "Button5", false);
    this.w.setVisible(on ? "Button5" : "Button4", true);
    this.w.input(on ? "Button5" : "Button4").focus();
    this.lampOn = on;
    this.onSound(on ? "LampOn" : "LampOff");
    const entersRun = this.scene.control("switchLamp", on);
    this.setFiltersEnabled(on);
    if (!on) this.drawNeedle();  // at zero from the switch on
    this.applyApparatus();
    if (entersRun) this.runSimulation();
    this.onReadingChanged();
    this.onSound();
    this.onChanged("Lamp");
  }

  private setFiltersEnabled(enabled: boolean): void {
    (this.w.element("Panel2") as HTMLFieldSetElement).disabled = !enabled;
    this.w.element("Panel2").classList.toggle("disabled", !enabled);
  }

  private simulationClicked(): void {
    this.showIntro(false);
    this.applyApparatus();
    if (this.lampOn) this.runSimulation();
    this.drawNeedle();
    this.w.input("Button4").hidden ? this.w.input("Button5").focus() : this.w.input("Button4").focus();
  }

  private infoClicked(): void {
    this.scene.control("requestStop");
    this.scene.clear();
    this.showIntro(true);
  }

  // A page cannot close its tab: the simulation stops and the first page shows again.
  private endClicked(): void {
    if (this.paused) this.pauseClicked(false);
    if (this.lampOn) this.lampSwitched(false);
    this.scene.control("requestStop");
    this.scene.clear();
    this.showIntro(true);
  }

  private pauseClicked(paused: boolean): void {
    this.paused = paused;
    this.scene.control("setPaused", paused);
    this.w.setVisible(paused ? "Button6" : "Button7", false);
    this.w.setVisible(paused ? "Button7" : "Button6", true);
    this.w.input(paused ? "Button7" : "Button6").focus();
    this.onSound();
  }

  private counterChanged(): void {
    this.scene.control("setCounter", this.counterPosition);
    this.showCounter();
  }

  // The arrows move the slider; at either end nothing changes.
  private stepCounter(step: number): void {
    if (!this.scene.control("stepCounter", step)) return;
    this.w.input("TrackBar1").value = String(this.core.counterPosition());
    this.showCounter();
  }

  // Voltage, meter (the model worked it out with the new voltage) and wiper.
  private showCounter(): void {
    this.showCounterVoltage();
    this.showMeter();
    this.drawWiper();
    this.announceReading();
    this.onChanged("Voltage");
  }
}

// "Ton": the photocurrent heard as a tone, by the core's rule, through Web Audio; short
// cues mark the lamp, the apparatus and a recorded reading. Off until switched on and
// then remembered. The audio context is made on a user's gesture only, and suspended
// whenever nothing is to be heard: the run held, the lamp off, the intro page, a hidden tab.

import type { Cue, Tone } from "@export/windowTable";
import type { Core } from "./core";
import type { Experiment } from "./experiment";
import { say } from "./texts";
import { remember, remembered } from "./preferences";
import { matchesShortcut } from "./shortcuts";
import type { Window } from "./window";

const kStoredKey = "quantolux.ton";
// A fade and what the device still holds, before the context is suspended.
const kFadeMs = 60;

type Hearing = "nothing" | "cues" | "tone";

export class ToneView {
  readonly button: HTMLButtonElement;
  private readonly settings: Tone;
  private on = remembered(kStoredKey) === "1";  // storage refused: off, as for a first visit
  private context: AudioContext | undefined;
  private tone: OscillatorNode | undefined;
  private toneGain: GainNode | undefined;
  // Everything heard passes here; the tests listen to it.
  output: GainNode | undefined;
  private sounding = false;
  private suspendTimer: ReturnType<typeof setTimeout> | undefined;
  private cuesUntil = 0;  // context time when the last cue ends

  // `button`: the table's "Ton" in the run strip.
  constructor(
    private readonly core: Core,
    w: Window,
    private readonly experiment: Experiment,
    button: HTMLButtonElement,
  ) {
    this.settings = w.table.tone;
    const { switchKey } = this.settings;
    this.button = button;
    this.button.setAttribute("aria-keyshortcuts", switchKey);
    this.button.setAttribute("aria-description", say(core, "tone_switch_description", { key: switchKey }));
    this.show();
    this.button.addEventListener("click", () => this.toggle());
    document.addEventListener("keydown", (event) => {
      if (!matchesShortcut(switchKey, event)) return;
      event.preventDefault();
      this.button.click();
    });
    document.addEventListener("visibilitychange", () => this.follow());
    // Remembered on: the browser lets sound start only from the pupil's first gesture.
    const firstGesture = () => {
      if (this.on) this.follow();
    };
    for (const type of ["pointerdown", "keydown"]) document.addEventListener(type, firstGesture, { capture: true, once: true });
    experiment.onSound = (cue) => {
      if (cue) this.cue(cue);
      else this.follow();
    };
  }

  get isOn(): boolean { return this.on; }

  private toggle(): void {
    this.on = !this.on;
    remember(kStoredKey, this.on ? "1" : "0");
    this.show();
    this.follow();
  }

  private show(): void {
    this.button.setAttribute("aria-pressed", String(this.on));
  }

  private hearing(): Hearing {
    if (!this.on || document.hidden) return "nothing";
    return this.experiment.isRunning ? "tone" : "cues";
  }

  // The tone as the meter and the run are now; called whenever either changes.
  follow(): void {
    const hearing = this.hearing();
    if (hearing === "nothing") {
      this.silence(false);
      return;
    }
    const context = this.ready();
    if (!context) return;
    if (hearing === "cues") {
      this.silence(true);
      return;
    }
    const { frequency, level } = this.core.tone(this.core.meterCurrent());
    this.glide(context, frequency, level);
    this.resume(context);
  }

  cue(cue: Cue): void {
    if (this.hearing() === "nothing") return;
    const context = this.ready();
    if (!context || !this.output) return;
    const sound = this.settings.cues[cue];
    const ramp = this.settings.rampSeconds;
    const start = context.currentTime;
    const end = start + sound.seconds;
    const oscillator = new OscillatorNode(context, { frequency: sound.frequency });
    const envelope = new GainNode(context, { gain: 0 });
    envelope.gain.setValueAtTime(0, start);
    envelope.gain.linearRampToValueAtTime(sound.level, start + ramp);
    envelope.gain.setValueAtTime(sound.level, end - ramp);
    envelope.gain.linearRampToValueAtTime(0, end);
    oscillator.connect(envelope).connect(this.output);
    oscillator.start(start);
    oscillator.stop(end);
    oscillator.onended = () => envelope.disconnect();
    this.cuesUntil = Math.max(this.cuesUntil, end);
    this.resume(context);
    if (this.hearing() === "cues") this.suspendSoon();
  }

  // The context, made on the first call after a gesture; none before.
  private ready(): AudioContext | undefined {
    if (this.context) return this.context;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return undefined;
    const context = new AudioContext();
    this.output = new GainNode(context);
    this.output.connect(context.destination);
    this.toneGain = new GainNode(context, { gain: 0 });
    this.toneGain.connect(this.output);
    this.tone = new OscillatorNode(context, { type: "sine" });
    this.tone.connect(this.toneGain);
    this.tone.start();
    this.context = context;
    return context;
  }

  private glide(context: AudioContext, frequency: number, level: number): void {
    const now = context.currentTime;
    const ramp = this.settings.rampSeconds;
    const gain = this.toneGain!.gain;
    const pitch = this.tone!.frequency;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.linearRampToValueAtTime(level, now + ramp);
    pitch.cancelScheduledValues(now);
    if (level > 0) {
      // Out of silence the tone starts at its pitch; else it glides there.
      if (!this.sounding) pitch.setValueAtTime(frequency, now);
      else {
        pitch.setValueAtTime(pitch.value, now);
        pitch.linearRampToValueAtTime(frequency, now + ramp);
      }
    }
    this.sounding = level > 0;
  }

  // The tone fades; the context is suspended once the cues have ended (`fade`), or at once.
  private silence(fade: boolean): void {
    if (!this.context) return;
    this.glide(this.context, 0, 0);
    if (fade) {
      this.suspendSoon();
      return;
    }
    clearTimeout(this.suspendTimer);
    this.cuesUntil = 0;
    void this.context.suspend();
  }

  private suspendSoon(): void {
    const context = this.context!;
    clearTimeout(this.suspendTimer);
    const waitMs = Math.max(0, (this.cuesUntil - context.currentTime) * 1000) + kFadeMs;
    this.suspendTimer = setTimeout(() => {
      if (this.hearing() !== "tone") void context.suspend();
    }, waitMs);
  }

  private resume(context: AudioContext): void {
    clearTimeout(this.suspendTimer);
    if (context.state !== "running") void context.resume();
  }
}

// The simulation core compiled to WebAssembly, behind typed calls. The module's
// bytes travel inside the page (the loader cannot fetch from file://).

import createQuantoluxCore from "@wasm/quantolux-core.mjs";
import type { ResultsReport, Span } from "./results";

// The module's memory is a plain ArrayBuffer: the build has no threads, so no shared memory.
interface Module {
  HEAPU8: Uint8Array<ArrayBuffer>;
  HEAPU32: Uint32Array<ArrayBuffer>;
  UTF8ToString(pointer: number): string;
  lengthBytesUTF8(text: string): number;
  stringToUTF8(text: string, pointer: number, size: number): void;
  _malloc(size: number): number;
  _free(pointer: number): void;
  [name: `_ql_${string}`]: (...args: number[]) => number;
}

export const kSceneWidth = 456;
export const kSceneHeight = 287;

// A rectangle of a view, in its pixels.
export interface ViewRect { x: number; y: number; width: number; height: number }

// What the core's locale decides beyond the texts it writes itself (Core.useLanguage).
export interface PageLocale {
  language: string;
  decimalSeparator: string;
  direction: "ltr" | "rtl";
}

// What the electrons do, as the scene's description says it (the core's order).
export enum SceneState {
  LampOff,
  NoEmission,
  AllTurnBack,
  ReachAnode,
}

export interface SeriesReading {
  cathode: number;  // 0 Wolfram-Cäsium .. 3 Kalium, then a task's samples (Core.photocells())
  filter: number;   // 0 gelb .. 4 violett
  bright: boolean;
  voltage: number;  // V, as shown
  current: number;  // µA, as shown
}

// A row of "Eigene Messwerte" as the page keeps it between changes.
export interface LabRow {
  group: string;
  unit: "nm" | "f";         // the light as a wavelength in nm or a frequency in 10^14 Hz
  light: number;
  stopVoltage: number;      // U_G, V
  current: number | null;   // µA
  date: string;
  note: string;
  // Kept since the fit could leave rows out and numbers keep their typed decimals; rows
  // stored before then lack them.
  counted?: boolean;
  lightDecimals?: number;
  voltageDecimals?: number;
  currentDecimals?: number;
}

// A point of the U–f diagram: cathode, filter, 1 "hell" or 0 "dunkler".
export type PointKey = [number, number, number];
// The points switched out of the fit, and the upper bounds taken into it.
export interface FitChoices {
  out: PointKey[];
  in: PointKey[];
}

// The form "Eigenen Messwert hinzufügen" as the desktop's dialog has it.
export enum LabField { Light, Unit, Voltage, Current, Group, Date, Note }
export interface LabForm {
  title: string;
  accept: string;
  cancel: string;
  problemName: string;
  fields: { field: LabField; label: string; name: string }[];
  units: string[];  // 0 nm, 1 10^14 Hz
}
export type TypedLabRow = Record<Exclude<keyof typeof LabField, "Unit">, string> & { Unit: number };

export interface ChartColours {
  cathodes: string[];                 // by cathode
  lab: string[];                      // the groups of own data, in turn
  characteristic: [string, string];   // "hell", "dunkler"
  strip: [string, string, string];     // the class's strip: groups, accepted value, mean
}

// How the desktop draws the instruments (px in their paint boxes, colours 0x00BBGGRR).
export interface InstrumentDrawing {
  needle: { pivot: [number, number]; color: number; width: number; fullScale: number };  // full scale in µA
  wiper: { color: number; width: number; wireStartX: number; wireY: number; tipY: number; barbDX: number; barbY: number };
}

// The class as the lesson library shows it on the desktop (figures in J·s, the strip's
// in 10^-34 J·s).
export interface ClassReport {
  words: { title: string; open: string; export: string; print: string; table: string; noFiles: string };
  countedColumn: number;  // the column of the check box that counts a group in the class's figures
  columns: { shown: string; spoken: string; number: boolean }[];
  // A row per line of each group: its group's place, the group's first row (check box, h).
  rows: { cells: string[]; group: number; name: string; first: boolean; leftOut: boolean }[];
  summary: { headline: Span[]; rest: Span[]; notes: string[] };
  strip: {
    name: string; description: string; axis: string; groupsName: string; referenceName: string; meanName: string;
    leftOutName: string;
    rows: number; reference: number; mean: number | null;
    points: { row: number; planck: number; group: string; leftOut: boolean }[];
  };
  counted: number;
  meanPlanck: number | null;
  spread: number | null;
  meanError: number | null;
  groups: number;
  damaged: string[];
}

// A group's file as the class's evaluation takes it: its bytes, or its size when it is
// too large to be read.
export interface GroupFile { name: string; bytes?: Uint8Array; size: number }

// A class's task as its code stands for it.
export interface Task {
  group: number;
  workFunctions: number[];  // eV; hidden from the pupils
  asksPlanck: boolean;
  asksThreshold: boolean;
  code: string;
}
// What a group gives for a sample (W_A in eV, h in J·s, f_G in 10^14 Hz), null: not given.
export interface SampleAnswer { workFunction: number | null; planck: number | null; threshold: number | null }
// An answer checked at a time (local, "2026-12-18 09:41:07"), as the group's file keeps it.
export interface Attempt { time: string; answers: SampleAnswer[] }
// A group's task as its series keeps it: the code, the last checked answer and every attempt.
export interface TaskRecord { code: string; answers: SampleAnswer[]; attempts?: Attempt[] }
// A line of a verdict, in raised and lowered parts; right null: not judged.
export interface VerdictLine { words: Span[]; right: boolean | null }
// A group's typed answer judged: the desktop's sentences, or why a field holds no number.
export type AnswerCheck =
  | { error: string; field: number }
  | { answers: SampleAnswer[]; time: string; verdicts: VerdictLine[][] };

// The worksheet of a task: the report's blocks above and below the empty U–f grid.
export interface Worksheet {
  task: ResultsReport;
  grid: {
    lowestFrequency: number; highestFrequency: number; frequencyStep: number; frequencyLabelEvery: number;
    lowestVoltage: number; highestVoltage: number; voltageStep: number; voltageLabelEvery: number;
    frequencyLabels: string[]; voltageLabels: string[]; frequencyAxis: Span[]; voltageAxis: Span[];
  };
  questions: ResultsReport;
}

// The words of the task's commands and dialogs, as the desktop's.
export interface TaskWords {
  createCommand: string; openCommand: string; checkCommand: string; worksheetCommand: string;
  createTip: string; openTip: string;
  openTitle: string; openExplanation: string; codePlaceholder: string; codeLabel: string; codeName: string;
  openAccept: string; cancel: string; close: string; problemName: string;
  answerTitle: string; answerExplanation: string; answerHeadings: Span[][]; answerFields: string[];
  check: string; verdictName: string;
  createTitle: string; samplesLabel: string; groupsLabel: string; ownSamples: string; asksPlanck: string;
  asksThreshold: string; createExplanation: string; keyTableName: string; groupHeading: string; codeHeading: string; linkHeading: string;
  sampleHeadings: string[]; redraw: string; copyCodes: string; redrawQuestion: string; redrawDetails: string; printKey: string; printWorksheets: string;
  notAWorkFunction: string; keyHeading: string; keyAsksPlanck: string; keyAsksThreshold: string;
  maxSamples: number; maxGroup: number; suggestedGroups: number;
  sampleNames: string[];  // "Probe A" ..
}

// What an opened file held.
export type FileKind = "series" | "lab";

export class Core {
  private viewImage: ImageData | null = null;

  private constructor(private readonly m: Module) {}

  // A core of its own on each call; `locateFile` keeps the loader from working out where
  // the module's file would lie (a worker's address cannot serve as a base).
  static async load(wasmBinary: Uint8Array): Promise<Core> {
    const module = (await createQuantoluxCore({ wasmBinary, locateFile: (name) => name })) as Module;
    return new Core(module);
  }

  private text(pointer: number): string {
    return this.m.UTF8ToString(pointer);
  }

  // A pattern of the catalogue filled in by the desktop's formatter: placeholders and
  // plurals follow one rule in both editions. A whole number may choose a plural form.
  format(pattern: string, args: Readonly<Record<string, string | number>>): string {
    const encoded = Object.entries(args)
      .map(([name, value]) => `${name}\x1f${typeof value === "number" && Number.isInteger(value) ? "n" : "t"}\x1f${value}\x1f`)
      .join("");
    return this.withText([pattern, encoded], ([p, a]) => this.text(this.m._ql_format(p, a)));
  }

  // Chooses the locale every number, date and file the core writes follows, by a language
  // code (German for a language not shipped); before `create`, whose texts follow it too.
  useLanguage(code: string): PageLocale {
    return JSON.parse(this.withText([code], ([c]) => this.text(this.m._ql_use_language(c)))) as PageLocale;
  }
  // A fresh experiment, its texts in the chosen locale.
  create(seed: number): void { this.m._ql_create(seed); }
  // The scene's pixels, 0x00BBGGRR row by row, for a lamp picture to be put in.
  scenePixels(): Uint32Array {
    const pointer = this.m._ql_scene();
    return this.m.HEAPU32.subarray(pointer / 4, pointer / 4 + kSceneWidth * kSceneHeight);
  }
  // The part of the scene a view shows, as an image over the core's memory (no copy):
  // valid until the next call. `changed`: the pixels that differ from the last image
  // handed out, null where none do (after `sceneViewCleared`, all of them).
  sceneView(left: number, top: number, width: number, height: number): { image: ImageData; changed: ViewRect | null } {
    const pointer = this.m._ql_scene_view_rgba(left, top, width, height);
    if (pointer === 0) throw new RangeError(`view ${left},${top} ${width}×${height} outside the scene`);
    const image = this.viewImage;
    // A grown memory has a new buffer; the old one is detached.
    if (!image || image.data.buffer !== this.m.HEAPU8.buffer || image.data.byteOffset !== pointer ||
        image.width !== width || image.height !== height) {
      this.viewImage = new ImageData(new Uint8ClampedArray(this.m.HEAPU8.buffer, pointer, width * height * 4), width, height);
    }
    const change = this.m._ql_scene_view_change() / 4;
    const [x, y, w, h] = this.m.HEAPU32.subarray(change, change + 4);
    return { image: this.viewImage!, changed: w > 0 ? { x, y, width: w, height: h } : null };
  }
  // The view no longer shows the last image handed out.
  sceneViewCleared(): void { this.m._ql_scene_view_cleared(); }
  setControls(counterPosition: number, speedPosition: number): void {
    this.m._ql_set_controls(counterPosition, speedPosition);
  }
  // --- The experiment's controls, as the desktop's handlers call its model -------------
  // Filter, cathode and lamp say whether the run is to be entered.
  selectFilter(filter: number): boolean { return this.m._ql_select_filter(filter) !== 0; }
  selectCathode(cathode: number): boolean { return this.m._ql_select_cathode(cathode) !== 0; }
  switchLamp(on: boolean): boolean { return this.m._ql_switch_lamp(on ? 1 : 0) !== 0; }
  selectBrightness(bright: boolean): void { this.m._ql_select_brightness(bright ? 1 : 0); }
  setPaused(paused: boolean): void { this.m._ql_set_paused(paused ? 1 : 0); }
  setSpeed(position: number): void { this.m._ql_set_speed(position); }
  setCounter(position: number): void { this.m._ql_set_counter(position); }
  // One step of the arrow pair; false at either end, where nothing changes.
  stepCounter(step: number): boolean { return this.m._ql_step_counter(step) !== 0; }
  // A task's unknown samples (work functions in eV) in place of the named cathodes.
  useSamples(workFunctions: readonly number[]): void {
    const w = [...workFunctions, 0, 0, 0, 0];
    this.m._ql_use_samples(workFunctions.length, w[0], w[1], w[2], w[3]);
  }
  // What a cathode button reads, and the photocell a reading now names.
  buttonName(button: number): string { return this.text(this.m._ql_button_name(button)); }
  // The task a series is written with (none: undefined), and the task the last series read carries.
  setSeriesTask(task: TaskRecord | undefined): void {
    this.withText([task?.code ?? ""], ([code]) => this.m._ql_series_set_task(code));
    for (const a of task?.answers ?? []) this.m._ql_series_add_answer(a.workFunction ?? NaN, a.planck ?? NaN, a.threshold ?? NaN);
    for (const attempt of task?.attempts ?? []) {
      this.withText([attempt.time], ([time]) => this.m._ql_series_add_attempt(time));
      for (const a of attempt.answers)
        this.m._ql_series_add_attempt_answer(a.workFunction ?? NaN, a.planck ?? NaN, a.threshold ?? NaN);
    }
  }
  seriesTask(): TaskRecord | null {
    return JSON.parse(this.text(this.m._ql_series_task())) as TaskRecord | null;
  }
  // Whether a cathode button stands for a sample under the task (always without one).
  buttonInUse(button: number): boolean { return this.m._ql_button_in_use(button) !== 0; }
  measuredCathode(): number { return this.m._ql_measured_cathode(); }
  requestStop(): void { this.m._ql_request_stop(); }
  enterRun(nowMs: number): void { this.m._ql_enter_run(nowMs); }
  running(): boolean { return this.m._ql_running() !== 0; }
  paused(): boolean { return this.m._ql_paused() !== 0; }
  animationFrame(nowMs: number): number { return this.m._ql_animation_frame(nowMs); }

  // --- What the instruments show, as the model has it ---------------------------------
  writeMeter(lampOn: boolean): void { this.m._ql_write_meter(lampOn ? 1 : 0); }
  resetMeter(): void { this.m._ql_reset_meter(); }
  meterCurrent(): number { return this.m._ql_meter_current(); }
  // The tone the experiment's rule gives a current in µA (level 0: silence).
  tone(current: number): { frequency: number; level: number } {
    return { frequency: this.m._ql_tone_frequency(current), level: this.m._ql_tone_level(current) };
  }
  // As the meter's text shows it (µA).
  meterCurrentShown(): number { return this.m._ql_meter_current_shown(); }
  // The voltage of a reading taken now (V), as the desktop records it.
  readingVoltage(): number { return this.m._ql_reading_voltage(); }
  needleEnd(): [number, number] { return [this.m._ql_needle_x(), this.m._ql_needle_y()]; }
  wiperX(): number { return this.m._ql_wiper_x(); }
  sceneState(): SceneState { return this.m._ql_scene_state() as SceneState; }
  scenePicture(): number { return this.m._ql_scene_picture(); }
  sceneWords(): string { return this.text(this.m._ql_scene_words()); }
  meterText(): string { return this.text(this.m._ql_meter_text()); }
  voltageText(decimals: number): string { return this.text(this.m._ql_voltage_text(decimals)); }
  sliderWords(position: number): string { return this.text(this.m._ql_slider_words(position)); }
  // "0,11 V, Photostrom 5,97 µA": the reading a screen reader hears after a change.
  readingWords(): string { return this.text(this.m._ql_reading_words()); }

  // "Vorlesen": what the core's announcer says of a change (by its number in the export's
  // speech.changes), when a waiting voltage step falls due (null: none waits), and the rest.
  speechChanged(change: number, nowMs: number): string { return this.text(this.m._ql_speech_changed(change, nowMs)); }
  speechDueAt(): number | null {
    const at = this.m._ql_speech_due_at();
    return at < 0 ? null : at;
  }
  speechDue(nowMs: number): string { return this.text(this.m._ql_speech_due(nowMs)); }
  speechDrop(): void { this.m._ql_speech_drop(); }
  speechRecorded(number: number): string { return this.text(this.m._ql_speech_recorded(number)); }
  speechSummary(): string { return this.text(this.m._ql_speech_summary()); }
  speechSwitchedOn(): string { return this.text(this.m._ql_speech_switched_on()); }
  speechRepeat(): string { return this.text(this.m._ql_speech_repeat()); }
  counterPosition(): number { return this.m._ql_counter_position(); }
  // The voltage a slider position stands for (V).
  sliderVolts(position: number): number { return this.m._ql_slider_volts(position); }
  instrumentDrawing(): InstrumentDrawing {
    return JSON.parse(this.text(this.m._ql_instrument_drawing())) as InstrumentDrawing;
  }
  benchFillSwarm(count: number): void { this.m._ql_bench_fill_swarm(count); }
  framesRun(): number { return this.m._ql_frames_run(); }
  electronCount(): number { return this.m._ql_electron_count(); }

  // --- The measurement series -------------------------------------------------------
  setReadings(readings: readonly SeriesReading[]): void {
    this.m._ql_series_clear();
    this.addReadings(readings, 0);
  }
  // Brings the core from the list `held` to `next`: only the readings after the part both
  // share are handed in, so that recording or undoing one reading costs one call.
  changeReadings(held: readonly SeriesReading[], next: readonly SeriesReading[]): void {
    let same = 0;
    const shortest = Math.min(held.length, next.length);
    while (same < shortest && held[same] === next[same]) ++same;
    this.m._ql_series_truncate(same);
    this.addReadings(next, same);
  }
  private addReadings(readings: readonly SeriesReading[], from: number): void {
    for (let i = from; i < readings.length; ++i) {
      const r = readings[i];
      this.m._ql_series_add(r.cathode, r.filter, r.bright ? 1 : 0, r.voltage, r.current);
    }
  }
  readings(): SeriesReading[] {
    const list: SeriesReading[] = [];
    const count = this.m._ql_series_count();
    for (let i = 0; i < count; ++i) {
      list.push({
        cathode: this.m._ql_series_cathode(i),
        filter: this.m._ql_series_filter(i),
        bright: this.m._ql_series_bright(i) !== 0,
        voltage: this.m._ql_series_voltage(i),
        current: this.m._ql_series_current(i),
      });
    }
    return list;
  }
  cell(row: number, column: number): string { return this.text(this.m._ql_series_cell(row, column)); }
  columnTitle(column: number): string { return this.text(this.m._ql_series_title(column)); }
  number(value: number): string { return this.text(this.m._ql_number(value)); }
  // The file's bytes as written, byte-order mark included (a decoder would drop it).
  csv(): Uint8Array<ArrayBuffer> {
    const pointer = this.m._ql_series_csv();
    return this.m.HEAPU8.slice(pointer, pointer + this.m._ql_text_size());
  }
  // Reads a CSV file's bytes of either kind: a series replaces the readings, own lab data
  // the own rows (those without a group named after the file). Gives the kind, or the
  // German message of a fault (nothing replaced).
  readCsv(bytes: Uint8Array, fileName: string): FileKind | { error: string } {
    const pointer = this.m._malloc(Math.max(1, bytes.length));
    this.m.HEAPU8.set(bytes, pointer);
    const kind = this.withText([fileName], ([name]) => this.m._ql_series_read_csv(pointer, bytes.length, name));
    this.m._free(pointer);
    if (kind === 0) return { error: this.text(this.m._ql_series_error()) };
    return kind === 2 ? "lab" : "series";
  }
  // The diagrams' colours (CSS), the same as the desktop's.
  chartColours(): ChartColours { return JSON.parse(this.text(this.m._ql_chart_colours())) as ChartColours; }
  // The results, worded by the series library as on the desktop.
  report(): ResultsReport { return JSON.parse(this.text(this.m._ql_series_report())) as ResultsReport; }

  // --- Own lab data ("Eigene Messwerte") --------------------------------------------
  private withText<T>(texts: readonly string[], use: (pointers: number[]) => T): T {
    const pointers = texts.map((t) => {
      const size = this.m.lengthBytesUTF8(t) + 1;
      const pointer = this.m._malloc(size);
      this.m.stringToUTF8(t, pointer, size);
      return pointer;
    });
    try {
      return use(pointers);
    } finally {
      for (const p of pointers) this.m._free(p);
    }
  }
  labForm(): LabForm { return JSON.parse(this.text(this.m._ql_lab_form())) as LabForm; }
  // Today as the form's date field proposes it, in the chosen locale ("18.12.26").
  typedToday(): string { return this.text(this.m._ql_typed_today()); }
  // Adds the row typed into the form, read by the desktop dialog's rules; or the German
  // message and the field to correct, nothing added.
  addTypedLabRow(t: TypedLabRow): { error: string; field: LabField } | null {
    const ok = this.withText([t.Light, t.Voltage, t.Current, t.Group, t.Date, t.Note], ([light, voltage, current, group, date, note]) =>
      this.m._ql_lab_add_typed(light, t.Unit, voltage, current, group, date, note));
    return ok ? null : { error: this.text(this.m._ql_series_error()), field: this.m._ql_lab_problem_field() as LabField };
  }
  labRows(): LabRow[] { return JSON.parse(this.text(this.m._ql_lab_rows())) as LabRow[]; }
  // Replaces the own rows; the rows the library refuses are left out, and the German
  // message of the first of them is given.
  setLabRows(rows: readonly LabRow[]): string | null {
    this.m._ql_lab_clear();
    let refused: string | null = null;
    for (const r of rows) {
      const ok = this.withText([String(r.group), String(r.date), String(r.note)], ([group, date, note]) =>
        this.m._ql_lab_add(group, r.unit === "nm" ? 1 : 0, Number(r.light), Number(r.stopVoltage),
          typeof r.current === "number" ? 1 : 0, Number(r.current ?? 0), date, note, r.counted === false ? 0 : 1,
          Number(r.lightDecimals ?? 0), Number(r.voltageDecimals ?? 0), Number(r.currentDecimals ?? 0)));
      if (!ok) refused ??= this.text(this.m._ql_series_error());
    }
    return refused;
  }
  // Rows copied from a spreadsheet, added to `group` (empty: a group of their own); the
  // German message of a fault.
  pasteLabRows(text: string, group: string): string | null {
    const ok = this.withText([text, group], ([t, g]) => this.m._ql_lab_paste(t, g));
    return ok ? null : this.text(this.m._ql_series_error());
  }
  labCell(row: number, column: number): string { return this.text(this.m._ql_lab_cell(row, column)); }
  labTitle(column: number): string { return this.text(this.m._ql_lab_title(column)); }
  labCsv(): Uint8Array<ArrayBuffer> {
    const pointer = this.m._ql_lab_csv();
    return this.m.HEAPU8.slice(pointer, pointer + this.m._ql_text_size());
  }
  evaluation(): Evaluation { return JSON.parse(this.text(this.m._ql_series_evaluation())) as Evaluation; }

  // --- Points switched out of the fit or into it ------------------------------------
  // Keys the readings give no point for are kept and count once they do.
  setChoices(choices: FitChoices): void {
    this.m._ql_series_choices_clear();
    for (const [list, counted] of [[choices.out, 0], [choices.in, 1]] as const) {
      for (const [cathode, filter, bright] of list) this.m._ql_series_choose(cathode, filter, bright, counted);
    }
  }
  stopListTitle(column: number): string { return this.text(this.m._ql_stop_list_title(column)); }
  choices(): FitChoices { return JSON.parse(this.text(this.m._ql_series_choices())) as FitChoices; }
  // The choices with the point switched as the desktop switches it; null where the
  // readings give no such point. The core's own choices stay.
  toggledChoices(key: PointKey): FitChoices | null {
    const held = this.choices();
    if (!this.m._ql_series_toggle(...key)) return null;
    const next = this.choices();
    this.setChoices(held);
    return next;
  }

  // --- A class's task --------------------------------------------------------------
  // Every photocell a reading can name: the cathodes, then the samples.
  photocells(): string[] { return JSON.parse(this.text(this.m._ql_photocells())) as string[]; }
  taskWords(): TaskWords { return JSON.parse(this.text(this.m._ql_task_words())) as TaskWords; }
  // The task a typed code stands for, or the German message why it stands for none.
  decodeTask(code: string): Task | { error: string } {
    const decoded = JSON.parse(this.withText([code], ([c]) => this.text(this.m._ql_task_decode(c)))) as
      { task: Task | null; error: string };
    return decoded.task ?? { error: decoded.error };
  }
  // A task as the teacher set it with its code, or why it cannot be handed out.
  encodeTask(t: Omit<Task, "code">): { task: Task } | { fault: string } {
    const w = [...t.workFunctions, 0, 0, 0, 0];
    return JSON.parse(this.text(this.m._ql_task_encode(t.group, t.workFunctions.length, w[0], w[1], w[2], w[3],
      t.asksPlanck ? 1 : 0, t.asksThreshold ? 1 : 0))) as { task: Task } | { fault: string };
  }
  // Whether the task of `opened` needs a series of its own: the series in view holds readings
  // and was measured for another task (`current`) or for none ("").
  needsFreshSeries(current: string, holdsReadings: boolean, opened: string): boolean {
    return this.withText([current, opened], ([c, o]) => this.m._ql_task_needs_fresh_series(c, holdsReadings ? 1 : 0, o)) !== 0;
  }
  // The download's name of a group's series today, "" where the code is no task.
  taskFileName(code: string): string { return this.withText([code], ([c]) => this.text(this.m._ql_task_file_name(c))); }
  // A group's line of the copied codes, its link after the code.
  codeLine(group: number, code: string, link: string): string {
    return this.withText([code, link], ([c, l]) => this.text(this.m._ql_task_code_line(group, c, l)));
  }
  // What the dialog says once `count` codes (with their links) are copied.
  copiedCodes(count: number, links: boolean): string { return this.text(this.m._ql_task_copied(count, links ? 1 : 0)); }
  // Work functions for `count` samples, repeatable from a 64-bit seed given as two halves.
  drawWorkFunctions(count: number, seed: [number, number]): number[] {
    return JSON.parse(this.text(this.m._ql_task_draw(count, seed[0], seed[1]))) as number[];
  }
  // A work function typed over a drawn one, in hundredths; NaN where it is no number.
  typedWorkFunction(typed: string): number { return this.withText([typed], ([t]) => this.m._ql_task_typed_work_function(t)); }
  workFunctionText(eV: number): string { return this.text(this.m._ql_task_work_function_text(eV)); }
  // `typed`: per sample W_A, h and f_G as typed ("" where not given or not asked).
  checkAnswer(code: string, typed: readonly string[]): AnswerCheck {
    return JSON.parse(this.withText([code, typed.map((t) => t.replace(/[\r\n]/g, " ")).join("\n")],
      ([c, t]) => this.text(this.m._ql_task_check(c, t)))) as AnswerCheck;
  }
  // A kept answer as its field shows it (`field` 0 W_A, 1 h, 2 f_G).
  answerText(value: number, field: number): string { return this.text(this.m._ql_task_answer_text(value, field)); }
  // The teacher's key to the tasks of `codes`.
  key(codes: readonly string[]): ResultsReport {
    return JSON.parse(this.withText([codes.join("\n")], ([c]) => this.text(this.m._ql_task_key(c)))) as ResultsReport;
  }
  worksheet(code: string): Worksheet | null {
    return JSON.parse(this.withText([code], ([c]) => this.text(this.m._ql_task_worksheet(c)))) as Worksheet | null;
  }

  // --- The class's series together -------------------------------------------------
  // Files larger than this are named, not read (the desktop's limit).
  maxCsvBytes(): number { return this.m._ql_max_csv_bytes(); }
  evaluateClass(files: readonly GroupFile[]): ClassReport {
    this.m._ql_class_clear();
    for (const f of files) {
      if (!f.bytes) {
        this.withText([f.name], ([name]) => this.m._ql_class_add_too_large(name, f.size));
        continue;
      }
      const pointer = this.m._malloc(Math.max(1, f.bytes.length));
      this.m.HEAPU8.set(f.bytes, pointer);
      this.withText([f.name], ([name]) => this.m._ql_class_add(name, pointer, f.bytes!.length));
      this.m._free(pointer);
    }
    return JSON.parse(this.text(this.m._ql_class_evaluate())) as ClassReport;
  }
  // The group at `group` counted in the class's figures or left out; the class anew.
  countGroup(group: number, counted: boolean): ClassReport {
    return JSON.parse(this.text(this.m._ql_class_count(group, counted ? 1 : 0))) as ClassReport;
  }
  // The name the class table is saved under today.
  classCsvName(): string { return this.text(this.m._ql_class_csv_name()); }
  // The class table of the last evaluation as CSV bytes, byte-order mark included.
  classCsv(): Uint8Array<ArrayBuffer> {
    const pointer = this.m._ql_class_csv();
    return this.m.HEAPU8.slice(pointer, pointer + this.m._ql_class_text_size());
  }
}

export interface PlanckFigures {
  planckJs: number;
  planckEvs: number;
  deviationPercent: number;
  workFunction: number;
  threshold: number | null; // null where the line does not rise to meet U = 0
  thresholdWavelength: number | null;
}

export interface Evaluation {
  stops: { cathode: number; filter: number; bright: number; kind: number; voltage: number; fitted: number }[];
  cathodes: {
    cathode: number;
    points: [number, number][];
    // Every point with a voltage; those the fit leaves out are drawn hollow.
    marks: { filter: number; bright: number; at: [number, number]; voltage: string; counted: boolean }[];
    slope?: number;
    intercept?: number;
    slopeError?: number | null;
    figures?: PlanckFigures;
    planckError: number | null;
  }[];
  groups: { group: string; points: [number, number][]; slope?: number; intercept?: number }[];
  common?: {
    slope: number;
    slopeError: number | null;
    planckJs: number | null;
    planckError: number | null;
    cathodes: { cathode: number; intercept: number; figures: PlanckFigures }[];
  };
}

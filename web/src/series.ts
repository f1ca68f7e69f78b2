// The measurement series as the page keeps it: the readings, the own lab rows and the
// points switched out of the fit or into it, with undo and redo over all three (one
// history, as the desktop's one undo stack), and whether the series changed since the
// last export. Every number in it comes from the series library through the core.

import type { FitChoices, LabRow, SeriesReading } from "./core";

export const kNoChoices: FitChoices = { out: [], in: [] };

// What one step changes; a part it leaves is the same object before and after.
export interface SeriesState {
  readings: readonly SeriesReading[];
  lab: readonly LabRow[];
  choices: FitChoices;
}

export class SeriesHistory {
  private past: SeriesState[] = [];
  private future: SeriesState[] = [];
  private current: SeriesState;
  private savedAt: SeriesState | null;

  constructor(readings: SeriesReading[] = [], saved = true, lab: readonly LabRow[] = [], choices: FitChoices = kNoChoices) {
    this.current = { readings, lab, choices };
    this.savedAt = saved ? this.current : null;
  }

  get state(): SeriesState { return this.current; }
  get readings(): readonly SeriesReading[] { return this.current.readings; }
  get lab(): readonly LabRow[] { return this.current.lab; }
  get choices(): FitChoices { return this.current.choices; }
  get canUndo(): boolean { return this.past.length > 0; }
  get canRedo(): boolean { return this.future.length > 0; }
  // Readings or choices that no export holds: leaving the page asks first. Own rows are
  // a file of their own.
  get unsaved(): boolean {
    return this.savedAt?.readings !== this.current.readings || this.savedAt.choices !== this.current.choices;
  }

  private change(next: Partial<SeriesState>): void {
    this.past.push(this.current);
    this.future = [];
    this.current = { ...this.current, ...next };
  }

  add(reading: SeriesReading): void { this.change({ readings: [...this.current.readings, reading] }); }
  // Removes the rows at the given indices (0-based).
  remove(rows: readonly number[]): void {
    const drop = new Set(rows);
    if (drop.size === 0) return;
    this.change({ readings: this.current.readings.filter((_, i) => !drop.has(i)) });
  }
  // A cleared series forgets which points were switched, as the desktop's does.
  clear(): void {
    if (this.current.readings.length > 0) this.change({ readings: [], choices: kNoChoices });
  }
  // An opened file replaces the series; it can be undone like any change.
  replace(readings: SeriesReading[], choices: FitChoices = kNoChoices): void {
    this.change({ readings, choices });
    this.savedAt = this.current;
  }
  setLab(lab: readonly LabRow[]): void { this.change({ lab }); }
  // Own rows read back from the browser: they stand in every step as they stood before.
  keepLab(lab: readonly LabRow[]): void {
    const replace = (state: SeriesState) => (state.lab === this.current.lab ? { ...state, lab } : state);
    const saved = this.savedAt === this.current;
    this.past = this.past.map(replace);
    this.future = this.future.map(replace);
    this.current = replace(this.current);
    if (saved) this.savedAt = this.current;
  }
  setChoices(choices: FitChoices): void { this.change({ choices }); }
  undo(): void {
    const previous = this.past.pop();
    if (!previous) return;
    this.future.push(this.current);
    this.current = previous;
  }
  redo(): void {
    const next = this.future.pop();
    if (!next) return;
    this.past.push(this.current);
    this.current = next;
  }
  markSaved(): void { this.savedAt = this.current; }
}

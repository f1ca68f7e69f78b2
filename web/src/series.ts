// The measurement series as the page keeps it: the list of readings with undo and redo,
// and whether it changed since the last export.
// Every number in it comes from the series library through the core.

import type { SeriesReading } from "./core";

export class SeriesHistory {
  private past: SeriesReading[][] = [];
  private future: SeriesReading[][] = [];
  private savedAt: SeriesReading[] | null;

  constructor(private current: SeriesReading[] = [], saved = true) {
    this.savedAt = saved ? current : null;
  }

  get readings(): readonly SeriesReading[] { return this.current; }
  get canUndo(): boolean { return this.past.length > 0; }
  get canRedo(): boolean { return this.future.length > 0; }
  // Readings that no export holds: leaving the page asks first.
  get unsaved(): boolean { return this.savedAt !== this.current; }

  private change(next: SeriesReading[]): void {
    this.past.push(this.current);
    this.future = [];
    this.current = next;
  }

  add(reading: SeriesReading): void { this.change([...this.current, reading]); }
  // Removes the rows at the given indices (0-based).
  remove(rows: readonly number[]): void {
    const drop = new Set(rows);
    if (drop.size === 0) return;
    this.change(this.current.filter((_, i) => !drop.has(i)));
  }
  clear(): void {
    if (this.current.length > 0) this.change([]);
  }
  // An opened file replaces the series; it can be undone like any change.
  replace(readings: SeriesReading[]): void {
    this.change(readings);
    this.savedAt = readings;
  }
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

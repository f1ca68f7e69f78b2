// The keys of the two sliders as the desktop program handles them, whatever the browser's
// own habit for a range input: the counter-voltage slider (a track bar) steps by its line
// size on the arrow keys (none: they do nothing there) and by its page size on Page Up and
// Page Down; the speed bar (a scroll bar) steps back on Left and Up and forward on Right
// and Down. Home and End go to the ends on both.

import type { Kind, Look } from "@export/windowTable";

// The position a key takes the slider to, or undefined for a key the slider leaves to
// the page (Tab, Space, shortcuts). The position may equal the present one: the key is
// the slider's all the same.
export function positionAfterKey(key: string, kind: Kind, look: Look, position: number): number | undefined {
  const line = look.lineSize;
  const page = look.pageSize;
  const steps: Record<string, number> =
    kind === "ScrollBar"
      ? { ArrowLeft: -line, ArrowUp: -line, ArrowRight: line, ArrowDown: line, PageUp: -page, PageDown: page }
      : { ArrowLeft: -line, ArrowDown: -line, ArrowRight: line, ArrowUp: line, PageUp: page, PageDown: -page };
  const clamp = (value: number) => Math.min(look.max, Math.max(look.min, value));
  if (key === "Home") return look.min;
  if (key === "End") return look.max;
  const step = steps[key];
  return step === undefined ? undefined : clamp(position + step);
}

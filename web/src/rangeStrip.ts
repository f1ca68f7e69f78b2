// A slider's hit area beyond its drawn box: transparent strips above and below it, so that
// a finger that lands just off the slider still takes the thumb. The slider keeps its box,
// so not a pixel of it moves. A press on a strip moves the thumb to the pressed point and
// drags it, as a press on the slider does.

export function attachRangeStrip(strip: HTMLElement, range: HTMLInputElement): void {
  // The thumb's centre travels the track less half a thumb at either end (the sizes
  // page.css gives both engines).
  const positionAt = (clientX: number): number => {
    const box = range.getBoundingClientRect();
    const scale = box.width / range.offsetWidth;
    const style = getComputedStyle(range);
    const inset = parseFloat(style.getPropertyValue("--track-inset")) || 0;
    const thumb = parseFloat(style.getPropertyValue("--thumb-width")) || 0;
    const border = parseFloat(style.borderLeftWidth) || 0;
    const from = box.left + (border + inset + thumb / 2) * scale;
    const travel = (range.offsetWidth - 2 * (border + inset) - thumb) * scale;
    const min = Number(range.min);
    const max = Number(range.max);
    const share = Math.min(1, Math.max(0, (clientX - from) / travel));
    return Math.round(min + share * (max - min));
  };
  const moveTo = (clientX: number) => {
    const position = String(positionAt(clientX));
    if (position === range.value) return;
    range.value = position;
    range.dispatchEvent(new Event("input", { bubbles: true }));
  };
  let before = "";
  strip.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || range.disabled) return;
    event.preventDefault();
    range.focus({ preventScroll: true });
    strip.setPointerCapture(event.pointerId);
    before = range.value;
    moveTo(event.clientX);
  });
  strip.addEventListener("pointermove", (event) => {
    if (strip.hasPointerCapture(event.pointerId)) moveTo(event.clientX);
  });
  strip.addEventListener("lostpointercapture", () => {
    if (range.value !== before) range.dispatchEvent(new Event("change", { bubbles: true }));
  });
}

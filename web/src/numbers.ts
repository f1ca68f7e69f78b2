// Numbers the page writes itself (axis labels), after the locale the core chose for the
// page's language (Core.useLanguage); the desktop's follows the system.

import type { PageLocale } from "./core";

// The page's language, as its document declares it: its numbers and dates follow it, not
// the browser's.
export function pageLanguage(): string {
  return document.documentElement.lang;
}

// CSS colour of a 0x00BBGGRR value (red in the lowest byte).
export function cssColor(color: number): string {
  const red = color & 0xff;
  const green = (color >> 8) & 0xff;
  const blue = (color >> 16) & 0xff;
  return `rgb(${red}, ${green}, ${blue})`;
}

export function fixed(value: number, decimals: number, locale: PageLocale): string {
  return value.toFixed(decimals).replace(".", locale.decimalSeparator);
}

// Number conventions of a language; the page takes them from its own (the desktop takes
// them from the system).

// The page's language, as its document declares it: its numbers and dates follow it, not
// the browser's.
export function pageLanguage(): string {
  return document.documentElement.lang;
}

// The decimal separator of a language ("de" → ",", "en" → "."). What is no language tag
// ("C", as a browser on a system without a language setting reports) gets the browser's
// default, as a page that never starts would help nobody.
export function decimalSeparatorOf(language: string): string {
  let format: Intl.NumberFormat;
  try {
    format = new Intl.NumberFormat(language);
  } catch {
    format = new Intl.NumberFormat();
  }
  const parts = format.formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value ?? ".";
}

// CSS colour of a 0x00BBGGRR value (red in the lowest byte).
export function cssColor(color: number): string {
  const red = color & 0xff;
  const green = (color >> 8) & 0xff;
  const blue = (color >> 16) & 0xff;
  return `rgb(${red}, ${green}, ${blue})`;
}

export function fixed(value: number, decimals: number, separator: string): string {
  return value.toFixed(decimals).replace(".", separator);
}

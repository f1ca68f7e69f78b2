// Number conventions that the page takes from the browser, as the desktop takes them
// from the system.

// The decimal separator of a language ("de" → ",", "en" → ".").
export function decimalSeparatorOf(language: string): string {
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value ?? ".";
}

// CSS colour of a 0x00BBGGRR value (red in the lowest byte).
export function cssColor(color: number): string {
  const red = color & 0xff;
  const green = (color >> 8) & 0xff;
  const blue = (color >> 16) & 0xff;
  return `rgb(${red}, ${green}, ${blue})`;
}

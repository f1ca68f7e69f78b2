// Number conventions that the page takes from the browser, as the desktop takes them
// from the system.

// The decimal separator of a language ("de" → ",", "en" → "."). A browser on a system
// without a language setting may report "C", which is no language tag: that gets the
// browser's default, as a page that never starts would help nobody.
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

const kSuperscript: Record<string, string> = {
  "-": "⁻", "0": "⁰", "1": "¹", "2": "²", "3": "³", "4": "⁴", "5": "⁵", "6": "⁶", "7": "⁷", "8": "⁸", "9": "⁹",
};

// "6,626·10⁻³⁴": `digits` significant digits, the exponent raised.
export function scientific(value: number, digits: number, separator: string): string {
  if (value === 0 || !Number.isFinite(value)) return fixed(value, digits - 1, separator);
  const [mantissa, exponent] = value.toExponential(digits - 1).split("e");
  const raised = [...String(Number(exponent))].map((c) => kSuperscript[c]).join("");
  return `${mantissa.replace(".", separator)}·10${raised}`;
}

export function fixed(value: number, decimals: number, separator: string): string {
  return value.toFixed(decimals).replace(".", separator);
}

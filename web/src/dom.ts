// Small DOM helpers the page's panels share.

export function html<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  props: Record<string, string | boolean> = {},
  ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const element: HTMLElementTagNameMap[K] = document.createElement(tag);
  Object.assign(element, props);
  element.append(...children);
  return element;
}

// One entry of a diagram's key: the mark in its colour, then the name.
export function keyEntry(colour: string, mark: string, name: string): HTMLElement {
  const entry = document.createElement("span");
  const symbol = document.createElement("span");
  symbol.style.color = colour;
  symbol.textContent = mark;
  symbol.setAttribute("aria-hidden", "true");
  entry.append(symbol, `\u00a0${name}`);
  return entry;
}

// Hands a file to the browser's downloads.
export function download(blob: Blob, name: string): void {
  const link = html("a", { href: URL.createObjectURL(blob), download: name });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

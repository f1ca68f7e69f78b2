// A key as the export writes it ("Alt+T", "F8", "Shift+F9", aria-keyshortcuts' form)
// matched against a pressed key: the modifiers exactly; a letter by its code, since Alt
// changes the character on some keyboards but never the code; any other key by its name.
export function matchesShortcut(shortcut: string, event: KeyboardEvent): boolean {
  const parts = shortcut.split("+");
  const key = parts[parts.length - 1];
  const pressed = /^[A-Za-z]$/.test(key) ? event.code === `Key${key.toUpperCase()}` : event.key === key;
  return pressed && event.altKey === parts.includes("Alt") && event.ctrlKey === parts.includes("Control") &&
    event.shiftKey === parts.includes("Shift") && !event.metaKey;
}

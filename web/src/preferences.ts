// A pupil's switches kept in this browser. The storage may be refused (a private window,
// storage switched off): a switch then works for this visit only, and starts as on a
// first visit.

export function remembered(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function remember(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // kept for this visit only
  }
}

// The page's words, from the catalogue (po/): the build writes a JSON file per language and
// the type of its keys, so a key the catalogue lacks fails the type check.

import type { TextKey, Texts } from "@export/textKeys";
import german from "@export/texts-de.json";
import type { Core } from "./core";

const texts = german as Texts;

// A text without placeholders.
export function text(key: TextKey): string { return texts[key]; }

// A text with its placeholders filled in by the core's formatter.
export function say(core: Core, key: TextKey, args: Readonly<Record<string, string | number>>): string {
  return core.format(texts[key], args);
}

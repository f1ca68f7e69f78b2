// The main window as the desktop program's tables describe it, exported at build time:
// the window, the fonts, every element, the spoken names and the apparatus.

export type Kind =
  | "Shape" | "Image" | "Label" | "PaintBox" | "Panel" | "Button" | "RadioButton"
  | "Memo" | "Edit" | "UpDown" | "TrackBar" | "ScrollBar";

export interface Look {
  fill: number;         // 0x00BBGGRR
  clear: boolean;
  penColor: number;
  penWidth: number;
  fillsClient: boolean;
  picture: "None" | "Drawing" | "Caption" | "Intro" | "Scene";
  scene: number;        // 0 lamp off, 1..5 the filters "hell", 6..10 "dunkler"
  min: number;
  max: number;
  position: number;
  lineSize: number;
  pageSize: number;
  thumbLength: number;
}

export interface Element {
  kind: Kind;
  name: string;
  container: string;    // "Window" or the name of a panel
  left: number;
  top: number;
  width: number;
  height: number;
  look: Look;
  caption: string;
  font: string;
  start: "Shown" | "Hidden" | "Checked";
  tab: number;          // -1: no tab stop
  spokenName: string;   // empty: left out of the accessibility tree
}

export interface Font {
  face: string;
  height: number;       // px
  bold: boolean;
  textColor: number;
  baseline: number;     // px from the label's top, 0: the face's own
}

export interface WindowTable {
  window: { caption: string; color: number; font: string; designWidth: number; designHeight: number };
  fonts: Record<string, Font>;
  elements: Element[];
  arrowRepeat: { delayMs: number; intervalMs: number };  // ms: a held arrow steps again after the delay, then at each interval
  arrowNames: [string, string];   // the arrow pair's down and up
  currentUnit: string;
  sceneWords: string[];           // by SceneState
  introHeading: string;
  introText: string;
  filters: { name: string; frequency: number }[];
  cathodes: { name: string }[];
  brightness: [string, string];   // "hell", "dunkler"
}

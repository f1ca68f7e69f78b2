import assert from "node:assert/strict";
import { test } from "node:test";

import { positionAfterKey } from "../../src/sliderKeys";
import type { Look } from "@export/windowTable";

// The two sliders as the desktop's table sets them up: the counter voltage without a line
// size (its arrow keys do nothing) and a page of one position; the speed bar by one.
const look = (lineSize: number, pageSize: number): Look => ({
  fill: 0, clear: false, penColor: 0, penWidth: 0, fillsClient: false, picture: "None", scene: 0,
  min: 1, max: 200, position: 10, lineSize, pageSize, thumbLength: 0,
});
const counter = look(0, 1);
const speed = look(1, 1);

test("the keys of the sliders are the desktop's", () => {
  const cases: [string, "TrackBar" | "ScrollBar", Look, number, number | undefined][] = [
    ["ArrowRight", "TrackBar", counter, 10, 10],
    ["ArrowUp", "TrackBar", counter, 10, 10],
    ["PageUp", "TrackBar", counter, 10, 11],
    ["PageDown", "TrackBar", counter, 10, 9],
    ["Home", "TrackBar", counter, 10, 1],
    ["End", "TrackBar", counter, 10, 200],
    ["PageUp", "TrackBar", counter, 200, 200],
    ["PageDown", "TrackBar", counter, 1, 1],
    ["ArrowDown", "ScrollBar", speed, 50, 51],
    ["ArrowUp", "ScrollBar", speed, 50, 49],
    ["ArrowLeft", "ScrollBar", speed, 1, 1],
    ["PageUp", "ScrollBar", speed, 50, 49],
    ["PageDown", "ScrollBar", speed, 50, 51],
    ["Tab", "TrackBar", counter, 10, undefined],
    [" ", "ScrollBar", speed, 10, undefined],
  ];
  for (const [key, kind, look_, from, to] of cases) {
    assert.equal(positionAfterKey(key, kind, look_, from), to, `${key} on the ${kind} at ${from}`);
  }
});

import assert from "node:assert/strict";
import { test } from "node:test";

import { cssColor } from "../../src/numbers";

test("colours keep red in the lowest byte", () => {
  assert.equal(cssColor(0x0000ff), "rgb(255, 0, 0)");
  assert.equal(cssColor(0xb6b669), "rgb(105, 182, 182)");
});

import assert from "node:assert/strict";
import { test } from "node:test";

import { fitStage, wantsSharpPictures } from "../../src/stage";

test("the stage fills the window along its tighter side, centred, keeping its proportions", () => {
  const cases = [
    { name: "as designed", view: [1016, 712], fit: { scale: 1, left: 0, top: 0 } },
    { name: "wide window", view: [1920, 712], fit: { scale: 1, left: 452, top: 0 } },
    { name: "projector", view: [2032, 1500], fit: { scale: 2, left: 0, top: 38 } },
    { name: "small tablet", view: [508, 712], fit: { scale: 0.5, left: 0, top: 178 } },
  ];
  for (const c of cases) assert.deepEqual(fitStage(c.view[0], c.view[1], 1016, 712), c.fit, c.name);
});

test("pictures drawn at twice the size only where a layout pixel takes more than one device pixel", () => {
  const fit = (scale: number) => ({ scale, left: 0, top: 0 });
  assert.equal(wantsSharpPictures(fit(1), 1), false);
  assert.equal(wantsSharpPictures(fit(1), 2), true);
  assert.equal(wantsSharpPictures(fit(1.5), 1), true);
  assert.equal(wantsSharpPictures(fit(0.6), 1.5), false);
});

import assert from "node:assert/strict";
import { test } from "node:test";

import { fitStage, kSeriesWidth, kSheetMinHeight, kTouchScale, layoutScreen, wantsSharpPictures } from "../../src/stage";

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

// The series panel stands where it leaves the experiment larger; a tablet keeps the
// experiment at the scale its hit areas are made for, upright and sideways.
test("the series panel beside the experiment or below it, on the screens a school has", () => {
  const stage = { width: 1016, height: 712 };
  const cases = [
    { name: "iPad upright", view: [768, 1024], place: "below", scale: 768 / 1016 },
    { name: "iPad sideways", view: [1024, 768], place: "below", scale: (768 - kSheetMinHeight) / 712 },
    { name: "phone", view: [390, 844], place: "below", scale: 390 / 1016 },
    { name: "projector", view: [1920, 1080], place: "beside", scale: (1920 - kSeriesWidth) / 1016 },
    { name: "laptop", view: [1366, 768], place: "beside", scale: (1366 - kSeriesWidth) / 1016 },
  ];
  for (const c of cases) {
    const view = { width: c.view[0], height: c.view[1] };
    const layout = layoutScreen(view, stage, true);
    assert.equal(layout.series?.place, c.place, c.name);
    assert.ok(Math.abs(layout.fit.scale - c.scale) < 1e-9, `${c.name}: ${layout.fit.scale}`);
    // The stage and the panel share the screen without overlapping.
    const { fit, series } = layout;
    if (series!.place === "beside") {
      assert.ok(fit.left + stage.width * fit.scale <= view.width - series!.width + 1e-9, c.name);
    } else {
      assert.ok(Math.abs(fit.top + stage.height * fit.scale - (view.height - series!.height)) < 1e-9, c.name);
      assert.ok(series!.height >= kSheetMinHeight, c.name);
    }
    if (c.name.startsWith("iPad")) assert.ok(fit.scale >= kTouchScale, `${c.name} at ${fit.scale}`);
    // Closed, the panel gives its room back.
    assert.deepEqual(layoutScreen(view, stage, false), { fit: fitStage(view.width, view.height, 1016, 712) }, c.name);
  }
});

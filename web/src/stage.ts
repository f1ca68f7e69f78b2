// The layout keeps its designed size in layout pixels and is scaled as a whole to fill
// what the browser window leaves it, keeping its proportions. With the series panel open
// the window is shared: the panel stands beside the experiment, or below it as a sheet,
// whichever leaves the experiment larger.

export interface Fit {
  scale: number;  // screen px (CSS) per layout px
  left: number;   // CSS px, the stage's place in the window
  top: number;
}

export interface Size {
  width: number;
  height: number;
}

export function fitStage(viewWidth: number, viewHeight: number, stageWidth: number, stageHeight: number): Fit {
  const scale = Math.min(viewWidth / stageWidth, viewHeight / stageHeight);
  return { scale, left: (viewWidth - stageWidth * scale) / 2, top: (viewHeight - stageHeight * scale) / 2 };
}

// The smallest scale a tablet shows the experiment at, upright or sideways, with the
// series open or not; the controls' hit areas are sized for it.
export const kTouchScale = 0.75;
// CSS px a finger needs (WCAG 2.5.8).
export const kFingerSize = 24;

// CSS px: the series panel's width beside the experiment, and the least height of the
// sheet below it (which leaves a tablet held sideways, 1024 × 768, the experiment at
// kTouchScale or more).
export const kSeriesWidth = 460;
export const kSheetMinHeight = 224;

export interface ScreenLayout {
  fit: Fit;
  // Where the open series panel stands: a column on the right or a sheet at the bottom.
  series?: { place: "beside" | "below"; width: number; height: number };
}

export function layoutScreen(view: Size, stage: Size, seriesOpen: boolean): ScreenLayout {
  if (!seriesOpen) return { fit: fitStage(view.width, view.height, stage.width, stage.height) };
  const beside = fitStage(view.width - kSeriesWidth, view.height, stage.width, stage.height);
  const belowScale = Math.min(view.width / stage.width, (view.height - kSheetMinHeight) / stage.height);
  if (beside.scale >= belowScale) {
    return { fit: beside, series: { place: "beside", width: kSeriesWidth, height: view.height } };
  }
  // The sheet takes all the height the experiment leaves.
  const sheet = view.height - stage.height * belowScale;
  return {
    fit: fitStage(view.width, view.height - sheet, stage.width, stage.height),
    series: { place: "below", width: view.width, height: sheet },
  };
}

// Device pixels per layout pixel above this take the pictures drawn at twice the size.
export const kSharpPictureThreshold = 1.0;

export function wantsSharpPictures(fit: Fit, devicePixelRatio: number): boolean {
  return fit.scale * devicePixelRatio > kSharpPictureThreshold;
}

// The layout keeps its designed size in layout pixels and is scaled as a whole to fill
// the browser window, keeping its proportions.

export interface Fit {
  scale: number;  // screen px (CSS) per layout px
  left: number;   // CSS px, the stage's place in the window
  top: number;
}

export function fitStage(viewWidth: number, viewHeight: number, stageWidth: number, stageHeight: number): Fit {
  const scale = Math.min(viewWidth / stageWidth, viewHeight / stageHeight);
  return { scale, left: (viewWidth - stageWidth * scale) / 2, top: (viewHeight - stageHeight * scale) / 2 };
}

// Device pixels per layout pixel above this take the pictures drawn at twice the size.
export const kSharpPictureThreshold = 1.0;

export function wantsSharpPictures(fit: Fit, devicePixelRatio: number): boolean {
  return fit.scale * devicePixelRatio > kSharpPictureThreshold;
}

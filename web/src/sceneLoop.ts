// The running scene: a core of its own that runs the frames and draws the part of the
// scene the view shows, one burst per animation frame. The same loop runs in a worker
// (the view's canvas handed over) or, where a browser cannot do that, on the page.

import { Core, SceneState } from "./core";

// The part of the scene that the scene view shows: the scene's pixel at the view's top
// left corner.
const kSceneViewLeft = 13;  // px
const kSceneViewTop = 5;

// The core's calls that change what the scene does; the page makes each on its own core
// too, for the instruments.
export type ControlName =
  | "create" | "setControls" | "setCounter" | "stepCounter" | "setSpeed" | "selectFilter" | "selectCathode"
  | "switchLamp" | "selectBrightness" | "useSamples" | "setPaused" | "requestStop" | "enterRun" | "benchFillSwarm";

export type SceneCommand =
  | { [K in ControlName]: { call: K; args: Parameters<Core[K]> } }[ControlName]
  | { call: "showPicture"; args: [number] }  // the lamp picture (index into the scene pictures)
  | { call: "clear"; args: [] }             // takes the last frame off the view
  | { call: "setVisible"; args: [boolean] }; // the page's tab shown or hidden

export interface SceneReport {
  framesRun: number;
  electrons: number;
  picturesShown: number;  // bursts whose end the view shows, for the benchmark
  animationFrames: number;  // animation frames the loop asked for and got
  framePending: boolean;  // an animation frame is asked for and has not come yet
  inWorker: boolean;
}

// The view's pixels as shown and the core's whole scene, both 0xAABBGGRR words.
export interface SceneSnapshot {
  shown: Uint32Array;
  scene: Uint32Array;
  viewWidth: number;
  left: number;
  top: number;
}

type ViewContext = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

// The view's context: opaque, as every picture is, so that the browser puts it on screen
// without blending it over what lies beneath. A cleared view is therefore hidden (the
// page's lamp picture beneath shows) rather than made transparent: the loop says when it
// shows a picture and when not (`showing`).
export function viewContext(canvas: HTMLCanvasElement | OffscreenCanvas): ViewContext {
  return canvas.getContext("2d", { alpha: false }) as ViewContext;
}

export class SceneLoop {
  private frameRequested = false;
  // A worker's animation frames may go on while its page's tab is hidden; the page's
  // own stop then.
  private hidden = false;
  private picturesShown = 0;
  private animationFrames = 0;
  private shows = false;  // the view shows a picture (else it is hidden: cleared)

  // Each scene picture's pixels in the core's order (0x00BBGGRR).
  constructor(
    private readonly core: Core,
    private readonly view: ViewContext,
    private readonly scenePictures: Uint32Array[],
    private readonly requestFrame: (callback: (now: number) => void) => void,
    private readonly inWorker: boolean,
    private readonly showing: (shows: boolean) => void,
  ) {}

  handle(command: SceneCommand): void {
    switch (command.call) {
      case "showPicture": this.core.scenePixels().set(this.scenePictures[command.args[0]]); break;
      case "clear":
        this.core.sceneViewCleared();
        this.show(false);
        break;
      case "setVisible": this.hidden = !command.args[0]; break;
      // Going on after a pause: the pacer starts from now, not from the pause (a held run
      // asks for no animation frames, so none has kept its clock).
      case "setPaused":
        if (!command.args[0] && this.core.running() && this.core.paused()) this.core.animationFrame(performance.now());
        this.core.setPaused(...command.args);
        break;
      // The page's clock is not this loop's (a worker's time starts later).
      case "enterRun": this.core.enterRun(performance.now()); break;
      default: (this.core[command.call] as (...args: unknown[]) => void)(...command.args);
    }
    // A run entered or going on after a pause animates again.
    if (this.animates()) this.requestAnimationFrame();
  }

  report(): SceneReport {
    return {
      framesRun: this.core.framesRun(),
      electrons: this.core.electronCount(),
      picturesShown: this.picturesShown,
      animationFrames: this.animationFrames,
      framePending: this.frameRequested,
      inWorker: this.inWorker,
    };
  }

  snapshot(): SceneSnapshot {
    const { width, height } = this.view.canvas;
    return {
      shown: new Uint32Array(this.view.getImageData(0, 0, width, height).data.buffer),
      scene: this.core.scenePixels().slice(),
      viewWidth: width,
      left: kSceneViewLeft,
      top: kSceneViewTop,
    };
  }

  private show(shows: boolean): void {
    if (shows === this.shows) return;
    this.shows = shows;
    this.showing(shows);
  }

  // A held run waits for "Weiter" without animation frames.
  private animates(): boolean {
    return this.core.running() && !this.core.paused();
  }

  private requestAnimationFrame(): void {
    if (this.frameRequested || this.hidden) return;
    this.frameRequested = true;
    this.requestFrame((now) => this.animationFrame(now));
  }

  // A burst of frames, then the scene on screen once: only the pixels that changed, and
  // nothing where none did (the browser then has no new picture to put together).
  private animationFrame(now: number): void {
    this.frameRequested = false;
    ++this.animationFrames;
    if (!this.core.running()) return;
    const frames = this.core.animationFrame(now);
    if (frames > 0) {
      const { width, height } = this.view.canvas;
      const { image, changed } = this.core.sceneView(kSceneViewLeft, kSceneViewTop, width, height);
      if (changed) this.view.putImageData(image, 0, 0, changed.x, changed.y, changed.width, changed.height);
      this.show(true);
      ++this.picturesShown;
    }
    if (this.animates()) {
      this.requestAnimationFrame();
    } else if (!this.core.running() && this.core.sceneState() === SceneState.LampOff) {
      this.handle({ call: "clear", args: [] });  // takes the last frame off the view
    }
  }
}

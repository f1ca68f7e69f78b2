// The page's side of the running scene. Where the browser can hand a canvas to a worker
// and give the worker animation frames, the frames run and are drawn there: the page's
// own thread then does no more than its controls, and the browser's work per picture
// shrinks. Elsewhere the same loop runs on the page.

import { Core } from "./core";
import type { ControlName, SceneCommand, SceneReport, SceneSnapshot } from "./sceneLoop";
import { SceneLoop, viewContext } from "./sceneLoop";
import workerScript from "@scene-worker";

// What the page and the worker say to each other.
export type ToWorker =
  | { kind: "start"; wasm: Uint8Array; pictures: Uint32Array[] }
  | { kind: "view"; canvas: OffscreenCanvas }
  | { kind: "command"; command: SceneCommand }
  | { kind: "ask"; id: number; question: "report" | "snapshot" };
export type FromWorker =
  | { kind: "started"; animationFrames: boolean }
  | { kind: "answer"; id: number; value: SceneReport | SceneSnapshot }
  | { kind: "showing"; shows: boolean };

const kWorkerStartLimit = 5000;  // ms for the worker to load its core and answer

// Where the loop runs: answers come back later from a worker, at once on the page.
interface LoopLink {
  send(command: SceneCommand): void;
  ask(question: "report"): Promise<SceneReport>;
  ask(question: "snapshot"): Promise<SceneSnapshot>;
}

export class Scene {
  private constructor(private readonly core: Core, private readonly loop: LoopLink) {
    // A hidden tab holds the run; coming back, the pacer forgets the time away.
    const tell = () => loop.send({ call: "setVisible", args: [document.visibilityState === "visible"] });
    tell();
    document.addEventListener("visibilitychange", tell);
  }

  // `core` is the page's: the instruments read it. The loop gets a core of its own.
  static async start(core: Core, wasm: Uint8Array, view: HTMLCanvasElement, pictures: Uint32Array[]): Promise<Scene> {
    showing(view, false);
    const link = (await workerLink(wasm, view, pictures)) ?? (await pageLink(wasm, view, pictures));
    return new Scene(core, link);
  }

  // A call on the page's core, made on the loop's core as well; gives the page core's answer.
  control<K extends ControlName>(call: K, ...args: Parameters<Core[K]>): ReturnType<Core[K]> {
    const answer = (this.core[call] as (...a: unknown[]) => ReturnType<Core[K]>)(...args);
    this.loop.send({ call, args } as SceneCommand);
    return answer;
  }
  showPicture(index: number): void { this.loop.send({ call: "showPicture", args: [index] }); }
  clear(): void { this.loop.send({ call: "clear", args: [] }); }

  // For the tests and the benchmark.
  report(): Promise<SceneReport> { return this.loop.ask("report"); }
  snapshot(): Promise<SceneSnapshot> { return this.loop.ask("snapshot"); }
}

// A view without a picture lets the lamp picture beneath show.
function showing(view: HTMLCanvasElement, shows: boolean): void {
  view.classList.toggle("cleared", !shows);
}

async function pageLink(wasm: Uint8Array, view: HTMLCanvasElement, pictures: Uint32Array[]): Promise<LoopLink> {
  const loop = new SceneLoop(await Core.load(wasm), viewContext(view), pictures,
                             (callback) => requestAnimationFrame(callback), false, (shows) => showing(view, shows));
  return {
    send: (command) => loop.handle(command),
    ask: ((question: "report" | "snapshot") =>
      Promise.resolve(question === "report" ? loop.report() : loop.snapshot())) as LoopLink["ask"],
  };
}

// The worker, or null where the browser cannot run the scene in one; the canvas is
// handed over only once the worker says it has animation frames.
async function workerLink(wasm: Uint8Array, view: HTMLCanvasElement, pictures: Uint32Array[]): Promise<LoopLink | null> {
  if (typeof Worker === "undefined" || typeof view.transferControlToOffscreen !== "function") return null;
  const url = URL.createObjectURL(new Blob([workerScript], { type: "text/javascript" }));
  let worker: Worker;
  try {
    worker = new Worker(url);
  } catch {
    return null;
  } finally {
    URL.revokeObjectURL(url);
  }
  const post = (message: ToWorker, transfer: Transferable[] = []) => worker.postMessage(message, transfer);
  const started = await new Promise<boolean>((resolve) => {
    worker.onmessage = (event: MessageEvent<FromWorker>) =>
      resolve(event.data.kind === "started" && event.data.animationFrames);
    worker.onerror = () => resolve(false);
    // A worker that never answers (a browser's rules on workers of local files) leaves
    // the scene to the page instead of the page never starting.
    setTimeout(() => resolve(false), kWorkerStartLimit);
    post({ kind: "start", wasm, pictures });
  });
  if (!started) {
    worker.terminate();
    return null;
  }
  const canvas = view.transferControlToOffscreen();
  post({ kind: "view", canvas }, [canvas]);
  const waiting = new Map<number, (value: SceneReport | SceneSnapshot) => void>();
  let nextId = 0;
  // A fault in the worker shows on the page's console, where the tests look.
  worker.onerror = (event) => console.error(event.message);
  worker.onmessage = (event: MessageEvent<FromWorker>) => {
    if (event.data.kind === "showing") showing(view, event.data.shows);
    if (event.data.kind !== "answer") return;
    waiting.get(event.data.id)?.(event.data.value);
    waiting.delete(event.data.id);
  };
  return {
    send: (command) => post({ kind: "command", command }),
    ask: ((question: "report" | "snapshot") =>
      new Promise((resolve) => {
        const id = nextId++;
        waiting.set(id, resolve as (value: SceneReport | SceneSnapshot) => void);
        post({ kind: "ask", id, question });
      })) as LoopLink["ask"],
  };
}

// The worker the running scene lives in: it is handed the view's canvas and draws into
// it at its own animation frames.

import { Core } from "./core";
import type { FromWorker, ToWorker } from "./scene";
import { SceneLoop, viewContext } from "./sceneLoop";

// What this script uses of a worker's global scope (the page's type library has none).
interface WorkerScope {
  onmessage: ((event: MessageEvent<ToWorker>) => void) | null;
  postMessage(message: FromWorker): void;
  requestAnimationFrame?: (callback: (now: number) => void) => number;
}

const scope = self as unknown as WorkerScope;
const answer = (message: FromWorker) => scope.postMessage(message);

let core: Core | null = null;
let pictures: Uint32Array[] = [];
let loop: SceneLoop | null = null;

scope.onmessage = async (event: MessageEvent<ToWorker>) => {
  const message = event.data;
  switch (message.kind) {
    case "start":
      core = await Core.load(message.wasm);
      pictures = message.pictures;
      answer({ kind: "started", animationFrames: typeof scope.requestAnimationFrame === "function" });
      break;
    case "view":
      loop = new SceneLoop(core!, viewContext(message.canvas), pictures,
                           (callback) => scope.requestAnimationFrame!(callback), true,
                           (shows) => answer({ kind: "showing", shows }));
      break;
    case "command":
      loop!.handle(message.command);
      break;
    case "ask":
      answer({ kind: "answer", id: message.id, value: message.question === "report" ? loop!.report() : loop!.snapshot() });
      break;
  }
};

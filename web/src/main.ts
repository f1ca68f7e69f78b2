// Start-up of the page: the core, the window from its table, the pictures, and the
// stage fitted to the browser window.

import "./page.css";
import { Core } from "./core";
import { Experiment } from "./experiment";
import { Scene } from "./scene";
import { decimalSeparatorOf } from "./numbers";
import { fitStage, wantsSharpPictures } from "./stage";
import { SeriesKeeper } from "./seriesKeeper";
import { SeriesView } from "./seriesView";
import { Window } from "./window";
import { pictures, table } from "./exported";
import wasmBinary from "@wasm/quantolux-core.wasm";

// The visible part of the designed window: down to the run controls' panel.
const kStageHeight = 712;

async function pixelsOf(url: string): Promise<Uint32Array> {
  const image = new Image();
  image.src = url;
  await image.decode();
  const canvas = document.createElement("canvas");
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext("2d", { willReadFrequently: true })!;
  context.drawImage(image, 0, 0);
  const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
  // Little-endian: the bytes R, G, B, A read as 0xAABBGGRR; the core keeps 0x00BBGGRR.
  const pixels = new Uint32Array(rgba.buffer.slice(0));
  for (let i = 0; i < pixels.length; ++i) pixels[i] &= 0xffffff;
  return pixels;
}

// The stage fills what the series panel, when open, leaves of the window.
function fit(w: Window, series?: SeriesView): void {
  const reserved = series?.dialog.open ? series.dialog.getBoundingClientRect().width : 0;
  const f = fitStage(window.innerWidth - reserved, window.innerHeight, w.table.window.designWidth, kStageHeight);
  w.stage.style.transform = `translate(${f.left}px, ${f.top}px) scale(${f.scale})`;
  w.setSharp(wantsSharpPictures(f, window.devicePixelRatio));
}

function fullScreenButton(): HTMLButtonElement {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "full-screen outside-stage";
  button.textContent = "Vollbild";
  button.addEventListener("click", () => {
    if (document.fullscreenElement) void document.exitFullscreen();
    else void document.documentElement.requestFullscreen();
  });
  return button;
}

async function main(): Promise<void> {
  // The page's static text stands for a browser that runs no scripts; this one does.
  document.getElementById("needs-scripts")?.remove();
  // The intro page stands first; the core and the scene pictures load behind it.
  const loading = Promise.all([Core.load(wasmBinary), Promise.all(pictures.scenes.map(pixelsOf))]);
  const w = new Window(table, pictures);
  w.stage.tabIndex = -1;
  document.title = table.window.caption;
  document.body.append(w.stage, fullScreenButton());
  fit(w);
  w.coverWithIntro(true);
  await w.element<HTMLImageElement>("Image1").decode();
  document.body.dataset.introAfterMs = String(Math.round(performance.now()));  // since navigation began

  const [core, scenePixels] = await loading;
  const scene = await Scene.start(core, wasmBinary, w.element<HTMLCanvasElement>("PaintBox1"), scenePixels);
  const separator = decimalSeparatorOf(navigator.language);
  const experiment = new Experiment(core, scene, w, separator);
  experiment.start(Date.now());
  const keeper = new SeriesKeeper();
  const series = new SeriesView(core, experiment, table, separator, keeper, await keeper.start());
  series.onToggle = () => fit(w, series);
  window.addEventListener("resize", () => fit(w, series));
  experiment.onReadingChanged = () => series.showLive();
  w.input("SeriesButton").addEventListener("click", () => series.open());
  const page = window as unknown as { quantolux: unknown };
  page.quantolux = { core, scene, experiment, series };  // for the tests and the benchmark
  document.body.dataset.ready = "true";
}

// A page whose WebAssembly the browser or a policy refuses says so instead of standing white.
function cannotStart(error: unknown): void {
  const note = document.createElement("div");
  note.className = "cannot-start";
  note.setAttribute("role", "alert");
  const heading = document.createElement("h1");
  heading.textContent = "Quantolux kann hier nicht starten.";
  const why = document.createElement("p");
  why.textContent = "Die Simulation braucht JavaScript und WebAssembly; dieser Browser oder eine Richtlinie der Schule " +
    "(Content-Security-Policy) erlaubt WebAssembly nicht. Eine Administratorin oder ein Administrator muss der Seite " +
    "'wasm-unsafe-eval' erlauben (siehe Anleitung, Abschnitt „Im Browser“).";
  const detail = document.createElement("p");
  detail.textContent = `Meldung des Browsers: ${error instanceof Error ? error.message : String(error)}`;
  note.append(heading, why, detail);
  document.body.replaceChildren(note);
}

main().catch(cannotStart);

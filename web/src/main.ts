// Start-up of the page: the core, the window from its table, the pictures, and the
// stage fitted to the browser window.

import "./page.css";
import { ClassView } from "./classView";
import { Core } from "./core";
import { html } from "./dom";
import { Experiment } from "./experiment";
import { registerServiceWorker } from "./install";
import { Scene } from "./scene";
import { ReadAloud } from "./speech";
import { TaskView } from "./task";
import { ToneView } from "./tone";
import { pageLanguage } from "./numbers";
import { layoutScreen, wantsSharpPictures } from "./stage";
import { SeriesKeeper } from "./seriesKeeper";
import { SeriesView } from "./seriesView";
import { text } from "./texts";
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

// The stage fills what the series panel, when open, leaves of the screen; the screen is
// the layout viewport (a page's inner width can be wider on a phone).
function fit(screen: HTMLElement, w: Window, series?: SeriesView): void {
  const view = { width: screen.clientWidth, height: screen.clientHeight };
  const layout = layoutScreen(view, { width: w.table.window.designWidth, height: kStageHeight }, series?.dialog.open ?? false);
  const f = layout.fit;
  w.stage.style.transform = `translate(${f.left}px, ${f.top}px) scale(${f.scale})`;
  w.setSharp(wantsSharpPictures(f, window.devicePixelRatio));
  const body = document.body;
  if (layout.series) body.dataset.series = layout.series.place;
  else delete body.dataset.series;
  body.style.setProperty("--series-width", `${layout.series?.width ?? 0}px`);
  body.style.setProperty("--series-height", `${layout.series?.height ?? 0}px`);
  body.style.setProperty("--series-beside", `${layout.series?.place === "beside" ? layout.series.width : 0}px`);
}

function fullScreenButton(): HTMLButtonElement {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "full-screen outside-stage";
  button.textContent = "Vollbild";
  // Safari on iPads knows full screen only by its older, prefixed name.
  const root = document.documentElement as HTMLElement & { webkitRequestFullscreen?: () => void };
  const page = document as Document & { webkitFullscreenElement?: Element; webkitExitFullscreen?: () => void };
  button.addEventListener("click", () => {
    if (document.fullscreenElement) void document.exitFullscreen();
    else if (page.webkitFullscreenElement) page.webkitExitFullscreen?.();
    else if (root.requestFullscreen) void root.requestFullscreen();
    else root.webkitRequestFullscreen?.();
  });
  // A phone without full screen for pages has nothing to offer here.
  button.hidden = !root.requestFullscreen && !root.webkitRequestFullscreen;
  return button;
}

// Files dropped anywhere on the page: several, or any while the class is open, are the
// class's groups; one alone opens in the series panel, as on the desktop's command line.
function acceptDroppedFiles(classView: ClassView, series: SeriesView): void {
  document.addEventListener("dragover", (event) => {
    if (!event.dataTransfer?.types.includes("Files")) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (event) => {
    const files = [...(event.dataTransfer?.files ?? [])];
    if (files.length === 0) return;
    event.preventDefault();
    if (files.length > 1 || classView.dialog.open) {
      void classView.openFiles(files);
      return;
    }
    series.open();
    void series.openFile(files[0]);
  });
}

// The first page stands before the core is ready, and a pupil clicks "Simulation" as soon
// as it shows: such a click is kept (the button shows that the page still loads) and
// carried out once the experiment can answer it. The returned call does that.
function keepEarlyClick(button: HTMLElement): () => void {
  let clicked = false;
  const keep = () => {
    clicked = true;
    button.setAttribute("aria-busy", "true");
  };
  button.addEventListener("click", keep);
  return () => {
    button.removeEventListener("click", keep);
    button.removeAttribute("aria-busy");
    if (clicked && !button.closest("[hidden]")) button.click();
  };
}

async function main(): Promise<void> {
  // The page's static text stands for a browser that runs no scripts; this one does.
  document.getElementById("needs-scripts")?.remove();
  const w = new Window(table, pictures);
  w.stage.tabIndex = -1;
  document.title = table.window.caption;
  // A screen reader jumps by landmarks and headings: the page's own title heads the main
  // landmark, and the window's heading is put away with the window under the intro page.
  // Neither is drawn: the window has no title of its own.
  const screen = html("main", { className: "screen" },
    html("h1", { className: "spoken-only", id: "page-heading", textContent: text("page_heading") }), w.stage);
  screen.setAttribute("aria-labelledby", "page-heading");
  w.stage.prepend(html("h2", { className: "spoken-only", textContent: text("page_experiment_heading") }));
  document.body.append(screen, fullScreenButton());
  fit(screen, w);
  w.coverWithIntro(true);
  const keptClick = keepEarlyClick(w.input("Button1"));
  await w.element<HTMLImageElement>("Image1").decode();
  document.body.dataset.introAfterMs = String(Math.round(performance.now()));  // since navigation began

  // The intro page stands first; the core and the scene pictures load behind it, not
  // beside it, where they would hold up the page a pupil sees first.
  const [core, scenePixels] = await Promise.all([Core.load(wasmBinary), Promise.all(pictures.scenes.map(pixelsOf))]);
  const scene = await Scene.start(core, wasmBinary, w.element<HTMLCanvasElement>("PaintBox1"), scenePixels);
  // A German page writes German numbers, dates and CSV files in any browser.
  const locale = core.useLanguage(pageLanguage());
  document.documentElement.dir = locale.direction;
  const experiment = new Experiment(core, scene, w);
  experiment.start(Date.now());
  keptClick();
  const keeper = new SeriesKeeper({ cathodes: core.photocells().length, filters: table.filters.length });
  const series = new SeriesView(core, experiment, table, locale, keeper, await keeper.start());
  series.onToggle = () => fit(screen, w, series);
  window.addEventListener("resize", () => fit(screen, w, series));
  experiment.onReadingChanged = () => series.showLive();
  w.input("SeriesButton").addEventListener("click", () => series.open());
  // The focus goes back to where the panel was opened from when it closes under it.
  series.dialog.addEventListener("close", () => {
    if (!document.activeElement || document.activeElement === document.body) w.input("SeriesButton").focus();
  });
  const classView = new ClassView(core, locale, core.chartColours());
  series.classButton.textContent = `${classView.title}…`;
  series.classButton.addEventListener("click", () => classView.open());
  acceptDroppedFiles(classView, series);
  const tasks = new TaskView(core, experiment, series);
  const tone = new ToneView(core, w, experiment, w.element<HTMLButtonElement>("ToneButton"));
  const readAloud = new ReadAloud(core, w, table.speech, { beside: "SeriesButton", strip: "Panel1", stops: ["Button2", "Button3"] });
  experiment.onChanged = (change) => readAloud.changed(change);
  series.onRecorded = (number) => {
    tone.cue("Reading");
    readAloud.recorded(number);
  };
  const page = window as unknown as { quantolux: unknown };
  page.quantolux = { core, scene, experiment, series, classView, tasks, tone, readAloud };  // for the tests and the benchmark
  document.body.dataset.ready = "true";
  document.body.dataset.readyAfterMs = String(Math.round(performance.now()));
  registerServiceWorker();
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

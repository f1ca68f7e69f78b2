// The page's way into the simulation core: plain C functions over one experiment.
// The page keeps the controls and the pictures; the numbers, the swarm and the scene
// are the core's.

#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BrowserHost.h"
#include "ClassEvaluation.h"
#include "ClassReport.h"
#include "JsonWriter.h"
#include "PageLocale.h"
#include "PlanckEvaluation.h"
#include "ReportJson.h"
#include "SeriesCsv.h"
#include "ExperimentModel.h"
#include "FramePacer.h"
#include "InstrumentMath.h"
#include "JsonWriter.h"
#include "Announcer.h"
#include "PageExperiment.h"
#include "Reading.h"
#include "SimulationLoop.h"
#include "Swarm.h"

namespace {

using core::kSceneHeight;
using core::kSceneWidth;

// An animation frame may come a few pictures late (a busy machine, garbage collection)
// without losing simulated time; a longer gap (a hidden tab) is forgotten, not raced
// through.
constexpr std::int64_t kMaxBrowserBacklogFrames = 2500;  // 250 ms

struct Experiment {
  explicit Experiment(const numbers::Locale& locale) : model(state, random, locale) {}
  core::SimulationState state;
  core::SeededRandom random{1};
  experiment::Experiment model;  // the apparatus' rules and readouts, as on the desktop
  speech::Announcer announcer{model};  // what "Vorlesen" says of the model's changes
  web::BrowserHost host{state};
  core::FramePacer pacer{host, kMaxBrowserBacklogFrames};
  bool running = false;  // a run animates until a stop is requested
  // The part of the scene a view shows, as the canvas takes it: the last picture handed
  // out, which the view shows unless it was cleared since (viewShown false).
  std::vector<std::uint32_t> viewRgba;
  bool viewShown = false;
  std::int32_t viewChange[4] = {};  // left, top, width, height in the view; width 0: unchanged
  std::string text;  // the last text handed out
};

Experiment* page = nullptr;  // the page's one experiment
core::SimulationState& State() { return page->state; }
experiment::Experiment& Model() { return page->model; }

void SetClock(double nowMs) {
  page->host.now = core::LoopHost::Clock::time_point(
      std::chrono::duration_cast<core::LoopHost::Clock::duration>(std::chrono::duration<double, std::milli>(nowMs)));
}

const char* Text(std::string text) {
  page->text = std::move(text);
  return page->text.c_str();
}

// The class's files as the page hands them in, those it could not read (too large), and
// the last evaluation.
struct ClassFiles {
  std::vector<lesson::GroupFile> files;
  std::vector<std::string> unread;
  lesson::ClassResult result;
  std::string text;  // the last text handed out
};
ClassFiles classFiles;

const char* ClassText(std::string text) {
  classFiles.text = std::move(text);
  return classFiles.text.c_str();
}

void WriteClass(json::JsonWriter& json, const lesson::ClassResult& result) {
  const numbers::Locale& locale = web::PageLocale();
  json.BeginObject();
  json.Key("words").BeginObject();
  json.Key("title").String(lesson::kClassTitle);
  json.Key("open").String(lesson::kOpenGroupFiles);
  json.Key("export").String(lesson::kExportClassTable);
  json.Key("print").String(lesson::kPrintClass);
  json.Key("table").String(lesson::kClassTableName);
  json.Key("noFiles").String(lesson::kNoGroupFilesYet);
  json.EndObject();
  json.Key("countedColumn").Number(static_cast<int>(lesson::kCountedColumn));
  json.Key("columns").BeginArray();
  for (std::size_t c = 0; c < lesson::kClassColumnCount; ++c) {
    json.BeginObject().Key("shown").String(lesson::kClassColumns[c].shown);
    json.Key("spoken").String(lesson::kClassColumns[c].spoken);
    json.Key("number").Bool(lesson::kClassNumberColumns[c]).EndObject();
  }
  json.EndArray();
  json.Key("rows").BeginArray();
  // Each row's cells, its group (its place in the class) and whether it carries the group's
  // check box: ticked while the group is counted.
  for (const lesson::ClassRow& row : lesson::ClassRows(result, locale)) {
    json.BeginObject().Key("cells").BeginArray();
    for (const std::string& cell : row.cells) json.String(cell);
    json.EndArray();
    json.Key("group").Number(static_cast<int>(row.group)).Key("name").String(result.groups[row.group].group).Key("first").Bool(row.first).Key("leftOut").Bool(row.leftOut);
    json.EndObject();
  }
  json.EndArray();
  const lesson::ClassSummary summary = lesson::SummaryOf(result, locale);
  json.Key("summary").BeginObject().Key("headline");
  series::WriteSpans(json, summary.headline);
  json.Key("rest");
  series::WriteSpans(json, summary.rest);
  json.Key("notes").BeginArray();
  for (const std::string& note : summary.notes) json.String(note);
  json.EndArray().EndObject();
  // The strip: h in 10^-34 J·s, a row per group counted from 1.
  json.Key("strip").BeginObject();
  json.Key("name").String(lesson::kStripName);
  json.Key("description").String(lesson::StripDescription(result, locale));
  json.Key("axis").String(lesson::kPlanckAxis);
  json.Key("groupsName").String(lesson::kStripGroups);
  json.Key("referenceName").String(lesson::kStripReference);
  json.Key("meanName").String(lesson::kStripMean);
  json.Key("leftOutName").String(lesson::kStripLeftOut);
  json.Key("rows").Number(static_cast<int>(result.groups.size()));
  json.Key("reference").Number(static_cast<double>(series::kReferencePlanck) / lesson::kPlanckUnit);
  json.Key("mean").Number(result.meanPlanck ? std::optional(*result.meanPlanck / lesson::kPlanckUnit) : std::nullopt);
  json.Key("points").BeginArray();
  for (const lesson::StripPoint& p : lesson::StripPoints(result)) {
    json.BeginObject().Key("row").Number(p.row).Key("planck").Number(p.planck).Key("group").String(p.group);
    json.Key("leftOut").Bool(p.leftOut).EndObject();
  }
  json.EndArray().EndObject();
  // The figures themselves (J·s), for the tests.
  json.Key("counted").Number(result.counted);
  json.Key("meanPlanck").Number(result.meanPlanck);
  json.Key("spread").Number(result.spread);
  json.Key("meanError").Number(result.meanError);
  json.Key("groups").Number(static_cast<int>(result.groups.size()));
  json.Key("damaged").BeginArray();
  for (const std::string& d : result.damaged) json.String(d);
  json.EndArray();
  json.EndObject();
}

}  // namespace

speech::Announcer& web::PageAnnouncer() { return page->announcer; }

// The run's set-up leaves out the lamp test, as the desktop's does.
void web::BrowserHost::UpdateMeterForRun() { page->model.WriteMeter(true); }

extern "C" {

// Start-up: a fresh experiment, lamp off, the start swarm of the lamp-off energy, texts
// in the page's locale (ql_use_language). The page then puts the lamp-off picture into the
// scene.
EMSCRIPTEN_KEEPALIVE void ql_create(double seed) {
  delete page;
  page = new Experiment(web::PageLocale());
  page->random.Reseed(static_cast<std::uint64_t>(seed));
  core::SimulationState& s = State();
  s.BrightLamp = true;
  s.CounterVoltage = 0;
  s.PlateGap = core::kPlateGap;
  s.MaxEnergy = core::kNoEmissionEnergy;
  core::ClearElectrons(s);
  core::SeedElectrons(s, page->random);
}

// The scene's pixels (0x00BBGGRR, row by row, 456 × 287), for the page to put a lamp
// picture in.
EMSCRIPTEN_KEEPALIVE std::uint32_t* ql_scene() { return State().SceneBitmap.Data(); }

EMSCRIPTEN_KEEPALIVE void ql_set_controls(int counterPosition, int speedPosition) {
  page->host.counterPosition = counterPosition;
  page->host.speedPosition = speedPosition;
}

// The slider moved: the voltage the readouts and the meter use.
EMSCRIPTEN_KEEPALIVE void ql_set_counter(int position) {
  Model().SetCounterPosition(position);
  page->host.counterPosition = Model().CounterPosition();
}

// One step of the arrow pair; 0 at either end, where nothing changes.
EMSCRIPTEN_KEEPALIVE int ql_step_counter(int step) {
  const bool moved = Model().StepCounter(step);
  page->host.counterPosition = Model().CounterPosition();
  return moved ? 1 : 0;
}

// The speed bar moved.
EMSCRIPTEN_KEEPALIVE void ql_set_speed(int position) {
  page->host.speedPosition = position;
  Model().SetSpeed(position);
}

// Filter (0 gelb .. 4 violett), cathode (0 Wolfram-Cäsium .. 3 Kalium, or a task's sample)
// and lamp: 1 where the run is to be entered.
EMSCRIPTEN_KEEPALIVE int ql_select_filter(int filter) { return Model().SelectFilter(filter) == experiment::Run::Enter; }
EMSCRIPTEN_KEEPALIVE int ql_select_cathode(int cathode) {
  return Model().SelectCathode(static_cast<experiment::Cathode>(cathode)) == experiment::Run::Enter;
}
EMSCRIPTEN_KEEPALIVE int ql_switch_lamp(int on) { return Model().SwitchLamp(on != 0) == experiment::Run::Enter; }

// A new brightness starts a fresh swarm; with the lamp on the meter follows.
EMSCRIPTEN_KEEPALIVE void ql_select_brightness(int bright) { Model().SelectBrightness(bright != 0); }

EMSCRIPTEN_KEEPALIVE void ql_set_paused(int paused) { Model().SetPaused(paused != 0); }

// A task's samples (work functions in eV, `count` of them) in place of the named cathodes.
EMSCRIPTEN_KEEPALIVE void ql_use_samples(int count, double w0, double w1, double w2, double w3) {
  const double all[] = {w0, w1, w2, w3};
  Model().UseSamples(std::vector<double>(all, all + std::clamp(count, 0, 4)));
}

// What a cathode button reads ("Probe A" with a task), and the photocell a reading now
// names (a sample's index after the cathodes').
EMSCRIPTEN_KEEPALIVE const char* ql_button_name(int button) {
  return Text(std::string(Model().ButtonName(static_cast<experiment::Cathode>(std::clamp(button, 0, experiment::kCathodeCount - 1)))));
}
EMSCRIPTEN_KEEPALIVE int ql_button_in_use(int button) {
  return Model().ButtonInUse(static_cast<experiment::Cathode>(std::clamp(button, 0, experiment::kCathodeCount - 1))) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int ql_measured_cathode() { return static_cast<int>(Model().MeasuredCathode()); }

// "INFO" and "Ende": every run ends after its frame; a held run only once it goes on.
EMSCRIPTEN_KEEPALIVE void ql_request_stop() { State().StopRequested = true; }

// Entering a run (lamp switch, filter or cathode with the lamp on, "Simulation"): the
// set-up, then frames from the next animation frame on. A run already going carries on.
EMSCRIPTEN_KEEPALIVE void ql_enter_run(double nowMs) {
  SetClock(nowMs);
  State().StopRequested = false;
  core::SetUpRun(State(), page->host);
  if (!page->running) page->pacer.Restart();
  page->running = true;
}

EMSCRIPTEN_KEEPALIVE int ql_running() { return page->running ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int ql_paused() { return State().Paused ? 1 : 0; }

// One animation frame: the frames due by `nowMs`, run back to back, then the scene in
// canvas order. A held run only keeps its clock, so that going on does not catch up.
// Returns the frames run.
EMSCRIPTEN_KEEPALIVE int ql_animation_frame(double nowMs) {
  Experiment& x = *page;
  if (!x.running) return 0;
  SetClock(nowMs);
  if (x.state.Paused) {
    x.pacer.Restart();
    return 0;
  }
  const std::int64_t due = x.pacer.TakeDueFrames();
  int frames = 0;
  while (frames < due) {
    core::AdvanceFrame(x.state, x.random, x.host.counterPosition);
    ++frames;
    if (x.state.StopRequested) {
      x.running = false;
      break;
    }
  }
  return frames;
}

// The part of the scene a view shows (`width` × `height` pixels from `left`, `top`), as
// RGBA bytes row by row for the canvas; only the view's pixels are converted, 60 times a
// second. Null where the part is not inside the scene. Beside it, the bounds of the pixels
// that differ from the last picture handed out (ql_scene_view_change): the view needs
// only those put, and nothing when none changed.
EMSCRIPTEN_KEEPALIVE std::uint32_t* ql_scene_view_rgba(int left, int top, int width, int height) {
  if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > kSceneWidth || top + height > kSceneHeight)
    return nullptr;
  Experiment& x = *page;
  const auto size = static_cast<std::size_t>(width) * height;
  if (x.viewRgba.size() != size) x.viewShown = false;
  x.viewRgba.resize(size);
  constexpr std::uint32_t kOpaque = 0xFF000000u;  // alpha in the highest byte: RGBA in memory order
  const std::uint32_t* scene = x.state.SceneBitmap.Data();
  std::uint32_t* out = x.viewRgba.data();
  int firstColumn = width, lastColumn = -1, firstRow = height, lastRow = -1;
  for (int y = 0; y < height; ++y, out += width) {
    const std::uint32_t* row = scene + (top + y) * kSceneWidth + left;  // 0x00BBGGRR: red in the lowest byte
    int first = -1, last = -1;
    for (int i = 0; i < width; ++i) {
      const std::uint32_t pixel = row[i] | kOpaque;
      if (pixel == out[i]) continue;
      out[i] = pixel;
      if (first < 0) first = i;
      last = i;
    }
    if (first < 0) continue;
    firstColumn = std::min(firstColumn, first);
    lastColumn = std::max(lastColumn, last);
    firstRow = std::min(firstRow, y);
    lastRow = y;
  }
  if (!x.viewShown) {
    firstColumn = firstRow = 0;
    lastColumn = width - 1;
    lastRow = height - 1;
  }
  x.viewShown = true;
  x.viewChange[0] = firstColumn;
  x.viewChange[1] = firstRow;
  x.viewChange[2] = std::max(0, lastColumn - firstColumn + 1);
  x.viewChange[3] = std::max(0, lastRow - firstRow + 1);
  return x.viewRgba.data();
}
EMSCRIPTEN_KEEPALIVE std::int32_t* ql_scene_view_change() { return page->viewChange; }
// The view was cleared: the next picture is handed out whole.
EMSCRIPTEN_KEEPALIVE void ql_scene_view_cleared() { page->viewShown = false; }

// The meter worked out anew (`lampOn` 0 shows zero), or set to zero as the window first shows.
EMSCRIPTEN_KEEPALIVE void ql_write_meter(int lampOn) { Model().WriteMeter(lampOn != 0); }
EMSCRIPTEN_KEEPALIVE void ql_reset_meter() { Model().ResetMeter(); }
EMSCRIPTEN_KEEPALIVE double ql_meter_current() { return State().MeterCurrent; }
// The current as the meter's text shows it (µA), as a reading records it.
EMSCRIPTEN_KEEPALIVE double ql_meter_current_shown() { return static_cast<double>(series::AsShown(State().MeterCurrent)); }
// The voltage of a reading taken now, as the desktop records it (V).
EMSCRIPTEN_KEEPALIVE double ql_reading_voltage() {
  return static_cast<double>(series::ReadingVoltage(Model().CounterPosition()));
}

// What the instruments show, as the desktop's window shows it.
EMSCRIPTEN_KEEPALIVE int ql_needle_x() { return Model().NeedleEnd().X; }
EMSCRIPTEN_KEEPALIVE int ql_needle_y() { return Model().NeedleEnd().Y; }
EMSCRIPTEN_KEEPALIVE int ql_wiper_x() { return Model().WiperX(); }
EMSCRIPTEN_KEEPALIVE int ql_scene_state() { return static_cast<int>(Model().Scene()); }
EMSCRIPTEN_KEEPALIVE int ql_scene_picture() { return Model().ScenePicture(); }
EMSCRIPTEN_KEEPALIVE const char* ql_scene_words() { return Text(std::string(Model().SceneWords())); }
EMSCRIPTEN_KEEPALIVE const char* ql_meter_text() { return Text(Model().MeterText()); }
EMSCRIPTEN_KEEPALIVE const char* ql_voltage_text(int decimals) { return Text(Model().VoltageText(decimals)); }
// What a screen reader says for a slider position, and for the reading after a change.
EMSCRIPTEN_KEEPALIVE const char* ql_slider_words(int position) { return Text(Model().SliderWords(position)); }
EMSCRIPTEN_KEEPALIVE const char* ql_reading_words() { return Text(Model().ReadingWords()); }
EMSCRIPTEN_KEEPALIVE int ql_counter_position() { return Model().CounterPosition(); }
// The voltage a slider position stands for (V): the value assistive technology gets.
EMSCRIPTEN_KEEPALIVE double ql_slider_volts(int position) {
  return static_cast<double>(position / core::kHundredthsPerVolt);
}

// How the desktop draws the needle and the wiper, and the meter's full scale (µA), as JSON.
EMSCRIPTEN_KEEPALIVE const char* ql_instrument_drawing() {
  using namespace instruments;
  json::JsonWriter json;
  json.BeginObject();
  json.Key("needle").BeginObject();
  json.Key("pivot").BeginArray().Number(kNeedlePivotX).Number(kNeedlePivotY).EndArray();
  json.Key("color").Number(kNeedleColor).Key("width").Number(kNeedlePenWidth);
  json.Key("fullScale").Number(static_cast<double>(kFullCurrent));
  json.EndObject();
  json.Key("wiper").BeginObject();
  json.Key("color").Number(kWiperColor).Key("width").Number(kWiperPenWidth);
  json.Key("wireStartX").Number(kWireStartX).Key("wireY").Number(kWireY).Key("tipY").Number(kWiperTipY);
  json.Key("barbDX").Number(kBarbDX).Key("barbY").Number(kBarbY);
  json.EndObject();
  json.EndObject();
  return Text(json.Take());
}

// For the benchmark: a swarm of `count` electrons of the present energy spread over the
// gap, as after a long run with many in flight.
EMSCRIPTEN_KEEPALIVE void ql_bench_fill_swarm(int count) {
  core::SimulationState& s = State();
  s.EmissionSpeed = core::EmissionSpeedFor(s.MaxEnergy);
  for (int n = s.ElectronCount; n < count && n < core::kMaxLiveElectrons; ++n) {
    core::BuildNewElectron(s, page->random);
    const core::ElectronMotion& e = s.NewElectron;
    const core::Real x = 0.001 + 0.018 * n / count;  // m, inside the gap
    core::AppendElectron(s, x, e.Y, e.VX, e.VY, core::kNewElectronPixel, core::kNewElectronPixel);
  }
}

// For the benchmark and the tests.
EMSCRIPTEN_KEEPALIVE double ql_frames_run() { return static_cast<double>(State().FramesRun); }
EMSCRIPTEN_KEEPALIVE int ql_electron_count() { return State().ElectronCount; }
EMSCRIPTEN_KEEPALIVE double ql_max_energy() { return State().MaxEnergy; }

// --- The class's series together ("Klassenauswertung") --------------------------------

EMSCRIPTEN_KEEPALIVE void ql_class_clear() { classFiles = {}; }
EMSCRIPTEN_KEEPALIVE double ql_max_csv_bytes() { return static_cast<double>(series::kMaxCsvBytes); }
// A group's file: its name and `size` bytes.
EMSCRIPTEN_KEEPALIVE void ql_class_add(const char* name, const char* bytes, int size) {
  classFiles.files.push_back({name, std::string(bytes, static_cast<std::size_t>(size))});
}
// A file too large to be read, named as the desktop names it.
EMSCRIPTEN_KEEPALIVE void ql_class_add_too_large(const char* name, double size) {
  classFiles.unread.push_back(std::string(name) + ": " + series::TooLargeMessage(static_cast<std::size_t>(size)));
}
// Evaluates the files handed in and gives the class as the desktop shows it (JSON, see
// WriteClass), figures in the page's locale.
EMSCRIPTEN_KEEPALIVE const char* ql_class_evaluate() {
  classFiles.result = lesson::EvaluateClass(classFiles.files);
  classFiles.files.clear();
  auto& damaged = classFiles.result.damaged;
  damaged.insert(damaged.begin(), classFiles.unread.begin(), classFiles.unread.end());
  classFiles.unread.clear();
  json::JsonWriter json;
  WriteClass(json, classFiles.result);
  return ClassText(json.Take());
}
// The group at `group` out of the class's figures (`counted` 0) or back in; gives the class
// anew as ql_class_evaluate does, without reading the files again.
EMSCRIPTEN_KEEPALIVE const char* ql_class_count(int group, int counted) {
  lesson::LeftOutGroups leftOut = lesson::LeftOut(classFiles.result);
  if (counted) leftOut.erase(static_cast<std::size_t>(group));
  else if (group >= 0 && static_cast<std::size_t>(group) < classFiles.result.groups.size()) leftOut.insert(static_cast<std::size_t>(group));
  lesson::CountGroups(classFiles.result, leftOut);
  json::JsonWriter json;
  WriteClass(json, classFiles.result);
  return ClassText(json.Take());
}
// The name the class table is downloaded under today.
EMSCRIPTEN_KEEPALIVE const char* ql_class_csv_name() { return ClassText(lesson::ClassCsvName(numbers::LocalNow())); }
// The class table's CSV bytes (byte-order mark included); their count is ql_class_text_size().
EMSCRIPTEN_KEEPALIVE const char* ql_class_csv() { return ClassText(lesson::ClassCsv(classFiles.result, web::PageLocale())); }
EMSCRIPTEN_KEEPALIVE int ql_class_text_size() { return static_cast<int>(classFiles.text.size()); }

}  // extern "C"

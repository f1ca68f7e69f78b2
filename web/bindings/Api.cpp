// The page's way into the simulation core: plain C functions over one experiment.
// The page keeps the controls and the pictures; the numbers, the swarm and the scene
// are the core's.

#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BrowserHost.h"
#include "FramePacer.h"
#include "InstrumentMath.h"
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
  core::SimulationState state;
  core::SeededRandom random{1};
  web::BrowserHost host{state};
  core::FramePacer pacer{host, kMaxBrowserBacklogFrames};
  bool running = false;  // a run animates until a stop is requested
  std::vector<std::uint32_t> viewRgba;  // the part of the scene a view shows, as the canvas takes it
  std::string text;  // the last text handed out
};

Experiment* experiment = nullptr;
core::SimulationState& State() { return experiment->state; }

void SetClock(double nowMs) {
  experiment->host.now = core::LoopHost::Clock::time_point(
      std::chrono::duration_cast<core::LoopHost::Clock::duration>(std::chrono::duration<double, std::milli>(nowMs)));
}

const char* Text(std::string text) {
  experiment->text = std::move(text);
  return experiment->text.c_str();
}

}  // namespace

void web::BrowserHost::UpdateMeterForRun() {
  state_.MeterCurrent =
      instruments::MeterCurrentFor(state_.MaxEnergy, state_.CounterVoltage, true, state_.BrightLamp);
}

extern "C" {

// Start-up: a fresh experiment, lamp off, the start swarm of the lamp-off energy.
// The page then puts the lamp-off picture into the scene.
EMSCRIPTEN_KEEPALIVE void ql_create(double seed) {
  delete experiment;
  experiment = new Experiment;
  experiment->random.Reseed(static_cast<std::uint64_t>(seed));
  core::SimulationState& s = State();
  s.BrightLamp = true;
  s.CounterVoltage = 0;
  s.PlateGap = core::kPlateGap;
  s.MaxEnergy = core::kNoEmissionEnergy;
  core::ClearElectrons(s);
  core::SeedElectrons(s, experiment->random);
}

// The scene's pixels (0x00BBGGRR, row by row, 456 × 287), for the page to put a lamp
// picture in.
EMSCRIPTEN_KEEPALIVE std::uint32_t* ql_scene() { return State().SceneBitmap.Data(); }

EMSCRIPTEN_KEEPALIVE void ql_set_controls(int counterPosition, int speedPosition) {
  experiment->host.counterPosition = counterPosition;
  experiment->host.speedPosition = speedPosition;
}

// The slider moved: the voltage the readouts and the meter use.
EMSCRIPTEN_KEEPALIVE void ql_set_counter(int position) {
  experiment->host.counterPosition = position;
  State().CounterVoltage = position / core::kHundredthsPerVolt;
}

// The speed bar moved.
EMSCRIPTEN_KEEPALIVE void ql_set_speed(int position) {
  experiment->host.speedPosition = position;
  State().TimeStep = core::TimeStepFor(position);
  State().EmissionInterval = core::EmissionIntervalFor(State().TimeStep);
}

// Filter (0 gelb .. 4 violett) and cathode (0 Wolfram-Cäsium .. 3 Kalium) set the
// electrons' energy while the lamp is on.
EMSCRIPTEN_KEEPALIVE void ql_apply(int filter, int cathode) {
  core::SimulationState& s = State();
  s.MaxEnergy = s.LampOn ? instruments::MaxEnergyFor(filter, static_cast<instruments::Cathode>(cathode))
                         : core::kNoEmissionEnergy;
}

EMSCRIPTEN_KEEPALIVE void ql_set_lamp(int on) {
  State().LampOn = on != 0;
  if (on) State().StopRequested = false;
}

// A new brightness starts a fresh swarm.
EMSCRIPTEN_KEEPALIVE void ql_set_bright(int bright) {
  core::ClearElectrons(State());
  core::SeedElectrons(State(), experiment->random);
  State().BrightLamp = bright != 0;
}

EMSCRIPTEN_KEEPALIVE void ql_set_paused(int paused) { State().Paused = paused != 0; }

// "INFO" and "Ende": every run ends after its frame; a held run only once it goes on.
EMSCRIPTEN_KEEPALIVE void ql_request_stop() { State().StopRequested = true; }

// Entering a run (lamp switch, filter or cathode with the lamp on, "Simulation"): the
// set-up, then frames from the next animation frame on. A run already going carries on.
EMSCRIPTEN_KEEPALIVE void ql_enter_run(double nowMs) {
  SetClock(nowMs);
  State().StopRequested = false;
  core::SetUpRun(State(), experiment->host);
  if (!experiment->running) experiment->pacer.Restart();
  experiment->running = true;
}

EMSCRIPTEN_KEEPALIVE int ql_running() { return experiment->running ? 1 : 0; }

// One animation frame: the frames due by `nowMs`, run back to back, then the scene in
// canvas order. A held run only keeps its clock, so that going on does not catch up.
// Returns the frames run.
EMSCRIPTEN_KEEPALIVE int ql_animation_frame(double nowMs) {
  Experiment& x = *experiment;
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
// second. Null where the part is not inside the scene.
EMSCRIPTEN_KEEPALIVE std::uint32_t* ql_scene_view_rgba(int left, int top, int width, int height) {
  if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > kSceneWidth || top + height > kSceneHeight)
    return nullptr;
  Experiment& x = *experiment;
  x.viewRgba.resize(static_cast<std::size_t>(width) * height);
  constexpr std::uint32_t kOpaque = 0xFF000000u;  // alpha in the highest byte: RGBA in memory order
  const std::uint32_t* scene = x.state.SceneBitmap.Data();
  std::uint32_t* out = x.viewRgba.data();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = scene + (top + y) * kSceneWidth + left;  // 0x00BBGGRR: red in the lowest byte
    for (int i = 0; i < width; ++i) *out++ = row[i] | kOpaque;
  }
  return x.viewRgba.data();
}

// The meter for the present settings; `lampOn` as the caller's handler says.
EMSCRIPTEN_KEEPALIVE double ql_update_meter(int lampOn) {
  core::SimulationState& s = State();
  s.MeterCurrent = instruments::MeterCurrentFor(s.MaxEnergy, s.CounterVoltage, lampOn != 0, s.BrightLamp);
  return s.MeterCurrent;
}
EMSCRIPTEN_KEEPALIVE double ql_meter_current() { return State().MeterCurrent; }
// The voltage of a reading taken now at this slider position (V), as the desktop records it.
EMSCRIPTEN_KEEPALIVE double ql_reading_voltage(int sliderPosition) {
  return static_cast<double>(series::ReadingVoltage(State().CounterVoltage, sliderPosition));
}
EMSCRIPTEN_KEEPALIVE void ql_set_meter_current(double current) { State().MeterCurrent = current; }

// Ends of the needle (x, y in the meter's box) for the present current.
EMSCRIPTEN_KEEPALIVE int ql_needle_x() { return instruments::NeedleEndPoint(State().MeterCurrent).X; }
EMSCRIPTEN_KEEPALIVE int ql_needle_y() { return instruments::NeedleEndPoint(State().MeterCurrent).Y; }
EMSCRIPTEN_KEEPALIVE int ql_wiper_x(int sliderPosition) { return instruments::WiperX(sliderPosition); }
EMSCRIPTEN_KEEPALIVE int ql_scene_state() {
  const core::SimulationState& s = State();
  return static_cast<int>(instruments::SceneStateFor(s.LampOn, s.MaxEnergy, s.CounterVoltage));
}

EMSCRIPTEN_KEEPALIVE const char* ql_meter_text(int separator) {
  return Text(instruments::MeterText(State().MeterCurrent, static_cast<char>(separator)));
}
EMSCRIPTEN_KEEPALIVE const char* ql_voltage_text(int sliderPosition, int decimals, int separator) {
  return Text(instruments::CounterVoltageText(State().CounterVoltage, sliderPosition, decimals,
                                              static_cast<char>(separator)));
}

// The slider's value as its readout writes it: what a screen reader says for a position.
EMSCRIPTEN_KEEPALIVE const char* ql_slider_text(int sliderPosition, int separator) {
  return Text(instruments::CounterVoltageText(sliderPosition / core::kHundredthsPerVolt, sliderPosition, 2,
                                              static_cast<char>(separator)));
}

// For the benchmark: a swarm of `count` electrons of the present energy spread over the
// gap, as after a long run with many in flight.
EMSCRIPTEN_KEEPALIVE void ql_bench_fill_swarm(int count) {
  core::SimulationState& s = State();
  s.EmissionSpeed = core::EmissionSpeedFor(s.MaxEnergy);
  for (int n = s.ElectronCount; n < count && n < core::kMaxLiveElectrons; ++n) {
    core::BuildNewElectron(s, experiment->random);
    const core::ElectronMotion& e = s.NewElectron;
    const core::Real x = 0.001 + 0.018 * n / count;  // m, inside the gap
    core::AppendElectron(s, x, e.Y, e.VX, e.VY, core::kNewElectronPixel, core::kNewElectronPixel);
  }
}

// For the benchmark and the tests.
EMSCRIPTEN_KEEPALIVE double ql_frames_run() { return static_cast<double>(State().FramesRun); }
EMSCRIPTEN_KEEPALIVE int ql_electron_count() { return State().ElectronCount; }
EMSCRIPTEN_KEEPALIVE double ql_max_energy() { return State().MaxEnergy; }

}  // extern "C"

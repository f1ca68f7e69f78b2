// Frame rate and processor load of the real window on an X display: the lamp is
// switched on as a user would, and timers that fire inside the frame loop's own
// event pump take the samples. Run it through bench/run-window-bench.

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

#include "Form1.h"
#include "Measurement.h"
#include "ResultTable.h"
#include "SeriesHookup.h"
#include "Swarm.h"
#include "ToneSwitch.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kSettle{1000};        // after the window is exposed, and after each change
constexpr milliseconds kBetweenClicks{500};  // "Simulation" to "Einschalten"
constexpr milliseconds kRunCase{10000};
constexpr milliseconds kPausedCase{5000};
constexpr milliseconds kExposurePoll{20};

constexpr double kStartSwarmCpuBar = 6.0;   // % of one core
constexpr double kFullSwarmCpuBar = 25.0;   // % of one core, 1000 electrons
constexpr double kPausedCpuBar = 2.0;       // % of one core
// The measurement series window open beside the running experiment may cost this much
// more than the same run with it closed.
constexpr double kSeriesWindowCpuBar = 1.0;  // % of one core
// "Ton" on may cost this much more than the same run without it (its sound server's own
// work is not counted: it is not the program's).
constexpr double kToneCpuBar = 2.0;  // % of one core

// The swarm of the second case: a grid over the middle of the gap, slow enough that
// no electron leaves it during the run (at the slowest speed setting a frame covers
// 25 fs, so 11 s of frames move an electron about 0.3 mm).
constexpr int kLiveElectrons = 1000;
constexpr int kGridColumns = 40;
constexpr int kGridRows = kLiveElectrons / kGridColumns;
constexpr long double kGridLeft = 0.002L, kGridRight = 0.018L;  // m
constexpr long double kGridLow = 0.005L, kGridHigh = 0.025L;    // m
constexpr long double kGridSpeed = 1e5L;                        // m/s, directions spread over a turn
constexpr int kSlowestSpeedPosition = 1;                        // ScrollBar2

void FillGapWithElectrons(core::SimulationState& s) {
  s.SceneBitmap.CanvasPen().Mode = core::PenMode::NotXor;
  core::DrawElectrons(s);  // inverting again takes the old swarm's boxes off the scene
  s.ElectronCount = 0;
  for (int n = 0; n < kLiveElectrons; ++n) {
    const int column = n % kGridColumns;
    const int row = n / kGridColumns;
    const long double x = kGridLeft + (kGridRight - kGridLeft) * column / (kGridColumns - 1);
    const long double y = kGridLow + (kGridHigh - kGridLow) * row / (kGridRows - 1);
    const long double angle = 2 * std::numbers::pi_v<long double> * n / kLiveElectrons;
    core::AppendElectron(s, x, y, kGridSpeed * std::cos(angle), kGridSpeed * std::sin(angle), core::BoxColumn(x),
                         core::BoxRow(y));
  }
  core::DrawElectrons(s);
}

// Runs each step after the delay given with it. The next step's timer is set before
// a step runs, since a step that enters the frame loop returns only when it ends.
class Script {
 public:
  struct Step {
    milliseconds delay;
    std::function<void()> action;
  };

  explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void Start() { Schedule(0); }

 private:
  void Schedule(std::size_t index) {
    if (index >= steps_.size()) return;
    QTimer::singleShot(steps_[index].delay, Qt::PreciseTimer, [this, index] {
      Schedule(index + 1);
      steps_[index].action();
    });
  }

  std::vector<Step> steps_;
};

void Fail(TForm1& window, const char* why, bool& failed) {
  std::fprintf(stderr, "window_bench: %s\n", why);
  failed = true;
  window.close();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    std::fprintf(stderr, "window_bench: needs an X display (xcb platform), got %s\n",
                 qPrintable(QGuiApplication::platformName()));
    return 2;
  }

  TForm1 window;
  evaluation::SeriesHookup series(window);
  window.showMaximized();

  core::SimulationState& state = window.State;
  bench::Sample start;
  std::vector<bench::CaseResult> results;
  bool failed = false;

  Script script({
      {kSettle, [&] { window.Button1->click(); }},  // "Simulation": the intro goes
      {kBetweenClicks, [&] { window.Button4->click(); }},  // "Einschalten": the frame loop runs from here
      {kSettle,
       [&] {
         if (state.RunningLoops != 1) return Fail(window, "the frame loop did not start", failed);
         start = bench::TakeSample(state);
       }},
      {kRunCase,
       [&] {
         results.push_back(bench::Between("start swarm", {true, kStartSwarmCpuBar}, start, bench::TakeSample(state)));
         window.Tone->Toggle();  // "Ton" on
       }},
      {kSettle,
       [&] {
         // Without a sound device there is nothing to measure: said, and the case left out.
         if (window.Tone->Sink() == nullptr || !window.Tone->Sink()->Running())
           std::fprintf(stderr, "window_bench: no sound device plays the tone; its case is left out\n");
         start = bench::TakeSample(state);
       }},
      {kRunCase,
       [&] {
         const bench::Sample end = bench::TakeSample(state);
         if (window.Tone->Sink() != nullptr && window.Tone->Sink()->Running()) {
           const double withoutTone = results.back().CpuPercent();
           results.push_back(bench::Between("start swarm, Ton on", {true, withoutTone + kToneCpuBar}, start, end));
         }
         window.Tone->Toggle();  // "Ton" off again, as it was
         window.SeriesButton->click();  // "Messreihe": the evaluation window opens beside it
       }},
      {kSettle, [&] { start = bench::TakeSample(state); }},
      {kRunCase,
       [&] {
         const double closedCpu = results.front().CpuPercent();  // the start swarm
         results.push_back(bench::Between("series window open", {true, closedCpu + kSeriesWindowCpuBar}, start,
                                          bench::TakeSample(state)));
         series.Window().close();
         window.ScrollBar2->SetPosition(kSlowestSpeedPosition);
         FillGapWithElectrons(state);
       }},
      {kSettle, [&] { start = bench::TakeSample(state); }},
      {kRunCase,
       [&] {
         const bench::Sample end = bench::TakeSample(state);
         // An electron that left the gap would have been replaced at once by a new
         // one, which restarts the count of frames since the last emission.
         const bool swarmKept = state.ElectronCount == kLiveElectrons &&
                                static_cast<std::uint64_t>(state.FramesSinceEmission) >= end.frames - start.frames;
         if (!swarmKept) return Fail(window, "electrons left the gap during the run", failed);
         results.push_back(bench::Between("1000 electrons", {true, kFullSwarmCpuBar}, start, end));
         window.Button6->click();  // "Pause"
       }},
      {kSettle, [&] { start = bench::TakeSample(state); }},
      {kPausedCase,
       [&] {
         results.push_back(bench::Between("paused", {false, kPausedCpuBar}, start, bench::TakeSample(state)));
         window.close();  // as the close box: every loop ends, then the program
       }},
  });

  // Start once the window is on screen, so that the first case pays for no mapping.
  QTimer exposure;
  QObject::connect(&exposure, &QTimer::timeout, [&] {
    if (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) return;
    exposure.stop();
    script.Start();
  });
  exposure.start(kExposurePoll);

  QApplication::exec();
  if (failed) return 2;

  const bool met = bench::PrintResultTable(stdout, results);
  std::printf("%s\n", met ? "all bars met" : "some bars MISSED");
  return 0;
}

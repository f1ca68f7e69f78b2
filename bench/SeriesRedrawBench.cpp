// Adding one reading to a series of 1000 and redrawing table, diagrams and results
// (bar: 16 ms, one display frame), and opening a file of 20,000 readings (bar: 1 s).
// Runs the real evaluation window on the offscreen platform; each iteration's row is
// taken back, untimed, so the series stays at 1000.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "EvaluationWindow.h"
#include "InstrumentMath.h"
#include "SeriesCommands.h"
#include "SeriesCsv.h"

namespace {

constexpr int kRows = 1000;

// A lit apparatus whose readings walk through every cathode, filter and voltage.
class WalkingExperiment : public evaluation::ExperimentView {
 public:
  evaluation::LiveReading Current() const override {
    ++step_;
    series::Reading r;
    r.cathode = static_cast<series::Cathode>(step_ % series::kCathodeCount);
    r.filter = (step_ / series::kCathodeCount) % series::kFilterCount;
    r.bright = step_ % 3 != 0;
    r.voltage = series::FromHundredths(1 + step_ % 200);
    const long double energy = instruments::MaxEnergyFor(r.filter, r.cathode);
    r.current = series::AsShown(instruments::MeterCurrentFor(energy, r.voltage, true, r.bright));
    return {true, r};
  }

 private:
  mutable long step_ = 0;
};

void AddRowTo1000AndRedraw(benchmark::State& state) {
  WalkingExperiment experiment;
  evaluation::EvaluationWindow window(experiment);
  window.resize(900, 900);
  window.show();
  for (int i = 0; i < kRows; ++i) window.RecordAction()->trigger();
  window.repaint();
  for (auto _ : state) {
    window.RecordAction()->trigger();  // appends through the undo stack and redraws
    window.repaint();                  // paints table and the shown diagram now
    state.PauseTiming();
    window.UndoStack().undo();
    state.ResumeTiming();
  }
  state.counters["rows"] = window.Model().rowCount();
}
BENCHMARK(AddRowTo1000AndRedraw)->Unit(benchmark::kMillisecond);

// Reading, checking and evaluating the file, filling the table and drawing it all.
void Open20000Rows(benchmark::State& state) {
  constexpr int kFileRows = 20000;
  WalkingExperiment experiment;
  std::vector<series::Reading> readings;
  for (int i = 0; i < kFileRows; ++i) readings.push_back(experiment.Current().reading);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("reihe.csv"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("no temporary file");
  file.write(QByteArray::fromStdString(series::WriteCsv(readings, numbers::Locale::German())));
  file.close();
  evaluation::EvaluationWindow window(experiment);
  window.resize(900, 900);
  window.show();
  for (auto _ : state) {
    if (!window.OpenFrom(path).isEmpty()) state.SkipWithError("the file did not open");
    window.repaint();
    state.PauseTiming();
    state.counters["rows"] = window.Model().rowCount();
    window.UndoStack().undo();
    window.repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(Open20000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

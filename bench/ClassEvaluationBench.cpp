// Opening 30 groups' files of 200 readings each and showing the class (bar: 1 s): reading,
// evaluating every group, filling the table and drawing the strip, in the real class window
// on the offscreen platform. And switching one of the 30 groups out of the class's figures
// or back in (bar: 50 ms): the step, the figures, the table, the summary and the strip anew.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "ClassWindow.h"
#include "InstrumentMath.h"
#include "SeriesCsv.h"

namespace {

constexpr int kGroups = 30;
constexpr int kReadingsPerGroup = 200;

// A group's series as a pupil measures it: each cathode and filter swept in hundredths of a
// volt up to the stop, the readings before it kept, until it holds kReadingsPerGroup
// readings; every group ends its sweeps a little differently, and each has its h.
std::vector<series::Reading> GroupSeries(int group) {
  constexpr int kSweeps = series::kCathodeCount * series::kFilterCount;
  constexpr int kPerSweep = kReadingsPerGroup / kSweeps;
  std::vector<series::Reading> readings;
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    series::Reading r;
    r.cathode = static_cast<series::Cathode>((sweep / series::kFilterCount + group) % series::kCathodeCount);
    r.filter = sweep % series::kFilterCount;
    r.bright = true;
    const long double energy = instruments::MaxEnergyFor(r.filter, r.cathode);
    const auto current = [&](int hundredths) {
      return series::AsShown(instruments::MeterCurrentFor(energy, series::FromHundredths(hundredths), true, true));
    };
    int stop = 0;
    while (stop < 400 && current(stop) > 0) ++stop;
    for (int i = kPerSweep - 1 + group % 2; i >= group % 2; --i) {
      r.voltage = series::FromHundredths(std::max(0, stop + 1 - i));
      r.current = current(std::max(0, stop + 1 - i));
      readings.push_back(r);
    }
  }
  return readings;
}

QStringList WriteGroups(const QTemporaryDir& dir, benchmark::State& state) {
  QStringList paths;
  for (int g = 0; g < kGroups; ++g) {
    paths << dir.filePath(QStringLiteral("Gruppe %1.csv").arg(g + 1));
    QFile file(paths.back());
    if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("no temporary file");
    file.write(QByteArray::fromStdString(series::WriteCsv(GroupSeries(g), numbers::Locale::German())));
  }
  return paths;
}

void OpenThirtyGroups(benchmark::State& state) {
  QTemporaryDir dir;
  const QStringList paths = WriteGroups(dir, state);
  evaluation::ClassWindow window;
  window.show();
  for (auto _ : state) {
    window.OpenFiles(paths);
    window.repaint();
  }
  state.counters["groups"] = static_cast<double>(window.Result().groups.size());
  state.counters["rows"] = window.Table().rowCount();
}
BENCHMARK(OpenThirtyGroups)->Unit(benchmark::kMillisecond);

void SwitchAGroupOfThirty(benchmark::State& state) {
  QTemporaryDir dir;
  evaluation::ClassWindow window;
  window.show();
  window.OpenFiles(WriteGroups(dir, state));
  window.repaint();
  bool out = false;
  for (auto _ : state) {
    out = !out;
    window.LeaveOut(kGroups / 2, out);
    window.repaint();
  }
  state.counters["groups"] = static_cast<double>(window.Result().groups.size());
  state.counters["counted"] = window.Result().counted;
}
BENCHMARK(SwitchAGroupOfThirty)->Unit(benchmark::kMillisecond);

}  // namespace

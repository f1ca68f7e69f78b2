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

// A group's series: each cathode and filter swept in hundredths of a volt up to the stop,
// then on past it, until it holds kReadingsPerGroup readings.
std::vector<series::Reading> GroupSeries(int group) {
  std::vector<series::Reading> readings;
  for (int i = 0; static_cast<int>(readings.size()) < kReadingsPerGroup; ++i) {
    series::Reading r;
    r.cathode = static_cast<series::Cathode>((i / 40 + group) % series::kCathodeCount);
    r.filter = (i / 8) % series::kFilterCount;
    r.bright = true;
    r.voltage = series::FromHundredths(20 + (i % 8) * 15 + group % 3);
    const long double energy = instruments::MaxEnergyFor(r.filter, r.cathode);
    r.current = series::AsShown(instruments::MeterCurrentFor(energy, r.voltage, true, true));
    readings.push_back(r);
  }
  return readings;
}

QStringList WriteGroups(const QTemporaryDir& dir, benchmark::State& state) {
  QStringList paths;
  for (int g = 0; g < kGroups; ++g) {
    paths << dir.filePath(QStringLiteral("Gruppe %1.csv").arg(g + 1));
    QFile file(paths.back());
    if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("no temporary file");
    file.write(QByteArray::fromStdString(series::WriteCsv(GroupSeries(g), series::Decimal::Comma)));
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

// Opening 30 groups' files of 200 readings each and showing the class (bar: 1 s): reading,
// evaluating every group, filling the table and drawing the strip, in the real class window
// on the offscreen platform.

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

void OpenThirtyGroups(benchmark::State& state) {
  QTemporaryDir dir;
  QStringList paths;
  for (int g = 0; g < kGroups; ++g) {
    paths << dir.filePath(QStringLiteral("Gruppe %1.csv").arg(g + 1));
    QFile file(paths.back());
    if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("no temporary file");
    file.write(QByteArray::fromStdString(series::WriteCsv(GroupSeries(g), series::Decimal::Comma)));
  }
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

}  // namespace

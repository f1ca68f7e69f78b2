// Any bytes through the series reader, the reader of either kind and the paste of own
// rows: no crash, no undefined behaviour, a message in well-formed UTF-8 for what it
// refuses, and what it reads survives writing and reading again unchanged. The same
// bytes, taken as readings, must come back from their own file. Whatever is read is also
// evaluated as the window would: every figure shown is a finite number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CsvText.h"
#include "LabCsv.h"
#include "LabData.h"
#include "PlanckEvaluation.h"
#include "SeriesCsv.h"

namespace {

using series::Reading;

void Require(bool holds) {
  if (!holds) std::abort();
}

bool Finite(series::Real value) { return std::isfinite(value); }
bool Finite(const std::optional<series::Real>& value) { return !value || Finite(*value); }
bool Finite(const series::Estimate& e) { return Finite(e.value) && Finite(e.error); }
bool Finite(const std::optional<series::Estimate>& e) { return !e || Finite(*e); }

void RequireFinite(const series::LineFit& line) {
  Require(Finite(line.slope) && Finite(line.intercept) && Finite(line.slopeError) &&
          Finite(line.interceptError) && Finite(line.covariance) && Finite(line.rSquared));
}

void RequireFinite(const series::PlanckFigures& f) {
  Require(Finite(f.planckJs) && Finite(f.planckEvs) && Finite(f.deviationPercent) &&
          Finite(f.workFunction) && Finite(f.threshold) && Finite(f.thresholdWavelength));
}

// The readings' results as the series window shows them: lines, h, W_A, f_G, λ_G with
// their errors, the common slope.
void RequireSoundEvaluation(const std::vector<Reading>& readings) {
  const series::SeriesEvaluation e = series::Evaluate(readings);
  for (const series::CathodeResult& c : e.cathodes) {
    if (c.line) RequireFinite(*c.line);
    if (c.figures) RequireFinite(*c.figures);
  }
  for (const series::PlanckFigures& f : e.commonFigures) RequireFinite(f);
}

void RequireSoundEvaluation(const std::vector<series::LabRow>& rows) {
  for (const series::LabGroupResult& g : series::EvaluateLab(rows)) {
    for (const series::Point& p : g.points) Require(Finite(p.x) && Finite(p.y));
    if (g.line) RequireFinite(*g.line);
    if (g.figures) RequireFinite(*g.figures);
  }
}

// Written, read back and written again: the same readings, the same bytes.
void RequireRoundTrip(const std::vector<Reading>& readings) {
  RequireSoundEvaluation(readings);
  for (const numbers::Locale& locale : numbers::ShippedLocales()) {
    const std::string written = series::WriteCsv(readings, locale);
    if (written.size() > series::kMaxCsvBytes) continue;
    const series::CsvRead back = series::ReadCsv(written);
    Require(back.Ok() && back.readings == readings);
    Require(series::WriteCsv(back.readings, locale) == written);
  }
}

// Own lab data the same way; what a file gives is also within the limits a row has.
void RequireLabRoundTrip(const std::vector<series::LabRow>& rows) {
  for (const series::LabRow& row : rows) Require(!series::LabRowFault(row));
  RequireSoundEvaluation(rows);
  for (const numbers::Locale& locale : numbers::ShippedLocales()) {
    const std::string written = series::WriteLabCsv(rows, locale);
    if (written.size() > series::kMaxCsvBytes) continue;
    const series::AnyCsvRead back = series::ReadAnyCsv(written);
    Require(back.Ok() && back.content == series::FileContent::LabData && back.labRows == rows);
    Require(series::WriteLabCsv(back.labRows, locale) == written);
  }
}

// Five bytes a reading: cathode, filter, brightness, voltage and current in hundredths.
// A few readings reach every cell the writer writes; more would only slow the runs.
std::vector<Reading> ReadingsFrom(std::string_view bytes) {
  constexpr std::size_t kBytesPerReading = 5;
  constexpr std::size_t kMaxReadings = 16;
  bytes = bytes.substr(0, kBytesPerReading * kMaxReadings);
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::vector<Reading> readings;
  for (std::size_t i = 0; i + kBytesPerReading <= bytes.size(); i += kBytesPerReading) {
    Reading r;
    r.cathode = static_cast<series::Cathode>(byte(i) % series::kCathodeCount);
    r.filter = byte(i + 1) % series::kFilterCount;
    r.bright = byte(i + 2) % 2 == 0;
    // A reading is taken at one of the slider's places, 0,01 to 2,00 V.
    const int lowest = series::Hundredths(series::kLowestVoltage);
    r.voltage = series::FromHundredths(lowest + byte(i + 3) % (series::Hundredths(series::kHighestVoltage) - lowest + 1));
    r.current = series::FromHundredths((byte(i + 4) * 7) % (series::Hundredths(series::kHighestCurrent) + 1));
    readings.push_back(r);
  }
  return readings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const series::CsvRead read = series::ReadCsv(bytes);
  if (read.Ok()) {
    RequireRoundTrip(read.readings);
  } else {
    Require(read.readings.empty());
    // Decoding changes nothing only in well-formed UTF-8 without control characters.
    Require(series::DecodeText(read.error).text == read.error);
  }
  RequireRoundTrip(ReadingsFrom(bytes));
  const series::AnyCsvRead any = series::ReadAnyCsv(bytes);
  if (any.Ok() && any.content == series::FileContent::LabData) RequireLabRoundTrip(any.labRows);
  if (any.Ok() && any.content == series::FileContent::SimulatedSeries) Require(read.Ok() && any.readings == read.readings);
  const series::PastedRows pasted = series::ParsePastedLabRows(bytes, "G");
  if (pasted.error.empty()) RequireLabRoundTrip(pasted.rows);
  return 0;
}

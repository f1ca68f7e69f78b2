#include "LabData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "NumberFormat.h"

namespace series {

namespace {

constexpr Real kNanometre = 1e-9_r;       // m
constexpr std::size_t kMaxNumberChars = 32;  // longer is no measured value
// A number that was read needs no more decimals than its text had.
constexpr int kMaxDecimals = static_cast<int>(kMaxNumberChars);

std::string Range(Real low, Real high, std::string_view unit) {
  return numbers::Fixed(low, 0, ',') + " und " + numbers::Fixed(high, 0, ',') + " " + std::string(unit);
}

}  // namespace

LightUnit UnitOfLight(Real value) { return value >= kShortestWavelength ? LightUnit::Wavelength : LightUnit::Frequency; }

Real WavelengthToFrequency(Real nanometres) { return kSpeedOfLight / (nanometres * kNanometre) / kFrequencyUnit; }

Real FrequencyOf(const LabRow& row) {
  return row.unit == LightUnit::Frequency ? row.light : WavelengthToFrequency(row.light);
}

// c = λ·f: the same conversion both ways.
Real WavelengthOf(const LabRow& row) {
  return row.unit == LightUnit::Wavelength ? row.light : WavelengthToFrequency(row.light);
}

std::optional<std::string> LabRowFault(const LabRow& row) {
  if (!(WavelengthOf(row) >= kShortestWavelength && WavelengthOf(row) <= kLongestWavelength)) {
    return row.unit == LightUnit::Wavelength
               ? "die Wellenlänge muss zwischen " + Range(kShortestWavelength, kLongestWavelength, "nm") + " liegen."
               : "die Frequenz muss zwischen " +
                     numbers::Fixed(WavelengthToFrequency(kLongestWavelength), 1, ',') + " und " +
                     numbers::Fixed(WavelengthToFrequency(kShortestWavelength), 1, ',') + "·10^14 Hz liegen.";
  }
  if (!(std::fabs(row.stopVoltage) <= kLargestStopVoltage))
    return "die Bremsspannung muss zwischen " + Range(-kLargestStopVoltage, kLargestStopVoltage, "V") + " liegen.";
  if (row.current && !(std::fabs(*row.current) <= kLargestLabCurrent))
    return "der Strom muss zwischen " + Range(-kLargestLabCurrent, kLargestLabCurrent, "µA") + " liegen.";
  for (const std::string* text : {&row.group, &row.date, &row.note}) {
    if (text->size() > kMaxLabTextBytes)
      return "Gruppe, Datum und Notiz fassen höchstens " + std::to_string(kMaxLabTextBytes) + " Zeichen.";
  }
  return std::nullopt;
}

std::optional<Real> ParseDecimal(std::string_view cell, char decimalPoint) {
  if (cell.empty() || cell.size() > kMaxNumberChars) return std::nullopt;
  std::string text(cell);
  bool seenPoint = false;
  bool seenDigit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (c == decimalPoint && !seenPoint) {
      seenPoint = true;
      c = '.';
    } else if (c >= '0' && c <= '9') {
      seenDigit = true;
    } else if (!(c == '-' && i == 0)) {
      return std::nullopt;
    }
  }
  if (!seenDigit) return std::nullopt;
  double value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<Real>(value);
}

std::string ShortestDecimal(Real value, char decimalPoint) {
  // What is read is a double (ParseDecimal): the text needs to give that double back.
  const auto read = static_cast<Real>(static_cast<double>(value));
  std::string text;
  for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) {
    text = numbers::FormatFixed(value, decimals, decimalPoint);
    const std::optional<Real> back = ParseDecimal(text, decimalPoint);
    if (back && *back == read) break;
  }
  return text;
}

std::vector<LabGroupResult> EvaluateLab(const std::vector<LabRow>& rows) {
  std::vector<LabGroupResult> groups;
  for (const LabRow& row : rows) {
    auto group = std::find_if(groups.begin(), groups.end(), [&row](const LabGroupResult& g) { return g.group == row.group; });
    if (group == groups.end()) {
      groups.push_back({row.group, {}, {}, {}, {}});
      group = groups.end() - 1;
    }
    group->points.push_back({FrequencyOf(row), row.stopVoltage});
  }
  for (LabGroupResult& g : groups) {
    g.line = FitLine(g.points);
    if (!g.line) continue;
    g.figures = FiguresOf(g.line->slope, g.line->intercept, UncertaintyOf(*g.line));
    g.doubts = DoubtsOf(*g.line);
  }
  return groups;
}

}  // namespace series

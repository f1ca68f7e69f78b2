/*
 * Checks single rows of own measurements and evaluates them by group. The unit functions convert a
 * light to whichever of wavelength and frequency is needed, so rows in different units share one
 * permitted range and one diagram. EvaluateLab first sorts the rows into groups and then fits each
 * group's counted points, taking figures and doubts from the line. The functions at the end supply
 * group names, unused ones or ones from a file's path.
 */
#include "LabData.h"

#include <algorithm>
#include <cmath>

#include "NumberFormat.h"

namespace series {

namespace {

constexpr Real kNanometre = 1e-9_r;       // m

std::string Range(Real low, Real high, std::string_view unit) {
  return numbers::Fixed(low, 0, numbers::Locale::German()) + " und " + numbers::Fixed(high, 0, numbers::Locale::German()) + " " + std::string(unit);
}

}  // namespace

LightUnit UnitOfLight(Real value) { return value >= kShortestWavelength ? LightUnit::Wavelength : LightUnit::Frequency; }

// With nm and 10^14 Hz the product of both numbers is constant, about 2997.9, so the function is
// its own inverse: 500 gives 5.996, and 5.996 gives 500.
Real WavelengthToFrequency(Real nanometres) { return kSpeedOfLight / (nanometres * kNanometre) / kFrequencyUnit; }

Real FrequencyOf(const LabRow& row) {
  return row.unit == LightUnit::Frequency ? row.light : WavelengthToFrequency(row.light);
}

// c = λ·f: the same conversion both ways.
Real WavelengthOf(const LabRow& row) {
  return row.unit == LightUnit::Wavelength ? row.light : WavelengthToFrequency(row.light);
}

std::optional<LabFault> FaultOf(const LabRow& row) {
  // Frequencies are judged by their wavelength too, so there is one pair of limits; the message
  // converts it to 1,5 and 30,0. A frequency of 0 becomes infinite and fails, and the negated test
  // also catches NaN.
  if (!(WavelengthOf(row) >= kShortestWavelength && WavelengthOf(row) <= kLongestWavelength)) {
    return LabFault{LabField::Light,
                    row.unit == LightUnit::Wavelength
                        ? "die Wellenlänge muss zwischen " + Range(kShortestWavelength, kLongestWavelength, "nm") + " liegen."
                        : "die Frequenz muss zwischen " +
                              numbers::Fixed(WavelengthToFrequency(kLongestWavelength), 1, numbers::Locale::German()) + " und " +
                              numbers::Fixed(WavelengthToFrequency(kShortestWavelength), 1, numbers::Locale::German()) + "·10^14 Hz liegen."};
  }
  if (!(std::fabs(row.stopVoltage) <= kLargestStopVoltage))
    return LabFault{LabField::Voltage, "die Bremsspannung muss zwischen " + Range(-kLargestStopVoltage, kLargestStopVoltage, "V") + " liegen."};
  if (row.current && !(std::fabs(*row.current) <= kLargestLabCurrent))
    return LabFault{LabField::Current, "der Strom muss zwischen " + Range(-kLargestLabCurrent, kLargestLabCurrent, "µA") + " liegen."};
  for (const auto& [field, text] : {std::pair{LabField::Group, &row.group}, {LabField::Date, &row.date}, {LabField::Note, &row.note}}) {
    // Bytes are counted, so an umlaut in UTF-8 counts twice.
    if (text->size() > kMaxLabTextBytes)
      return LabFault{field, "Gruppe, Datum und Notiz fassen höchstens " + std::to_string(kMaxLabTextBytes) + " Zeichen."};
  }
  return std::nullopt;
}

std::optional<std::string> LabRowFault(const LabRow& row) {
  std::optional<LabFault> fault = FaultOf(row);
  if (!fault) return std::nullopt;
  return std::move(fault->message);
}

std::vector<LabGroupResult> EvaluateLab(const std::vector<LabRow>& rows) {
  std::vector<LabGroupResult> groups;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LabRow& row = rows[i];
    auto group = std::find_if(groups.begin(), groups.end(), [&row](const LabGroupResult& g) { return g.group == row.group; });
    if (group == groups.end()) {
      groups.push_back({row.group, {}, {}, {}, {}, {}});
      // push_back may move the elements and invalidate `group`, so it is set anew.
      group = groups.end() - 1;
    }
    const Point at{FrequencyOf(row), row.stopVoltage};
    // Each row gets a mark with its index in `rows`, but only counted ones reach the fit.
    group->marks.push_back({i, at, row.counted});
    if (row.counted) group->points.push_back(at);
  }
  for (LabGroupResult& g : groups) {
    g.line = FitLine(g.points);
    // Without a line the group keeps its marks, with no figures or doubts.
    if (!g.line) continue;
    g.figures = FiguresOf(g.line->slope, g.line->intercept, UncertaintyOf(*g.line));
    g.doubts = DoubtsOf(*g.line);
  }
  return groups;
}

std::string UnusedGroupName(const std::vector<LabRow>& rows) {
  // Ends after at most rows.size() + 1 names, and fills gaps: beside "Gruppe 1" and "Gruppe 3" it
  // gives "Gruppe 2".
  for (int n = 1;; ++n) {
    std::string name = "Gruppe " + std::to_string(n);
    if (std::ranges::none_of(rows, [&name](const LabRow& row) { return row.group == name; })) return name;
  }
}

std::string GroupOfFile(std::string_view filePath) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  std::string_view name = filePath.substr(filePath.find_last_of("/\\") + 1);
  // Only the last suffix goes: "a.b.csv" gives "a.b". A dot in front is kept, so ".csv" does not
  // become an empty name.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

void NameGroupsAfterFile(std::vector<LabRow>& rows, std::string_view filePath) {
  const std::string group = GroupOfFile(filePath);
  for (LabRow& row : rows) {
    if (row.group.empty()) row.group = group;
  }
}

}  // namespace series

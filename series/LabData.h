#pragma once
// "Eigene Messwerte": stopping voltages a school measured with its own apparatus, entered
// or pasted by hand, each with the light as the user gave it (a wavelength or a
// frequency), and their evaluation by group with the same fits as the simulation's series.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CsvText.h"
#include "PlanckEvaluation.h"

namespace series {

enum class LightUnit {
  Wavelength,  // nm
  Frequency,   // 10^14 Hz
};

// What a row may hold. The light's limits are one range, from 100 nm in the ultraviolet
// to 2000 nm in the infrared; no school apparatus reaches beyond.
inline constexpr Real kShortestWavelength = 100.0_r;  // nm
inline constexpr Real kLongestWavelength = 2000.0_r;  // nm
inline constexpr Real kLargestStopVoltage = 10.0_r;   // V, either sign
inline constexpr Real kLargestLabCurrent = 10000.0_r; // µA, either sign
inline constexpr std::size_t kMaxLabTextBytes = 200;  // group name, date or note

struct LabRow {
  std::string group;  // e.g. "Gruppe 1"; rows of one group make one line
  LightUnit unit = LightUnit::Frequency;
  Real light = 0;         // in `unit`, as entered
  Real stopVoltage = 0;   // U_G, V
  std::optional<Real> current;  // µA
  std::string date;       // as entered
  std::string note;
  bool counted = true;    // the user may take the point out of the group's fit
  // Digits after the decimal mark as typed or read, kept for writing ("0,40", "365,0").
  int lightDecimals = 0;
  int voltageDecimals = 0;
  int currentDecimals = 0;
  bool operator==(const LabRow&) const = default;
};

// Light given as a bare number: from 100 up a wavelength in nm, below a frequency in
// 10^14 Hz. The two ranges do not meet (100 nm is 30·10^14 Hz).
LightUnit UnitOfLight(Real value);

Real WavelengthToFrequency(Real nanometres);  // 10^14 Hz
Real FrequencyOf(const LabRow& row);          // 10^14 Hz
Real WavelengthOf(const LabRow& row);         // nm

// The parts of a row as a form asks for them.
enum class LabField { Light, Unit, Voltage, Current, Group, Date, Note };

struct LabFault {
  LabField field;
  std::string message;  // German, without the line
};
// Why the row cannot be taken and where, or nothing.
std::optional<LabFault> FaultOf(const LabRow& row);
// Why the row cannot be taken (German, without the line), or nothing.
std::optional<std::string> LabRowFault(const LabRow& row);

// A row's point in the U–f diagram, whether the fit uses it or not.
struct LabMark {
  std::size_t row = 0;  // in the rows evaluated
  Point at;             // (f in 10^14 Hz, U_G in V)
  bool counted = true;
};

struct LabGroupResult {
  std::string group;
  std::vector<LabMark> marks;  // every row of the group, in the rows' order
  std::vector<Point> points;   // the counted ones
  std::optional<LineFit> line;  // with two or more frequencies among them
  std::optional<PlanckFigures> figures;
  std::vector<Doubt> doubts;
};

// A file's name as a group's: without folder and last suffix ("Gruppe 3.csv" gives "Gruppe 3").
std::string GroupOfFile(std::string_view filePath);
// Rows without a group take GroupOfFile(filePath).
void NameGroupsAfterFile(std::vector<LabRow>& rows, std::string_view filePath);

// One result per group, in the order the groups first appear.
std::vector<LabGroupResult> EvaluateLab(const std::vector<LabRow>& rows);

// A group name no row has yet: "Gruppe 1", "Gruppe 2", …
std::string UnusedGroupName(const std::vector<LabRow>& rows);

}  // namespace series

#pragma once
// The worksheet a group gets with its task: what to do, a table to fill in, an empty U–f
// grid and the questions, as one A4 page. Both editions print it from this; the words are
// written here only.

#include <string>

#include "ResultsReport.h"
#include "Task.h"

namespace lesson {

// The empty diagram: f along, U_G up, with a line every minor step.
struct WorksheetGrid {
  double lowestFrequency = 4.0;   // 10^14 Hz
  double highestFrequency = 8.0;
  double frequencyStep = 0.1;     // minor lines; every tenth one is labelled
  double lowestVoltage = 0.0;     // V
  double highestVoltage = 2.0;
  double voltageStep = 0.05;      // minor lines; every fourth one is labelled
  int frequencyLabelEvery = 10;
  int voltageLabelEvery = 4;
  std::string frequencyAxis;      // marked: "f in 10^{14} Hz"
  std::string voltageAxis;        // marked: "U_{G} in V"
};

struct Worksheet {
  series::ResultsReport task;       // heading, the code, what to do, the table to fill in
  WorksheetGrid grid;
  series::ResultsReport questions;  // under the grid
};

// `code` as handed out ("K7QM-2XPA-9RT"); numbers with `decimalSeparator`.
Worksheet WorksheetFor(const Task& task, const std::string& code, char decimalSeparator);

}  // namespace lesson

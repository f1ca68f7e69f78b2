#pragma once
// The worksheet a group gets with its task: what to do, a table to fill in, an empty U–f
// grid and the questions, as one A4 page. Both editions print it from this; the words are
// written here only.

#include <string>

#include "ResultsReport.h"
#include "Task.h"

namespace lesson {

// The empty diagram: f along from 0, U_G up, with a line every minor step. It reaches both
// axis intercepts of every sample's line: f_G on the f axis and −W_A/e on the U axis (f = 0).
struct WorksheetGrid {
  double lowestFrequency = 0.0;   // 10^14 Hz
  double highestFrequency = 8.0;
  double frequencyStep = 0.1;     // minor lines; every tenth one is labelled
  double lowestVoltage = -2.5;    // V: below −W_A/e of the task's highest work function
  double highestVoltage = 2.0;    // above the highest stopping voltage of its lowest
  double voltageStep = 0.1;       // minor lines; every fifth one is labelled
  int frequencyLabelEvery = 10;
  int voltageLabelEvery = 5;
  std::string frequencyAxis;      // marked: "f in 10^{14} Hz"
  std::string voltageAxis;        // marked: "U_{G} in V"
};

struct Worksheet {
  series::ResultsReport task;       // heading, the code, what to do, the table to fill in
  WorksheetGrid grid;
  series::ResultsReport questions;  // under the grid
};

// `code` as handed out ("K7QM-2XPA-9RT"); numbers written in `locale`.
Worksheet WorksheetFor(const Task& task, const std::string& code, const numbers::Locale& locale);

// The teacher's key to the tasks of a class: what is asked, then a row per group and sample
// with its W_A and the f_G it gives; a code is never broken.
series::ResultsReport KeyFor(const std::vector<Task>& tasks, const numbers::Locale& locale);

}  // namespace lesson

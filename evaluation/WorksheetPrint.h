#pragma once
// The worksheet on paper: one A4 page per group, the task above, the empty U–f grid in
// the middle, the questions below.

#include <vector>

#include "Worksheet.h"

class QPrinter;

namespace evaluation {

void PrintWorksheets(QPrinter& printer, const std::vector<lesson::Worksheet>& sheets);

}  // namespace evaluation

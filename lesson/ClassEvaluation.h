#pragma once
// The class's series together: many files, each a group (its group column, else the
// file's name), evaluated as the series window evaluates one, and the class's h with its
// spread; groups far from the rest are flagged with the reason.

#include <optional>
#include <string>
#include <vector>

#include "AnswerCheck.h"
#include "LabData.h"
#include "PlanckEvaluation.h"

namespace lesson {

struct GroupFile {
  std::string name;   // the file's name (a path is fine)
  std::string bytes;  // its content
};

// One fitted line of a group: a cathode, a task's sample or a group of own data.
struct GroupLine {
  std::string name;
  std::size_t points = 0;
  std::optional<series::LineFit> line;
  std::optional<series::PlanckFigures> figures;
  std::vector<series::Doubt> doubts;
  // A task's sample: what the group answered and how that was judged.
  std::optional<SampleAnswer> answer;
  std::optional<SampleVerdict> verdict;
  int attempts = 0;  // the answers checked for the sample, each kept with its time
};

struct GroupResult {
  std::string group;
  std::string file;
  std::vector<GroupLine> lines;
  // The group's h: the common slope's where it has two or more lines, else its one line's.
  std::optional<series::Estimate> planck;
  std::string flag;  // why the group stands out (German), or empty
};

struct ClassResult {
  std::vector<GroupResult> groups;      // in the files' order
  std::vector<std::string> damaged;     // "name: message" for each file that could not be read
  int counted = 0;                      // groups with an h
  std::optional<double> meanPlanck;     // J·s
  std::optional<double> spread;         // standard deviation of the groups' h, J·s (two or more)
  std::optional<double> meanError;      // standard error of the mean, J·s
};

ClassResult EvaluateClass(const std::vector<GroupFile>& files);

// The class table as CSV (German settings: semicolons, decimal commas), one row per line of
// each group, then the class's figures.
std::string ClassCsv(const ClassResult& result);

}  // namespace lesson

#pragma once
// The class's series together: many files, each a group (its group column, else the
// file's name), evaluated as the series window evaluates one, and the class's h with its
// spread; groups far from the rest are flagged with the reason. The teacher may take
// groups out of the class's figures; the class's figures and flags then follow the rest.

#include <optional>
#include <set>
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
  // What stands out of the group's own file (German sentences): no readings, no line, a line
  // through two points only, a warning of its evaluation, a task that does not read.
  std::vector<std::string> notes;
  bool leftOut = false;  // taken out of the class's figures
  std::string flag;      // the notes and how far the group lies from the others, or empty
};

struct ClassResult {
  std::vector<GroupResult> groups;      // in the files' order
  std::vector<std::string> damaged;     // "name: message" for each file that could not be read
  int counted = 0;                      // groups with an h in the class's figures
  std::optional<double> meanPlanck;     // J·s
  std::optional<double> spread;         // standard deviation of the groups' h, J·s (two or more)
  std::optional<double> meanError;      // standard error of the mean, J·s
};

// Groups by their place in ClassResult::groups.
using LeftOutGroups = std::set<std::size_t>;

// The files evaluated as groups, those in `leftOut` not counted in the class's figures.
ClassResult EvaluateClass(const std::vector<GroupFile>& files, const LeftOutGroups& leftOut = {});
// Takes the groups in `leftOut` out of the class's figures and every other group back in, and
// works out the figures and flags anew; the groups' own evaluations stay as they are.
void CountGroups(ClassResult& result, const LeftOutGroups& leftOut);
LeftOutGroups LeftOut(const ClassResult& result);

// The class table as CSV in `locale`'s separators, one row per line of each group with the
// group's h and whether it is counted, then the class's figures, the groups left out and
// the files not read.
std::string ClassCsv(const ClassResult& result, const numbers::Locale& locale);

}  // namespace lesson

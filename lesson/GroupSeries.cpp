/*
 * Names groups and their files, and decides whether opening a task calls for a new series.
 */
#include "GroupSeries.h"

#include <algorithm>
#include <set>

namespace lesson {

// An empty `current` differs from any opened task, so readings taken without a task also call for
// a fresh series.
bool NeedsFreshSeries(const std::optional<Task>& current, bool holdsReadings, const Task& opened) {
  return holdsReadings && current != opened;
}

std::string GroupName(int group) { return "Gruppe " + std::to_string(group); }

std::string GroupFileName(int group, const numbers::CalendarTime& day) {
  return GroupName(group) + " " + numbers::FileDate(day) + ".csv";
}

std::vector<std::string> DistinctNames(std::vector<std::string> names) {
  // Holds later names too: of A, A and A (2), the second becomes A (3), as A (2) is taken.
  std::set<std::string> taken(names.begin(), names.end());
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Only a repeat is renamed; the first of equal names keeps its own.
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) ==
        names.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    std::string name;
    for (int n = 2; taken.contains(name = names[i] + " (" + std::to_string(n) + ")"); ++n) {
    }
    taken.insert(name);
    names[i] = std::move(name);
  }
  return names;
}

}  // namespace lesson

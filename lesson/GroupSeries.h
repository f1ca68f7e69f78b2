#pragma once
// A group's series is its own: readings of one task never share a series with those of
// another task or of none, and a group's file and a group in the class's table are named
// after the group.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Dates.h"
#include "Task.h"

namespace lesson {

// Whether opening `opened` onto a series that holds readings (or not) and was measured for
// `current` (or no task) needs a fresh series: the readings would otherwise count as the
// opened task's. The same task again goes on in the same series.
bool NeedsFreshSeries(const std::optional<Task>& current, bool holdsReadings, const Task& opened);

// "Gruppe 3".
std::string GroupName(int group);

// The file a group's series is saved in unless named otherwise: "Gruppe 3 2026-12-18.csv".
std::string GroupFileName(int group, const numbers::CalendarTime& day);

// The names made distinct where two are equal: the second "Gruppe 3" becomes "Gruppe 3 (2)",
// and so on; a name that is not repeated stays as it is.
std::vector<std::string> DistinctNames(std::vector<std::string> names);

}  // namespace lesson

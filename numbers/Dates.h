#pragma once
// How dates and times are written: one writer for every date the program puts into a
// file, a file's name or a print.

#include <array>
#include <string>
#include <string_view>

namespace numbers {

// A moment of the local calendar, as the user's clock shows it.
struct CalendarTime {
  int year = 1970, month = 1, day = 1;  // month 1 .. 12
  int hour = 0, minute = 0, second = 0;
  bool operator==(const CalendarTime&) const = default;
};

// Now, in the local time zone.
CalendarTime LocalNow();

using MonthNames = std::array<std::string_view, 12>;

// `time` after `pattern`: "yyyy" and "yy" the year, "MMMM" the month's name, "MM" and "M"
// the month, "dd" and "d" the day, "HH", "mm", "ss" the time; any other character stands
// for itself.
std::string WriteDate(std::string_view pattern, const CalendarTime& time, const MonthNames& months);

// A file's name and a time kept inside a file are written alike in every language
// ("2026-12-18", "2026-12-18 09:41:07"), so that files sort by date and read anywhere.
std::string FileDate(const CalendarTime& time);
std::string FileStamp(const CalendarTime& time);

}  // namespace numbers

/*
 * Reads the local clock and writes dates by a small pattern language. WriteDate does the writing;
 * FileDate and FileStamp call it with fixed numeric patterns, which need no language.
 */
#include "Dates.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace numbers {

namespace {

// Stands in where a pattern has no "MMMM", so that no name is ever looked up in it.
constexpr MonthNames kNoMonthNames{};

// The width is a minimum: 7 at width 2 gives "07", while a longer number keeps all its digits.
std::string Padded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

}  // namespace

CalendarTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  // localtime_r fills this local struct, not the buffer shared by all callers of localtime.
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Takes the first field that starts the rest of the pattern, else copies one byte, so every pass
// shortens the pattern and UTF-8 text comes through whole. "d. MMMM yyyy" gives "18. Dezember
// 2026". Case matters: "MM" is the month, "mm" the minute. Letters that form a token cannot be
// escaped. "MMMM" clamps the month to 1 .. 12 to stay inside the array; "MM" and "M" write it as
// it is.
std::string WriteDate(std::string_view pattern, const CalendarTime& time, const MonthNames& months) {
  struct Field {
    std::string_view token;
    std::string (*write)(const CalendarTime&, const MonthNames&);
  };
  // Longest first, so that "MMMM" is not read as two "MM".
  static constexpr Field kFields[] = {
      {"yyyy", [](const CalendarTime& t, const MonthNames&) { return Padded(t.year, 4); }},
      {"yy", [](const CalendarTime& t, const MonthNames&) { return Padded(t.year % 100, 2); }},
      {"MMMM",
       [](const CalendarTime& t, const MonthNames& m) { return std::string(m[static_cast<std::size_t>(std::clamp(t.month, 1, 12) - 1)]); }},
      {"MM", [](const CalendarTime& t, const MonthNames&) { return Padded(t.month, 2); }},
      {"M", [](const CalendarTime& t, const MonthNames&) { return std::to_string(t.month); }},
      {"dd", [](const CalendarTime& t, const MonthNames&) { return Padded(t.day, 2); }},
      {"d", [](const CalendarTime& t, const MonthNames&) { return std::to_string(t.day); }},
      {"HH", [](const CalendarTime& t, const MonthNames&) { return Padded(t.hour, 2); }},
      {"mm", [](const CalendarTime& t, const MonthNames&) { return Padded(t.minute, 2); }},
      {"ss", [](const CalendarTime& t, const MonthNames&) { return Padded(t.second, 2); }},
  };
  std::string text;
  while (!pattern.empty()) {
    const Field* field = nullptr;
    for (const Field& f : kFields) {
      if (pattern.starts_with(f.token)) {
        field = &f;
        break;
      }
    }
    if (field) {
      text += field->write(time, months);
      pattern.remove_prefix(field->token.size());
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string FileDate(const CalendarTime& time) { return WriteDate("yyyy-MM-dd", time, kNoMonthNames); }
// The colons suit a time inside a file; Windows does not allow them in a file's name.
std::string FileStamp(const CalendarTime& time) { return WriteDate("yyyy-MM-dd HH:mm:ss", time, kNoMonthNames); }

}  // namespace numbers

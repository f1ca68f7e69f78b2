#pragma once
// What a language writes besides its words: the decimal separator and the CSV's field
// separator, dates, which plural form a count takes, and the direction of its text. A plain
// value: each edition picks one at start and hands it to whatever writes numbers or dates.

#include <array>
#include <string>
#include <string_view>

#include "Dates.h"

namespace numbers {

// The plural categories of the Unicode CLDR; a language uses some of them.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };

enum class TextDirection { LeftToRight, RightToLeft };

struct Locale {
  std::string_view language;  // "de", "en"
  char decimalSeparator;
  // Between a CSV file's cells: never the decimal separator, so numbers need no quotes.
  char csvSeparator;
  TextDirection direction;
  // The category of a count written with `visibleDecimals` digits after the separator
  // ("1" is one, "1,0" and "1,5" are other in German).
  PluralCategory (*plural)(long double count, int visibleDecimals);
  std::string_view printDate;  // WriteDate's pattern for prints and chart titles
  std::string_view typedDate;  // what a date field proposes for today
  const MonthNames* months;

  // The default everywhere: "0,10 V", semicolons in CSV files.
  static Locale German();
  // "0.10 V", commas in CSV files.
  static Locale English();
  // By a language code ("de", "en", "en-GB", "EN"); German for a language not shipped.
  static Locale ForLanguage(std::string_view code);

  PluralCategory PluralOf(long double count, int visibleDecimals = 0) const { return plural(count, visibleDecimals); }
  std::string PrintDate(const CalendarTime& time) const { return WriteDate(printDate, time, *months); }
  std::string TypedDate(const CalendarTime& time) const { return WriteDate(typedDate, time, *months); }
};

// Every locale shipped, German first: a file is read by trying each one's separators.
std::array<Locale, 2> ShippedLocales();

}  // namespace numbers

/*
 * Defines the shipped locales as plain values and finds one by language code. ForLanguage searches
 * ShippedLocales and falls back to German, so a new language needs a factory and a place in that
 * array.
 */
#include "Locale.h"

#include <algorithm>

namespace numbers {

namespace {

// Locales point to these arrays; their static lifetime keeps each copy of a Locale valid.
constexpr MonthNames kGermanMonths = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr MonthNames kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// German and English: "one" for exactly 1 written without decimals, else "other".
PluralCategory OneOrOther(long double count, int visibleDecimals) {
  return count == 1 && visibleDecimals == 0 ? PluralCategory::One : PluralCategory::Other;
}

}  // namespace

Locale Locale::German() {
  // Filled by position: the decimal separator comes before the CSV separator, and swapping the two
  // chars would still compile.
  return {"de", ',', ';', TextDirection::LeftToRight, OneOrOther, "d. MMMM yyyy", "dd.MM.yy", &kGermanMonths};
}

Locale Locale::English() {
  return {"en", '.', ',', TextDirection::LeftToRight, OneOrOther, "d MMMM yyyy", "dd/MM/yy", &kEnglishMonths};
}

// Sizes must match as well, so "eng" is not English; an empty code ends at German.
Locale Locale::ForLanguage(std::string_view code) {
  // The primary subtag decides, in any case: "en-GB", "en_US" and "EN" are English.
  const std::string_view primary = code.substr(0, code.find_first_of("-_."));
  // Lowers ASCII letters only, independent of the C locale; the shipped codes must be lower case.
  const auto sameLetter = [](char typed, char shipped) {
    return (typed >= 'A' && typed <= 'Z' ? static_cast<char>(typed - 'A' + 'a') : typed) == shipped;
  };
  for (const Locale& locale : ShippedLocales()) {
    if (primary.size() == locale.language.size() &&
        std::equal(primary.begin(), primary.end(), locale.language.begin(), sameLetter))
      return locale;
  }
  return German();
}

std::array<Locale, 2> ShippedLocales() { return {Locale::German(), Locale::English()}; }

}  // namespace numbers

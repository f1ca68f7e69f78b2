#pragma once
// Sentences as patterns with named placeholders, so that a language may put the words in
// its own order: "{count} Zeilen gelöscht." A count chooses among forms by its plural
// category: "{count, plural, one {# Zeile} other {# Zeilen}} gelöscht." (`#` is the
// count; `=0 {…}` matches a number exactly and goes before the categories). No Qt.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Locale.h"

namespace texts {

// The categories a language's plural rule sorts numbers into; every pattern has `other`.
using numbers::PluralCategory;

// A language's plural rule, as its locale gives it (numbers::Locale::plural).
using PluralRule = decltype(numbers::Locale::plural);

// A value for a placeholder: a text, or a whole number that a plural may choose by.
struct Argument {
  Argument(std::string_view name, std::string_view text);
  Argument(std::string_view name, const char* text);
  Argument(std::string_view name, long long number);
  Argument(std::string_view name, int number);
  Argument(std::string_view name, std::size_t number);

  std::string_view name;
  std::string text;
  std::optional<long long> number;
};

// The pattern with its placeholders filled. A placeholder without an argument stays as it
// is written, so a fault shows instead of vanishing.
std::string Format(std::string_view pattern, std::initializer_list<Argument> arguments, PluralRule plural = numbers::Locale::German().plural);
std::string Format(std::string_view pattern, const std::vector<Argument>& arguments, PluralRule plural = numbers::Locale::German().plural);

// The placeholders a pattern names, sorted and once each, or what is wrong with it.
struct PatternCheck {
  std::vector<std::string> names;
  std::string error;  // empty: the pattern reads
};
PatternCheck CheckPattern(std::string_view pattern);

}  // namespace texts

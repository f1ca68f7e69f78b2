/*
 * Runs two tables of cases through the pattern functions: one fills patterns with Format and
 * compares the whole sentence, the other gives patterns to CheckPattern and compares the
 * placeholder names and the fault it reports. Each table is a list of structs that a parameterised
 * test takes one at a time, so a new case is a new row and the test body stays as it is. The
 * plural rule is part of a formatting case, which lets one pattern run under German's rule and
 * under one with more categories.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pattern.h"

namespace texts {
namespace {

// A rule with more categories than German's, as a locale of another language would give.
PluralCategory SlavicLike(long double count, int) {
  // Drops any fraction, so 1.5 counts as 1 here.
  const auto n = static_cast<long long>(count);
  // The last digit decides, except for 11: 21 gives One, while 11 and 111 fall through to Many.
  if (n % 10 == 1 && n % 100 != 11) return PluralCategory::One;
  // 22 ends in 2 and lies outside 12 to 14, so it is Few; 12 and 112 end in 2 as well but are
  // Many.
  if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return PluralCategory::Few;
  // Takes 0, 5 to 20 and negative counts, whose remainders are never positive. Other is never
  // returned, so a pattern's `other` form is reached under this rule only as a fallback.
  return PluralCategory::Many;
}

// German's and English's rule, as their locale gives it.
const PluralRule OneOrOther = numbers::Locale::German().plural;

// Rows fill the fields by position, so a field added or moved here changes the meaning of every
// row.
struct FormatCase {
  const char* name;
  const char* pattern;
  std::vector<Argument> arguments;
  PluralRule rule;
  const char* expected;
};

// GoogleTest finds this by the argument's namespace and prints the name in messages; without it a
// case would appear as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FillsThePattern) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(c.pattern, c.arguments, c.rule), c.expected);
}

// Has no exact form for 0, so 0 goes through the rule and gives "0 Zeilen".
const char* const kRows = "{count, plural, one {# Zeile} other {# Zeilen}} gelöscht.";
// For 0 the exact form `=0` wins over the category `other`; the form for 1 has no #, so its number
// is not shown.
const char* const kClear = "{count, plural, =0 {Nichts zu löschen.} one {Den einen Messwert löschen?} other {Alle # Messwerte löschen?}}";
const char* const kPolishLike = "{n, plural, one {# plik} few {# pliki} many {# plików} other {# pliku}}";

// The last argument names each test after its row, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTest,
    testing::Values(
        FormatCase{"PlainText", "Alle Messwerte gelöscht.", {}, OneOrOther, "Alle Messwerte gelöscht."},
        FormatCase{"TextArgument", "Neue Messreihe „{name}“ angelegt.", {{"name", "Gruppe 3"}}, OneOrOther,
                   "Neue Messreihe „Gruppe 3“ angelegt."},
        // A language may put the placeholders in another order than German.
        FormatCase{"OrderOfTheLanguage", "{file}: {count} Messwerte", {{"count", 12}, {"file", "a.csv"}}, OneOrOther,
                   "a.csv: 12 Messwerte"},
        FormatCase{"SamePlaceholderTwice", "{n} und {n}", {{"n", 2}}, OneOrOther, "2 und 2"},
        FormatCase{"PluralOne", kRows, {{"count", 1}}, OneOrOther, "1 Zeile gelöscht."},
        FormatCase{"PluralOther", kRows, {{"count", 3}}, OneOrOther, "3 Zeilen gelöscht."},
        FormatCase{"PluralOfNothing", kRows, {{"count", 0}}, OneOrOther, "0 Zeilen gelöscht."},
        FormatCase{"ExactBeforeCategory", kClear, {{"count", 0}}, OneOrOther, "Nichts zu löschen."},
        FormatCase{"CategoryWithoutCount", kClear, {{"count", 1}}, OneOrOther, "Den einen Messwert löschen?"},
        FormatCase{"NegativeIsOther", kRows, {{"count", -1}}, OneOrOther, "-1 Zeilen gelöscht."},
        FormatCase{"PlaceholderInAForm", "{n, plural, one {{who}: # Zeile} other {{who}: # Zeilen}}",
                   {{"n", 2}, {"who", "Anna"}}, OneOrOther, "Anna: 2 Zeilen"},
        FormatCase{"HashOutsidePluralIsText", "Nr. #{n}", {{"n", 4}}, OneOrOther, "Nr. #4"},
        FormatCase{"RuleOfAnotherLanguageFew", kPolishLike, {{"n", 22}}, SlavicLike, "22 pliki"},
        FormatCase{"RuleOfAnotherLanguageMany", kPolishLike, {{"n", 12}}, SlavicLike, "12 plików"},
        FormatCase{"RuleOfAnotherLanguageOne", kPolishLike, {{"n", 21}}, SlavicLike, "21 plik"},
        // A category the pattern lacks falls back to `other`.
        FormatCase{"MissingCategoryIsOther", kRows, {{"count", 3}}, SlavicLike, "3 Zeilen gelöscht."},
        // Faults stay visible instead of leaving a gap in the sentence.
        FormatCase{"MissingArgumentStays", "Messwert {number} übernommen.", {}, OneOrOther,
                   "Messwert {number} übernommen."},
        FormatCase{"PluralOfATextStays", kRows, {{"count", "drei"}}, OneOrOther, kRows},
        FormatCase{"BrokenPatternAsWritten", "Messwert {number übernommen.", {{"number", 1}}, OneOrOther,
                   "Messwert {number übernommen."}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

struct CheckCase {
  const char* name;
  const char* pattern;
  // Sorted and without repeats, since the whole list is compared: "{b} {a} {b}" gives a, b.
  std::vector<std::string> names;  // empty with an error
  const char* error;               // a part of the message; empty: reads
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, NamesPlaceholdersOrTheFault) {
  const CheckCase& c = GetParam();
  const PatternCheck check = CheckPattern(c.pattern);
  // Checked for faulty patterns too: no names may come back, even those read before the fault.
  EXPECT_EQ(check.names, c.names);
  // An empty fragment would be found in any message, so a pattern that reads needs its own exact
  // comparison.
  if (*c.error == '\0') {
    EXPECT_EQ(check.error, "");
  } else {
    EXPECT_NE(check.error.find(c.error), std::string::npos) << check.error;
  }
}

// The two unclosed plurals differ in where the text ends: after the last form's brace the plural
// is open, inside the form the form itself is.
INSTANTIATE_TEST_SUITE_P(
    Patterns, CheckTest,
    testing::Values(
        CheckCase{"NoPlaceholder", "Einfügen", {}, ""},
        CheckCase{"NamesSortedOnce", "{b} {a} {b}", {"a", "b"}, ""},
        CheckCase{"NamesInsideForms", "{n, plural, one {# von {total}} other {# von {total}}}", {"n", "total"}, ""},
        CheckCase{"Unclosed", "Punkt {name", {}, "without its closing brace"},
        CheckCase{"ClosedTwice", "Punkt {name}}", {}, "closing brace without its opening one"},
        CheckCase{"Nameless", "Punkt { } genommen", {}, "without a name"},
        CheckCase{"OtherMissing", "{n, plural, one {# Zeile}}", {}, "without the form 'other'"},
        CheckCase{"UnknownCategory", "{n, plural, single {# Zeile} other {# Zeilen}}", {}, "unknown plural form 'single'"},
        CheckCase{"FormTwice", "{n, plural, one {a} one {b} other {c}}", {}, "the form 'one' twice"},
        CheckCase{"OnlyPluralIsKnown", "{n, select, a {x} other {y}}", {}, "only plural is known"},
        CheckCase{"PluralUnclosed", "{n, plural, one {# Zeile} other {# Zeilen}", {}, "a plural without its closing brace"},
        CheckCase{"FormUnclosed", "{n, plural, other {# Zeilen", {}, "a form without its closing brace"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
}  // namespace texts

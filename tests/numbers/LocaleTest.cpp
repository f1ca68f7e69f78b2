// The shipped locales as a table: what each writes of a number and a date, which plural
// category a count takes, its text's direction, and how a language code finds it.

#include <gtest/gtest.h>

#include "Locale.h"
#include "NumberFormat.h"

namespace {

using numbers::Locale;
using numbers::PluralCategory;

struct LocaleRow {
  const char* name;
  Locale locale;
  const char* voltage;   // 0.1 with two decimals and " V", as the readout writes it
  const char* planck;    // 6.626e-34 to four digits, plain
  char csvSeparator;
  const char* printDate;  // 18 December 2026
  const char* typedDate;
  const char* firstOfMay;  // 1 May 2026 in print: no padding of the day
};

class LocaleTable : public ::testing::TestWithParam<LocaleRow> {};

const numbers::CalendarTime kDay{2026, 12, 18, 9, 41, 7};

TEST_P(LocaleTable, WritesNumbersAndDatesItsWay) {
  const LocaleRow& row = GetParam();
  EXPECT_EQ(numbers::FormatFixed(0.1L, 2, row.locale) + " V", row.voltage);
  EXPECT_EQ(numbers::Scientific(6.626e-34L, 4, row.locale, numbers::Power::Plain), row.planck);
  EXPECT_EQ(row.locale.csvSeparator, row.csvSeparator);
  EXPECT_NE(row.locale.csvSeparator, row.locale.decimalSeparator) << "numbers would need quotes";
  EXPECT_EQ(row.locale.PrintDate(kDay), row.printDate);
  EXPECT_EQ(row.locale.TypedDate(kDay), row.typedDate);
  EXPECT_EQ(row.locale.PrintDate({2026, 5, 1}), row.firstOfMay);
}

// German and English have one and other: "one" for a 1 written without decimals only.
TEST_P(LocaleTable, PluralCategories) {
  const Locale& locale = GetParam().locale;
  EXPECT_EQ(locale.PluralOf(0), PluralCategory::Other);
  EXPECT_EQ(locale.PluralOf(1), PluralCategory::One);
  EXPECT_EQ(locale.PluralOf(2), PluralCategory::Other);
  EXPECT_EQ(locale.PluralOf(1.5L, 1), PluralCategory::Other);
  EXPECT_EQ(locale.PluralOf(1, 1), PluralCategory::Other) << "1,0";
  EXPECT_EQ(locale.PluralOf(21), PluralCategory::Other);
}

TEST_P(LocaleTable, WritesLeftToRight) {
  EXPECT_EQ(GetParam().locale.direction, numbers::TextDirection::LeftToRight);
}

TEST_P(LocaleTable, FoundByItsLanguageCode) {
  const Locale& locale = GetParam().locale;
  EXPECT_EQ(Locale::ForLanguage(locale.language).language, locale.language);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LocaleTable,
    ::testing::Values(
        LocaleRow{"German", Locale::German(), "0,10 V", "6,626·10^-34", ';', "18. Dezember 2026", "18.12.26",
                  "1. Mai 2026"},
        LocaleRow{"English", Locale::English(), "0.10 V", "6.626·10^-34", ',', "18 December 2026", "18/12/26",
                  "1 May 2026"}),
    [](const auto& info) { return info.param.name; });

struct CodeRow {
  const char* name;
  const char* code;
  const char* language;
};

class LanguageCode : public ::testing::TestWithParam<CodeRow> {};

TEST_P(LanguageCode, PicksTheLocale) {
  EXPECT_EQ(Locale::ForLanguage(GetParam().code).language, GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LanguageCode,
    ::testing::Values(CodeRow{"German", "de", "de"}, CodeRow{"Austrian", "de-AT", "de"},
                      CodeRow{"English", "en", "en"}, CodeRow{"BritishTag", "en-GB", "en"},
                      CodeRow{"PosixName", "en_US.UTF-8", "en"}, CodeRow{"UpperCase", "EN", "en"},
                      CodeRow{"NotShippedFallsBackToGerman", "fr", "de"}, CodeRow{"EmptyIsGerman", "", "de"},
                      CodeRow{"PrefixIsNoLanguage", "e", "de"}, CodeRow{"LongerIsNoLanguage", "eng", "de"},
                      CodeRow{"PosixDefaultIsNoLanguage", "C", "de"}),
    [](const auto& info) { return info.param.name; });

// File names and stamps in files are the same in every language: files travel between them.
TEST(Dates, FileDatesAreIsoInEveryLanguage) {
  EXPECT_EQ(numbers::FileDate(kDay), "2026-12-18");
  EXPECT_EQ(numbers::FileStamp(kDay), "2026-12-18 09:41:07");
  EXPECT_EQ(numbers::FileDate({987, 1, 2}), "0987-01-02");
}

TEST(Dates, PatternLettersAndLiterals) {
  const numbers::MonthNames& months = *Locale::German().months;
  EXPECT_EQ(numbers::WriteDate("d.M.yy, HH:mm:ss", {2009, 3, 4, 5, 6, 7}, months), "4.3.09, 05:06:07");
  EXPECT_EQ(numbers::WriteDate("MMMM", {2026, 3, 1}, months), "März");
  EXPECT_EQ(numbers::WriteDate("", kDay, months), "");
}

}  // namespace

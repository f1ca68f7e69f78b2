// Files name columns, blocks and apparatus by fixed keys shown in a language's words:
// German files stay byte for byte what they were, a file in another language reads to the
// same series, and words of no language, or of two in one file, are refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "Catalogue.h"
#include "LabCsv.h"
#include "PlanckEvaluation.h"
#include "SeriesCsv.h"

namespace {

using namespace std::string_literals;
using series::Cathode;
using series::FileLanguage;
using series::Reading;
using texts::Key;

// A second language as an English catalogue file would give it: the German texts with the
// file's words translated.
const std::pair<Key, std::string_view> kEnglishWords[] = {
    {Key::file_column_number, "No"},          {Key::file_column_cathode, "Cathode"},
    {Key::file_column_brightness, "Brightness"}, {Key::file_switched_points, "Switched points"},
    {Key::file_counted, "counted"},           {Key::file_not_counted, "not counted"},
    {Key::file_task, "Task"},                 {Key::file_task_sample, "Sample"},
    {Key::file_attempts, "Attempts"},         {Key::file_attempt_time, "Time"},
    {Key::file_lab_group, "Group"},           {Key::file_lab_date, "Date"},
    {Key::file_lab_note, "Note"},             {Key::file_lab_left_out, "Rows not counted"},
};
constexpr std::array<std::string_view, series::kPhotocellCount> kEnglishPhotocells = {
    "Tungsten-caesium", "Caesium", "Sodium", "Potassium", "Sample A", "Sample B", "Sample C", "Sample D"};
constexpr std::array<std::string_view, series::kFilterCount> kEnglishFilters = {"yellow", "green", "turquoise", "blue",
                                                                               "violet"};

const FileLanguage& German() { return series::FileLanguages().front(); }

const FileLanguage& English() {
  static const std::array<std::string_view, texts::kKeyCount> words = [] {
    std::array<std::string_view, texts::kKeyCount> all;
    std::ranges::copy(German().texts, all.begin());
    for (const auto& [key, word] : kEnglishWords) all[static_cast<std::size_t>(key)] = word;
    return all;
  }();
  static const FileLanguage english{"en", words, kEnglishPhotocells, kEnglishFilters, "bright", "dimmer"};
  return english;
}

// What a reader of both languages accepts.
const std::array<FileLanguage, 2>& BothLanguages() {
  static const std::array<FileLanguage, 2> both = {German(), English()};
  return both;
}

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Readings on named cathodes and a sample, both brightnesses, with a point switched out and
// an upper bound switched in, and a task with two checked attempts: every word a file has.
const std::vector<Reading> kSeries = {
    {Cathode::Kalium, 0, true, 0.33L, 0.02L},  {Cathode::Kalium, 0, true, 0.34L, 0.0L},
    {Cathode::Kalium, 3, true, 1.04L, 0.05L},  {Cathode::Kalium, 3, true, 1.05L, 0.0L},
    {Cathode::Kalium, 4, false, 1.26L, 0.0L},  {Cathode::Natrium, 2, true, 0.22L, 0.01L},
    {Cathode::Natrium, 2, true, 0.23L, 0.0L},
    {Cathode::Natrium, 3, true, 0.56L, 0.02L}, {Cathode::Natrium, 3, true, 0.57L, 0.0L},
    {Cathode::Natrium, 4, true, 0.77L, 0.03L}, {Cathode::Natrium, 4, true, 0.78L, 0.0L},
    {series::SampleCathode(1), 1, true, 0.50L, 0.0L},
};
series::FitChoices Choices() {
  series::FitChoices choices;
  choices.excluded.insert({Cathode::Natrium, 2, true});
  choices.included.insert({Cathode::Kalium, 4, false});
  return choices;
}
const auto kAnswer = [](double value) { return std::optional<series::Real>(value); };
const series::TaskRecord kTask{"AS75-A5S1-E61",
                               {{kAnswer(1.52), kAnswer(6.6), std::nullopt}, {std::nullopt, std::nullopt, kAnswer(4.1)}},
                               {{"2026-12-18 09:41:07", {{kAnswer(1.5), std::nullopt, std::nullopt}}},
                                {"2026-12-18 09:52:30", {{kAnswer(1.52), kAnswer(6.6), std::nullopt},
                                                         {std::nullopt, std::nullopt, kAnswer(4.1)}}}}};

// Files the program wrote before its words had keys, opened and written again.
struct CommittedFile {
  const char* name;
  std::string path;
  numbers::Locale locale;  // the one it was written in
};

class CommittedFileTest : public ::testing::TestWithParam<CommittedFile> {};

TEST_P(CommittedFileTest, IsWrittenBackByteForByte) {
  const std::string bytes = FileBytes(GetParam().path);
  ASSERT_FALSE(bytes.empty()) << GetParam().path;
  const series::CsvRead read = series::ReadCsv(bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(series::WriteCsv(read.readings, GetParam().locale, read.choices, read.task), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CommittedFileTest,
    ::testing::Values(
        CommittedFile{"BrowserGerman", QUANTOLUX_BROWSER_FILES "/messreihe-de.csv", numbers::Locale::German()},
        CommittedFile{"BrowserEnglishSeparators", QUANTOLUX_BROWSER_FILES "/messreihe-en.csv", numbers::Locale::English()},
        CommittedFile{"TwoCathodes", QUANTOLUX_RESULTS_FILES "/zwei-kathoden-mit-helligkeit.csv", numbers::Locale::German()},
        CommittedFile{"FallingLine", QUANTOLUX_RESULTS_FILES "/fallende-gerade.csv", numbers::Locale::German()},
        CommittedFile{"FlatLine", QUANTOLUX_RESULTS_FILES "/flache-gerade.csv", numbers::Locale::German()},
        CommittedFile{"FarCathode", QUANTOLUX_RESULTS_FILES "/eine-kathode-weit-weg.csv", numbers::Locale::German()}),
    [](const auto& info) { return std::string(info.param.name); });

// A German file with every block is what it always was; the series is written in the
// language of the locale, and German is the only one shipped.
TEST(FileLanguages, GermanFileWithEveryBlockReadsBackUnchanged) {
  const std::string written = series::WriteCsv(kSeries, numbers::Locale::German(), Choices(), kTask);
  EXPECT_EQ(series::WriteCsv(German(), kSeries, numbers::Locale::German(), Choices(), kTask), written);
  EXPECT_NE(written.find("\r\nUmgeschaltete Punkte\r\nNatrium;türkis;hell;nicht gezählt\r\nKalium;violett;dunkler;"
                         "gezählt\r\n\r\nAufgabe\r\nCode;AS75-A5S1-E61\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 "
                         "Hz\r\nProbe A;1,52;6,6;\r\nProbe B;;;4,1\r\n\r\nVersuche\r\nZeit;Probe;"),
            std::string::npos)
      << written;
  const series::CsvRead back = series::ReadCsv(written);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(series::WriteCsv(back.readings, numbers::Locale::German(), back.choices, back.task), written);
}

// A file in the other language, with either language's separators, reads to the same
// readings, switched points, task and h as the German one.
class OtherLanguageTest : public ::testing::TestWithParam<numbers::Locale> {};

TEST_P(OtherLanguageTest, ReadsToTheSameSeriesAndTheSameH) {
  const std::string english = series::WriteCsv(English(), kSeries, GetParam(), Choices(), kTask);
  for (std::string_view german : {"Kathode", "Kalium", "türkis", "dunkler", "Umgeschaltete", "gezählt", "Probe", "Versuche"})
    EXPECT_EQ(english.find(german), std::string::npos) << german << " in\n" << english;
  const series::CsvRead fromGerman = series::ReadCsv(series::WriteCsv(kSeries, numbers::Locale::German(), Choices(), kTask));
  const series::CsvRead fromEnglish = series::ReadCsv(english, BothLanguages());
  ASSERT_TRUE(fromGerman.Ok()) << fromGerman.error;
  ASSERT_TRUE(fromEnglish.Ok()) << fromEnglish.error;
  EXPECT_EQ(fromEnglish.readings, kSeries);
  EXPECT_EQ(fromEnglish.readings, fromGerman.readings);
  EXPECT_EQ(fromEnglish.choices, fromGerman.choices);
  EXPECT_EQ(fromEnglish.task, kTask);
  const series::SeriesEvaluation byEnglish = series::Evaluate(fromEnglish.readings, fromEnglish.choices);
  const series::SeriesEvaluation byGerman = series::Evaluate(fromGerman.readings, fromGerman.choices);
  ASSERT_EQ(byEnglish.commonFigures.size(), 2u);
  ASSERT_EQ(byGerman.commonFigures.size(), 2u);
  EXPECT_EQ(byEnglish.commonFigures[0].planckJs.value, byGerman.commonFigures[0].planckJs.value);
  // A reader without the language does not guess.
  EXPECT_FALSE(series::ReadCsv(english).Ok());
}

TEST_P(OtherLanguageTest, ReadsOwnDataAsWritten) {
  std::vector<series::LabRow> rows(2);
  // Values a double holds exactly, as a file gives them back.
  rows[0] = {"Gruppe 1", series::LightUnit::Wavelength, 435.5L, 1.25L, 0.5L, "18.12.26", "Hg-Linie", true, 0, 0, 0};
  rows[1] = {"Gruppe 1", series::LightUnit::Frequency, 6.75L, 0.875L, std::nullopt, "", "", false, 3, 0, 0};
  const std::string english = series::WriteLabCsv(English(), rows, GetParam());
  EXPECT_NE(english.find("Rows not counted"), std::string::npos) << english;
  const series::AnyCsvRead back = series::ReadAnyCsv(english, BothLanguages());
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.content, series::FileContent::LabData);
  EXPECT_EQ(back.labRows, rows);
}

INSTANTIATE_TEST_SUITE_P(Separators, OtherLanguageTest,
                         ::testing::Values(numbers::Locale::German(), numbers::Locale::English()),
                         [](const auto& info) { return std::string(info.param.language); });

// Titles and names of no language, or of two in one file, are refused with the line, and
// the read carries nothing of the file.
struct RefusedFile {
  const char* name;
  std::string text;
  std::string error;
};

class RefusedFileTest : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedFileTest, NamesTheLineAndKeepsNothing) {
  const series::CsvRead read = series::ReadCsv(GetParam().text, BothLanguages());
  EXPECT_EQ(read.error, GetParam().error);
  EXPECT_TRUE(read.readings.empty());
  EXPECT_EQ(read.choices, series::FitChoices{});
  EXPECT_EQ(read.task, std::nullopt);
}

const std::string kGermanHeader = "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n";
const std::string kEnglishHeader = "No;Cathode;Filter;f in 10^14 Hz;Brightness;U in V;I in µA\r\n";
const std::string kGermanRow = "1;Kalium;blau;6,88;hell;1,05;0,00\r\n";
const std::string kEnglishRow = "1;Potassium;blue;6,88;bright;1,05;0,00\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedFile{"UnknownTitle", "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in mA\r\n" + kGermanRow,
                    "Zeile 1: Die Kopfzeile passt nicht zu einer Messreihe (erwartet: Nr;Kathode;Filter;f in 10^14 "
                    "Hz;Helligkeit;U in V;I in µA; gefunden: „Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in "
                    "mA“)."},
        RefusedFile{"HeaderOfTwoLanguages", "No;Kathode;Filter;f in 10^14 Hz;Brightness;U in V;I in µA\r\n" + kGermanRow,
                    "Zeile 1: Die Kopfzeile passt nicht zu einer Messreihe (erwartet: Nr;Kathode;Filter;f in 10^14 "
                    "Hz;Helligkeit;U in V;I in µA; gefunden: „No;Kathode;Filter;f in 10^14 Hz;Brightness;U in V;I in "
                    "µA“)."},
        RefusedFile{"GermanCathodeUnderEnglishTitles", kEnglishHeader + kEnglishRow + "2;Kalium;blau;6,88;bright;1,04;0,05\r\n",
                    "Zeile 3: unbekannte Kathode „Kalium“."},
        RefusedFile{"GermanBrightnessUnderEnglishTitles", kEnglishHeader + "1;Potassium;blue;6,88;hell;1,05;0,00\r\n",
                    "Zeile 2: unbekannte Helligkeit „hell“ (erwartet: bright oder dimmer)."},
        RefusedFile{"GermanBlockInEnglishFile",
                    kEnglishHeader + kEnglishRow + "\r\nUmgeschaltete Punkte\r\nPotassium;blue;bright;not counted\r\n",
                    "Zeile 4: unbekannter Abschnitt „Umgeschaltete Punkte“."},
        RefusedFile{"EnglishWordInGermanBlock", kGermanHeader + kGermanRow + "\r\nUmgeschaltete Punkte\r\nKalium;blau;hell;not counted\r\n",
                    "Zeile 5: „not counted“ ist weder „gezählt“ noch „nicht gezählt“."},
        RefusedFile{"GermanTaskColumnsInEnglishFile",
                    kEnglishHeader + kEnglishRow + "\r\nTask\r\nCode;AS75-A5S1-E61\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\n",
                    "Zeile 6: Erwartet: die Spalten Probe, W_A, h und f_G der Antwort."},
        RefusedFile{"EnglishSampleInGermanTask",
                    kGermanHeader + kGermanRow +
                        "\r\nAufgabe\r\nCode;AS75-A5S1-E61\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\nSample A;1,5;;\r\n",
                    "Zeile 7: Erwartet: Probe A und drei Felder der Antwort."}),
    [](const auto& info) { return std::string(info.param.name); });

// A reader tells keys apart by their words: within each kind no two may be alike, in any
// language shipped and in the test's.
TEST(FileLanguages, WordsOfEachKindDiffer) {
  std::vector<FileLanguage> languages(series::FileLanguages().begin(), series::FileLanguages().end());
  languages.push_back(English());
  for (const FileLanguage& language : languages) {
    const auto distinct = [&](auto words, std::string_view kind) {
      const std::set<std::string_view> unique(words.begin(), words.end());
      EXPECT_EQ(unique.size(), words.size()) << language.code << ": " << kind;
    };
    distinct(language.Words(series::kColumnKeys), "series' columns");
    distinct(language.Words(series::kLabColumnKeys), "own data's columns");
    distinct(language.Words(series::kTaskColumnKeys), "task's columns");
    distinct(language.Words(std::array{Key::file_switched_points, Key::file_task, Key::file_attempts}), "blocks");
    distinct(language.Words(std::array{Key::file_counted, Key::file_not_counted}), "switches");
    distinct(language.photocells, "cathodes and samples");
    distinct(language.filters, "filters");
    distinct(std::array{language.bright, language.dark}, "brightnesses");
  }
}

}  // namespace

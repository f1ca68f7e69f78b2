// The results report both editions show: marks in the program's words, figures rounded to
// what their errors support in either decimal notation, users' names taken literally, and
// warnings instead of the conclusion where the lines do not support it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "ResultsReport.h"

namespace {

using series::BlockKind;
using series::Mark;
using series::MarkedText;
using series::Span;

TEST(MarkedText, RaisesLowersAndEmphasisesWhatStandsInBraces) {
  const std::pair<const char*, MarkedText> cases[] = {
      {"f_{G} in 10^{14} Hz", {{"f", Mark::Plain}, {"G", Mark::Lowered}, {" in 10", Mark::Plain}, {"14", Mark::Raised},
                               {" Hz", Mark::Plain}}},
      {"*{Warnung:} h", {{"Warnung:", Mark::Strong}, {" h", Mark::Plain}}},
      // Signs without braces are text: the report's "≤ … *" and a lone caret.
      {"≤ 0,50 * und 2^3", {{"≤ 0,50 * und 2^3", Mark::Plain}}},
      {"offen _{G", {{"offen _{G", Mark::Plain}}},
      // A lone sign before a marked part leaves the mark in force.
      {"Namen: ____ und U_{G}", {{"Namen: ____ und U", Mark::Plain}, {"G", Mark::Lowered}}},
  };
  for (const auto& [text, spans] : cases) EXPECT_EQ(series::Marked(text), spans) << text;
  EXPECT_EQ(series::SpokenText(series::Marked("W_{A} in 10^{−34} J·s")), "W_A in 10^−34 J·s");
  EXPECT_EQ(series::Literal("Gruppe ^{1}"), (MarkedText{{"Gruppe ^{1}", Mark::Plain}}));
}

series::LabRow Row(std::string group, double frequency, double volts) {
  return {std::move(group), series::LightUnit::Frequency, frequency, volts, std::nullopt, "", ""};
}

// All text of the report's blocks of one kind, marks dropped, one entry per block or cell.
std::vector<std::string> Texts(const series::ResultsReport& report, BlockKind kind) {
  std::vector<std::string> texts;
  const auto plain = [](const MarkedText& t) {
    std::string s;
    for (const Span& span : t) s += span.text;
    return s;
  };
  for (const series::ReportBlock& b : report.blocks) {
    if (b.kind != kind) continue;
    if (kind != BlockKind::Table) texts.push_back(plain(b.text));
    for (const auto& row : b.table.rows)
      for (const series::ReportCell& c : row) texts.push_back(plain(c.text));
  }
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::ranges::find(texts, text) != texts.end();
}

// Slope 0,4 V per 10^14 Hz with scatter: h = 6,4·10^-34 J·s, rounded to its error, with the
// separator the caller asks for.
TEST(ResultsReport, FiguresRoundedToTheirErrorsInEitherNotation) {
  const std::vector<series::LabRow> rows = {Row("Tisch 1", 5.19, 0.33), Row("Tisch 1", 5.49, 0.46),
                                            Row("Tisch 1", 6.08, 0.70), Row("Tisch 1", 6.88, 1.02),
                                            Row("Tisch 1", 7.41, 1.22)};
  const auto lab = series::EvaluateLab(rows);
  ASSERT_EQ(lab.size(), 1u);
  ASSERT_TRUE(lab[0].figures && lab[0].figures->planckJs.error);
  for (const numbers::Locale& locale : numbers::ShippedLocales()) {
    const char separator = locale.decimalSeparator;
    const std::vector<std::string> cells = Texts(series::ReportOf({}, lab, locale), BlockKind::Table);
    const std::string h = std::string("6") + separator;
    const auto planck = std::ranges::find_if(cells, [&](const std::string& c) { return c.starts_with(h); });
    ASSERT_NE(planck, cells.end()) << separator;
    // "6,xx ± 0,0x": as many decimals in the value as in its error, no more.
    const std::size_t plusMinus = planck->find("\u00A0±\u00A0");
    ASSERT_NE(plusMinus, std::string::npos) << *planck;
    const std::string value = planck->substr(0, plusMinus);
    const std::string error = planck->substr(plusMinus + std::string("\u00A0±\u00A0").size());
    EXPECT_EQ(value.size() - value.find(separator), error.size() - error.find(separator)) << *planck;
    EXPECT_EQ(planck->find(separator == ',' ? '.' : ','), std::string::npos) << *planck;
  }
}

TEST(ResultsReport, UsersNamesAreTakenLiterally) {
  const std::vector<series::LabRow> rows = {Row("Gruppe ^{2} <b>", 5.49, 0.46), Row("Gruppe ^{2} <b>", 7.41, 1.22)};
  const series::ResultsReport report = series::ReportOf({}, series::EvaluateLab(rows), numbers::Locale::German());
  const auto name = std::ranges::find_if(report.blocks, [](const series::ReportBlock& b) { return b.kind == BlockKind::Table; });
  ASSERT_NE(name, report.blocks.end());
  EXPECT_EQ(name->table.rows.at(0).at(0).text, (MarkedText{{"Gruppe ^{2} <b>", Mark::Plain}}));
}

// Each stopping voltage bracketed: 0,01 V below it the meter still reads a current.
std::vector<series::Reading> Stops(const std::vector<std::tuple<series::Cathode, int, double>>& stops) {
  std::vector<series::Reading> readings;
  for (const auto& [cathode, filter, volts] : stops) {
    readings.push_back({cathode, filter, true, series::Real(volts) - series::Real(0.01), series::Real(0.05)});
    readings.push_back({cathode, filter, true, series::Real(volts), 0});
  }
  return readings;
}

const std::string kConclusion =
    "Eine Steigung passt zu allen Kathoden: h hängt nicht vom Material ab, nur die Austrittsarbeit WA.";

// Two cathodes on the accepted slope conclude; one of them falling warns instead, and so
// does a cathode whose h lies 30 % off.
TEST(ResultsReport, DoubtsGiveWarningsInsteadOfTheConclusion) {
  using series::Cathode;
  const auto onSlope = [](Cathode c, double work, double slope = 0.41357) {
    std::vector<std::tuple<Cathode, int, double>> stops;
    for (int f = 0; f < series::kFilterCount; ++f)
      stops.emplace_back(c, f, std::round((slope * static_cast<double>(series::FrequencyOf(f)) - work) * 100) / 100);
    return stops;
  };
  const auto both = [](auto a, const auto& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::tuple<Cathode, int, double>> falling = {
      {Cathode::Kalium, 2, 1.20}, {Cathode::Kalium, 3, 0.90}, {Cathode::Kalium, 4, 0.60}};
  struct Case {
    const char* name;
    std::vector<std::tuple<Cathode, int, double>> stops;
    const char* warning;  // the start of the warning expected, or nothing
  };
  const Case cases[] = {
      {"both on the slope", both(onSlope(Cathode::Caesium, 1.94), onSlope(Cathode::Kalium, 1.80)), nullptr},
      {"one falling", both(onSlope(Cathode::Caesium, 1.94), falling), "Warnung: Die Gerade von Kalium steigt nicht"},
      {"one 30 % off", both(onSlope(Cathode::Caesium, 1.94), onSlope(Cathode::Kalium, 2.6, 1.3 * 0.41357)),
       "Warnung: h von Kalium weicht um 30"},
  };
  for (const Case& c : cases) {
    const series::ResultsReport report = series::ReportOf(series::Evaluate(Stops(c.stops)), {}, numbers::Locale::German());
    const std::vector<std::string> warnings = Texts(report, BlockKind::Warning);
    EXPECT_EQ(Has(Texts(report, BlockKind::Paragraph), kConclusion), c.warning == nullptr) << c.name;
    if (c.warning) {
      EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& w) { return w.starts_with(c.warning); }))
          << c.name << ": " << (warnings.empty() ? "no warning" : warnings.front());
    } else {
      EXPECT_TRUE(warnings.empty()) << c.name << ": " << warnings.front();
    }
  }
  EXPECT_EQ(Texts(series::ReportOf({}, {}, numbers::Locale::German()), BlockKind::Paragraph), std::vector<std::string>{"Noch keine Messwerte."});
}

// An upper bound asks for a reading one step lower, a step the controls make: the arrow's
// step of 0,01 V, and below 0,02 V the lowest position, whose readout shows 0,00 V.
TEST(ResultsReport, AdviceForAnUpperBoundNamesAStepTheControlsMake) {
  using series::Cathode;
  struct Case {
    double bound;
    bool lowest;
  };
  for (const Case c : {Case{0.75, false}, Case{0.02, true}}) {
    const std::vector<series::Reading> readings = {{Cathode::Kalium, 0, true, series::Real(c.bound), 0}};
    const std::vector<std::string> paragraphs = Texts(series::ReportOf(series::Evaluate(readings), {}, numbers::Locale::German()), BlockKind::Paragraph);
    const auto advice = std::ranges::find_if(paragraphs, [](const std::string& p) { return p.find("obere Grenze") != std::string::npos; });
    ASSERT_NE(advice, paragraphs.end()) << c.bound;
    EXPECT_NE(advice->find("eine Stufe, 0,01\u00A0V, tiefer mit Strom messen"), std::string::npos) << *advice;
    EXPECT_EQ(advice->find("Die unterste Stufe zeigt 0,00\u00A0V an und misst mit 0,01\u00A0V.") != std::string::npos, c.lowest)
        << *advice;
  }
}

// Two points fix a line exactly: the report says that they allow no error estimate, for
// a cathode as for a group of own data; a third point gives an error and no such warning.
TEST(ResultsReport, TwoPointsAllowNoErrorEstimate) {
  using series::Cathode;
  const std::string warning = "Warnung: Die Gerade von Kalium liegt durch nur zwei Punkte fest";
  const auto warns = [&warning](const series::ResultsReport& report, const std::string& whose) {
    std::string expected = warning;
    expected.replace(expected.find("Kalium"), 6, whose);
    return std::ranges::any_of(Texts(report, BlockKind::Warning),
                               [&](const std::string& w) { return w.starts_with(expected); });
  };
  const series::SeriesEvaluation two = series::Evaluate(Stops({{Cathode::Kalium, 1, 0.62}, {Cathode::Kalium, 4, 1.40}}));
  EXPECT_TRUE(warns(series::ReportOf(two, {}, numbers::Locale::German()), "Kalium"));
  const series::SeriesEvaluation three =
      series::Evaluate(Stops({{Cathode::Kalium, 1, 0.62}, {Cathode::Kalium, 2, 0.90}, {Cathode::Kalium, 4, 1.40}}));
  EXPECT_FALSE(warns(series::ReportOf(three, {}, numbers::Locale::German()), "Kalium"));

  std::vector<series::LabRow> rows = {Row("Labor", 5.49, 0.46), Row("Labor", 7.41, 1.22), Row("Labor", 6.88, 1.0)};
  EXPECT_FALSE(warns(series::ReportOf({}, series::EvaluateLab(rows), numbers::Locale::German()), "Labor"));
  rows[2].counted = false;
  const series::ResultsReport leftOut = series::ReportOf({}, series::EvaluateLab(rows), numbers::Locale::German());
  EXPECT_TRUE(warns(leftOut, "Labor"));
  // The table counts the points the fit uses, of those drawn.
  EXPECT_TRUE(Has(Texts(leftOut, BlockKind::Table), "2\u00A0von\u00A03"));
}

}  // namespace

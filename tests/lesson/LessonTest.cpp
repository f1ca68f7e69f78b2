// The lesson: a task's code carries its samples without showing them, a series measured
// as a pupil measures gives the hidden work function back within the allowance and a wrong
// answer is called wrong, and twelve groups' files give the class's h with its spread, worded
// as both editions show it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "AnswerCheck.h"
#include "ApparatusButtons.h"
#include "ClassEvaluation.h"
#include "ClassReport.h"
#include "ExperimentModel.h"
#include "GroupSeries.h"
#include "SeriesCsv.h"
#include "Task.h"
#include "TaskWords.h"
#include "Worksheet.h"

namespace {

using lesson::Task;

TEST(TaskCode, CarriesTheTaskAndRefusesMistypedCodes) {
  const Task tasks[] = {
      {1, {1.30}, false, false},
      {32, {2.45, 1.30, 1.87, 2.02}, true, true},
      {7, {1.95, 2.10}, true, false},
  };
  for (const Task& task : tasks) {
    const std::string code = lesson::EncodeTask(task);
    ASSERT_EQ(code.size(), 13u) << code;
    const lesson::DecodedTask back = lesson::DecodeTask(code);
    ASSERT_TRUE(back.task) << code << ": " << back.error;
    ASSERT_EQ(back.task->workFunctions.size(), task.workFunctions.size());
    for (std::size_t i = 0; i < task.workFunctions.size(); ++i)
      EXPECT_NEAR(back.task->workFunctions[i], task.workFunctions[i], 1e-9) << code;
    EXPECT_EQ(back.task->group, task.group);
    EXPECT_EQ(back.task->asksPlanck, task.asksPlanck);
    EXPECT_EQ(back.task->asksThreshold, task.asksThreshold);

    // As a pupil types it: small letters, no dashes, O for zero.
    std::string typed;
    for (char c : code) {
      if (c != '-') typed += static_cast<char>(c == '0' ? 'o' : std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(lesson::DecodeTask(typed).task) << typed;
    // Every single mistyped letter is caught, none read as another task.
    for (std::size_t i = 0; i < code.size(); ++i) {
      if (code[i] == '-') continue;
      std::string wrong = code;
      wrong[i] = code[i] == 'X' ? 'Y' : 'X';
      EXPECT_FALSE(lesson::DecodeTask(wrong).task) << wrong;
    }
  }
  // The same samples for two groups give unrelated codes: no letter shows a work function.
  EXPECT_NE(lesson::EncodeTask({1, {1.85}, false, false}).substr(0, 4),
            lesson::EncodeTask({2, {1.85}, false, false}).substr(0, 4));
  for (const char* code : {"", "K7QM-2XPA", "K7QM-2XPA-9RTT", "K7QM-2XPA-9R!"})
    EXPECT_FALSE(lesson::DecodeTask(code).error.empty()) << code;
  EXPECT_TRUE(lesson::TaskFault({1, {2.60}, false, false}));
  EXPECT_TRUE(lesson::TaskFault({1, {}, false, false}));
}

// A code of the wrong length is told apart from the length a code has: the typed count,
// without dashes and spaces, stands beside the 11.
TEST(TaskCode, WrongLengthNamesWhatWasTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Der Code ist zu kurz: Ein Code hat 11 Zeichen ohne Bindestriche, eingegeben wurde keines."},
      {"k", "Der Code ist zu kurz: Ein Code hat 11 Zeichen ohne Bindestriche, eingegeben wurde eines."},
      {"K7QM-2XPA-9", "Der Code ist zu kurz: Ein Code hat 11 Zeichen ohne Bindestriche, eingegeben wurden 9."},
      {"K7QM-2XPA-9RTT", "Der Code ist zu lang: Ein Code hat 11 Zeichen ohne Bindestriche, eingegeben wurden 12."},
      {"K7QM 2XPA 9RT TTT", "Der Code ist zu lang: Ein Code hat 11 Zeichen ohne Bindestriche, eingegeben wurden 14."},
  };
  for (const auto& [typed, error] : cases) {
    const lesson::DecodedTask decoded = lesson::DecodeTask(typed);
    EXPECT_FALSE(decoded.task) << typed;
    EXPECT_EQ(decoded.error, error) << typed;
  }
}

TEST(TaskCode, DrawnWorkFunctionsLieInTheRangeAndApart) {
  for (unsigned long long seed : {1ull, 2ull, 99ull}) {
    const std::vector<double> w = lesson::DrawWorkFunctions(4, seed);
    ASSERT_EQ(w.size(), 4u);
    for (std::size_t i = 0; i < w.size(); ++i) {
      EXPECT_FALSE(lesson::TaskFault({1, {w[i]}, false, false})) << w[i];
      for (std::size_t j = 0; j < i; ++j) EXPECT_GE(std::fabs(w[i] - w[j]), 0.095);
    }
  }
}

// A pupil's series for one sample: for each filter, the slider raised step by step until the
// meter reads 0,00, the reading just below and that one recorded, as the window records them.
std::vector<series::Reading> MeasuredSeries(experiment::Experiment& model, core::SimulationState& state, int sample) {
  std::vector<series::Reading> readings;
  model.SelectCathode(tables::ButtonOfSample(sample));
  for (int filter = 0; filter < tables::kFilterCount; ++filter) {
    model.SelectFilter(filter);
    for (int position = 1; position <= 200; ++position) {
      model.SetCounterPosition(position);
      series::Reading r{model.MeasuredCathode(), filter, true,
                        series::ReadingVoltage(position),
                        series::AsShown(state.MeterCurrent)};
      if (r.current == 0) {
        if (position > 1) readings.push_back(readings.back());
        readings.push_back(r);
        break;
      }
      if (readings.empty() || readings.back().filter != filter) readings.push_back(r);
      else readings.back() = r;
    }
  }
  return readings;
}

// The series of every sample of `task`, measured as a pupil measures.
std::vector<series::Reading> MeasuredTask(const Task& task) {
  core::SimulationState state;
  core::SeededRandom random{5};
  experiment::Experiment model{state, random, numbers::Locale::German()};
  model.UseSamples(lesson::DecodeTask(lesson::EncodeTask(task)).task->workFunctions);
  model.SwitchLamp(true);
  std::vector<series::Reading> all;
  for (int sample = 0; sample < static_cast<int>(task.workFunctions.size()); ++sample) {
    const std::vector<series::Reading> one = MeasuredSeries(model, state, sample);
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

// What the group's own evaluation gives per sample, typed as a pupil types it (two decimals).
std::vector<lesson::SampleAnswer> OwnAnswers(const Task& task, const series::SeriesEvaluation& e) {
  const auto typed = [](long double v, double unit = 1) { return std::round(static_cast<double>(v) / unit * 100) / 100 * unit; };
  const std::optional<series::Estimate> h = lesson::GroupPlanck(e);
  std::vector<lesson::SampleAnswer> answers;
  for (std::size_t s = 0; s < task.workFunctions.size(); ++s) {
    for (const series::CathodeResult& c : e.cathodes) {
      if (c.cathode != tables::SampleCathode(static_cast<int>(s)) || !c.figures) continue;
      answers.push_back({typed(c.figures->workFunction.value), typed(h->value, 1e-34),
                         typed(c.figures->threshold->value)});
    }
  }
  return answers;
}

bool Says(const lesson::Verdict& v, std::string_view words) { return v.words.find(words) != std::string::npos; }

TEST(AnswerCheck, TheGroupsOwnEvaluationIsRightAndAWrongAnswerIsNot) {
  const Task task{3, {1.30, 1.87, 2.02, 2.45}, true, true};
  const series::SeriesEvaluation e = series::Evaluate(MeasuredTask(task));
  const std::vector<lesson::SampleAnswer> own = OwnAnswers(task, e);
  ASSERT_EQ(own.size(), 4u);
  std::vector<lesson::SampleAnswer> wrong;
  for (const lesson::SampleAnswer& a : own) wrong.push_back({*a.workFunction + 0.2, 5.0e-34, *a.threshold - 0.6});
  const std::vector<lesson::SampleVerdict> right = lesson::CheckAnswers(task, own, e);
  const std::vector<lesson::SampleVerdict> off = lesson::CheckAnswers(task, wrong, e);
  for (int sample = 0; sample < 4; ++sample) {
    EXPECT_TRUE(right[sample].measured);
    for (const auto& [v, name] : {std::pair{right[sample].workFunction, "W_A"}, std::pair{right[sample].planck, "h"},
                                  std::pair{right[sample].threshold, "f_G"}}) {
      EXPECT_TRUE(v.given && v.right && !v.differsFromOwn && !v.ownOff) << lesson::SampleName(sample) << " " << name << ": " << v.words;
    }
    for (const auto& v : {off[sample].workFunction, off[sample].planck, off[sample].threshold}) {
      EXPECT_FALSE(v.right) << v.words;
      EXPECT_TRUE(Says(v, lesson::kWrong)) << v.words;
      // Readings right, calculation wrong: the calculation is to check, not the readings.
      EXPECT_TRUE(v.differsFromOwn && Says(v, lesson::kDiffersFromOwn)) << v.words;
      EXPECT_FALSE(v.ownOff || Says(v, lesson::kOwnOff)) << v.words;
    }
  }
  // A figure the task does not ask for is not judged.
  const Task onlyWork{1, {1.87}, false, false};
  const series::SeriesEvaluation one = series::Evaluate(MeasuredTask(onlyWork));
  EXPECT_FALSE(lesson::CheckAnswers(onlyWork, {own[1]}, one)[0].planck.given);
}

// No verdict tells a distance or a bound: whatever is typed, and however far off, the words
// carry no figure, so that guesses give nothing of the hidden value away.
TEST(AnswerCheck, NoVerdictRevealsTheHiddenValue) {
  const Task task{1, {1.78, 2.36, 1.42}, true, true};
  const std::vector<series::Reading> measured = MeasuredTask(task);
  struct Case {
    const char* name;
    std::vector<series::Reading> readings;
  };
  for (const Case& c : {Case{"no readings", {}}, Case{"measured", measured}}) {
    const series::SeriesEvaluation e = series::Evaluate(c.readings);
    for (double guess : {0.0, 1.0, 1.78, 2.0, 3.5}) {
      const std::vector<lesson::SampleAnswer> typed(3, {guess, guess * 1e-34, guess});
      for (const lesson::SampleVerdict& v : lesson::CheckAnswers(task, typed, e)) {
        for (const std::string& words : {v.words, v.workFunction.words, v.planck.words, v.threshold.words}) {
          std::string withoutStep = words;
          if (const auto at = withoutStep.find("0,01"); at != std::string::npos) withoutStep.erase(at, 4);
          EXPECT_EQ(withoutStep.find_first_of("0123456789"), std::string::npos) << c.name << ": " << words;
          EXPECT_EQ(words.find("daneben"), std::string::npos) << words;
        }
      }
    }
  }
  // Before a sample has a line nothing is judged, and the words say that readings come first.
  const series::SeriesEvaluation none = series::Evaluate({});
  for (const lesson::SampleVerdict& v : lesson::CheckAnswers(task, std::vector<lesson::SampleAnswer>(3, {0.0, 0.0, 0.0}), none)) {
    EXPECT_FALSE(v.measured);
    EXPECT_FALSE(v.workFunction.given || v.planck.given || v.threshold.given);
    EXPECT_NE(v.words.find(lesson::kNeedsReadings), std::string::npos) << v.words;
  }
}

// Where the readings are off, the verdict points at the readings; where only the typed figure
// is, at the calculation; and h is judged once for the group, the same for every sample.
TEST(AnswerCheck, PointsAtReadingsOrCalculationAndJudgesOneHForTheGroup) {
  const Task task{2, {1.52, 1.95, 2.20}, true, true};
  std::vector<series::Reading> readings = MeasuredTask(task);
  // Probe B read 0,20 V too high throughout: its line lies off.
  for (series::Reading& r : readings)
    if (r.cathode == tables::SampleCathode(1) && r.voltage > 0) r.voltage += static_cast<series::Real>(0.20L);
  const series::SeriesEvaluation e = series::Evaluate(readings);
  const std::vector<lesson::SampleAnswer> own = OwnAnswers(task, e);
  ASSERT_EQ(own.size(), 3u);
  const std::vector<lesson::SampleVerdict> v = lesson::CheckAnswers(task, own, e);
  EXPECT_TRUE(v[0].workFunction.right && !v[0].workFunction.ownOff) << v[0].workFunction.words;
  EXPECT_FALSE(v[1].workFunction.right) << v[1].workFunction.words;
  EXPECT_TRUE(Says(v[1].workFunction, lesson::kOwnOff)) << v[1].workFunction.words;
  EXPECT_FALSE(Says(v[1].workFunction, lesson::kDiffersFromOwn)) << v[1].workFunction.words;

  // The same h typed for every sample gets the same verdict, whichever h it is.
  const series::SeriesEvaluation good = series::Evaluate(MeasuredTask(task));
  for (double typed = 6.30; typed <= 6.95; typed += 0.01) {
    const std::vector<lesson::SampleAnswer> answers(3, {std::nullopt, typed * 1e-34, std::nullopt});
    const std::vector<lesson::SampleVerdict> hv = lesson::CheckAnswers(task, answers, good);
    for (const lesson::SampleVerdict& one : hv) {
      EXPECT_EQ(one.planck.right, hv[0].planck.right) << typed;
      EXPECT_EQ(one.planck.words.substr(one.planck.words.find(':')), hv[0].planck.words.substr(hv[0].planck.words.find(':')))
          << typed;
    }
  }
}

// The allowance follows the group's readings: the filters its line has points at.
struct ThresholdCase {
  const char* name;
  double workFunction;
  double typed;  // f_G, 10^14 Hz
  bool right;
};
class ThresholdVerdict : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdVerdict, FollowsTheGroupsReadings) {
  const ThresholdCase& c = GetParam();
  const Task task{4, {c.workFunction}, false, true};
  const series::SeriesEvaluation e = series::Evaluate(MeasuredTask(task));
  const lesson::SampleVerdict v = lesson::CheckAnswers(task, {{std::nullopt, std::nullopt, c.typed}}, e)[0];
  ASSERT_TRUE(v.measured);
  EXPECT_EQ(v.threshold.right, c.right) << v.threshold.words;
}

INSTANTIATE_TEST_SUITE_P(
    AnswerCheck, ThresholdVerdict,
    testing::Values(
        // gelb (5,19) frees no electrons; the group's own fit gives f_G ≈ 5,44.
        ThresholdCase{"BelowAFilterWithoutCurrent", 2.25, 5.12, false},
        ThresholdCase{"JustBelowTheOwnFit", 2.25, 5.30, false},
        ThresholdCase{"TheOwnFit", 2.25, 5.44, true},
        ThresholdCase{"AboveAFilterWithCurrent", 2.25, 5.55, false},
        // Every filter frees electrons: the line reaches f_G from far, and a little more is allowed.
        ThresholdCase{"FarBelowTheFilters", 1.35, 3.26, true},
        ThresholdCase{"FarBelowTheFiltersWrong", 1.35, 3.60, false}),
    [](const testing::TestParamInfo<ThresholdCase>& info) { return std::string(info.param.name); });

// Every checked answer is kept with its time in the group's file; a file written before
// attempts were kept reads as before.
TEST(AnswerCheck, EveryAttemptIsKeptInTheFile) {
  const Task task{5, {1.52, 2.10}, true, false};
  const std::vector<lesson::Attempt> attempts = {
      {"2026-12-18 09:41:07", {{1.60, std::nullopt, std::nullopt}, {std::nullopt, std::nullopt, std::nullopt}}},
      {"2026-12-18 09:43:55", {{1.52, 6.4e-34, std::nullopt}, {2.11, 6.4e-34, std::nullopt}}},
      {"2026-12-18 09:43:55", {{1.53, 6.6e-34, std::nullopt}, {2.10, 6.6e-34, std::nullopt}}},
  };
  const std::vector<series::Reading> readings = MeasuredTask(task);
  for (const numbers::Locale& locale : numbers::ShippedLocales()) {
    const std::string csv = series::WriteCsv(readings, locale, {}, lesson::RecordOf(task, attempts.back().answers, attempts));
    const series::CsvRead read = series::ReadCsv(csv);
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_TRUE(read.task);
    const lesson::RecordedTask back = lesson::TaskOfRecord(*read.task);
    ASSERT_EQ(back.attempts.size(), attempts.size()) << csv;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
      EXPECT_EQ(back.attempts[i].time, attempts[i].time);
      ASSERT_EQ(back.attempts[i].answers.size(), 2u);
      for (std::size_t s = 0; s < 2; ++s) {
        const lesson::SampleAnswer& a = back.attempts[i].answers[s];
        const lesson::SampleAnswer& b = attempts[i].answers[s];
        EXPECT_EQ(a.workFunction.has_value(), b.workFunction.has_value());
        if (a.workFunction) EXPECT_NEAR(*a.workFunction, *b.workFunction, 1e-12);
        EXPECT_EQ(a.planck.has_value(), b.planck.has_value());
        if (a.planck) EXPECT_NEAR(*a.planck, *b.planck, 1e-46);
      }
    }
  }
  // As written before: the task's block alone.
  const std::string before = "\xEF\xBB\xBFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n"
                             "1;Probe A;blau;6,88;hell;0,50;1,23\r\n\r\nAufgabe\r\nCode;" + lesson::EncodeTask(task) +
                             "\r\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\nProbe A;1,6;;\r\n";
  const series::CsvRead old = series::ReadCsv(before);
  ASSERT_TRUE(old.Ok()) << old.error;
  ASSERT_TRUE(old.task);
  EXPECT_TRUE(old.task->attempts.empty());
  EXPECT_EQ(lesson::TaskOfRecord(*old.task).answers.size(), 1u);
  // Damaged attempts are refused with their line.
  for (const char* rows : {"Zeit;Probe;W_A in eV\r\n", "Zeit;Probe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\n;Probe A;1;;\r\n",
                           "Zeit;Probe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\n2026-12-18 09:00:00;Probe B;1;;\r\n",
                           "Zeit;Probe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\r\n2026-12-18 09:00:00;Probe A;x;;\r\n"}) {
    const series::CsvRead damaged = series::ReadCsv(before + "\r\nVersuche\r\n" + rows);
    EXPECT_FALSE(damaged.Ok()) << rows;
    EXPECT_NE(damaged.error.find("Zeile"), std::string::npos) << damaged.error;
  }
}

// Own rows on an exact line U = s·f − W: the group's h is s·e / 10^14 J·s.
std::string GroupFile(double slope, double work) {
  std::string csv = "f in 10^14 Hz;U_G in V\r\n";
  for (double f : {5.19, 5.49, 6.08, 6.88, 7.41}) {
    char line[64];
    std::snprintf(line, sizeof line, "%.2f;%.6f\r\n", f, slope * f - work);
    for (char* c = line; *c; ++c)
      if (*c == '.') *c = ',';
    csv += line;
  }
  return csv;
}

TEST(ClassEvaluation, TwelveGroupsGiveTheClassMeanAndSpread) {
  const double e = static_cast<double>(series::kElementaryCharge);
  // Slopes scattered about h/e (V per 10^14 Hz), the last far off.
  const std::vector<double> slopes = {0.4136, 0.4101, 0.4178, 0.4150, 0.4089, 0.4122,
                                      0.4163, 0.4141, 0.4110, 0.4157, 0.4131, 0.5400};
  std::vector<lesson::GroupFile> files;
  for (std::size_t i = 0; i < slopes.size(); ++i)
    files.push_back({"Gruppe " + std::to_string(i + 1) + ".csv", GroupFile(slopes[i], 1.8)});
  files.insert(files.begin() + 5, {"kaputt.csv", "Nr;Kathode\r\n1;Gold\r\n"});

  const lesson::ClassResult result = lesson::EvaluateClass(files);
  ASSERT_EQ(result.damaged.size(), 1u);
  EXPECT_EQ(result.damaged[0].rfind("kaputt: ", 0), 0u) << result.damaged[0];
  ASSERT_EQ(result.groups.size(), 12u);
  EXPECT_EQ(result.groups[5].group, "Gruppe 6");
  EXPECT_EQ(result.counted, 12);

  // Mean, standard deviation and the mean's standard error worked out apart from the program.
  std::vector<double> h;
  for (double s : slopes) h.push_back(s * e / 1e14);
  const double mean = std::accumulate(h.begin(), h.end(), 0.0) / 12;
  double squares = 0;
  for (double x : h) squares += (x - mean) * (x - mean);
  const double spread = std::sqrt(squares / 11);
  EXPECT_NEAR(*result.meanPlanck, mean, 1e-40);
  EXPECT_NEAR(*result.spread, spread, 1e-40);
  EXPECT_NEAR(*result.meanError, spread / std::sqrt(12.0), 1e-40);

  for (std::size_t i = 0; i + 1 < result.groups.size(); ++i) EXPECT_EQ(result.groups[i].flag, "") << i;
  EXPECT_NE(result.groups.back().flag.find("Standardabweichungen"), std::string::npos) << result.groups.back().flag;
  const std::string csv = lesson::ClassCsv(result, numbers::Locale::German());
  EXPECT_NE(csv.find("Gruppe 12;Gruppe 12;ja;"), std::string::npos) << csv;
  EXPECT_NE(csv.find(";Gruppe 12;5;"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Klasse;;12;"), std::string::npos);
}

// What both editions show of a class: a row per line, the summary's figures in the reader's
// decimal notation, the groups that stand out and the files not read, the strip's words.
TEST(ClassReport, WordsTheClassForBothEditions) {
  std::vector<lesson::GroupFile> files;
  for (double slope : {0.4136, 0.4101, 0.4178, 0.4150, 0.5400})
    files.push_back({"Gruppe " + std::to_string(files.size() + 1) + ".csv", GroupFile(slope, 1.8)});
  files.push_back({"kaputt.csv", "Nr;Kathode\r\n1;Gold\r\n"});
  const lesson::ClassResult result = lesson::EvaluateClass(files);

  struct Case {
    numbers::Locale locale;
    const char* planckOfFirst;  // h of the first group in 10^-34 J·s, two decimals
    const char* reference;
  };
  for (const Case& c : {Case{numbers::Locale::German(), "6,63", "6,626"}, Case{numbers::Locale::English(), "6.63", "6.626"}}) {
    const std::string unitsOnly(c.planckOfFirst, 3);  // the cell rounds to what its error supports
    const std::vector<lesson::ClassRow> rows = lesson::ClassRows(result, c.locale);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].cells[1], "Gruppe 1");
    EXPECT_EQ(rows[0].cells[4], "5");
    EXPECT_EQ(rows[0].cells[5].rfind(unitsOnly, 0), 0u) << rows[0].cells[5];
    EXPECT_EQ(rows[4].cells[8], "") << "no task, no answer";
    EXPECT_EQ(rows[4].cells[10], result.groups[4].flag);

    const lesson::ClassSummary summary = lesson::SummaryOf(result, c.locale);
    const std::string headline = series::SpokenText(summary.headline);
    EXPECT_EQ(headline.rfind("h der Klasse: (", 0), 0u) << headline;
    EXPECT_NE(headline.find(")·10^−34\u00A0J·s"), std::string::npos) << headline;
    const std::string rest = series::SpokenText(summary.rest);
    EXPECT_NE(rest.find("aus 5 Gruppen"), std::string::npos) << rest;
    EXPECT_NE(rest.find(std::string("Literaturwert ") + c.reference + "·10^−34"), std::string::npos) << rest;
    ASSERT_EQ(summary.notes.size(), 2u);
    EXPECT_EQ(summary.notes[0], "Auffällig: Gruppe 5 – " + result.groups[4].flag);
    EXPECT_EQ(summary.notes[1].rfind("Nicht gelesen: kaputt: ", 0), 0u) << summary.notes[1];

    const std::string strip = lesson::StripDescription(result, c.locale);
    EXPECT_EQ(strip.rfind(std::string("Gruppe 1: ") + c.planckOfFirst + "; Gruppe 2: ", 0), 0u) << strip;
  }
  const std::vector<lesson::StripPoint> points = lesson::StripPoints(result);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.back().row, 5);

  // No group with a line: no headline, and the sentence says what to measure.
  const lesson::ClassSummary none = lesson::SummaryOf(lesson::EvaluateClass({files.back()}), numbers::Locale::German());
  EXPECT_TRUE(none.headline.empty());
  EXPECT_EQ(series::SpokenText(none.rest).rfind("Keine Gruppe hat eine Gerade", 0), 0u);
}

// Six groups, the sixth far off (8,5·10^-34 J·s); the class's figures without it worked out
// by hand: mean 6,62, squares of the deviations 4 + 4 + 16 + 0 + 16 = 40 (10^-4), standard
// deviation √(0,0040 / 4) = √0,001, standard error √(0,001 / 5) = √0,0002.
struct LeftOutCase {
  lesson::LeftOutGroups leftOut;
  int counted;
  double mean, spread;  // 10^-34 J·s
};

class ClassLeftOut : public testing::TestWithParam<LeftOutCase> {
 protected:
  static std::vector<lesson::GroupFile> Files() {
    const double e = static_cast<double>(series::kElementaryCharge);
    std::vector<lesson::GroupFile> files;
    for (double h : {6.60, 6.64, 6.58, 6.62, 6.66, 8.50})
      files.push_back({"Gruppe " + std::to_string(files.size() + 1) + ".csv", GroupFile(h * 1e-34 * 1e14 / e, 1.8)});
    return files;
  }
};

TEST_P(ClassLeftOut, TheClassFiguresAreThoseOfTheCountedGroups) {
  const LeftOutCase& c = GetParam();
  const lesson::ClassResult result = lesson::EvaluateClass(Files(), c.leftOut);
  EXPECT_EQ(result.counted, c.counted);
  EXPECT_NEAR(*result.meanPlanck / 1e-34, c.mean, 1e-4);
  EXPECT_NEAR(*result.spread / 1e-34, c.spread, 1e-4);
  EXPECT_NEAR(*result.meanError / 1e-34, c.spread / std::sqrt(c.counted), 1e-4);
  EXPECT_EQ(lesson::LeftOut(result), c.leftOut);
  // In or out, the far group is told how far it lies from the counted others.
  EXPECT_NE(result.groups[5].flag.find("Standardabweichungen"), std::string::npos) << result.groups[5].flag;
  for (std::size_t g = 0; g < 5; ++g) EXPECT_EQ(result.groups[g].flag, "") << g;

  // Switched on the evaluated class, the figures are those of evaluating with the set.
  lesson::ClassResult switched = lesson::EvaluateClass(Files());
  lesson::CountGroups(switched, c.leftOut);
  EXPECT_EQ(switched.counted, c.counted);
  EXPECT_DOUBLE_EQ(*switched.meanPlanck, *result.meanPlanck);
  EXPECT_DOUBLE_EQ(*switched.meanError, *result.meanError);
  // And taken back, the class is whole again.
  lesson::CountGroups(switched, {});
  const lesson::ClassResult whole = lesson::EvaluateClass(Files());
  EXPECT_EQ(switched.counted, 6);
  EXPECT_DOUBLE_EQ(*switched.meanPlanck, *whole.meanPlanck);
  EXPECT_DOUBLE_EQ(*switched.spread, *whole.spread);

  // Each group's h on its first row, whether it is counted, and what the table and strip say.
  const std::vector<lesson::ClassRow> rows = lesson::ClassRows(result, numbers::Locale::German());
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t g = 0; g < 6; ++g) {
    EXPECT_TRUE(rows[g].first);
    EXPECT_EQ(rows[g].group, g);
    EXPECT_EQ(rows[g].leftOut, c.leftOut.contains(g));
    EXPECT_EQ(rows[g].cells[lesson::kCountedColumn], c.leftOut.contains(g) ? "nein" : "ja");
  }
  std::string far = rows[5].cells[lesson::kGroupPlanckColumn];
  std::ranges::replace(far, ',', '.');
  EXPECT_NEAR(std::stod(far), 8.50, 1e-4) << far;
  const std::string rest = series::SpokenText(lesson::SummaryOf(result, numbers::Locale::German()).rest);
  EXPECT_EQ(rest.find("nicht im Mittel: Gruppe 6") != std::string::npos, c.leftOut.contains(5)) << rest;
  const std::vector<lesson::StripPoint> points = lesson::StripPoints(result);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[5].leftOut, c.leftOut.contains(5));
  EXPECT_EQ(lesson::StripDescription(result, numbers::Locale::German()).ends_with("8,50 (nicht im Mittel)"), c.leftOut.contains(5));
}

INSTANTIATE_TEST_SUITE_P(FarGroup, ClassLeftOut,
                         testing::Values(LeftOutCase{{5}, 5, 6.62, std::sqrt(0.001)},
                                         // All six: mean 41,60 / 6 = 6,9333…; the squares of the
                                         // deviations sum to 2,949333…
                                         LeftOutCase{{}, 6, 41.60 / 6, std::sqrt(2.9493333 / 5)}),
                         [](const testing::TestParamInfo<LeftOutCase>& info) {
                           return info.param.leftOut.empty() ? "AllCounted" : "FarOneLeftOut";
                         });

// Groups that cannot count as they are are named: no readings, no line, a line through two
// points; every answered sample stands in the table, measured or not.
TEST(ClassEvaluation, FlagsGroupsThatCannotCountAndShowsEveryAnswer) {
  const lesson::Task task{2, {1.62, 2.20}, false, false};
  core::SimulationState state;
  core::SeededRandom random{3};
  experiment::Experiment model{state, random, numbers::Locale::German()};
  model.UseSamples(task.workFunctions);
  model.SwitchLamp(true);
  // Probe A measured, Probe B only answered.
  const series::TaskRecord record = lesson::RecordOf(task, {{1.60, std::nullopt, std::nullopt}, {2.31, std::nullopt, std::nullopt}});
  const std::string answered = series::WriteCsv(MeasuredSeries(model, state, 0), numbers::Locale::German(), {}, record);
  const std::string twoPoints = "f in 10^14 Hz;U_G in V\r\n5,19;0,35\r\n6,88;1,05\r\n";
  const std::string noReadings = series::WriteCsv({}, numbers::Locale::German());
  const std::string onlyOneFilter = series::WriteCsv({{series::Cathode::Caesium, 2, true, 0.50L, 0.0L}}, numbers::Locale::German());

  struct Case {
    std::string file, bytes, note;
  };
  const std::vector<Case> cases = {
      {"zwei.csv", twoPoints, "liegt durch nur zwei Punkte fest"},
      {"leer.csv", noReadings, "Keine Messwerte in der Datei."},
      {"eins.csv", onlyOneFilter, "Kein h: Keine Gerade"},
      {"antwort.csv", answered, ""},
  };
  std::vector<lesson::GroupFile> files;
  for (const Case& c : cases) files.push_back({c.file, c.bytes});
  const lesson::ClassResult result = lesson::EvaluateClass(files);
  ASSERT_EQ(result.groups.size(), cases.size());
  const std::vector<lesson::ClassRow> rows = lesson::ClassRows(result, numbers::Locale::German());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string& flag = result.groups[i].flag;
    if (cases[i].note.empty()) EXPECT_EQ(flag, "") << cases[i].file;
    else EXPECT_NE(flag.find(cases[i].note), std::string::npos) << cases[i].file << ": " << flag;
    // Each group has a row, with its check box.
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const lesson::ClassRow& r) { return r.group == i && r.first; })) << i;
  }
  const lesson::GroupResult& group = result.groups.back();
  ASSERT_EQ(group.lines.size(), 2u);
  EXPECT_EQ(group.lines[0].name, "Probe A");
  EXPECT_EQ(group.lines[1].name, "Probe B");
  EXPECT_EQ(group.lines[1].points, 0u);
  ASSERT_TRUE(group.lines[1].answer && group.lines[1].verdict);
  EXPECT_EQ(*group.lines[1].answer->workFunction, 2.31);
  EXPECT_NE(rows.back().cells[8].find("W_A 2,31"), std::string::npos) << rows.back().cells[8];
}

// The class table goes out with what the teacher decided: the group's h, whether it is counted,
// the spread, the groups left out and the files not read; under its own name.
TEST(ClassEvaluation, TheCsvCarriesTheSpreadTheLeftOutGroupsAndTheUnreadFiles) {
  const double e = static_cast<double>(series::kElementaryCharge);
  std::vector<lesson::GroupFile> files;
  for (double h : {6.60, 6.64, 6.58, 6.62, 8.50})
    files.push_back({"Gruppe " + std::to_string(files.size() + 1) + ".csv", GroupFile(h * 1e-34 * 1e14 / e, 1.8)});
  files.push_back({"kaputt.csv", "Nr;Kathode\r\n1;Gold\r\n"});
  const lesson::ClassResult result = lesson::EvaluateClass(files, {4});
  const std::string csv = lesson::ClassCsv(result, numbers::Locale::German());
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(csv.substr(at, end - at));
  ASSERT_EQ(lines.size(), 1u + 5 + 4);
  EXPECT_EQ(lines[0], "\xEF\xBB\xBFGruppe;Datei;im Mittel;h der Gruppe in 10^-34 J·s;Fehler von h der Gruppe;Kathode;Punkte;"
                      "h in 10^-34 J·s;Fehler von h;W_A in eV;Fehler von W_A;R²;Antwort;Hinweis");
  EXPECT_EQ(lines[1].rfind("Gruppe 1;Gruppe 1;ja;6,600;", 0), 0u) << lines[1];
  EXPECT_EQ(lines[5].rfind("Gruppe 5;Gruppe 5;nein;8,500;", 0), 0u) << lines[5];
  // Mean 6,61, standard deviation √(0,0020 / 3) of the four counted, worked out by hand.
  EXPECT_EQ(lines[6].rfind("Klasse;;4;6,610;0,013;", 0), 0u) << lines[6];
  EXPECT_EQ(lines[7].rfind("Standardabweichung;;4;0,026;", 0), 0u) << lines[7];
  EXPECT_EQ(lines[8].rfind("Nicht im Mittel;Gruppe 5;nein;8,500;", 0), 0u) << lines[8];
  EXPECT_TRUE(lines[8].ends_with(";;;;;;;;;Gruppe 5")) << lines[8];
  EXPECT_EQ(lines[9].rfind("Nicht gelesen;;;;;;;;;;;;;\"kaputt: ", 0), 0u) << lines[9];
  EXPECT_EQ(lesson::ClassCsvName({2026, 12, 18}), "Klassenauswertung 2026-12-18.csv");
}

// Readings of one task never share a series with another task's or with readings of none.
TEST(GroupSeries, OpeningATaskOntoReadingsOfAnotherOrOfNoneNeedsAFreshSeries) {
  const Task group1{1, {1.62, 2.20}, false, false};
  const Task group3{3, {1.62, 2.20}, false, false};  // the same samples, another group
  const Task group1AsksH{1, {1.62, 2.20}, true, false};
  struct Case {
    std::optional<Task> current;
    bool readings;
    Task opened;
    bool fresh;
  };
  const Case cases[] = {
      {group1, true, group3, true},         // group 3's link on group 1's readings
      {std::nullopt, true, group3, true},   // readings taken before any task
      {group1, true, group1AsksH, true},    // another task of the same group
      {group1, true, group1, false},        // the same task again goes on
      {group1, false, group3, false},       // nothing measured yet: the task is simply taken
      {std::nullopt, false, group3, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lesson::NeedsFreshSeries(c.current, c.readings, c.opened), c.fresh)
        << (c.current ? c.current->group : 0) << " " << c.readings << " " << c.opened.group;
}

// A group's file is named after its group; the class's table names a group by its task's
// number wherever the file has one, else by the file's name, and tells equal names apart.
TEST(GroupSeries, FilesAndClassRowsNameTheirGroup) {
  EXPECT_EQ(lesson::GroupFileName(3, {2026, 12, 18}), "Gruppe 3 2026-12-18.csv");
  EXPECT_EQ(lesson::DistinctNames({"a", "a (2)", "a", "b", "a"}),
            (std::vector<std::string>{"a", "a (2)", "a (3)", "b", "a (4)"}));

  const auto seriesFile = [](std::optional<Task> task) {
    const std::vector<series::Reading> readings = {{series::SampleCathode(0), 2, true, 0.10L, 1.20L},
                                                   {series::SampleCathode(0), 2, true, 0.40L, 0.0L}};
    std::optional<series::TaskRecord> record;
    if (task) record = lesson::RecordOf(*task, {});
    return series::WriteCsv(readings, numbers::Locale::German(), {}, record);
  };
  const Task group3{3, {1.62}, false, false};
  const Task group7{7, {1.62}, false, false};
  const std::vector<lesson::GroupFile> files = {
      {"Downloads/messreihe.csv", seriesFile(group3)},
      {"Downloads/messreihe (1).csv", seriesFile(group7)},
      {"Stick/messreihe.csv", seriesFile(std::nullopt)},
      {"Tablet/messreihe.csv", seriesFile(std::nullopt)},
      {"nochmal/Gruppe 3 2026-12-18.csv", seriesFile(group3)},  // a group's file handed in twice
  };
  const lesson::ClassResult result = lesson::EvaluateClass(files);
  ASSERT_TRUE(result.damaged.empty()) << result.damaged.front();
  std::vector<std::string> names;
  for (const lesson::GroupResult& g : result.groups) names.push_back(g.group);
  EXPECT_EQ(names, (std::vector<std::string>{"Gruppe 3", "Gruppe 7", "messreihe", "messreihe (2)", "Gruppe 3 (2)"}));
  EXPECT_EQ(lesson::ClassRows(result, numbers::Locale::German()).front().cells[1], "Gruppe 3");
}

// "aus 1 Gruppe", not "aus 1 Gruppen".
TEST(ClassReport, CountsOneGroupInTheSingular) {
  const lesson::ClassResult one = lesson::EvaluateClass({{"Gruppe 1.csv", GroupFile(0.4136, 1.8)}});
  const std::string rest = series::SpokenText(lesson::SummaryOf(one, numbers::Locale::German()).rest);
  EXPECT_NE(rest.find("aus 1 Gruppe)"), std::string::npos) << rest;
}

// The worksheet's empty grid reaches both axis intercepts of every sample's line, for any
// drawn task: f_G on the f axis, −W_A/e on the U axis at f = 0, and the highest stopping voltage.
TEST(Worksheet, TheGridReachesBothInterceptsOfEverySample) {
  const double voltsPerUnit = tables::kPlanckEvSeconds * tables::kFrequencyUnitHz;
  std::vector<Task> tasks = {{1, {1.30, 2.45}, false, true}, {2, {2.45}, false, false}, {3, {1.30}, false, false}};
  for (unsigned long long seed = 1; seed <= 40; ++seed) tasks.push_back({1, lesson::DrawWorkFunctions(4, seed), false, false});
  for (const Task& task : tasks) {
    const lesson::WorksheetGrid grid = lesson::WorksheetFor(task, lesson::EncodeTask(task), numbers::Locale::German()).grid;
    EXPECT_LE(grid.lowestFrequency, 0.0);
    for (double w : task.workFunctions) {
      const double threshold = w / voltsPerUnit;
      const double highestStop = static_cast<double>(tables::FrequencyOf(tables::kFilterCount - 1)) * voltsPerUnit - w;
      EXPECT_GE(threshold, grid.lowestFrequency) << w;
      EXPECT_LE(threshold, grid.highestFrequency) << w;
      EXPECT_LE(grid.lowestVoltage, -w) << w;
      EXPECT_GE(grid.highestVoltage, highestStop) << w;
      EXPECT_GE(grid.highestVoltage, 0.0);
    }
    // Whole labelled steps: the labels fall on the ends.
    const double rows = (grid.highestVoltage - grid.lowestVoltage) / grid.voltageStep;
    EXPECT_NEAR(std::fmod(std::round(rows), grid.voltageLabelEvery), 0, 1e-9);
  }
}

// The teacher's key: each sample's W_A and the f_G it gives, the codes kept whole.
TEST(Worksheet, TheKeyGivesWorkFunctionAndThresholdOfEverySample) {
  const std::vector<Task> tasks = {{1, {1.30, 1.87, 2.02, 2.45}, true, true}, {2, {2.25, 1.52, 1.95, 2.40}, true, true}};
  const series::ResultsReport key = lesson::KeyFor(tasks, numbers::Locale::German());
  const series::ReportBlock* table = nullptr;
  for (const series::ReportBlock& b : key.blocks)
    if (b.kind == series::BlockKind::Table) table = &b;
  ASSERT_TRUE(table);
  ASSERT_EQ(table->table.rows.size(), 8u);
  const auto text = [](const series::ReportCell& c) { return series::SpokenText(c.text); };
  struct Row {
    std::size_t at;
    const char* code;  // empty: below the group's first row
    const char* sample;
    const char* work;
    const char* threshold;
  };
  const std::string first = lesson::EncodeTask(tasks[0]), second = lesson::EncodeTask(tasks[1]);
  for (const Row& r : {Row{0, first.c_str(), "Probe A", "1,30", "3,14"}, Row{3, "", "Probe D", "2,45", "5,92"},
                       Row{4, second.c_str(), "Probe A", "2,25", "5,44"}}) {
    const std::vector<series::ReportCell>& row = table->table.rows[r.at];
    EXPECT_EQ(text(row[1]), r.code);
    EXPECT_EQ(row[1].kind, series::CellKind::Name) << "a code is never broken";
    EXPECT_EQ(text(row[2]), r.sample);
    EXPECT_EQ(text(row[3]), r.work);
    EXPECT_EQ(text(row[4]), r.threshold);
  }
}

// The class's table shows how many answers each group had checked per sample.
TEST(ClassReport, CountsTheAttemptsOfEachSample) {
  const Task task{6, {1.52, 2.10}, false, false};
  const std::vector<lesson::Attempt> attempts = {
      {"2026-12-18 09:41:07", {{1.60, std::nullopt, std::nullopt}, {}}},
      {"2026-12-18 09:43:55", {{1.52, std::nullopt, std::nullopt}, {2.11, std::nullopt, std::nullopt}}},
  };
  const std::string csv = series::WriteCsv(MeasuredTask(task), numbers::Locale::German(), {},
                                           lesson::RecordOf(task, attempts.back().answers, attempts));
  const lesson::ClassResult result = lesson::EvaluateClass({{"Gruppe 6.csv", csv}});
  ASSERT_EQ(result.groups.size(), 1u);
  const std::vector<lesson::ClassRow> rows = lesson::ClassRows(result, numbers::Locale::German());
  ASSERT_EQ(rows.size(), 2u);
  std::size_t column = 0;
  while (column < lesson::kClassColumnCount && lesson::kClassColumns[column].shown != "Versuche") ++column;
  ASSERT_LT(column, lesson::kClassColumnCount);
  EXPECT_EQ(rows[0].cells[column], "2");
  EXPECT_EQ(rows[1].cells[column], "1");
}

}  // namespace

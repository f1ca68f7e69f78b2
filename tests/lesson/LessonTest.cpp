// The lesson: a task's code carries its samples without showing them, a series measured
// as a pupil measures gives the hidden work function back within the allowance and a wrong
// answer is called wrong, and twelve groups' files give the class's h with its spread, worded
// as both editions show it.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "AnswerCheck.h"
#include "ApparatusButtons.h"
#include "ClassEvaluation.h"
#include "ClassReport.h"
#include "ExperimentModel.h"
#include "SeriesCsv.h"
#include "Task.h"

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
                        series::ReadingVoltage(state.CounterVoltage, position),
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

TEST(AnswerCheck, AMeasuredSampleIsRightAndAWrongAnswerIsNot) {
  const Task task{3, {1.30, 1.87, 2.02, 2.45}, true, true};
  core::SimulationState state;
  core::SeededRandom random{5};
  experiment::Experiment model{state, random, ','};
  model.UseSamples(lesson::DecodeTask(lesson::EncodeTask(task)).task->workFunctions);
  model.SwitchLamp(true);
  std::vector<lesson::SampleAnswer> measured, wrong;
  for (int sample = 0; sample < 4; ++sample) {
    const series::SeriesEvaluation e = series::Evaluate(MeasuredSeries(model, state, sample));
    ASSERT_EQ(e.cathodes.size(), 1u);
    ASSERT_TRUE(e.cathodes[0].figures) << sample;
    const series::PlanckFigures& f = *e.cathodes[0].figures;
    measured.push_back({static_cast<double>(f.workFunction.value), static_cast<double>(f.planckJs.value),
                        static_cast<double>(f.threshold->value)});
    wrong.push_back({static_cast<double>(f.workFunction.value) + 0.2, 5.0e-34, static_cast<double>(f.threshold->value) - 0.6});
  }
  const std::vector<lesson::SampleVerdict> right = lesson::CheckAnswers(task, measured);
  const std::vector<lesson::SampleVerdict> off = lesson::CheckAnswers(task, wrong);
  for (int sample = 0; sample < 4; ++sample) {
    for (const auto& [v, name] : {std::pair{right[sample].workFunction, "W_A"}, std::pair{right[sample].planck, "h"},
                                  std::pair{right[sample].threshold, "f_G"}}) {
      EXPECT_TRUE(v.given && v.right) << lesson::SampleName(sample) << " " << name << ": " << v.words;
    }
    for (const auto& v : {off[sample].workFunction, off[sample].planck, off[sample].threshold}) {
      EXPECT_FALSE(v.right) << v.words;
      EXPECT_NE(v.words.find("falsch"), std::string::npos) << v.words;
    }
  }
  // A figure the task does not ask for is not judged.
  const Task onlyWork{1, {1.87}, false, false};
  EXPECT_FALSE(lesson::CheckAnswers(onlyWork, {measured[1]})[0].planck.given);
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
  const std::string csv = lesson::ClassCsv(result);
  EXPECT_NE(csv.find("Gruppe 12;Gruppe 12;Gruppe 12;5;"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Klasse;;;12;"), std::string::npos);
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
    char decimal;
    const char* planckOfFirst;  // h of the first group in 10^-34 J·s, two decimals
    const char* reference;
  };
  for (const Case& c : {Case{',', "6,63", "6,626"}, Case{'.', "6.63", "6.626"}}) {
    const std::string unitsOnly(c.planckOfFirst, 3);  // the cell rounds to what its error supports
    const std::vector<lesson::ClassRow> rows = lesson::ClassRows(result, c.decimal);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], "Gruppe 1");
    EXPECT_EQ(rows[0][2], "5");
    EXPECT_EQ(rows[0][3].rfind(unitsOnly, 0), 0u) << rows[0][3];
    EXPECT_EQ(rows[4][6], "") << "no task, no answer";
    EXPECT_EQ(rows[4][7], result.groups[4].flag);

    const lesson::ClassSummary summary = lesson::SummaryOf(result, c.decimal);
    const std::string headline = series::SpokenText(summary.headline);
    EXPECT_EQ(headline.rfind("h der Klasse: (", 0), 0u) << headline;
    EXPECT_NE(headline.find(")·10^−34\u00A0J·s"), std::string::npos) << headline;
    const std::string rest = series::SpokenText(summary.rest);
    EXPECT_NE(rest.find("aus 5 Gruppen"), std::string::npos) << rest;
    EXPECT_NE(rest.find(std::string("Literaturwert ") + c.reference + "·10^−34"), std::string::npos) << rest;
    ASSERT_EQ(summary.notes.size(), 2u);
    EXPECT_EQ(summary.notes[0], "Auffällig: Gruppe 5 – " + result.groups[4].flag);
    EXPECT_EQ(summary.notes[1].rfind("Nicht gelesen: kaputt: ", 0), 0u) << summary.notes[1];

    const std::string strip = lesson::StripDescription(result, c.decimal);
    EXPECT_EQ(strip.rfind(std::string("Gruppe 1: ") + c.planckOfFirst + "; Gruppe 2: ", 0), 0u) << strip;
  }
  const std::vector<lesson::StripPoint> points = lesson::StripPoints(result);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.back().row, 5);

  // No group with a line: no headline, and the sentence says what to measure.
  const lesson::ClassSummary none = lesson::SummaryOf(lesson::EvaluateClass({files.back()}), ',');
  EXPECT_TRUE(none.headline.empty());
  EXPECT_EQ(series::SpokenText(none.rest).rfind("Keine Gruppe hat eine Gerade", 0), 0u);
}

}  // namespace

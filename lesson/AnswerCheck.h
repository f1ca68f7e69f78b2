#pragma once
// Checking a group's answer to a task: right or wrong, judged against the hidden figure
// within what the group's own readings allow, and whether it is the group's own evaluation.
// No verdict tells how far a figure lies from the hidden one, or on which side: that would
// give the hidden value away without a measurement.

#include <optional>
#include <string>
#include <vector>

#include "PlanckEvaluation.h"
#include "SeriesCsv.h"
#include "Task.h"

namespace lesson {

// The stopping voltages are read in steps of this size (V).
inline constexpr double kReadingStep = 0.01;

// What a group gives for one sample.
struct SampleAnswer {
  std::optional<double> workFunction;  // W_A, eV
  std::optional<double> planck;        // h, J·s
  std::optional<double> threshold;     // f_G, 10^14 Hz
  bool operator==(const SampleAnswer&) const = default;
};

// The most a figure can lie off the hidden one when every stopping voltage behind it is
// off by up to one reading step, fitted as the group's evaluation fits them: through the
// frequencies the group's line has points at. h is the group's, through all its lines.
struct Allowance {
  double workFunction = 0;  // eV
  double threshold = 0;     // 10^14 Hz
};
// `frequencies`: the points of the sample's line (10^14 Hz); none below two.
std::optional<Allowance> AllowanceFor(const std::vector<double>& frequencies, double workFunction);
// h (J·s) through the points of every line, each line with its own intercept.
std::optional<double> PlanckAllowanceFor(const std::vector<std::vector<double>>& lines);

// The group's h: the common slope's where it has two or more lines, else its one line's.
std::optional<series::Estimate> GroupPlanck(const series::SeriesEvaluation& evaluation);

struct Verdict {
  bool given = false;           // given and judged
  bool right = false;           // within what the readings allow of the hidden figure
  bool differsFromOwn = false;  // not the group's own evaluation: a calculation to check
  bool ownOff = false;          // the group's own evaluation is not right: the readings to check
  std::string words;            // German
};

struct SampleVerdict {
  bool measured = false;  // the sample has a fitted line; else nothing is judged
  Verdict workFunction, planck, threshold;
  std::string words;      // why nothing was judged, where it was not
};

// One verdict per sample of the task, judged by the group's own readings (`evaluation`);
// figures the task does not ask for are not judged, nor samples without a line.
std::vector<SampleVerdict> CheckAnswers(const Task& task, const std::vector<SampleAnswer>& answers,
                                        const series::SeriesEvaluation& evaluation);

// An answer checked at a time ("2026-12-18 09:41:07", local).
struct Attempt {
  std::string time;
  std::vector<SampleAnswer> answers;
  bool operator==(const Attempt&) const = default;
};
// The time now, as an attempt keeps it.
std::string NowText();

// A task and its answers as the series file keeps them (h in 10^-34 J·s there), and back;
// a code that no longer reads gives its message instead of a task.
series::TaskRecord RecordOf(const Task& task, const std::vector<SampleAnswer>& answers,
                            const std::vector<Attempt>& attempts = {});
struct RecordedTask {
  std::optional<Task> task;
  std::vector<SampleAnswer> answers;
  std::vector<Attempt> attempts;
  std::string error;  // German
};
RecordedTask TaskOfRecord(const series::TaskRecord& record);

// A sample's answer in a few words for the class's table: "W_A 1,52 eV richtig; h 6,60 falsch";
// "keine Antwort" where nothing was given, "nicht geprüft" where the sample has no line.
std::string AnswerWords(const SampleAnswer& answer, const SampleVerdict& verdict, const numbers::Locale& locale);

}  // namespace lesson

#pragma once
// Checking a group's answer to a task: how far each given figure lies from the hidden
// one, and whether that is within what a measurement in steps of 0,01 V allows.

#include <optional>
#include <string>
#include <vector>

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

// The most a figure of the sample can lie off when every stopping voltage behind it is
// off by up to one reading step, fitted as the evaluation fits them (a line through the
// filters whose light frees electrons).
struct Allowance {
  double workFunction = 0;  // eV
  double planck = 0;        // J·s
  double threshold = 0;     // 10^14 Hz
};
Allowance AllowanceFor(double workFunction);

struct Verdict {
  bool given = false;     // the group gave this figure
  bool right = false;     // within the allowance
  double off = 0;         // |given − hidden|, in the figure's unit
  double allowed = 0;
  std::string words;      // German, one sentence
};

struct SampleVerdict {
  Verdict workFunction, planck, threshold;
};

// One verdict per sample of the task; figures the task does not ask for are not judged.
std::vector<SampleVerdict> CheckAnswers(const Task& task, const std::vector<SampleAnswer>& answers);

// A task and its answers as the series file keeps them (h in 10^-34 J·s there), and back;
// a code that no longer reads gives its message instead of a task.
series::TaskRecord RecordOf(const Task& task, const std::vector<SampleAnswer>& answers);
struct RecordedTask {
  std::optional<Task> task;
  std::vector<SampleAnswer> answers;
  std::string error;  // German
};
RecordedTask TaskOfRecord(const series::TaskRecord& record);

// A sample's answer in a few words for the class's table: "W_A 1,52 eV richtig; h 6,60 falsch";
// "keine Antwort" where nothing was given.
std::string AnswerWords(const SampleAnswer& answer, const SampleVerdict& verdict, char decimalSeparator);

}  // namespace lesson

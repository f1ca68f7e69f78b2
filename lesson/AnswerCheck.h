#pragma once
// Checking a group's answer to a task: how far each given figure lies from the hidden
// one, and whether that is within what a measurement in steps of 0,01 V allows.

#include <optional>
#include <string>
#include <vector>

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

}  // namespace lesson

#pragma once
// A task for a class: up to four unknown samples ("Probe A" .. "Probe D") whose work
// functions the pupils find by measuring, handed out as a short code per group. The code
// names the group and what is asked, and hides the work functions: it is no plain text,
// and a mistyped code is refused by its check digits rather than read as another task.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Apparatus.h"

namespace lesson {

inline constexpr int kMaxSamples = tables::kSampleCount;
// Work functions a task draws from (eV): from the light of every filter freeing electrons
// to three filters (türkis, blau, violett) doing so, so that each sample gives a line.
inline constexpr double kLowestWorkFunction = 1.30;
inline constexpr double kHighestWorkFunction = 2.45;
inline constexpr int kMaxGroup = 32;

struct Task {
  int group = 1;                       // 1 .. kMaxGroup
  std::vector<double> workFunctions;   // eV, in hundredths; one per sample, 1 .. kMaxSamples
  bool asksPlanck = false;             // the pupils give h too
  bool asksThreshold = false;          // and f_G per sample
  bool operator==(const Task&) const = default;
};

// "Probe A" .. "Probe D".
std::string SampleName(int sample);

// Why a task cannot be handed out (German), or nothing.
std::optional<std::string> TaskFault(const Task& task);

// Eleven letters and digits in groups of four ("K7QM-2XPA-9RT"), with no letter that reads
// like a digit; case and dashes do not matter when typed.
std::string EncodeTask(const Task& task);

struct DecodedTask {
  std::optional<Task> task;
  std::string error;  // German
};
DecodedTask DecodeTask(std::string_view code);

// Work functions for `count` samples, drawn evenly from the range, different from each
// other by at least 0,10 eV so that no two samples look alike; `seed` makes them repeatable.
std::vector<double> DrawWorkFunctions(int count, unsigned long long seed);

}  // namespace lesson

#pragma once
// What one benchmark case records: frames counted by the frame loop, wall time and
// the processor time of the whole process between two samples.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "SimulationState.h"

namespace bench {

struct Sample {
  std::chrono::steady_clock::time_point wall;
  std::uint64_t frames = 0;
  double cpuSeconds = 0;  // user + system, all threads
  int electrons = 0;      // live at the moment of the sample
};

Sample TakeSample(const core::SimulationState& state);

// A bar is an upper limit; a case without one prints a dash.
struct Bars {
  bool holdsFrameRate = true;              // 10,000 frames/s within kFrameRateTolerance
  std::optional<double> maxCpuPercent;     // % of one core
};

struct CaseResult {
  std::string name;
  Bars bars;
  std::uint64_t frames = 0;
  double seconds = 0;
  double cpuSeconds = 0;
  int electronsAtEnd = 0;

  double FramesPerSecond() const { return seconds > 0 ? frames / seconds : 0; }
  double DeviationPercent() const;  // from the nominal rate, signed
  double CpuPercent() const { return seconds > 0 ? 100.0 * cpuSeconds / seconds : 0; }
  // Processor time per frame, µs: steadier than the share when a busy machine costs frames.
  double CpuMicrosecondsPerFrame() const { return frames > 0 ? 1e6 * cpuSeconds / static_cast<double>(frames) : 0; }
};

CaseResult Between(std::string name, Bars bars, const Sample& start, const Sample& end);

}  // namespace bench

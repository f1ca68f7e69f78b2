/*
 * Measures by difference: TakeSample notes the clock, the frame counter and the process's CPU
 * time, and Between subtracts two such samples to give one case's figures.
 */
#include "Measurement.h"

#include <sys/resource.h>

#include "Constants.h"

namespace bench {

namespace {
double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }
}  // namespace

Sample TakeSample(const core::SimulationState& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {std::chrono::steady_clock::now(), state.FramesRun, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
          state.ElectronCount};
}

double CaseResult::DeviationPercent() const {
  // 9,900 frames/s gives -1.0; a case of zero seconds counts as 0 frames/s and gives -100.
  return 100.0 * (FramesPerSecond() - core::kFramesPerSecond) / core::kFramesPerSecond;
}

CaseResult Between(std::string name, Bars bars, const Sample& start, const Sample& end) {
  CaseResult result;
  result.name = std::move(name);
  result.bars = bars;
  // Unsigned, so start must be the earlier sample or the difference wraps.
  result.frames = end.frames - start.frames;
  result.seconds = std::chrono::duration<double>(end.wall - start.wall).count();
  result.cpuSeconds = end.cpuSeconds - start.cpuSeconds;
  result.electronsAtEnd = end.electrons;
  return result;
}

}  // namespace bench

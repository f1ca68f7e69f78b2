/*
 * Prints one row per case and returns the verdict on all of them. FrameRateBar and CpuBar word
 * each bar for the row, while Met makes the same two comparisons for the return value, so a
 * changed rule has to be changed in both places.
 */
#include "ResultTable.h"

#include <cmath>
#include <string>

#include "Constants.h"

namespace bench {

namespace {

std::string FrameRateBar(const CaseResult& c) {
  if (!c.bars.holdsFrameRate) return "-";
  // The limit itself passes: a deviation of -2.00 % is met, -2.01 % is missed.
  const bool met = std::abs(c.DeviationPercent()) <= kFrameRateTolerancePercent;
  char text[48];
  std::snprintf(text, sizeof text, "%d +-%.0f%% %s", core::kFramesPerSecond, kFrameRateTolerancePercent,
                met ? "met" : "MISSED");
  return text;
}

std::string CpuBar(const CaseResult& c) {
  if (!c.bars.maxCpuPercent) return "-";
  const bool met = c.CpuPercent() <= *c.bars.maxCpuPercent;
  char text[48];
  // Only the text rounds the bar: with a bar of 7.4, a load of 7.3 % prints "<= 7% met".
  std::snprintf(text, sizeof text, "<= %.0f%% %s", *c.bars.maxCpuPercent, met ? "met" : "MISSED");
  return text;
}

bool Met(const CaseResult& c) {
  // A bar that is not set counts as met.
  const bool rate = !c.bars.holdsFrameRate || std::abs(c.DeviationPercent()) <= kFrameRateTolerancePercent;
  const bool cpu = !c.bars.maxCpuPercent || c.CpuPercent() <= *c.bars.maxCpuPercent;
  return rate && cpu;
}

}  // namespace

bool PrintResultTable(std::FILE* out, const std::vector<CaseResult>& cases) {
  std::fprintf(out, "%-16s %9s %8s %10s %8s %18s %7s %12s %9s %10s\n", "case", "frames", "seconds", "frames/s",
               "dev %", "bar frames/s", "CPU %", "bar CPU", "us/frame", "electrons");
  bool all = true;
  for (const CaseResult& c : cases) {
    std::fprintf(out, "%-16s %9llu %8.3f %10.1f %+8.2f %18s %7.1f %12s %9.2f %10d\n", c.name.c_str(),
                 static_cast<unsigned long long>(c.frames), c.seconds, c.FramesPerSecond(),
                 c.DeviationPercent(), FrameRateBar(c).c_str(), c.CpuPercent(), CpuBar(c).c_str(),
                 c.CpuMicrosecondsPerFrame(), c.electronsAtEnd);
    // A miss does not end the loop, so the later rows are still printed; an empty list gives true.
    all = all && Met(c);
  }
  return all;
}

}  // namespace bench

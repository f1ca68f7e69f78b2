// Frames are paced to kFramesPerSecond of wall time, whatever a frame costs.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "FakeHost.h"
#include "SimulationLoop.h"

namespace {

using namespace std::chrono_literals;

struct PaceCase {
  const char* name;
  std::chrono::nanoseconds frameCost;  // fake time one frame takes
  int framesInOneSecond;
};

class PacingTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PacingTest, RunsTheNominalRateOrAsFastAsItCan) {
  const PaceCase& c = GetParam();
  auto s = std::make_unique<core::SimulationState>();
  FakeHost host;
  core::SeededRandom random(5);
  host.pumpCost = c.frameCost;
  host.onPump = [&] {
    if (host.now.time_since_epoch() >= 1s) s->StopRequested = true;
  };
  core::RunSimulation(*s, host, random);
  EXPECT_NEAR(host.copies, c.framesInOneSecond, core::kBurstFrames);
}

INSTANTIATE_TEST_SUITE_P(Cases, PacingTest,
                         ::testing::Values(PaceCase{"FastMachine", 1us, 10000},
                                           PaceCase{"BusyFrames", 60us, 10000},
                                           PaceCase{"SlowMachine", 200us, 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PacingRecoveryTest, ASlowSpellIsNotCaughtUpAfterwards) {
  auto s = std::make_unique<core::SimulationState>();
  FakeHost host;
  core::SeededRandom random(5);
  int framesWhenFast = -1;
  host.pumpCost = 300us;  // slow for the first half second
  host.onPump = [&] {
    if (framesWhenFast < 0 && host.now.time_since_epoch() >= 500ms) {
      host.pumpCost = 1us;
      framesWhenFast = host.copies;
    }
    if (host.now.time_since_epoch() >= 1s) s->StopRequested = true;
  };
  core::RunSimulation(*s, host, random);
  const int fastFrames = host.copies - framesWhenFast;
  EXPECT_NEAR(fastFrames, 5000, core::kMaxBacklogFrames + 2 * core::kBurstFrames);
}

}  // namespace

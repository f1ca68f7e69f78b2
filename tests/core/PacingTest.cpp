// Frames are paced to kFramesPerSecond of wall time, whatever a frame costs.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "FakeHost.h"
#include "FramePacer.h"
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

// A host called back once per picture takes the frames due at each picture.
struct PictureCase {
  const char* name;
  std::chrono::microseconds pictureInterval;
  std::chrono::milliseconds hiddenFrom;   // no pictures from here ...
  std::chrono::milliseconds hiddenUntil;  // ... to here (a hidden tab)
  int framesShown;                        // frames of the wall time while pictures came, in 2 s
  std::int64_t maxBacklogFrames = core::kMaxBacklogFrames;
};

class PictureDrivenPacingTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureDrivenPacingTest, TakesTheNominalRateAndForgetsAHiddenSpell) {
  const PictureCase& c = GetParam();
  FakeHost host;
  core::FramePacer pacer(host, c.maxBacklogFrames);
  std::int64_t frames = 0;
  std::int64_t largestBurst = 0;
  for (; host.now.time_since_epoch() <= 2s; host.now += c.pictureInterval) {
    const auto t = host.now.time_since_epoch();
    if (t >= c.hiddenFrom && t < c.hiddenUntil) continue;
    const std::int64_t due = pacer.TakeDueFrames();
    frames += due;
    largestBurst = std::max(largestBurst, due);
  }
  // Within one picture's frames: the hidden spell and the picture before it are lost.
  const std::int64_t framesPerPicture = c.pictureInterval / core::FramePacer::kFramePeriod;
  EXPECT_NEAR(frames, c.framesShown, framesPerPicture);
  // No picture races through a backlog beyond the host's allowance.
  EXPECT_LE(largestBurst, std::max(framesPerPicture + 1, c.maxBacklogFrames + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureDrivenPacingTest,
    ::testing::Values(PictureCase{"FiftyHertz", 20ms, 0ms, 0ms, 20000},
                      PictureCase{"HundredTwentyFiveHertz", 8ms, 0ms, 0ms, 20000},
                      PictureCase{"HiddenForASecond", 20ms, 500ms, 1500ms, 10000},
                      // Three pictures missing (80 ms without one): forgotten with the
                      // window's allowance, caught up with a browser's larger one.
                      PictureCase{"GapForgotten", 20ms, 1000ms, 1060ms, 19200},
                      PictureCase{"GapCaughtUp", 20ms, 1000ms, 1060ms, 20000, 2500}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

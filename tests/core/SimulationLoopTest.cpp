// The frame loop: set-up, emission, absorption, stop and pause, nesting.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "SimulationLoop.h"
#include "Swarm.h"

namespace {

using core::SimulationState;

class LoopTest : public ::testing::Test {
 protected:
  std::unique_ptr<SimulationState> state = std::make_unique<SimulationState>();
  SimulationState& s = *state;
  FakeHost host;
  core::SeededRandom random{42};

  void Run() { core::RunSimulation(s, host, random); }
  // Stops the loop after `frames` pumps.
  void StopAfter(int frames) {
    host.onPump = [this, frames] {
      if (host.pumps >= frames) s.StopRequested = true;
    };
  }
};

struct SpeedCase {
  const char* name;
  int position;
  long double timeStep;  // s
  int interval;          // frames
};

class SpeedSetUpTest : public LoopTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedSetUpTest, SetUpTakesTimeStepAndIntervalFromTheScrollBar) {
  const SpeedCase& c = GetParam();
  host.speedPosition = c.position;
  host.counterPosition = 157;
  s.StopRequested = true;
  Run();
  EXPECT_NEAR(static_cast<double>(s.TimeStep), static_cast<double>(c.timeStep), 1e-27);
  EXPECT_EQ(s.EmissionInterval, c.interval);
  EXPECT_EQ(s.CounterVoltage, 157 / 100.0L);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedSetUpTest,
                         ::testing::Values(SpeedCase{"Slowest", 1, 2.5e-14L, 16000},
                                           SpeedCase{"Three", 3, 7.5e-14L, 5333},
                                           SpeedCase{"Seven", 7, 1.75e-13L, 2286},
                                           SpeedCase{"FortyNine", 49, 1.225e-12L, 327},
                                           SpeedCase{"Default", 50, 1.25e-12L, 320},
                                           SpeedCase{"Hundred", 100, 2.5e-12L, 160},
                                           SpeedCase{"HundredFifty", 150, 3.75e-12L, 107},
                                           SpeedCase{"Fastest", 200, 5e-12L, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EmissionCase {
  const char* name;
  int speedPosition;
  bool bright;
  int everyFrames;
};

class EmissionRateTest : public LoopTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(EmissionRateTest, EmitsOneElectronEveryScaledInterval) {
  const EmissionCase& c = GetParam();
  host.speedPosition = c.speedPosition;
  s.BrightLamp = c.bright;
  s.MaxEnergy = 0.7464;
  std::vector<int> emissionFrames;
  int lastCount = 0;
  host.onPump = [&] {
    // The pump of frame n sees what frame n - 1 did.
    if (s.ElectronCount > lastCount) emissionFrames.push_back(host.pumps - 1);
    lastCount = s.ElectronCount;
    if (host.pumps > 4 * c.everyFrames) s.StopRequested = true;
  };
  Run();
  ASSERT_EQ(emissionFrames.size(), 4u);
  for (std::size_t k = 0; k < emissionFrames.size(); ++k) {
    EXPECT_EQ(emissionFrames[k], static_cast<int>(k + 1) * c.everyFrames) << "emission " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EmissionRateTest,
                         ::testing::Values(EmissionCase{"DefaultHell", 50, true, 160},
                                           EmissionCase{"DefaultDunkler", 50, false, 640},
                                           EmissionCase{"FortyNineHell", 49, true, 164},
                                           EmissionCase{"FastestHell", 200, true, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopTest, EmptySwarmStillEmitsWhenDue) {
  s.EmissionInterval = 0;
  s.FramesSinceEmission = 0;
  host.speedPosition = 200;  // 80 frames, 40 with "hell"
  StopAfter(40);
  Run();
  EXPECT_EQ(s.ElectronCount, 1);
}

struct FullSwarmCase {
  const char* name;
  int live;
  int afterFrame;
};

class FullSwarmTest : public LoopTest, public ::testing::WithParamInterface<FullSwarmCase> {};

TEST_P(FullSwarmTest, NoEmissionInAFrameThatSteppedAThousand) {
  const FullSwarmCase& c = GetParam();
  for (int i = 0; i < c.live; ++i) core::AppendElectron(s, 0.01L, 0.01L, 0, 0, 103, 100);
  host.speedPosition = 200;
  s.BrightLamp = true;
  // The one frame falls due for emission: 40 frames already counted before it.
  host.onPump = [&] {
    s.FramesSinceEmission = 39;
    s.StopRequested = true;
  };
  Run();
  EXPECT_EQ(s.ElectronCount, c.afterFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, FullSwarmTest,
                         ::testing::Values(FullSwarmCase{"NineHundredNinetyNine", 999, 1000},
                                           FullSwarmCase{"Thousand", 1000, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoundCase {
  const char* name;
  long double x;
  long double y;
  bool removed;
};

class AbsorptionTest : public LoopTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(AbsorptionTest, RemovesAtTheBoundsExactly) {
  const BoundCase& c = GetParam();
  core::AppendElectron(s, c.x, c.y, 0, 0, 1, 1);
  s.PlateGap = 0.02;
  s.FrameTimeStep = 0;  // no motion: the bound is tested at the given point
  core::StepSwarm(s, 100);
  EXPECT_EQ(s.ElectronCount, c.removed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbsorptionTest,
    ::testing::Values(BoundCase{"OnCathode", 0.0L, 0.01L, true},
                      BoundCase{"JustOffCathode", 1e-12L, 0.01L, false},
                      BoundCase{"OnAnode", 0.02L, 0.01L, false},
                      BoundCase{"BeyondAnode", 0.0200000001L, 0.01L, true},
                      BoundCase{"OnLowerEdge", 0.01L, -0.001L, true},
                      BoundCase{"InsideLowerEdge", 0.01L, -0.000999L, false},
                      BoundCase{"OnUpperEdge", 0.01L, 0.03L, true},
                      BoundCase{"InsideUpperEdge", 0.01L, 0.029999L, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopTest, RemovalDuringThePassStepsTheNextElectronInTheSameFrame) {
  s.PlateGap = 0.02;
  s.FrameTimeStep = 1e-12L;
  core::AppendElectron(s, 0.0L, 0.01L, 0, 0, 1, 1);       // on the cathode: removed
  core::AppendElectron(s, 0.01L, 0.01L, 1000, 0, 1, 1);   // moves on
  const int stepped = core::StepSwarm(s, 1);
  EXPECT_EQ(stepped, 2);
  ASSERT_EQ(s.ElectronCount, 1);
  EXPECT_GT(s.Electrons[1].X, 0.01L) << "the survivor was stepped after sliding down";
}

TEST_F(LoopTest, EntryWithStopRequestedRunsSetUpAndOneFrame) {
  s.StopRequested = true;
  s.LampOn = false;
  Run();
  EXPECT_EQ(host.voltageTexts, 1);
  EXPECT_EQ(host.meterUpdates, 1);
  EXPECT_EQ(host.pumps, 1);
  EXPECT_EQ(host.copies, 1);
  EXPECT_EQ(host.refreshes, 1) << "with the lamp off the view is repainted on exit";
  EXPECT_EQ(s.RunningLoops, 0);
}

TEST_F(LoopTest, NestedLoopsEndTogetherTheOuterAfterOneMoreFrame) {
  s.LampOn = true;
  int outerCopiesAfterInnerEnded = -1;
  int innerEntered = 0;
  host.onPump = [&] {
    if (host.pumps == 5 && innerEntered == 0) {
      ++innerEntered;
      core::RunSimulation(s, host, random);  // the inner loop, entered from a handler
      outerCopiesAfterInnerEnded = host.copies;
      return;
    }
    if (host.pumps == 9) s.StopRequested = true;  // seen first by the inner loop
  };
  Run();
  EXPECT_EQ(innerEntered, 1);
  // Pumps 1-4 outer frames, 5 enters inner, inner pumps 6-9, then the outer's frame 5.
  EXPECT_EQ(outerCopiesAfterInnerEnded, 4 + 4);
  EXPECT_EQ(host.copies, 4 + 4 + 1);
  EXPECT_EQ(host.pumps, 9);
  EXPECT_EQ(s.RunningLoops, 0);
}

// A nested entry (a filter change with the lamp on) counts the frames to its first
// emission from its own set-up, not from the outer loop's last emission.
TEST_F(LoopTest, NestedEntryCountsTheFramesToItsFirstEmissionAfresh) {
  s.LampOn = true;
  s.BrightLamp = true;
  s.MaxEnergy = 0.7464;
  host.speedPosition = 50;  // 320 frames, 160 with "hell"
  constexpr int kOuterFrames = 100;
  int entryPump = 0;
  int innerFramesToEmission = -1;
  host.onPump = [&] {
    if (entryPump == 0 && host.pumps == kOuterFrames + 1) {
      ASSERT_EQ(s.ElectronCount, 0) << "the outer loop emitted before its interval";
      entryPump = host.pumps;
      core::RunSimulation(s, host, random);
      return;
    }
    // The pump of a frame sees what the frames before it did.
    if (entryPump != 0 && innerFramesToEmission < 0 && s.ElectronCount > 0) {
      innerFramesToEmission = host.pumps - entryPump - 1;
    }
    if (innerFramesToEmission >= 0 || host.pumps > 1000) s.StopRequested = true;
  };
  Run();
  EXPECT_EQ(innerFramesToEmission, 160);
}

// Paints the scene as a new lamp picture does, keeping the canvas and its pen mode.
void PaintBackground(core::Bitmap& scene, std::uint32_t color) {
  for (int y = 0; y < scene.Height(); ++y)
    for (int x = 0; x < scene.Width(); ++x) scene.SetPixel(x, y, color);
}

// After a filter change with the lamp on, the nested set-up draws the swarm over the new
// picture with inverting boxes, as the frames then take them away again: a box drawn in
// copy mode would be inverted to white by the next frame and stay in the view.
TEST_F(LoopTest, NestedSetUpInvertsTheSwarmOverTheNewPicture) {
  constexpr std::uint32_t kOldPicture = 0x373737;
  constexpr std::uint32_t kNewPicture = 0x00FFFF;  // yellow
  PaintBackground(s.SceneBitmap, kOldPicture);
  s.LampOn = true;
  s.MaxEnergy = 0.7464;
  core::SeedElectrons(s, random);
  host.speedPosition = 200;  // 0.025 px a frame at 0.7464 eV: the swarm reaches the view
  bool changed = false;
  host.onPump = [&] {
    if (!changed && host.pumps == 3000) {
      changed = true;
      PaintBackground(s.SceneBitmap, kNewPicture);
      core::RunSimulation(s, host, random);
      return;
    }
    if (host.pumps == 3200) s.StopRequested = true;
  };
  Run();
  ASSERT_TRUE(changed);
  int inView = 0;
  for (int i = 1; i <= s.ElectronCount; ++i) inView += s.Electrons[i].PixX >= -core::kSceneViewOffsetX;
  ASSERT_GT(inView, 20) << "too few electrons in the view to tell";

  // Taking every live box away once more must leave the plain new picture in the view.
  core::Bitmap scene = s.SceneBitmap;
  scene.CanvasPen() = {core::kBlack, 1, core::PenMode::NotXor};
  for (int i = 1; i <= s.ElectronCount; ++i) {
    const core::TElectron& e = s.Electrons[i];
    scene.Rectangle(e.PixX, e.PixY, e.PixX + core::kBoxSize, e.PixY + core::kBoxSize);
  }
  constexpr int kViewWidth = 181;   // px, the scene view
  constexpr int kViewHeight = 276;  // px
  int strayPixels = 0;
  for (int y = -core::kSceneViewOffsetY; y < -core::kSceneViewOffsetY + kViewHeight; ++y)
    for (int x = -core::kSceneViewOffsetX; x < -core::kSceneViewOffsetX + kViewWidth; ++x)
      strayPixels += scene.Pixel(x, y) != kNewPicture;
  EXPECT_EQ(strayPixels, 0) << "boxes left in the scene view";
}

// The speed bar's handler runs in a frame's pump: that frame still steps with the old time
// step, the next ones with the new; the new emission interval counts at once.
TEST_F(LoopTest, SpeedChangeActsFromTheEndOfTheFrameItArrivesIn) {
  constexpr long double kVy = 1000;  // m/s, across the field: Y moves by VY × the frame's step
  core::AppendElectron(s, 0.01L, 0.01L, 0, kVy, 1, 1);
  s.BrightLamp = true;
  host.speedPosition = 50;
  constexpr int kChangeAt = 50;  // pump
  std::vector<long double> ys;  // Y as each pump finds it
  int countAfterChangeFrame = -1;
  host.onPump = [&] {
    ys.push_back(s.Electrons[1].Y);
    if (host.pumps == kChangeAt) {
      s.TimeStep = core::TimeStepFor(200);  // as ScrollBar2Change sets them
      s.EmissionInterval = core::EmissionIntervalFor(s.TimeStep);
    }
    if (host.pumps == kChangeAt + 1) countAfterChangeFrame = s.ElectronCount;
    if (host.pumps == kChangeAt + 2) s.StopRequested = true;
  };
  Run();
  ASSERT_EQ(ys.size(), static_cast<std::size_t>(kChangeAt + 2));
  const long double inChangeFrame = ys[kChangeAt] - ys[kChangeAt - 1];
  const long double afterIt = ys[kChangeAt + 1] - ys[kChangeAt];
  EXPECT_NEAR(static_cast<double>(inChangeFrame), static_cast<double>(kVy * 1.25e-12L), 1e-18);
  EXPECT_NEAR(static_cast<double>(afterIt), static_cast<double>(kVy * 5e-12L), 1e-18);
  // 50 frames since the set-up: not due under 160 frames, due under the new 40.
  EXPECT_EQ(countAfterChangeFrame, 2);
}

TEST_F(LoopTest, HeldLoopIgnoresTheStopRequestUntilReleased) {
  int copiesWhenHeld = -1;
  host.onPump = [&] {
    if (host.pumps == 3) {
      s.Paused = true;
      s.StopRequested = true;
      copiesWhenHeld = host.copies;
    }
  };
  host.onWait = [&] {
    if (s.Paused && host.waits >= 20) {
      EXPECT_EQ(host.copies, copiesWhenHeld) << "nothing is drawn while held";
      s.Paused = false;
    }
  };
  Run();
  EXPECT_EQ(copiesWhenHeld, 2);
  EXPECT_EQ(host.copies, 3) << "released, the loop finishes its frame and ends";
  EXPECT_GE(host.waits, 20);
}

TEST_F(LoopTest, HeldLoopWaitsInsteadOfSpinning) {
  s.Paused = true;
  const auto start = host.now;
  host.onWait = [&] {
    if (host.now - start >= std::chrono::seconds(10)) {
      s.Paused = false;
      s.StopRequested = true;
    }
  };
  Run();
  // Ten seconds held in waits of kPauseWaitSlice, not millions of empty pumps.
  EXPECT_LE(host.waits + host.pumps, 10 * 1000 / core::kPauseWaitSlice.count() + 5);
}

TEST_F(LoopTest, HundredThousandReentriesStayWithinTheNestingBound) {
  constexpr int kEntries = 100000;
  int entries = 0;
  int deepest = 0;
  const char* lowestStack = nullptr;
  const char* lowestStackAtBound = nullptr;
  s.LampOn = true;
  host.onPump = [&] {
    char marker;
    if (lowestStack == nullptr || &marker < lowestStack) lowestStack = &marker;
    deepest = std::max(deepest, s.RunningLoops);
    if (s.RunningLoops == core::kMaxNestingDepth && lowestStackAtBound == nullptr) {
      lowestStackAtBound = lowestStack;
    }
    if (entries < kEntries) {
      ++entries;
      core::RunSimulation(s, host, random);  // a held arrow key in the filter group
    } else {
      s.StopRequested = true;
    }
  };
  Run();
  EXPECT_EQ(entries, kEntries);
  EXPECT_EQ(deepest, core::kMaxNestingDepth);
  EXPECT_EQ(lowestStack, lowestStackAtBound) << "the stack stopped growing at the bound";
  EXPECT_EQ(s.RunningLoops, 0);
  EXPECT_LE(s.ElectronCount, core::kMaxLiveElectrons);
}

struct AnodeCase {
  const char* name;
  double maxEnergy;    // eV
  int counterPosition;  // hundredths of a volt
};

class AnodeReachTest : public LoopTest, public ::testing::WithParamInterface<AnodeCase> {};

// An electron reaches the anode only while MaxEnergy · cos²(angle) > 1.06 · CounterVoltage.
TEST_P(AnodeReachTest, FollowsTheCosineSquaredRule) {
  const AnodeCase& c = GetParam();
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  const long double counterVoltage = c.counterPosition / 100.0L;
  s.PlateGap = 0.02;
  s.FrameTimeStep = 5e-12L;
  s.EmissionSpeed = core::EmissionSpeedFor(c.maxEnergy);
  int reached = 0;
  for (int draw = 0; draw < 80; ++draw) {
    ScriptedRandom random({draw, 60});
    core::BuildNewElectron(s, random);
    const core::ElectronMotion& e = s.NewElectron;
    s.ElectronCount = 0;
    core::AppendElectron(s, e.X, e.Y, e.VX, e.VY, 1, 1);
    for (int frame = 0; frame < 1000000 && s.ElectronCount > 0; ++frame) {
      core::StepSwarm(s, c.counterPosition);
    }
    ASSERT_EQ(s.ElectronCount, 0) << "angle " << s.EmissionAngle << " never left";
    const core::TElectron& last = s.Electrons[1];  // a removed last slot keeps its record
    const bool atAnode = last.X > 0.02L;
    const long double cosine = std::cos(kPi * s.EmissionAngle / 180.0L);
    const bool rule = c.maxEnergy * cosine * cosine > 1.06L * counterVoltage &&
                      last.Y > -0.001L && last.Y < 0.03L;
    EXPECT_EQ(atAnode, rule) << "angle " << s.EmissionAngle;
    reached += atAnode;
  }
  EXPECT_EQ(reached > 0, c.counterPosition / 100.0 < c.maxEnergy / 1.06);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnodeReachTest,
                         ::testing::Values(AnodeCase{"WolfCaesGelbBelow", 0.7464, 70},
                                           AnodeCase{"WolfCaesGelbAtStop", 0.7464, 71},
                                           AnodeCase{"WolfCaesGelbLow", 0.7464, 10},
                                           AnodeCase{"WolfCaesViolettBelow", 1.6645, 150},
                                           AnodeCase{"WolfCaesViolettAtStop", 1.6645, 158}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

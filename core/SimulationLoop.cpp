#include "SimulationLoop.h"

#include <array>
#include <cmath>

#include "FramePacer.h"
#include "Swarm.h"

namespace core {

void SetUpRun(SimulationState& s, LoopHost& host) {
  s.TimeStep = TimeStepFor(host.SpeedPosition());
  s.EmissionInterval = EmissionIntervalFor(s.TimeStep);
  s.PlateGap = kPlateGap;
  s.FrameTimeStep = s.TimeStep;
  s.CounterVoltage = host.CounterPosition() / kHundredthsPerVolt;
  host.ShowCounterVoltage();
  host.UpdateMeterForRun();
  s.FramesSinceEmission = 0;
  DrawElectrons(s);
}

namespace {
// A box redrawn in a pass: erased at `from`, drawn at `to` (top-left pixels).
struct BoxMove {
  std::int32_t fromX, fromY, toX, toY;
};

// Leaves the gap at the bounds, compared in extended precision.
bool Absorbed(Real x, Real y) {
  return x <= kCathodeX || x > kAnodeX || y <= kLowestY || y >= kHighestY;
}

// Boxes whose pixel lies at least half a pixel and a margin inside every bound. The
// pixel is the rounded position and rounding keeps order, so an electron with such a
// box cannot be absorbed and needs no comparison in extended precision.
constexpr Real kBoundMargin = 0.01_r;  // px, far above any rounding error
constexpr std::int32_t FirstInnerPixel(Real bound) {
  const Real limit = bound * kPixelsPerMetre + 0.5_r + kBoundMargin;
  const auto truncated = static_cast<std::int32_t>(limit);
  return (truncated > limit ? truncated - 1 : truncated) + 1;  // floor(limit) + 1
}
constexpr std::int32_t LastInnerPixel(Real bound) {
  const Real limit = bound * kPixelsPerMetre - 0.5_r - kBoundMargin;
  const auto truncated = static_cast<std::int32_t>(limit);
  return (truncated < limit ? truncated + 1 : truncated) - 1;  // ceil(limit) - 1
}
constexpr std::int32_t kFirstInnerColumn = FirstInnerPixel(kCathodeX) + kBoxColumnShift;
constexpr std::int32_t kLastInnerColumn = LastInnerPixel(kAnodeX) + kBoxColumnShift;
constexpr std::int32_t kFirstInnerRow = FirstInnerPixel(kLowestY);
constexpr std::int32_t kLastInnerRow = LastInnerPixel(kHighestY);
static_assert(kFirstInnerColumn == 4 && kLastInnerColumn == 202 && kFirstInnerRow == -9 && kLastInnerRow == 299);

bool WellInside(std::int32_t px, std::int32_t py) {
  return px >= kFirstInnerColumn && px <= kLastInnerColumn && py >= kFirstInnerRow && py <= kLastInnerRow;
}

void EmitIfDue(SimulationState& s, RandomSource& random, int stepped) {
  const double factor = s.BrightLamp ? kBrightIntervalFactor : kDarkIntervalFactor;
  if (s.FramesSinceEmission >= s.EmissionInterval * factor && stepped < kMaxLiveElectrons) {
    s.EmissionSpeed = EmissionSpeedFor(s.MaxEnergy);
    BuildNewElectron(s, random);
    s.FramesSinceEmission = 0;
    const ElectronMotion& e = s.NewElectron;
    AppendElectron(s, e.X, e.Y, e.VX, e.VY, kNewElectronPixel, kNewElectronPixel);
  }
}
}  // namespace

Real TimeStepFor(int speedPosition) { return speedPosition * kTimePerSpeedUnit; }

std::int32_t EmissionIntervalFor(Real timeStep) { return RoundToInt(kEmissionPeriod / timeStep); }

int StepSwarm(SimulationState& s, int counterPosition) {
  Pen& pen = s.SceneBitmap.CanvasPen();
  pen.Mode = PenMode::NotXor;  // a black box drawn twice restores the scene
  if (s.ElectronCount == 0) return 0;

  // No event is handled during a pass, so the slider reads the same before every
  // electron: voltage and field are worked out once, with the same values.
  s.CounterVoltage = counterPosition / kHundredthsPerVolt;
  s.FieldForce = kElectronCharge * s.CounterVoltage * kCounterFieldFactor / s.PlateGap;
  s.FieldAcceleration = s.FieldForce / kElectronMass;
  const Real dt = s.FrameTimeStep;
  const Real velocityGain = s.FieldAcceleration * dt;  // m/s per frame
  pen.Width = 1;
  pen.Color = kBlack;

  // The stepping loop calls nothing, so the compiler keeps the frame's constants in
  // x87 registers; 80-bit loads and stores are the slow part. Box moves and
  // absorptions are noted and dealt with afterwards: inverting boxes commute, and
  // removing after the pass leaves the same swarm as removing during it.
  const std::int32_t count = s.ElectronCount;
  std::array<BoxMove, kElectronSlots> moves;
  std::array<std::int32_t, kElectronSlots> absorbed;
  int moveCount = 0;
  int absorbedCount = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    TElectron& e = s.Electrons[i];
    const Real vx = e.VX + velocityGain;
    const Real x = e.X + vx * dt;  // semi-implicit: the new VX moves the electron
    const Real y = e.Y + e.VY * dt;
    e.VX = vx;
    e.X = x;
    e.Y = y;
    const std::int32_t px = BoxColumn(x);
    const std::int32_t py = BoxRow(y);
    if (px != e.PixX || py != e.PixY) {
      moves[moveCount++] = {e.PixX, e.PixY, px, py};
      e.PixX = px;
      e.PixY = py;
    }
    if (!WellInside(px, py) && Absorbed(x, y)) absorbed[absorbedCount++] = i;
  }

  for (int m = 0; m < moveCount; ++m) {
    const BoxMove& move = moves[m];
    s.SceneBitmap.Rectangle(move.fromX, move.fromY, move.fromX + kBoxSize, move.fromY + kBoxSize);
    s.SceneBitmap.Rectangle(move.toX, move.toY, move.toX + kBoxSize, move.toY + kBoxSize);
  }
  RemoveElectrons(s, absorbed.data(), absorbedCount);  // their last boxes stay, outside the shown area
  return count;
}

void AdvanceFrame(SimulationState& s, RandomSource& random, int counterPosition) {
  const int stepped = StepSwarm(s, counterPosition);
  ++s.FramesRun;
  ++s.FramesSinceEmission;
  s.FrameTimeStep = s.TimeStep;
  EmitIfDue(s, random, stepped);
}

void RunSimulation(SimulationState& s, LoopHost& host, RandomSource& random) {
  SetUpRun(s, host);
  // Too deep already: the innermost loop goes on animating for this entry, so a held
  // key cannot nest loops until the stack overflows.
  if (s.RunningLoops >= kMaxNestingDepth) return;

  ++s.RunningLoops;
  FramePacer pacer(host);
  for (;;) {
    pacer.WaitForNextFrame();
    host.ProcessMessages();
    if (s.Paused) {
      // Held: only events are handled, without spinning, and the stop request waits.
      while (s.Paused) host.WaitForMessages(host.Now() + kPauseWaitSlice);
      pacer.Restart();
    }
    AdvanceFrame(s, random, host.CounterPosition());
    host.CopySceneToView();  // an emission draws nothing: the view shows the pass
    if (s.StopRequested) break;
  }
  --s.RunningLoops;

  if (!s.LampOn) host.RefreshSceneView();  // takes the last frame off the view
}

}  // namespace core

#include "SimulationLoop.h"

#include <cmath>

#include "FramePacer.h"
#include "Swarm.h"

namespace core {

namespace {
void SetUp(SimulationState& s, LoopHost& host) {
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

long double TimeStepFor(int speedPosition) { return speedPosition * kTimePerSpeedUnit; }

std::int32_t EmissionIntervalFor(long double timeStep) { return RoundToInt(kEmissionPeriod / timeStep); }

int StepSwarm(SimulationState& s, int counterPosition) {
  Pen& pen = s.SceneBitmap.CanvasPen();
  pen.Mode = PenMode::NotXor;  // a black box drawn twice restores the scene
  if (s.ElectronCount == 0) return 0;

  // No event is handled during a pass, so the slider reads the same before every
  // electron: voltage and field are worked out once, with the same values.
  s.CounterVoltage = counterPosition / kHundredthsPerVolt;
  s.FieldForce = kElectronCharge * s.CounterVoltage * kCounterFieldFactor / s.PlateGap;
  s.FieldAcceleration = s.FieldForce / kElectronMass;
  const long double acceleration = s.FieldAcceleration;
  const long double dt = s.FrameTimeStep;
  pen.Width = 1;
  pen.Color = kBlack;

  int stepped = 0;
  std::int32_t i = 1;
  while (i <= s.ElectronCount) {
    ++stepped;
    TElectron& e = s.Electrons[i];
    // Worked in registers, stored once: 80-bit loads and stores are the slow part.
    const long double vx = e.VX + acceleration * dt;
    const long double x = e.X + vx * dt;  // semi-implicit: the new VX moves the electron
    const long double y = e.Y + e.VY * dt;
    e.VX = vx;
    e.X = x;
    e.Y = y;
    const std::int32_t px = BoxColumn(x);
    const std::int32_t py = BoxRow(y);
    if (px != e.PixX || py != e.PixY) {
      s.SceneBitmap.Rectangle(e.PixX, e.PixY, e.PixX + kBoxSize, e.PixY + kBoxSize);
      s.SceneBitmap.Rectangle(px, py, px + kBoxSize, py + kBoxSize);
      e.PixX = px;
      e.PixY = py;
    }
    if (x <= kCathodeX || x > kAnodeX || y <= kLowestY || y >= kHighestY) {
      RemoveElectron(s, i);  // its last box stays, outside the shown area
    } else {
      ++i;
    }
  }
  return stepped;
}

void RunSimulation(SimulationState& s, LoopHost& host, RandomSource& random) {
  SetUp(s, host);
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
    const int stepped = StepSwarm(s, host.CounterPosition());
    host.CopySceneToView();
    ++s.FramesRun;
    ++s.FramesSinceEmission;
    s.FrameTimeStep = s.TimeStep;
    EmitIfDue(s, random, stepped);
    if (s.StopRequested) break;
  }
  --s.RunningLoops;

  if (!s.LampOn) host.RefreshSceneView();  // takes the last frame off the view
}

}  // namespace core

#pragma once
// The shared state of the simulation: one plain object that the main window owns
// for the whole run. The controls' handlers and the frame loop read and write its
// fields directly; nothing here notifies anyone.

#include <array>
#include <cstdint>

#include "Bitmap.h"
#include "Constants.h"
#include "Electron.h"

namespace core {

struct SimulationState {
  // Slots 1 .. kElectronSlots; slot 0 is never used, so indices read as in the model.
  // The live electrons are slots 1 .. ElectronCount, oldest first.
  std::array<TElectron, kElectronSlots + 1> Electrons{};
  std::int32_t ElectronCount = 0;    // 0 .. kMaxLiveElectrons

  ElectronMotion NewElectron{};      // built by the emission recipe
  double EmissionSpeed = 0;          // m/s, sqrt(kTwiceChargeToMass × MaxEnergy)
  double EmissionAngle = 0;          // whole degrees, -40 .. +39, from +X towards +Y

  double MaxEnergy = kNoEmissionEnergy;  // eV, also the stopping voltage in V
  Real CounterVoltage = 0;        // V, TrackBar1.Position / 100 once set
  double PlateGap = kPlateGap;           // m
  Real TimeStep = 0;              // s of simulated time per frame
  Real FrameTimeStep = 0;         // s, the TimeStep used by one frame's pass
  std::int32_t EmissionInterval = 0;     // frames between emissions before the brightness factor
  std::int32_t FramesSinceEmission = 0;  // frames
  Real FieldForce = 0;            // N on one electron
  Real FieldAcceleration = 0;     // m/s²
  double MeterCurrent = 0;               // µA, 0 .. 7

  bool LampOn = false;
  bool BrightLamp = true;   // "hell"; false for "dunkler"
  bool Paused = false;      // the innermost frame loop is held
  bool StopRequested = false;  // every running frame loop is to end

  Bitmap SceneBitmap{kSceneWidth, kSceneHeight};

  // Bookkeeping of the frame loop, not part of the model: how many loops are running,
  // and how many frames have run since start-up (for measuring the frame rate).
  int RunningLoops = 0;
  std::uint64_t FramesRun = 0;
};

}  // namespace core

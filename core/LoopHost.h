#pragma once
// What the frame loop needs from the window around it. The program fills this in
// with the real controls; tests use a scripted fake.

#include <chrono>

namespace core {

class LoopHost {
 public:
  using Clock = std::chrono::steady_clock;
  virtual ~LoopHost() = default;

  // Handles every pending window event, then returns. Handlers may re-enter
  // RunSimulation from here.
  virtual void ProcessMessages() = 0;
  // Handles events as they arrive; returns once some were handled or `deadline`
  // has passed. Costs no processor time while nothing happens.
  virtual void WaitForMessages(Clock::time_point deadline) = 0;
  virtual Clock::time_point Now() = 0;

  virtual int CounterPosition() = 0;  // TrackBar1.Position, 1 .. 200 (hundredths of a volt)
  virtual int SpeedPosition() = 0;    // ScrollBar2.Position, 1 .. 200

  // The readouts, written once per run in its set-up.
  virtual void ShowCounterVoltage() = 0;
  virtual void UpdateMeterForRun() = 0;  // current, meter text and needle, without the lamp test

  // Puts SceneBitmap into the scene view at (kSceneViewOffsetX, kSceneViewOffsetY).
  virtual void CopySceneToView() = 0;
  // Repaints the scene view at once: it shows the lamp view beneath, without electrons.
  virtual void RefreshSceneView() = 0;
};

}  // namespace core

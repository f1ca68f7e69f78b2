#pragma once
// The frame loop's view of the page. The page cannot be pumped from inside a frame:
// it hands in the controls' positions and the time of each animation frame, and
// reads the readouts back after a call, so the calls the loop makes here only note.

#include <chrono>

#include "LoopHost.h"
#include "SimulationState.h"

namespace web {

class BrowserHost final : public core::LoopHost {
 public:
  explicit BrowserHost(core::SimulationState& state) : state_(state) {}

  int counterPosition = 10;  // the slider, hundredths of a volt (1 .. 200)
  int speedPosition = 50;    // the speed bar (1 .. 200)
  Clock::time_point now{};   // the page's clock at the present animation frame

  void ProcessMessages() override {}
  void WaitForMessages(Clock::time_point) override {}
  Clock::time_point Now() override { return now; }
  int CounterPosition() override { return counterPosition; }
  int SpeedPosition() override { return speedPosition; }
  void ShowCounterVoltage() override {}
  // The run's set-up writes the meter as with the lamp on, as the desktop does.
  void UpdateMeterForRun() override;
  void CopySceneToView() override {}
  void RefreshSceneView() override {}

 private:
  core::SimulationState& state_;
};

}  // namespace web

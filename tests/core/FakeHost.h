#pragma once
// A scripted window for the frame loop: a fake clock, fixed control positions and
// a hook that plays the part of the event handlers run by the pump.

#include <chrono>
#include <functional>

#include "LoopHost.h"

class FakeHost : public core::LoopHost {
 public:
  int counterPosition = 10;   // TrackBar1, hundredths of a volt
  int speedPosition = 50;     // ScrollBar2
  std::chrono::nanoseconds pumpCost{0};  // fake time that every pump takes
  std::function<void()> onPump;          // the handlers due at this pump
  std::function<void()> onWait;          // the handlers due while the loop waits

  int pumps = 0;
  int waits = 0;
  int copies = 0;
  int refreshes = 0;
  int voltageTexts = 0;
  int meterUpdates = 0;
  Clock::time_point now{};

  void ProcessMessages() override {
    ++pumps;
    now += pumpCost;
    if (onPump) onPump();
  }
  void WaitForMessages(Clock::time_point deadline) override {
    ++waits;
    if (deadline > now) now = deadline;
    if (onWait) onWait();
  }
  Clock::time_point Now() override { return now; }
  int CounterPosition() override { return counterPosition; }
  int SpeedPosition() override { return speedPosition; }
  void ShowCounterVoltage() override { ++voltageTexts; }
  void UpdateMeterForRun() override { ++meterUpdates; }
  void CopySceneToView() override { ++copies; }
  void RefreshSceneView() override { ++refreshes; }
};

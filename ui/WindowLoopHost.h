#pragma once
// The frame loop's view of the main window: Qt's event queue, the two controls it
// reads, the readouts it writes once per run and the scene view.

#include <QTimer>
#include <chrono>

#include "FramePacer.h"
#include "LoopHost.h"

class TForm1;

class WindowLoopHost final : public core::LoopHost {
 public:
  explicit WindowLoopHost(TForm1& form);

  void ProcessMessages() override;
  void WaitForMessages(Clock::time_point deadline) override;
  Clock::time_point Now() override { return Clock::now(); }
  int CounterPosition() override;
  int SpeedPosition() override;
  void ShowCounterVoltage() override;
  void UpdateMeterForRun() override;
  void CopySceneToView() override;
  void RefreshSceneView() override;

 private:
  // A pump costs a system call even when nothing is pending, and frames inside a burst
  // follow each other within microseconds. Within one nominal frame period of the last
  // pump or wait the next pump is left out: an event then waits at most that plus the
  // frame under way, as long as with evenly spaced frames that each pump once.
  static constexpr std::chrono::nanoseconds kPumpInterval = core::FramePacer::kFramePeriod;

  TForm1& form_;
  QTimer wake_;  // ends a wait at its deadline when no event does
  Clock::time_point lastPump_{};  // when events were last handled
};

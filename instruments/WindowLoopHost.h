#pragma once
// The frame loop's view of the main window: Qt's event queue, the two controls it
// reads, the readouts it writes once per run and the scene view.

#include <QTimer>
#include <chrono>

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
  // follow each other within microseconds. Within this much wall time of the last pump
  // or wait the next pump is left out: an event then waits for at most this plus the
  // frame under way, still less than the 100 µs between two frames at the nominal rate.
  static constexpr std::chrono::microseconds kPumpInterval{50};

  TForm1& form_;
  QTimer wake_;  // ends a wait at its deadline when no event does
  Clock::time_point lastPump_{};  // when events were last handled
};

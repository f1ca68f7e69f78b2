#pragma once
// The frame loop's view of the main window: Qt's event queue, the two controls it
// reads, the readouts it writes once per run and the scene view.

#include <QTimer>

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
  TForm1& form_;
  QTimer wake_;  // ends a wait at its deadline when no event does
};

#include "WindowLoopHost.h"

#include <QCoreApplication>
#include <chrono>

#include "Constants.h"
#include "Form1.h"
#include "SimulationLoop.h"

WindowLoopHost::WindowLoopHost(TForm1& form) : form_(form) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
}

void WindowLoopHost::ProcessMessages() {
  const auto now = Clock::now();
  if (now - lastPump_ < kPumpInterval) return;
  lastPump_ = now;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WindowLoopHost::WaitForMessages(Clock::time_point deadline) {
  form_.PaintBox1->UpdateNowIfDue();  // a burst of frames has ended: show its last one
  const auto now = Clock::now();
  const auto remaining = deadline - now;
  lastPump_ = now;
  if (remaining <= Clock::duration::zero()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer's event ends the wait if nothing else arrives first.
  wake_.start(std::chrono::ceil<std::chrono::milliseconds>(remaining));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  lastPump_ = Clock::now();
}

int WindowLoopHost::CounterPosition() { return form_.TrackBar1->Position(); }

int WindowLoopHost::SpeedPosition() { return form_.ScrollBar2->Position(); }

void WindowLoopHost::ShowCounterVoltage() { form_.ShowCounterVoltage(); }

// The run's set-up leaves out the lamp test, which changes nothing there since the energy
// is the no-emission value whenever the lamp is off.
void WindowLoopHost::UpdateMeterForRun() {
  form_.Model.WriteMeter(true);
  form_.ShowMeter();
}

void WindowLoopHost::CopySceneToView() {
  form_.PaintBox1->Canvas().Draw(core::kSceneViewOffsetX, core::kSceneViewOffsetY, form_.State.SceneBitmap);
}

void WindowLoopHost::RefreshSceneView() { form_.PaintBox1->Refresh(); }

void TForm1::RunSimulation() {
  WindowLoopHost host(*this);
  core::RunSimulation(State, host, Random);
}

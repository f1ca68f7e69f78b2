#pragma once
// Drives the real main window on the offscreen platform. A click that enters the
// frame loop returns only when the loop ends, so a test is a list of steps, each run
// from a timer that is set before the step runs: the next step then fires inside
// whatever loop the step entered, as a user's next click would.

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "Form1.h"

class FormHarness {
 public:
  static constexpr int kStepGapMs = 60;
  struct Step {
    template <class Action>
    Step(Action action, int msToNext = kStepGapMs) : run(std::move(action)), delayMs(msToNext) {}
    std::function<void()> run;
    int delayMs;  // before the next step, during which the frame loop runs on
  };
  // Only ends a run that hangs: a machine busy with other work may take long over many steps.
  static constexpr int kWatchdogMs = 60000;

  FormHarness() : form_(std::make_unique<TForm1>()) {
    form_->Random.Reseed(20261217);
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) qFatal("the main window did not become active");
  }

  TForm1& form() { return *form_; }
  TForm1* operator->() { return form_.get(); }

  // Runs the steps, each kStepGapMs (or its own delay) after the one before, and returns when the last has run and no frame
  // loop runs any more. A failed check inside a step ends only that step; a watchdog
  // ends every loop should a test forget to.
  void Run(std::vector<Step> steps) {
    steps_ = std::move(steps);
    lastRan_ = false;
    // Each run its own watchdog: one of an earlier run never ends a later one.
    const int run = ++runs_;
    QTimer::singleShot(kWatchdogMs, form_.get(), [this, run] {
      if (run != runs_ || (lastRan_ && form_->State.RunningLoops == 0)) return;
      QTest::qFail("watchdog: the steps did not end", __FILE__, __LINE__);
      form_->State.Paused = false;
      form_->State.StopRequested = true;
    });
    RunStep(0);
    while (!(lastRan_ && form_->State.RunningLoops == 0)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
  }

  // The usual start: "Simulation" takes the intro away, "Einschalten" enters the loop.
  std::vector<Step> LampOn() {
    return {Click(form_->Button1), Click(form_->Button4)};
  }

  Step Click(QAbstractButton* button) {
    return Step([button] { button->click(); });
  }
  // Lets the program run on for `ms` before the next step.
  static Step Wait(int ms) { return Step([] {}, ms); }

  QImage Shot() const { return form_->grab().toImage(); }
  // A pixel as the screen shows it, in window coordinates.
  QRgb PixelAt(int x, int y) const { return Shot().pixel(x, y) | 0xFF000000u; }

 private:
  void RunStep(std::size_t i) {
    if (i >= steps_.size()) return;
    if (i + 1 < steps_.size()) {
      QTimer::singleShot(steps_[i].delayMs, form_.get(), [this, i] { RunStep(i + 1); });
    }
    const std::function<void()> action = steps_[i].run;
    if (i + 1 == steps_.size()) lastRan_ = true;
    action();
  }

  std::unique_ptr<TForm1> form_;
  std::vector<Step> steps_;
  bool lastRan_ = false;
  int runs_ = 0;
};

// Two pictures with the same pixels, whatever their storage format.
inline bool SamePicture(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Joins step lists: LampOn() + std::vector<Step>{...}.
inline std::vector<FormHarness::Step> operator+(std::vector<FormHarness::Step> a,
                                                const std::vector<FormHarness::Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

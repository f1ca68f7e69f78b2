/*
 * Connects the evaluation window with the main form through callbacks and signals, and takes the
 * callbacks back before deleting the window.
 */
#include "SeriesHookup.h"

#include "Form1.h"
#include "ToneSwitch.h"

namespace evaluation {

SeriesHookup::SeriesHookup(TForm1& form)
    : form_(form), view_(form), window_(new EvaluationWindow(view_, &form)) {
  form.OpenSeries = [this] { window_->Open(); };
  form.ConfirmClose = [this] { return ConfirmClose(); };
  form.addAction(window_->RecordAction());
  QObject::connect(&window_->Tasks(), &TaskActions::TaskOpened, &form,
                   [&form](const lesson::Task& task) { form.UseSamples(task.workFunctions); });
  QObject::connect(&window_->Tasks(), &TaskActions::TaskClosed, &form, [&form] { form.UseSamples({}); });
  QObject::connect(window_, &EvaluationWindow::Recorded, &form, [&form] { form.Tone->Cue(experiment::Cue::Reading); });
}

// The callbacks reach into window_, and the record action comes from it, so both leave the form
// before the delete.
SeriesHookup::~SeriesHookup() {
  form_.OpenSeries = nullptr;
  form_.ConfirmClose = nullptr;
  form_.removeAction(window_->RecordAction());
  delete window_;
}

// Remembers a yes but not a refusal, so the next attempt to close asks again.
bool SeriesHookup::ConfirmClose() {
  if (!closeConfirmed_) closeConfirmed_ = window_->ConfirmDiscard();
  return closeConfirmed_;
}

}  // namespace evaluation

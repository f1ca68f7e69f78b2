#pragma once
// Joins the measurement series to the main window: "Messreihe" opens it, the record
// shortcut works in the main window too, and ending the program first asks about
// unsaved rows.

#include "EvaluationWindow.h"
#include "MainWindowView.h"

class TForm1;

namespace evaluation {

class SeriesHookup {
 public:
  explicit SeriesHookup(TForm1& form);
  ~SeriesHookup();
  SeriesHookup(const SeriesHookup&) = delete;
  SeriesHookup& operator=(const SeriesHookup&) = delete;

  EvaluationWindow& Window() { return *window_; }

 private:
  // The question before closing is asked once; "Ende" closes the window afterwards.
  bool ConfirmClose();

  TForm1& form_;
  MainWindowView view_;
  EvaluationWindow* window_;  // a window of its own above the main window, which owns it
  bool closeConfirmed_ = false;
};

}  // namespace evaluation

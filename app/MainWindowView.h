#pragma once
// The read-only view of the main window's apparatus and instruments.

#include "ExperimentView.h"

class TForm1;

namespace evaluation {

class MainWindowView : public ExperimentView {
 public:
  explicit MainWindowView(const TForm1& form) : form_(form) {}
  LiveReading Current() const override;

 private:
  const TForm1& form_;
};

}  // namespace evaluation

#pragma once
// What the evaluation may know of the running experiment: a read-only view of the
// apparatus and the instruments as the main window shows them.

#include "Reading.h"

namespace evaluation {

struct LiveReading {
  bool lampOn = false;
  series::Reading reading;  // filter, cathode, brightness, U and I as shown
};

class ExperimentView {
 public:
  virtual ~ExperimentView() = default;
  virtual LiveReading Current() const = 0;
};

}  // namespace evaluation

/*
 * Copies the apparatus's present state from the form into one reading, passing voltage and current
 * through the series' own conversions on the way.
 */
#include "MainWindowView.h"

#include "Form1.h"

namespace evaluation {

LiveReading MainWindowView::Current() const {
  const TForm1& f = form_;
  LiveReading live;
  live.lampOn = f.State.LampOn;
  series::Reading& r = live.reading;
  r.filter = f.Model.Filter();
  r.cathode = f.Model.MeasuredCathode();
  r.bright = f.Model.Bright();
  r.voltage = series::ReadingVoltage(f.Model.CounterPosition());
  r.current = series::AsShown(f.State.MeterCurrent);
  return live;
}

}  // namespace evaluation

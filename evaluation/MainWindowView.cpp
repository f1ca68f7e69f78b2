/*
 * Reads the main window's lamp state and controls into one LiveReading, with voltage and current
 * passed through the series library's conversions.
 */
#include "MainWindowView.h"

#include <array>

#include "Form1.h"

namespace evaluation {

LiveReading MainWindowView::Current() const {
  const TForm1& f = form_;
  LiveReading live;
  live.lampOn = f.State.LampOn;
  series::Reading& r = live.reading;
  // The position becomes the filter number: b3 checked gives 2. With none checked, r.filter keeps
  // its initial value.
  const std::array<const tk::RadioButton*, series::kFilterCount> filters{f.b1, f.b2, f.b3, f.b4, f.b5};
  for (int i = 0; i < series::kFilterCount; ++i) {
    if (filters[i]->Checked()) r.filter = i;
  }
  // The order must match series::Cathode, as the position is cast to it.
  const std::array<const tk::RadioButton*, series::kCathodeCount> cathodes{f.WolfCaes, f.Caesium, f.Natrium,
                                                                           f.Kalium};
  for (int i = 0; i < series::kCathodeCount; ++i) {
    if (cathodes[i]->Checked()) r.cathode = static_cast<series::Cathode>(i);
  }
  r.bright = f.hell->Checked();
  r.voltage = series::ReadingVoltage(f.State.CounterVoltage, f.TrackBar1->Position());
  r.current = series::AsShown(f.State.MeterCurrent);
  return live;
}

}  // namespace evaluation

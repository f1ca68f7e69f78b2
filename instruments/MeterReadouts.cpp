/*
 * Carries the simulation state to the voltage text, the current text and the needle.
 * State.MeterCurrent links the steps: WriteMeterReading stores it, and the drawing reads it back.
 */
#include "MeterReadouts.h"

#include "Form1.h"
#include "InstrumentMath.h"

QString MeterTextFor(double meterCurrent) {
  return QString::fromStdString(instruments::MeterText(meterCurrent, DecimalSeparator()));
}

QString CounterVoltageTextFor(long double counterVoltage, int sliderPosition, int decimals) {
  return QString::fromStdString(
      instruments::CounterVoltageText(counterVoltage, sliderPosition, decimals, DecimalSeparator()));
}

void TForm1::ShowCounterVoltage() {
  Memo1->SetText(CounterVoltageTextFor(State.CounterVoltage, TrackBar1->Position(), 2));
}

// The current is stored first because DrawMeterNeedle takes no argument and reads it from the
// state.
void WriteMeterReading(TForm1& form, bool lampOn) {
  core::SimulationState& s = form.State;
  s.MeterCurrent = instruments::MeterCurrentFor(s.MaxEnergy, s.CounterVoltage, lampOn, s.BrightLamp);
  form.Edit1->SetText(MeterTextFor(s.MeterCurrent));
  form.DrawMeterNeedle();
  form.DescribeScene();
  form.DescribeReading();
}

void TForm1::UpdateMeter() { WriteMeterReading(*this, State.LampOn); }

// Draws whatever current is stored and computes nothing, so a caller that wants the needle at zero
// must set State.MeterCurrent before the call. Edit1 is left as it is.
void TForm1::DrawMeterNeedle() {
  const instruments::PixelPoint end = instruments::NeedleEndPoint(State.MeterCurrent);
  PaintBox3->Refresh();  // the old needle goes, the meter face shows
  tk::Canvas& canvas = PaintBox3->Canvas();
  canvas.Pen().Color = instruments::kNeedleColor;
  canvas.Pen().Width = instruments::kNeedlePenWidth;
  canvas.MoveTo(instruments::kNeedlePivotX, instruments::kNeedlePivotY);
  canvas.LineTo(end.X, end.Y);
  PaintBox3->SetReading(State.MeterCurrent);
}

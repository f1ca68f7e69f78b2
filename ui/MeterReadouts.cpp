// The readouts: the voltage text, the meter's text and needle, as the model gives them.

#include "Form1.h"
#include "InstrumentMath.h"
#include "ToneSwitch.h"

void TForm1::ShowCounterVoltage() { Memo1->SetText(QString::fromStdString(Model.VoltageText())); }

void TForm1::ShowMeter() {
  Edit1->SetText(QString::fromStdString(Model.MeterText()));
  DrawMeterNeedle();
  DescribeScene();
  DescribeReading();
  Tone->Follow();
}

void TForm1::UpdateMeter() {
  Model.WriteMeter(Model.LampOn());
  ShowMeter();
}

void TForm1::DrawMeterNeedle() {
  const instruments::PixelPoint end = Model.NeedleEnd();
  PaintBox3->Refresh();  // the old needle goes, the meter face shows
  tk::Canvas& canvas = PaintBox3->Canvas();
  canvas.Pen().Color = instruments::kNeedleColor;
  canvas.Pen().Width = instruments::kNeedlePenWidth;
  canvas.MoveTo(instruments::kNeedlePivotX, instruments::kNeedlePivotY);
  canvas.LineTo(end.X, end.Y);
  PaintBox3->SetReading(State.MeterCurrent);
}

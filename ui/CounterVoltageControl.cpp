// The counter-voltage slider, its arrow pair and the potentiometer's wiper, and the
// activation reset of the instruments.

#include "Form1.h"
#include "InstrumentMath.h"

void TForm1::TrackBar1Change() {
  UpDown1->SetFocus();
  UpDown1->SetPosition(TrackBar1->Position());
  Model.SetCounterPosition(TrackBar1->Position());
  ShowCounterVoltage();
  ShowMeter();
  PaintBox2->Refresh();  // the old wiper goes; PaintBox2Paint draws the new one
  if (UserChanged) UserChanged(speech::Change::Voltage);
}

void TForm1::UpDown1Click() {
  // At either end the arrows did not move, so the slider does not change either.
  TrackBar1->SetPosition(UpDown1->Position());
}

void TForm1::PaintBox2Paint() {
  PaintBox2->Canvas().Pen().Width = instruments::kWiperPenWidth;
  PaintBox2->Canvas().Pen().Color = instruments::kWiperColor;
  DrawWiperArrow();
}

void TForm1::DrawWiperArrow() {
  using namespace instruments;
  const int x = Model.WiperX();
  tk::Canvas& canvas = PaintBox2->Canvas();
  canvas.MoveTo(kWireStartX, kWireY);
  canvas.LineTo(x, kWireY);
  canvas.LineTo(x, kWiperTipY);
  canvas.LineTo(x + kBarbDX, kBarbY);
  canvas.MoveTo(x, kWiperTipY);
  canvas.LineTo(x - kBarbDX, kBarbY);
}

void TForm1::FormActivate() {
  imageLeer->AssignPicture(*ImageNull);
  // One decimal here, from the stored value: "0,0 V" before the slider was first used.
  Memo1->SetText(QString::fromStdString(Model.VoltageText(1)));
  PaintBox2->Refresh();  // PaintBox2Paint draws the wiper
  Model.ResetMeter();
  DrawMeterNeedle();
}

// Start-up, the intro page's "Simulation", "INFO", "Ende", "Messreihe", "Ton" and the close request.

#include <QCoreApplication>
#include <chrono>

#include "Form1.h"
#include "Swarm.h"
#include "ToneSwitch.h"
#include "toolkit/BitmapDraw.h"

void TForm1::FormCreate() {
  State.BrightLamp = true;
  SetColor(0x373737);
  TrackBar1->SetBackgroundColor(tk::clBlack);
  State.StopRequested = false;
  State.Paused = false;
  State.LampOn = false;
  tk::DrawPicture(State.SceneBitmap, 0, 0, ImageNull->Picture());
  Random = core::SeededRandom::FromClock();
  State.CounterVoltage = 0;
  ApplyApparatus();
  core::ClearElectrons(State);
  core::SeedElectrons(State, Random);
}

void TForm1::Button1Click() {
  State.StopRequested = false;
  Panel5->SetVisible(false);
  ApplyApparatus();  // the tone follows
  if (State.LampOn) RunSimulation();
  // Let the uncovered window paint before the needle is drawn over it.
  QCoreApplication::processEvents();
  DrawMeterNeedle();
}

void TForm1::Button3Click() {
  State.StopRequested = true;
  PaintBox1->Refresh();
  Panel5->SetVisible(true);
  Button1->SetFocus();
  Tone->Follow();
}

void TForm1::Button2Click() {
  if (ConfirmClose && !ConfirmClose()) return;
  Tone->End();
  State.LampOn = false;
  State.Paused = false;
  Close();
}

// Closing is refused only by the question about an unsaved measurement series; a held
// loop must be released so that it can end.
void TForm1::FormCloseQuery(bool& canClose) {
  if (ConfirmClose && !ConfirmClose()) {
    canClose = false;
    return;
  }
  State.StopRequested = true;
  State.Paused = false;
  Tone->End();
}

void TForm1::SeriesButtonClick() {
  if (OpenSeries) OpenSeries();
}

void TForm1::ToneButtonClick() { Tone->Toggle(); }

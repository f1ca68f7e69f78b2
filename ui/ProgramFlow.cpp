// Start-up, the intro page's "Simulation", "INFO", "Ende", "Messreihe" and the close request.

#include <QCoreApplication>
#include <chrono>

#include "Form1.h"
#include "Swarm.h"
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
  ApplyApparatus();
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
}

void TForm1::Button2Click() {
  if (ConfirmClose && !ConfirmClose()) return;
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
}

void TForm1::SeriesButtonClick() {
  if (OpenSeries) OpenSeries();
}

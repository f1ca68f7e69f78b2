// The speed bar and "Pause" / "Weiter".

#include "Form1.h"
#include "SimulationLoop.h"

// The interval is derived from the new TimeStep, so the step must be stored first.
void TForm1::ScrollBar2Change() {
  State.TimeStep = core::TimeStepFor(ScrollBar2->Position());
  State.EmissionInterval = core::EmissionIntervalFor(State.TimeStep);
}

// Only sets the flag and swaps the buttons.
void TForm1::Button6Click() {
  State.Paused = true;
  Button6->SetVisible(false);
  Button7->SetVisible(true);
}

void TForm1::Button7Click() {
  State.Paused = false;
  Button7->SetVisible(false);
  Button6->SetVisible(true);
}

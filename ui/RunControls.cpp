// The speed bar and "Pause" / "Weiter".

#include "Form1.h"
#include "ToneSwitch.h"

void TForm1::ScrollBar2Change() { Model.SetSpeed(ScrollBar2->Position()); }

void TForm1::Button6Click() {
  Model.SetPaused(true);
  // Hiding a button that holds the focus passes the focus to the window, so the button shown next
  // does not get it.
  Button6->SetVisible(false);
  Button7->SetVisible(true);
  Tone->Follow();
}

void TForm1::Button7Click() {
  Model.SetPaused(false);
  Button7->SetVisible(false);
  Button6->SetVisible(true);
  Tone->Follow();
}

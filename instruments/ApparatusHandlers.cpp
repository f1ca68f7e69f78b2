// Filter, cathode, brightness and the lamp switch: they set the electrons' energy and
// the lamp picture, and decide whether the frame loop is entered.

#include <array>

#include "Form1.h"
#include "InstrumentMath.h"
#include "SimulationLoop.h"
#include "Swarm.h"
#include "toolkit/BitmapDraw.h"

namespace {

// A filter change or a cathode change enters the frame loop only with the lamp on.
void ApplyAndRunIfLit(TForm1& form) {
  form.ApplyApparatus();
  if (form.State.LampOn) form.RunSimulation();
}

// A new brightness starts a fresh swarm and shows the matching lamp picture; with the
// lamp on the meter follows the new emission rate at once.
void ChangeBrightness(TForm1& form, bool bright) {
  core::ClearElectrons(form.State);
  core::SeedElectrons(form.State, form.Random);
  form.State.BrightLamp = bright;
  form.ApplyApparatus();
  if (form.State.LampOn) form.UpdateMeter();
}

}  // namespace

void TForm1::ApplyApparatus() {
  PaintBox1->Refresh();
  if (!State.LampOn) {
    State.MaxEnergy = core::kNoEmissionEnergy;
    imageLeer->AssignPicture(*ImageNull);
    tk::DrawPicture(State.SceneBitmap, 0, 0, imageLeer->Picture());
  }
  if (State.LampOn) {
    struct FilterRow {
      tk::RadioButton* button;
      tk::Image* bright;  // "hell"
      tk::Image* dark;    // "dunkler"
    };
    const std::array<FilterRow, instruments::kFilterCount> filters{{{b1, Image1a, Image1b},
                                                                   {b2, Image2a, Image2b},
                                                                   {b3, image3a, Image3b},
                                                                   {b4, image4a, Image4b},
                                                                   {b5, image5a, Image5b}}};
    const std::array<tk::RadioButton*, instruments::kCathodeCount> cathodes{WolfCaes, Caesium, Natrium,
                                                                            Kalium};
    // Separate tests, not a chain: with one member checked per group they pick one cell.
    for (int f = 0; f < instruments::kFilterCount; ++f) {
      if (!filters[f].button->Checked()) continue;
      for (int k = 0; k < instruments::kCathodeCount; ++k) {
        if (cathodes[k]->Checked()) {
          State.MaxEnergy = instruments::MaxEnergyFor(f, static_cast<instruments::Cathode>(k));
        }
      }
      if (hell->Checked()) imageLeer->AssignPicture(*filters[f].bright);
      if (dunkel->Checked()) imageLeer->AssignPicture(*filters[f].dark);
      tk::DrawPicture(State.SceneBitmap, 0, 0, imageLeer->Picture());
    }
  }
  PaintBox1->Refresh();
  DescribeScene();
}

void TForm1::b1Click() { ApplyAndRunIfLit(*this); }
void TForm1::b2Click() { ApplyAndRunIfLit(*this); }
void TForm1::b3Click() { ApplyAndRunIfLit(*this); }
void TForm1::b4Click() { ApplyAndRunIfLit(*this); }
void TForm1::b5Click() { ApplyAndRunIfLit(*this); }
void TForm1::WolfCaesClick() { ApplyAndRunIfLit(*this); }
void TForm1::CaesiumClick() { ApplyAndRunIfLit(*this); }
void TForm1::NatriumClick() { ApplyAndRunIfLit(*this); }
void TForm1::KaliumClick() { ApplyAndRunIfLit(*this); }

// Brightness renews the swarm but never enters the loop: a running one goes on.
void TForm1::hellClick() { ChangeBrightness(*this, true); }
void TForm1::dunkelClick() { ChangeBrightness(*this, false); }

void TForm1::Button4Click() {
  Button4->SetVisible(false);
  Button5->SetVisible(true);
  State.LampOn = true;
  State.StopRequested = false;
  Panel2->SetEnabled(true);
  ApplyApparatus();
  RunSimulation();
}

void TForm1::Button5Click() {
  Button5->SetVisible(false);
  Button4->SetVisible(true);
  Panel2->SetEnabled(false);
  State.LampOn = false;
  State.MeterCurrent = 0.0;
  DrawMeterNeedle();
  ApplyApparatus();
  RunSimulation();  // runs on with the lamp-off energy
}

// Filter, cathode, brightness and the lamp switch: they set the electrons' energy and
// the lamp picture, and decide whether the frame loop is entered.

#include <array>

#include "Form1.h"
#include "ToneSwitch.h"
#include "toolkit/BitmapDraw.h"

namespace {

void Tell(TForm1& form, speech::Change change) {
  if (form.UserChanged) form.UserChanged(change);
}

// A filter or cathode change enters the frame loop only with the lamp on.
void ShowAndRun(TForm1& form, experiment::Run run, speech::Change change) {
  form.ApplyApparatus();
  Tell(form, change);
  if (run == experiment::Run::Enter) form.RunSimulation();
}

// A filter or cathode chosen is heard before the run is entered, which holds the thread.
void Choose(TForm1& form, experiment::Run run, speech::Change change) {
  form.Tone->Cue(experiment::Cue::Apparatus);
  ShowAndRun(form, run, change);
}

// A new brightness starts a fresh swarm and shows the matching lamp picture; with the
// lamp on the meter follows the new emission rate at once.
void ChangeBrightness(TForm1& form, bool bright) {
  form.Model.SelectBrightness(bright);
  form.ApplyApparatus();
  if (form.Model.LampOn()) form.ShowMeter();
  Tell(form, speech::Change::Brightness);
}

}  // namespace

void TForm1::ApplyApparatus() {
  PaintBox1->Refresh();
  Model.ApplySettings();
  // The scene pictures in the model's order: lamp off, the filters "hell", then "dunkler".
  const std::array<tk::Image*, experiment::kPictureCount> pictures{
      ImageNull, Image1a, Image2a, image3a, image4a, image5a, Image1b, Image2b, Image3b, Image4b, Image5b};
  imageLeer->AssignPicture(*pictures[static_cast<std::size_t>(Model.ScenePicture())]);
  tk::DrawPicture(State.SceneBitmap, 0, 0, imageLeer->Picture());
  PaintBox1->Refresh();
  DescribeScene();
  Tone->Follow();
}

void TForm1::UseSamples(std::vector<double> workFunctions) {
  Model.UseSamples(std::move(workFunctions));
  const std::array<tk::RadioButton*, experiment::kCathodeCount> buttons{WolfCaes, Caesium, Natrium, Kalium};
  for (int k = 0; k < experiment::kCathodeCount; ++k) {
    tk::RadioButton& button = *buttons[static_cast<std::size_t>(k)];
    const QString name = QString::fromUtf8(Model.ButtonName(static_cast<experiment::Cathode>(k)));
    button.SetCaption(name);
    button.setAccessibleName(name);
    button.setEnabled(Model.ButtonInUse(static_cast<experiment::Cathode>(k)));
  }
  // A button beyond the task's samples cannot stay chosen; checking the top one runs its click.
  if (!Model.ButtonInUse(Model.SelectedCathode())) {
    buttons[0]->SetChecked(true);
    return;
  }
  ApplyApparatus();
  if (Model.LampOn()) ShowMeter();
}

void TForm1::b1Click() { Choose(*this, Model.SelectFilter(0), speech::Change::Filter); }
void TForm1::b2Click() { Choose(*this, Model.SelectFilter(1), speech::Change::Filter); }
void TForm1::b3Click() { Choose(*this, Model.SelectFilter(2), speech::Change::Filter); }
void TForm1::b4Click() { Choose(*this, Model.SelectFilter(3), speech::Change::Filter); }
void TForm1::b5Click() { Choose(*this, Model.SelectFilter(4), speech::Change::Filter); }
void TForm1::WolfCaesClick() { Choose(*this, Model.SelectCathode(experiment::Cathode::WolfCaes), speech::Change::Cathode); }
void TForm1::CaesiumClick() { Choose(*this, Model.SelectCathode(experiment::Cathode::Caesium), speech::Change::Cathode); }
void TForm1::NatriumClick() { Choose(*this, Model.SelectCathode(experiment::Cathode::Natrium), speech::Change::Cathode); }
void TForm1::KaliumClick() { Choose(*this, Model.SelectCathode(experiment::Cathode::Kalium), speech::Change::Cathode); }

// Brightness renews the swarm but never enters the loop: a running one goes on.
void TForm1::hellClick() { ChangeBrightness(*this, true); }
void TForm1::dunkelClick() { ChangeBrightness(*this, false); }

void TForm1::Button4Click() {
  Button4->SetVisible(false);
  Button5->SetVisible(true);
  const experiment::Run run = Model.SwitchLamp(true);
  Panel2->SetEnabled(true);
  Tone->Cue(experiment::Cue::LampOn);
  ShowAndRun(*this, run, speech::Change::Lamp);
}

void TForm1::Button5Click() {
  Button5->SetVisible(false);
  Button4->SetVisible(true);
  Panel2->SetEnabled(false);
  const experiment::Run run = Model.SwitchLamp(false);
  DrawMeterNeedle();
  Tone->Cue(experiment::Cue::LampOff);
  ShowAndRun(*this, run, speech::Change::Lamp);  // runs on with the lamp-off energy
}

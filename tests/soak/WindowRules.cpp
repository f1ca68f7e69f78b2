/*
 * Works out from the controls and the shared state what the window should hold, and describes
 * disagreements in one list without changing the form. The energy is held against the checked
 * filter and cathode. The meter current is then computed from the MaxEnergy the state actually
 * holds, so a wrong energy is reported as such and does not bring a second report about the
 * current.
 */
#include "WindowRules.h"

#include <array>

#include "instrumentmath/InstrumentMath.h"
#include "SystemLocale.h"

namespace soak {

namespace {

QString Flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Index of the one checked button, or -1 when not exactly one is.
template <std::size_t N>
int CheckedIndex(const std::array<const tk::RadioButton*, N>& group) {
  // -1 also stands for "none seen yet", so an empty group and one with two checked buttons give
  // the same result.
  int checked = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (!group[i]->Checked()) continue;
    if (checked >= 0) return -1;
    checked = static_cast<int>(i);
  }
  return checked;
}

void CheckButtons(const TForm1& f, QStringList& broken) {
  const core::SimulationState& s = f.State;
  // The first comparison catches both buttons shown or both hidden; the second ties Button5 to
  // LampOn. Together they leave one valid picture for each lamp state, so Button4 needs no
  // comparison with LampOn of its own.
  if (f.Button4->Visible() == f.Button5->Visible() || f.Button5->Visible() != s.LampOn) {
    broken << QStringLiteral("lamp buttons: Einschalten shown %1, Ausschalten shown %2, LampOn %3")
                  .arg(Flag(f.Button4->Visible()), Flag(f.Button5->Visible()), Flag(s.LampOn));
  }
  if (f.Button6->Visible() == s.Paused || f.Button7->Visible() != s.Paused) {
    broken << QStringLiteral("pause pair: Pause shown %1, Weiter shown %2, Paused %3")
                  .arg(Flag(f.Button6->Visible()), Flag(f.Button7->Visible()), Flag(s.Paused));
  }
}

void CheckEnergy(const TForm1& f, QStringList& broken) {
  const core::SimulationState& s = f.State;
  // The place in each array becomes the index passed to MaxEnergyFor, and for the cathode also the
  // enum value. The buttons must therefore stay in the order those indices expect.
  const int filter =
      CheckedIndex(std::array<const tk::RadioButton*, instruments::kFilterCount>{f.b1, f.b2, f.b3, f.b4, f.b5});
  const int cathode = CheckedIndex(
      std::array<const tk::RadioButton*, instruments::kCathodeCount>{f.WolfCaes, f.Caesium, f.Natrium, f.Kalium});
  // Without one valid index for each group there is no energy to look up, so the check ends here
  // and -1 never reaches MaxEnergyFor.
  if (filter < 0 || cathode < 0) {
    broken << QStringLiteral("not exactly one filter (%1) and one cathode (%2) checked").arg(filter).arg(cathode);
    return;
  }
  const double expected = s.LampOn ? instruments::MaxEnergyFor(filter, static_cast<instruments::Cathode>(cathode))
                                   : core::kNoEmissionEnergy;
  // Compared exactly, with no tolerance: the state must hold the very value that the lookup
  // returns.
  if (s.MaxEnergy != expected) {
    broken << QStringLiteral("MaxEnergy %1 where filter %2, cathode %3 and LampOn %4 give %5")
                  .arg(s.MaxEnergy)
                  .arg(filter)
                  .arg(cathode)
                  .arg(Flag(s.LampOn))
                  .arg(expected);
  }
}

void CheckReadouts(const TForm1& f, QStringList& broken) {
  const core::SimulationState& s = f.State;
  const int position = f.TrackBar1->Position();
  if (f.UpDown1->Position() != position) {
    broken << QStringLiteral("arrow pair at %1, slider at %2").arg(f.UpDown1->Position()).arg(position);
  }
  // Until the slider first moves or a run starts, the readout shows the activation's text.
  const bool voltageSet = s.CounterVoltage != 0;
  // A CounterVoltage of 0 counts as not yet set, and the slider is then not held against it.
  if (voltageSet && s.CounterVoltage != position / core::kHundredthsPerVolt) {
    broken << QStringLiteral("CounterVoltage %1 V, slider at %2")
                  .arg(static_cast<double>(s.CounterVoltage))
                  .arg(position);
  }
  // The third argument is 1 while the voltage is unset and 2 afterwards, so the expected text
  // follows the same distinction as the check above.
  const QString voltageText = QString::fromStdString(
      instruments::CounterVoltageText(s.CounterVoltage, position, voltageSet ? 2 : 1, SystemLocale()));
  if (f.Memo1->Text() != voltageText) {
    broken << QStringLiteral("voltage readout \"%1\", slider at %2 gives \"%3\"")
                  .arg(f.Memo1->Text())
                  .arg(position)
                  .arg(voltageText);
  }
  const double current = instruments::MeterCurrentFor(s.MaxEnergy, s.CounterVoltage, s.LampOn, s.BrightLamp);
  if (s.MeterCurrent != current) {
    broken << QStringLiteral("MeterCurrent %1 µA where MaxEnergy %2, %3 V, LampOn %4, BrightLamp %5 give %6")
                  .arg(s.MeterCurrent)
                  .arg(s.MaxEnergy)
                  .arg(static_cast<double>(s.CounterVoltage))
                  .arg(Flag(s.LampOn), Flag(s.BrightLamp))
                  .arg(current);
  }
  // Empty until the first reading; typing into it is allowed and lasts until the next one.
  const QString meterText = f.Edit1->Text();
  // Qt sets the modified flag when the user edits the field and clears it on setText, so typed
  // text is left out of the comparison. The text is compared with the state's own MeterCurrent
  // rather than the value computed above, which keeps a wrong current and a stale display apart.
  if (!f.Edit1->isModified() && !meterText.isEmpty() && meterText != QString::fromStdString(instruments::MeterText(s.MeterCurrent, SystemLocale()))) {
    broken << QStringLiteral("meter shows \"%1\" for %2 µA").arg(meterText).arg(s.MeterCurrent);
  }
}

}  // namespace

// An early return in CheckEnergy ends only that check; the readouts are still compared.
QStringList BrokenWindowRules(const TForm1& form) {
  QStringList broken;
  CheckButtons(form, broken);
  CheckEnergy(form, broken);
  CheckReadouts(form, broken);
  return broken;
}

}  // namespace soak

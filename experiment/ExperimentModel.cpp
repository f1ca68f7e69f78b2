/*
 * Translates the user's choices into the shared simulation state and reads the displays back from
 * it. Whatever affects the electrons' energy goes through ApplySettings, which derives MaxEnergy
 * from lamp, filter and the chosen cathode or sample. The meter is a separate step: WriteMeter
 * computes it from that energy, so it has to come after ApplySettings. Filter and cathode changes
 * do not write the meter themselves; they return whether a run must be entered.
 */
#include "ExperimentModel.h"

#include <algorithm>

#include "ApparatusButtons.h"
#include "SimulationLoop.h"
#include "SpokenNames.h"
#include "Swarm.h"

namespace experiment {

namespace {

// The counter-voltage slider as the window's table lays it out: range and start.
const tables::Look& Slider() { return tables::ElementNamed("TrackBar1").look; }

}  // namespace

// Only the slider position is set here; the state's CounterVoltage is first written by
// SetCounterPosition. State and random source are held by reference and must outlive this object.
Experiment::Experiment(core::SimulationState& state, core::RandomSource& random, const numbers::Locale& locale)
    : state_(state), random_(random), locale_(locale), counterPosition_(Slider().position) {}

Run Experiment::SelectFilter(int filter) {
  // An index out of range selects the nearest filter: -1 becomes 0.
  filter_ = std::clamp(filter, 0, kFilterCount - 1);
  ApplySettings();
  return state_.LampOn ? Run::Enter : Run::Unchanged;
}

Run Experiment::SelectCathode(Cathode cathode) {
  cathode_ = cathode;
  ApplySettings();
  return state_.LampOn ? Run::Enter : Run::Unchanged;
}

void Experiment::SelectBrightness(bool bright) {
  // The old swarm goes first, so that the seeding starts from an empty one. This happens with the
  // lamp off as well.
  core::ClearElectrons(state_);
  core::SeedElectrons(state_, random_);
  state_.BrightLamp = bright;
  ApplySettings();
  // Last, because the current depends on both the brightness and the energy set above. With the
  // lamp off the meter keeps its value.
  if (state_.LampOn) WriteMeter(true);
}

Run Experiment::SwitchLamp(bool on) {
  // Set before ApplySettings, which reads it to choose between emission and none.
  state_.LampOn = on;
  if (on) {
    // A stop request left from before must not end the run that is about to be entered.
    state_.StopRequested = false;
  } else {
    ResetMeter();
  }
  ApplySettings();
  return Run::Enter;
}

void Experiment::SetPaused(bool paused) { state_.Paused = paused; }

void Experiment::SetSpeed(int position) {
  state_.TimeStep = core::TimeStepFor(position);
  // Derived from the time step just set, so the two lines cannot be swapped.
  state_.EmissionInterval = core::EmissionIntervalFor(state_.TimeStep);
}

void Experiment::SetCounterPosition(int position) {
  counterPosition_ = std::clamp(position, Slider().min, Slider().max);
  // Position 11 gives 0.11 V.
  state_.CounterVoltage = counterPosition_ / core::kHundredthsPerVolt;
  // Moving the slider with the lamp off also counts as writing the meter, so MeterText is no
  // longer empty afterwards.
  WriteMeter(state_.LampOn);
}

bool Experiment::StepCounter(int step) {
  // Clamped before comparing: with a maximum of 100, a step of 5 from 98 moves to 100 and returns
  // true, and the next one returns false.
  const int next = std::clamp(counterPosition_ + step, Slider().min, Slider().max);
  if (next == counterPosition_) return false;
  SetCounterPosition(next);
  return true;
}

// Changes the energy only: the selected button stays, the meter is not written and no run is asked
// for.
void Experiment::UseSamples(std::vector<double> workFunctions) {
  samples_ = std::move(workFunctions);
  ApplySettings();
}

Cathode Experiment::MeasuredCathode() const {
  return HasSamples() ? tables::SampleCathode(tables::SampleOnButton(cathode_)) : cathode_;
}

bool Experiment::ButtonInUse(Cathode button) const {
  return !HasSamples() || tables::SampleOnButton(button) < SampleCount();
}

std::string_view Experiment::ButtonName(Cathode button) const {
  // A button beyond the task's samples still gets its sample name; ButtonInUse tells whether it
  // counts.
  return HasSamples() ? tables::kSampleNames[static_cast<std::size_t>(tables::SampleOnButton(button))]
                      : tables::kCathodeNames[static_cast<std::size_t>(button)];
}

// The order of the tests matters: a dark lamp overrides everything, then a sample, then the named
// cathode. With two samples, k = 1 uses samples_[1], while k = 2 falls to the third branch and
// emits nothing instead of using the named cathode. Without a task samples_ is empty and the last
// branch applies.
void Experiment::ApplySettings() {
  const auto k = static_cast<std::size_t>(tables::SampleOnButton(cathode_));
  if (!state_.LampOn) {
    state_.MaxEnergy = core::kNoEmissionEnergy;
  } else if (k < samples_.size()) {
    state_.MaxEnergy = tables::EnergyFor(filter_, samples_[k]);
  } else if (!samples_.empty()) {
    state_.MaxEnergy = core::kNoEmissionEnergy;  // a task with fewer samples than buttons
  } else {
    state_.MaxEnergy = instruments::MaxEnergyFor(filter_, cathode_);
  }
}

void Experiment::WriteMeter(bool lampOn) {
  state_.MeterCurrent = instruments::MeterCurrentFor(state_.MaxEnergy, state_.CounterVoltage, lampOn, state_.BrightLamp);
  // Stays true from here on; ResetMeter does not clear it, so after switching the lamp off the
  // text shows zero, not an empty field.
  meterWritten_ = true;
}

void Experiment::ResetMeter() { state_.MeterCurrent = 0; }

int Experiment::ScenePicture() const {
  if (!state_.LampOn) return kLampOffPicture;
  // Filter 2 has picture 3 when bright and, with five filters, picture 8 when dimmed.
  return 1 + filter_ + (state_.BrightLamp ? 0 : kFilterCount);
}

instruments::SceneState Experiment::Scene() const {
  return instruments::SceneStateFor(state_.LampOn, state_.MaxEnergy, state_.CounterVoltage);
}

std::string_view Experiment::SceneWords() const {
  switch (Scene()) {
    case instruments::SceneState::LampOff:
      return tables::kSceneWords.lampOff;
    case instruments::SceneState::NoEmission:
      return tables::kSceneWords.noEmission;
    case instruments::SceneState::AllTurnBack:
      return tables::kSceneWords.allTurnBack;
    case instruments::SceneState::ReachAnode:
      return tables::kSceneWords.reachAnode;
  }
  // Reached only by a value outside the four states.
  return {};
}

std::string Experiment::VoltageText(int decimals) const {
  return instruments::CounterVoltageText(state_.CounterVoltage, counterPosition_, decimals, locale_);
}

std::string Experiment::SliderWords(int position) const {
  // Works from the given position, not from the state, so a position can be spoken without being
  // set.
  return instruments::CounterVoltageText(position / core::kHundredthsPerVolt, position, 2, locale_);
}

std::string Experiment::MeterText() const {
  return meterWritten_ ? instruments::MeterText(state_.MeterCurrent, locale_) : std::string();
}

instruments::PixelPoint Experiment::NeedleEnd() const { return instruments::NeedleEndPoint(state_.MeterCurrent); }

int Experiment::WiperX() const { return instruments::WiperX(counterPosition_); }

std::string Experiment::ReadingWords() const {
  std::string words = SliderWords();
  if (meterWritten_) {
    words += ", " + tables::SpokenName(tables::ElementNamed("Edit1")) + " " + MeterText() + " " + tables::kCurrentUnit;
  }
  return words;
}

}  // namespace experiment

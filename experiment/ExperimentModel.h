#pragma once
// The experiment as both editions run it, free of any window: which filter, cathode and
// brightness are chosen, the lamp, the pause and the counter setting, the rules that
// join them, and what the instruments show. The desktop's handlers and the page's
// bindings call these operations and draw what they return; the frames run elsewhere
// (core::RunSimulation on the desktop, the scene's loop in the page).

#include <string>
#include <string_view>
#include <vector>

#include "InstrumentMath.h"
#include "Random.h"
#include "SimulationState.h"

namespace experiment {

using core::Real;
using instruments::Cathode;
using instruments::kCathodeCount;
using instruments::kFilterCount;

// The scene pictures: the lamp off, then each filter "hell", then each "dunkler".
inline constexpr int kLampOffPicture = 0;
inline constexpr int kPictureCount = 1 + 2 * kFilterCount;

// Whether a change asks whoever owns the frames to enter a run (set it up anew).
enum class Run { Unchanged, Enter };

class Experiment {
 public:
  // Works on the simulation's shared state (energy, voltage, lamp, brightness, pause,
  // meter) and its random source, which a new brightness reseeds the swarm from.
  Experiment(core::SimulationState& state, core::RandomSource& random, const numbers::Locale& locale);

  int Filter() const { return filter_; }              // 0 gelb .. 4 violett
  Cathode SelectedCathode() const { return cathode_; }
  bool Bright() const { return state_.BrightLamp; }
  bool LampOn() const { return state_.LampOn; }
  bool Paused() const { return state_.Paused; }
  int CounterPosition() const { return counterPosition_; }  // hundredths of a volt

  // A task's unknown samples in place of the named cathodes: the cathode buttons select
  // sample 0 .. 3, whose electrons get h·f − W for the hidden work function W (eV), with the
  // same rules as the named cathodes. Empty: the named cathodes.
  void UseSamples(std::vector<double> workFunctions);
  bool HasSamples() const { return !samples_.empty(); }
  int SampleCount() const { return static_cast<int>(samples_.size()); }
  // What a reading taken now is taken on: the selected cathode, or under a task the sample
  // of its button (tables::SampleCathode), so that a series names the sample.
  Cathode MeasuredCathode() const;
  // The name a cathode button shows and a screen reader hears: the cathode's, or under a task
  // its sample's.
  std::string_view ButtonName(Cathode button) const;
  // Whether a cathode button stands for anything: under a task with fewer samples than
  // buttons, those beyond them do not (the top button always does).
  bool ButtonInUse(Cathode button) const;

  // Filter and cathode enter the run only with the lamp on.
  Run SelectFilter(int filter);
  Run SelectCathode(Cathode cathode);
  // A fresh swarm at the new brightness; with the lamp on the meter follows at once. A
  // running loop goes on.
  void SelectBrightness(bool bright);
  // Either way the run is entered: with the lamp off it runs on with no emission.
  Run SwitchLamp(bool on);
  void SetPaused(bool paused);
  void SetSpeed(int position);
  // The slider's position, within its range in the window's table; the meter follows.
  void SetCounterPosition(int position);
  // One step of the arrow pair; false at either end, where nothing changes.
  bool StepCounter(int step);

  // The electrons' energy and the scene's picture follow filter, cathode, brightness and
  // lamp; called after each of their changes.
  void ApplySettings();
  // The meter worked out anew; `lampOn` false shows zero (the run's set-up passes true).
  void WriteMeter(bool lampOn);
  void ResetMeter();  // at zero, as the window first shows and the lamp's switch-off leaves it

  // --- What the instruments show -------------------------------------------------------
  int ScenePicture() const;
  instruments::SceneState Scene() const;
  std::string_view SceneWords() const;
  // The voltage readout ("0,10 V"); one decimal before the slider was first used.
  std::string VoltageText(int decimals = 2) const;
  // The voltage a slider position reads, as a screen reader says it ("0,10 V").
  std::string SliderWords(int position) const;
  std::string SliderWords() const { return SliderWords(counterPosition_); }
  std::string MeterText() const;  // µA without unit; empty until first written
  instruments::PixelPoint NeedleEnd() const;
  int WiperX() const;
  // The reading a screen reader hears on the controls that change it: "0,11 V, Photostrom
  // 5,97 µA", the voltage alone before the meter was first written.
  std::string ReadingWords() const;

 private:
  core::SimulationState& state_;
  core::RandomSource& random_;
  numbers::Locale locale_;
  int filter_ = 0;
  Cathode cathode_ = Cathode::WolfCaes;
  int counterPosition_;  // the slider's, from its start position on
  bool meterWritten_ = false;
  std::vector<double> samples_;  // eV, hidden from every readout
};

}  // namespace experiment

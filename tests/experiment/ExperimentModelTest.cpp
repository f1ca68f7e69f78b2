// The experiment's rules as both editions run them: which picture the scene shows, when
// a change enters the run, the slider's ends, the meter after a change, and the words a
// screen reader hears.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ApparatusButtons.h"
#include "ExperimentModel.h"
#include "SpokenNames.h"
#include "WindowElements.h"

namespace {

using experiment::Cathode;
using experiment::Run;

class ExperimentModel : public ::testing::Test {
 protected:
  core::SimulationState state;
  core::SeededRandom random{7};
  experiment::Experiment model{state, random, numbers::Locale::German()};
};

TEST_F(ExperimentModel, ScenePictureFollowsLampFilterAndBrightness) {
  struct Case {
    bool lamp;
    int filter;
    bool bright;
    int picture;
  };
  const Case cases[] = {
      {false, 3, true, experiment::kLampOffPicture},
      {false, 3, false, experiment::kLampOffPicture},
      {true, 0, true, 1},
      {true, 4, true, 5},
      {true, 0, false, 6},
      {true, 4, false, 10},
  };
  for (const Case& c : cases) {
    model.SwitchLamp(c.lamp);
    model.SelectFilter(c.filter);
    model.SelectBrightness(c.bright);
    EXPECT_EQ(model.ScenePicture(), c.picture) << c.lamp << " " << c.filter << " " << c.bright;
  }
}

// Filter and cathode enter the run only with the lamp on, and set the energy only then;
// the lamp's switch enters it either way.
TEST_F(ExperimentModel, ChangesEnterTheRunOnlyWithTheLampOn) {
  EXPECT_EQ(model.SelectFilter(4), Run::Unchanged);
  EXPECT_EQ(model.SelectCathode(Cathode::Kalium), Run::Unchanged);
  EXPECT_EQ(state.MaxEnergy, core::kNoEmissionEnergy);
  EXPECT_EQ(model.SwitchLamp(true), Run::Enter);
  EXPECT_EQ(state.MaxEnergy, instruments::MaxEnergyFor(4, Cathode::Kalium));
  EXPECT_EQ(model.SelectFilter(0), Run::Enter);
  EXPECT_EQ(model.SelectCathode(Cathode::Natrium), Run::Enter);
  EXPECT_EQ(model.Scene(), instruments::SceneState::NoEmission) << "yellow light frees no electron from sodium";
  EXPECT_EQ(model.SwitchLamp(false), Run::Enter);
  EXPECT_EQ(state.MaxEnergy, core::kNoEmissionEnergy);
  EXPECT_EQ(state.MeterCurrent, 0);
  EXPECT_EQ(model.SceneWords(), tables::kSceneWords.lampOff);
}

// The arrow pair steps the slider by a hundredth of a volt and stops at either end of the
// slider's range; the meter follows each step.
TEST_F(ExperimentModel, StepsStopAtTheSlidersEnds) {
  model.SwitchLamp(true);
  model.SetCounterPosition(2);
  EXPECT_TRUE(model.StepCounter(-1));
  EXPECT_EQ(model.CounterPosition(), 1);
  EXPECT_FALSE(model.StepCounter(-1));
  EXPECT_EQ(model.CounterPosition(), 1);
  EXPECT_EQ(model.VoltageText(), "0,00 V") << "the lowest position reads as zero";
  model.SetCounterPosition(500);
  EXPECT_EQ(model.CounterPosition(), 200);
  EXPECT_FALSE(model.StepCounter(+1));
  EXPECT_EQ(model.VoltageText(), "2,00 V");
  EXPECT_EQ(model.MeterText(), "0,00");
}

// "dunkler" carries a quarter of the current at the same stopping voltage; a screen reader
// hears the voltage alone until the meter was first written, then with the current.
TEST_F(ExperimentModel, MeterAndReadingWordsFollowTheSettings) {
  EXPECT_EQ(model.ReadingWords(), "0,10 V");
  model.SwitchLamp(true);
  model.SetCounterPosition(11);
  const double bright = state.MeterCurrent;
  EXPECT_EQ(model.ReadingWords(), "0,11 V, Photostrom " + model.MeterText() + " µA");
  EXPECT_EQ(model.MeterText(), instruments::MeterText(bright, numbers::Locale::German()));
  model.SelectBrightness(false);
  EXPECT_DOUBLE_EQ(state.MeterCurrent, bright / 4);
  EXPECT_EQ(model.NeedleEnd(), instruments::NeedleEndPoint(bright / 4));
  EXPECT_EQ(model.WiperX(), instruments::WiperX(11));
}

// A task's samples read from the top button down, whatever the cathodes' order; with fewer
// samples than buttons the lower ones stand for nothing, and a reading names the sample of
// the button chosen.
TEST_F(ExperimentModel, SamplesStandOnTheButtonsFromTheTopDown) {
  std::map<int, Cathode> byTop;  // the buttons by their place in the panel
  for (int k = 0; k < experiment::kCathodeCount; ++k)
    byTop[tables::ElementNamed(tables::kCathodeButtons[static_cast<std::size_t>(k)]).top] = static_cast<Cathode>(k);
  model.UseSamples({1.40, 1.60, 1.80, 2.00});
  int sample = 0;
  for (const auto& [top, button] : byTop) {
    EXPECT_EQ(model.ButtonName(button), tables::kSampleNames[static_cast<std::size_t>(sample)]) << top;
    model.SelectCathode(button);
    EXPECT_EQ(model.MeasuredCathode(), tables::SampleCathode(sample));
    ++sample;
  }
  model.UseSamples({1.50, 2.10});
  int inUse = 0;
  for (const auto& [top, button] : byTop) EXPECT_EQ(model.ButtonInUse(button), inUse++ < 2) << top;
  model.UseSamples({});
  EXPECT_EQ(model.ButtonName(Cathode::Kalium), "Kalium");
  EXPECT_EQ(model.MeasuredCathode(), model.SelectedCathode());
}

}  // namespace

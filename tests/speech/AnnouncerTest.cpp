// What "Vorlesen" says: which change says what, a voltage step said once it rests, the
// repeat key, the results' summary, and when the switch starts on.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Announcer.h"
#include "ExperimentModel.h"
#include "SpeechSwitch.h"

namespace {

using experiment::Cathode;
using speech::Change;

// GoogleTest builds a new fixture for each test, so each one starts with the lamp not yet switched
// on by LampOn() and an announcer that has said nothing.
class Speaking : public ::testing::Test {
 protected:
  // The reading as the meter shows it now, in the words every change ends with.
  std::string Reading(const std::string& volts = "0,10 V") const {
    // The meter text is read from the model at the time of the call, so this must be called after
    // the change under test. The voltage is passed in as literal text, which pins its wording and
    // its number.
    return volts + ", Photostrom " + model.MeterText() + " µA";
  }
  void LampOn() {
    model.SwitchLamp(true);
    model.WriteMeter(true);  // as the run's set-up writes it
  }

  // The order of declaration matters: the model is built from state and random, and the announcer
  // from the model, so each must exist before the one that uses it.
  core::SimulationState state;
  core::SeededRandom random{7};
  experiment::Experiment model{state, random, numbers::Locale::German()};
  speech::Announcer announcer{model};
};

struct ChangeCase {
  const char* name;
  std::function<void(experiment::Experiment&)> change;  // with the lamp on
  Change kind;
  std::string before;  // the words before the reading
  // False for a change whose words stand alone, as when the lamp goes off.
  bool endsWithReading = true;
};

class EachChange : public Speaking, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EachChange, SaysWhatChangedWithTheReading) {
  const ChangeCase& c = GetParam();
  LampOn();
  c.change(model);
  // These kinds of change are said at once, so the time passed does not matter and 0 will do.
  const std::string said = announcer.Changed(c.kind, 0);
  EXPECT_EQ(said, c.endsWithReading ? c.before + Reading() : c.before);
  EXPECT_EQ(announcer.Repeat(), said);
}

// "LampOn" has an empty change because the test body has already switched the lamp on. "Cathode"
// and "Sample" both select Kalium, but after UseSamples it is announced as "Probe B". The names
// become part of the test names, so they must be unique and may hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Speaking, EachChange,
    ::testing::Values(
        ChangeCase{"Filter", [](auto& m) { m.SelectFilter(3); }, Change::Filter, "Filter: blau. "},
        ChangeCase{"Cathode", [](auto& m) { m.SelectCathode(Cathode::Kalium); }, Change::Cathode, "Photozelle: Kalium. "},
        ChangeCase{"Sample", [](auto& m) { m.UseSamples({2.0, 2.3}); m.SelectCathode(Cathode::Kalium); }, Change::Cathode,
                   "Photozelle: Probe B. "},
        ChangeCase{"Darker", [](auto& m) { m.SelectBrightness(false); }, Change::Brightness, "Hg-Lampe: dunkler. "},
        ChangeCase{"LampOn", [](auto&) {}, Change::Lamp, "Die Lampe ist an. Elektronen erreichen die Anode. "},
        ChangeCase{"NoEmission", [](auto& m) { m.SelectCathode(Cathode::Natrium); m.WriteMeter(true); }, Change::Lamp,
                   "Die Lampe ist an. Die Frequenz liegt unter der Grenzfrequenz: Die Kathode gibt keine Elektronen ab. "},
        ChangeCase{"LampOff", [](auto& m) { m.SwitchLamp(false); }, Change::Lamp, "Die Lampe ist aus.", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A held arrow or a dragged slider is heard once, at the voltage it came to.
TEST_F(Speaking, VoltageStepsAreSaidOnceTheVoltageRests) {
  LampOn();
  // Steps at 0, 100 and 200 ms take the voltage from 0,10 V to 0,13 V. Each one starts the rest
  // period anew, so it counts from 200.
  for (int step = 0; step < 3; ++step) {
    model.StepCounter(+1);
    EXPECT_EQ(announcer.Changed(Change::Voltage, step * 100.0), "");
  }
  EXPECT_EQ(announcer.Due(250), "") << "still moving";
  // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
  // empty.
  ASSERT_TRUE(announcer.DueAt());
  EXPECT_EQ(*announcer.DueAt(), 200 + speech::kRestMs);
  // One millisecond before the deadline nothing is said; at the deadline itself the reading is
  // due.
  EXPECT_EQ(announcer.Due(200 + speech::kRestMs - 1), "");
  EXPECT_EQ(announcer.Due(200 + speech::kRestMs), Reading("0,13 V"));
  EXPECT_EQ(announcer.Due(5000), "") << "said once";
  EXPECT_FALSE(announcer.DueAt());
}

TEST_F(Speaking, AChangeOfTheApparatusDropsAWaitingStep) {
  LampOn();
  model.StepCounter(+1);
  announcer.Changed(Change::Voltage, 0);
  model.SelectFilter(4);
  // The waiting step is not lost: the filter's announcement already carries the new voltage, 0,11
  // V, so saying the step later would only repeat it.
  EXPECT_EQ(announcer.Changed(Change::Filter, 50), "Filter: violett. " + Reading("0,11 V"));
  EXPECT_EQ(announcer.Due(10000), "");
  model.StepCounter(+1);
  announcer.Changed(Change::Voltage, 20000);
  announcer.Drop();
  EXPECT_EQ(announcer.Due(30000), "") << "dropped when the switch goes off";
}

TEST_F(Speaking, TheRepeatKeySaysTheLastWordsAgain) {
  EXPECT_EQ(announcer.Repeat(), "Noch nichts vorgelesen.");
  LampOn();
  model.StepCounter(+5);
  announcer.Changed(Change::Voltage, 0);
  // Repeat returns only words that have been said, so it still gives the placeholder until Due has
  // handed out the reading.
  EXPECT_EQ(announcer.Repeat(), "Noch nichts vorgelesen.") << "a waiting step is not said yet";
  const std::string reading = announcer.Due(speech::kRestMs);
  EXPECT_EQ(announcer.Repeat(), reading);
  EXPECT_EQ(announcer.Recorded(3), "Messwert 3 übernommen. " + Reading("0,15 V"));
  EXPECT_EQ(announcer.Repeat(), "Messwert 3 übernommen. " + Reading("0,15 V"));
  EXPECT_EQ(announcer.Repeat(), announcer.Repeat()) << "repeating changes nothing";
}

// The summary is what the results say in sentences: no headings, no tables, raised and
// lowered parts as a screen reader hears them.
TEST_F(Speaking, TheSummaryIsTheResultsSentencesAndWarnings) {
  using series::BlockKind;
  series::ResultsReport report;
  report.blocks.push_back({BlockKind::Heading, series::Marked("Ergebnisse"), {}});
  report.blocks.push_back({BlockKind::Paragraph, series::Marked("h = 6,6 · 10^{−34} Js"), {}});
  series::ReportTable table;
  table.headings.push_back({series::Marked("f_{G}")});
  report.blocks.push_back({BlockKind::Table, {}, table});
  report.blocks.push_back({BlockKind::Warning, series::Marked("*{Warnung:} nur zwei Punkte."), {}});
  // The heading and the table add nothing. The paragraph and the warning lose their markup, so
  // 10^{−34} becomes 10^−34 and *{Warnung:} becomes Warnung:, and are joined by a single space.
  EXPECT_EQ(announcer.Summary(report), "h = 6,6 · 10^−34 Js Warnung: nur zwei Punkte.");
  EXPECT_EQ(announcer.Summary({}), "Noch keine Ergebnisse: erst Messwerte übernehmen.");
}

TEST(SpeechSwitch, StartsOnOnlyWhenRememberedAndNoScreenReaderSpeaks) {
  struct Case {
    bool remembered, screenReader, on;
  };
  // All four combinations of the two inputs; only a remembered switch without a screen reader
  // starts on.
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}, Case{false, true, false}})
    EXPECT_EQ(speech::StartsOn(c.remembered, c.screenReader), c.on) << c.remembered << c.screenReader;
}

TEST(SpeechSwitch, RatesKeepTheirOrderOnTheEnginesScale) {
  EXPECT_EQ(speech::EngineRate(speech::kRates[speech::kNormalRate].factor), 0.0);
  // Neighbours are compared strictly, so no two rates may fall together on the engine's scale.
  for (std::size_t k = 1; k < speech::kRates.size(); ++k)
    EXPECT_LT(speech::EngineRate(speech::kRates[k - 1].factor), speech::EngineRate(speech::kRates[k].factor));
  // Factors far outside the usual range end at the limits of the scale, 1 and -1.
  EXPECT_EQ(speech::EngineRate(100), 1.0);
  EXPECT_EQ(speech::EngineRate(0.01), -1.0);
  // An index outside the table falls back to the normal rate, while a valid one such as 2 is
  // returned unchanged.
  EXPECT_EQ(speech::RateIndex(-1), speech::kNormalRate) << "a damaged setting";
  EXPECT_EQ(speech::RateIndex(7), speech::kNormalRate);
  EXPECT_EQ(speech::RateIndex(2), 2);
}

}  // namespace

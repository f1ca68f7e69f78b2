// The instruments' numbers, from the tables the readings are defined by.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "InstrumentMath.h"
#include "PhotoelectricPhysics.h"

namespace {

using instruments::Cathode;

// Half a unit of the last decimal the value is written with (shortest exact form).
long double HalfOfLastDecimal(double value) {
  // The shortest form of a double needs at most 24 characters, so 32 leave room; to_chars writes
  // no terminating zero, which is why the string is built from the end pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  const std::string written(text, end);
  const auto point = written.find('.');
  // Counts the digits after the point: 0.7464 has four, which gives 0.00005. A trailing zero is
  // not written, so 0.750 counts two and gives 0.005. The value must be one whose shortest form
  // has no exponent, because the exponent's characters would be miscounted.
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(written.size() - point - 1);
  return 0.5L * std::pow(10.0L, -decimals);
}

// One slider position at one energy, with the texts expected for it. The dunkler text is a quarter
// of the unrounded current, not of the text beside it.
struct MeterCase {
  // Becomes part of the test's name, so it must be unique within its list and hold only letters,
  // digits or underscores.
  const char* name;
  double maxEnergy;  // eV
  int slider;        // hundredths of a volt
  const char* hellGerman;
  const char* hellEnglish;
  const char* dunklerGerman;
};

class MeterReadingTest : public ::testing::TestWithParam<MeterCase> {};

// "dunkler" emits a quarter as many electrons: a quarter of the current, which falls to
// zero at the same counter voltage as with "hell".
TEST_P(MeterReadingTest, CurrentTextForBothBrightnesses) {
  const MeterCase& c = GetParam();
  // The L suffix keeps the division in long double, the type the voltage is passed in.
  const long double volts = c.slider / 100.0L;
  // The two flags are lamp on, then bright.
  const double hell = instruments::MeterCurrentFor(c.maxEnergy, volts, true, true);
  const double dunkler = instruments::MeterCurrentFor(c.maxEnergy, volts, true, false);
  EXPECT_EQ(instruments::MeterText(hell, numbers::Locale::German()), c.hellGerman);
  EXPECT_EQ(instruments::MeterText(hell, numbers::Locale::English()), c.hellEnglish);
  EXPECT_EQ(instruments::MeterText(dunkler, numbers::Locale::German()), c.dunklerGerman);
  // Exact equality is fair here: dividing a binary floating-point number of this size by four
  // changes only its exponent.
  EXPECT_EQ(dunkler, hell / 4);
  // Compares the currents rather than the texts, since a small dunkler current can read 0,00 while
  // it still flows, as at position 166.
  EXPECT_EQ(dunkler > 0, hell > 0);
  EXPECT_GE(hell, 0.0);
  // Even the lowest slider position stays below 7, the end of the scale.
  EXPECT_LT(hell, 7.0);
}

// Neighbouring positions enclose each stopping voltage: 0.7464 eV still gives current at 74 and
// none at 75, 1.6645 eV at 166 and 167. At 74 the quarter of about 0.06 rounds up to 0,02.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeterReadingTest,
    ::testing::Values(MeterCase{"WolfCaesGelbAt1", 0.7464, 1, "6,91", "6.91", "1,73"},
                      MeterCase{"WolfCaesGelbAt10", 0.7464, 10, "6,06", "6.06", "1,52"},
                      MeterCase{"WolfCaesGelbAt74", 0.7464, 74, "0,06", "0.06", "0,02"},
                      MeterCase{"WolfCaesGelbAt75", 0.7464, 75, "0,00", "0.00", "0,00"},
                      MeterCase{"WolfCaesViolettAt166", 1.6645, 166, "0,02", "0.02", "0,00"},
                      MeterCase{"WolfCaesViolettAt167", 1.6645, 167, "0,00", "0.00", "0,00"},
                      MeterCase{"NoEmissionAt1", 0.0001, 1, "0,00", "0.00", "0,00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The current ends slightly before the voltage equals the energy: for 0.7464 eV it is exactly zero
// at 0.7462 V and still positive at 0.7461 V.
TEST(MeterCurrentTest, LampOffOrThresholdGivesZeroForBothBrightnesses) {
  for (const bool bright : {true, false}) {
    SCOPED_TRACE(bright ? "hell" : "dunkler");
    EXPECT_EQ(instruments::MeterCurrentFor(0.7464, 0.01L, false, bright), 0.0) << "lamp off";
    EXPECT_EQ(instruments::MeterCurrentFor(0.7464, 0.7464L - 0.0002L, true, bright), 0.0) << "at the threshold";
    EXPECT_GT(instruments::MeterCurrentFor(0.7464, 0.7464L - 0.0003L, true, bright), 0.0) << "above it";
  }
}

struct SceneCase {
  const char* name;
  bool lampOn;
  double maxEnergy;            // eV
  long double counterVoltage;  // V
  instruments::SceneState expected;
};

class SceneStateTest : public ::testing::TestWithParam<SceneCase> {};

// The described state follows the meter: at the threshold the current is zero, so every
// electron turns back; the lamp-off energy with the lamp on means no emission at all.
TEST_P(SceneStateTest, FollowsLampEnergyAndCounterField) {
  const SceneCase& c = GetParam();
  EXPECT_EQ(instruments::SceneStateFor(c.lampOn, c.maxEnergy, c.counterVoltage), c.expected);
}

using instruments::SceneState;
// The order of the decisions shows in two cases: the lamp being off outweighs an energy that would
// free electrons, and 0.0001 eV against 0.01 V is NoEmission although the field exceeds the
// energy. AtThreshold uses the same 0.0002 offset at which the meter's current becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneStateTest,
    ::testing::Values(SceneCase{"LampOffWithEnergy", false, 0.7464, 0.10L, SceneState::LampOff},
                      SceneCase{"BelowThresholdFrequency", true, 0.0001, 0.01L, SceneState::NoEmission},
                      SceneCase{"WeakField", true, 0.7464, 0.10L, SceneState::ReachAnode},
                      SceneCase{"JustBelowStopping", true, 0.7464, 0.74L, SceneState::ReachAnode},
                      SceneCase{"AtThreshold", true, 0.7464, 0.7464L - 0.0002L, SceneState::AllTurnBack},
                      SceneCase{"StrongField", true, 0.7464, 2.00L, SceneState::AllTurnBack}),
    [](const auto& info) { return std::string(info.param.name); });

struct NeedleCase {
  const char* name;
  double current;  // µA
  instruments::PixelPoint end;
};

class NeedleTest : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(NeedleTest, EndPoint) {
  EXPECT_EQ(instruments::NeedleEndPoint(GetParam().current), GetParam().end);
}

// The needle stands upright at 3.961, not at half scale, so the ends are not mirror images: zero
// lies 41 columns left of upright, seven 33 columns right.
INSTANTIATE_TEST_SUITE_P(Cases, NeedleTest,
                         ::testing::Values(NeedleCase{"Zero", 0.0, {29, 34}},
                                           NeedleCase{"ThreeAndAHalf", 3.5, {65, 16}},
                                           NeedleCase{"Upright", 3.961, {70, 16}},
                                           NeedleCase{"Seven", 7.0, {103, 27}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WiperCase {
  const char* name;
  int slider;
  int column;
};

class WiperTest : public ::testing::TestWithParam<WiperCase> {};

TEST_P(WiperTest, ColumnRoundsHalvesToEven) {
  EXPECT_EQ(instruments::WiperX(GetParam().slider), GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Cases, WiperTest,
                         ::testing::Values(WiperCase{"Lowest", 1, 78}, WiperCase{"Ten", 10, 90},
                                           WiperCase{"FiftyTieDown", 50, 143},
                                           WiperCase{"HundredFiftyTieUp", 150, 277},
                                           WiperCase{"Highest", 200, 343}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VoltageTextCase {
  const char* name;
  int slider;
  int decimals;
  const char* german;
  const char* english;
};

class VoltageTextTest : public ::testing::TestWithParam<VoltageTextCase> {};

TEST_P(VoltageTextTest, Text) {
  const VoltageTextCase& c = GetParam();
  const long double volts = c.slider / 100.0L;
  // Voltage and slider position are passed separately because the text depends on both: position 1
  // reads as zero although its voltage is 0.01.
  EXPECT_EQ(instruments::CounterVoltageText(volts, c.slider, c.decimals, numbers::Locale::German()), c.german);
  EXPECT_EQ(instruments::CounterVoltageText(volts, c.slider, c.decimals, numbers::Locale::English()), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoltageTextTest,
    ::testing::Values(VoltageTextCase{"LowestReadsZero", 1, 2, "0,00 V", "0.00 V"},
                      VoltageTextCase{"Ten", 10, 2, "0,10 V", "0.10 V"},
                      VoltageTextCase{"HundredFiftySeven", 157, 2, "1,57 V", "1.57 V"},
                      VoltageTextCase{"Highest", 200, 2, "2,00 V", "2.00 V"},
                      VoltageTextCase{"LowestOneDecimalKeepsTwo", 1, 1, "0,00 V", "0.00 V"},
                      VoltageTextCase{"OneDecimal", 157, 1, "1,6 V", "1.6 V"}),
    [](const auto& info) { return std::string(info.param.name); });

// A voltage of zero at position 10 follows the requested single decimal, so the fixed 0,00 belongs
// to the lowest position and not to the value zero.
TEST(VoltageTextTest, ActivationTextOfZero) {
  EXPECT_EQ(instruments::CounterVoltageText(0.0L, 10, 1, numbers::Locale::German()), "0,0 V");
}

// Every cell is h·f − W_A for its filter and cathode, rounded to the decimals it is written
// with, or the no-emission value where the light frees no electron; so is the energy of an
// unknown sample of the same work function.
TEST(EnergyTableTest, EveryCellIsPhotonEnergyLessWorkFunction) {
  for (int filter = 0; filter < instruments::kFilterCount; ++filter) {
    for (int cathode = 0; cathode < instruments::kCathodeCount; ++cathode) {
      const double cell = instruments::MaxEnergyFor(filter, static_cast<Cathode>(cathode));
      const long double excess = physics::PhotonExcess(filter, cathode);
      SCOPED_TRACE(::testing::Message() << "filter " << filter << ", cathode " << cathode << ", cell " << cell);
      // A task's unknown sample follows the same rule from its work function alone.
      const double sample = tables::EnergyFor(filter, tables::kCathodes[static_cast<std::size_t>(cathode)].workFunction);
      // Without emission both energies must equal the constant exactly. The tolerance checks are
      // skipped, as the constant is not a rounded excess.
      if (excess <= 0) {
        EXPECT_EQ(cell, core::kNoEmissionEnergy);
        EXPECT_EQ(sample, core::kNoEmissionEnergy);
        continue;
      }
      // The tolerance comes from the cell itself, so cells written with different numbers of
      // decimals are each held to their own rounding: 0.7464 may differ by at most 0.00005.
      EXPECT_LE(std::fabs(cell - excess), HalfOfLastDecimal(cell)) << "h·f − W_A = " << static_cast<double>(excess);
      EXPECT_LE(std::fabs(cell - sample), HalfOfLastDecimal(cell)) << "a sample of the same work function";
    }
  }
}

}  // namespace

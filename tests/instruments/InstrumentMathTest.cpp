// The instruments' numbers, from the tables the readings are defined by.

#include <gtest/gtest.h>

#include <string>

#include "InstrumentMath.h"

namespace {

using instruments::Cathode;

// Checks the instruments' calculations against fixed numbers: the meter's current and text, the
// scene state, the needle's end point, the wiper's column, the voltage text and the energy table.
// Each table of cases has a struct, a parameterised fixture and one TEST_P body that calls into
// `instruments` and compares the result, while two plain TESTs cover what does not fit a table.
// Where a case gives a slider position for a voltage, the body divides it by 100.0L. The cases
// share no state, so their order does not matter.
struct MeterCase {
  // Ends up in the test's name through the generator that closes the suite, so it must be unique
  // there and hold only ASCII letters, digits and underscores.
  const char* name;
  double maxEnergy;  // eV
  int slider;        // hundredths of a volt
  const char* german;
  const char* english;
};

class MeterReadingTest : public ::testing::TestWithParam<MeterCase> {};

TEST_P(MeterReadingTest, CurrentTextUnderGermanAndEnglishSettings) {
  const MeterCase& c = GetParam();
  const double current = instruments::MeterCurrentFor(c.maxEnergy, c.slider / 100.0L, true);
  EXPECT_EQ(instruments::MeterText(current, ','), c.german);
  EXPECT_EQ(instruments::MeterText(current, '.'), c.english);
  EXPECT_GE(current, 0.0);
  // The bound is exclusive: full scale would need a counter voltage of zero, and the lowest
  // position used here is 1, or 0.01 V.
  EXPECT_LT(current, 7.0);
}

// The figures fit 7·(1 − U/E): for 0.7464 eV at 0.10 V that is 7·0.6464/0.7464 = 6.062, shown as
// 6.06. Positions 74 and 75 lie on either side of 0.7464 V, as 166 and 167 do for 1.6645 V, and so
// pin where the reading drops to zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeterReadingTest,
    ::testing::Values(MeterCase{"WolfCaesGelbAt1", 0.7464, 1, "6,91", "6.91"},
                      MeterCase{"WolfCaesGelbAt10", 0.7464, 10, "6,06", "6.06"},
                      MeterCase{"WolfCaesGelbAt74", 0.7464, 74, "0,06", "0.06"},
                      MeterCase{"WolfCaesGelbAt75", 0.7464, 75, "0,00", "0.00"},
                      MeterCase{"WolfCaesViolettAt166", 1.6645, 166, "0,02", "0.02"},
                      MeterCase{"WolfCaesViolettAt167", 1.6645, 167, "0,00", "0.00"},
                      MeterCase{"NoEmissionAt1", 0.0001, 1, "0,00", "0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeterCurrentTest, LampOffOrThresholdGivesZero) {
  EXPECT_EQ(instruments::MeterCurrentFor(0.7464, 0.01L, false), 0.0) << "lamp off";
  // The cut-off lies just below the energy itself: a voltage 0.0002 V short of it already stops
  // the current, one 0.0003 V short does not.
  EXPECT_EQ(instruments::MeterCurrentFor(0.7464, 0.7464L - 0.0002L, true), 0.0) << "at the threshold";
  EXPECT_GT(instruments::MeterCurrentFor(0.7464, 0.7464L - 0.0003L, true), 0.0) << "above it";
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
// The first two rows fix the order of precedence. With the lamp off, 0.7464 eV against 0.10 V
// would otherwise reach the anode, and 0.0001 eV against 0.01 V would otherwise count as turning
// back.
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

// The end points lie about 57 px from a pivot at (70, 73), with y growing downwards. The scale
// starts 46.6° left of upright and gains about 11.8° per µA, so 3.961 µA stands upright at (70, 73
// − 57) = (70, 16).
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

// The columns fit 77 plus 1.33 px per position, with the product rounded before the offset is
// added. Position 50 gives 66.5, which goes down to 66 and column 143; position 150 gives 199.5,
// which goes up to 200 and column 277. Rounding halves upwards would put position 50 at 144.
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
  // The voltage and the slider position are passed separately because the lowest position has a
  // text of its own, which the voltage alone would not give.
  EXPECT_EQ(instruments::CounterVoltageText(volts, c.slider, c.decimals, ','), c.german);
  EXPECT_EQ(instruments::CounterVoltageText(volts, c.slider, c.decimals, '.'), c.english);
}

// Position 1 reads zero although it stands for 0.01 V, and it keeps two decimals even when one is
// asked for. Other positions are rounded to the decimals asked for: 1.57 becomes 1,6.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoltageTextTest,
    ::testing::Values(VoltageTextCase{"LowestReadsZero", 1, 2, "0,00 V", "0.00 V"},
                      VoltageTextCase{"Ten", 10, 2, "0,10 V", "0.10 V"},
                      VoltageTextCase{"HundredFiftySeven", 157, 2, "1,57 V", "1.57 V"},
                      VoltageTextCase{"Highest", 200, 2, "2,00 V", "2.00 V"},
                      VoltageTextCase{"LowestOneDecimalKeepsTwo", 1, 1, "0,00 V", "0.00 V"},
                      VoltageTextCase{"OneDecimal", 157, 1, "1,6 V", "1.6 V"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the voltage and the position disagree on purpose: the number comes from the voltage, and
// since the position is not 1, the single decimal is respected.
TEST(VoltageTextTest, ActivationTextOfZero) {
  EXPECT_EQ(instruments::CounterVoltageText(0.0L, 10, 1, ','), "0,0 V");
}

struct EnergyCase {
  const char* name;
  int filter;
  Cathode cathode;
  const char* decimal;  // as printed in the table
};

class EnergyTableTest : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyTableTest, CellIsTheDoubleNearestToTheDecimal) {
  const EnergyCase& c = GetParam();
  // The comparison is exact, so a table value computed at run time could fail by its last bit.
  // std::stod follows the C locale and needs the point as its decimal sign here.
  EXPECT_EQ(instruments::MaxEnergyFor(c.filter, c.cathode), std::stod(c.decimal));
}

constexpr Cathode W = Cathode::WolfCaes, C = Cathode::Caesium, N = Cathode::Natrium, K = Cathode::Kalium;

// Filters count from 0 (gelb) to 4 (violett), and all 20 pairs are listed. The 0.0001 under
// Natrium with gelb and gruen is the value that stands for no emission.
INSTANTIATE_TEST_SUITE_P(
    Cells, EnergyTableTest,
    ::testing::Values(
        EnergyCase{"GelbWolfCaes", 0, W, "0.7464"}, EnergyCase{"GelbCaesium", 0, C, "0.2064"},
        EnergyCase{"GelbNatrium", 0, N, "0.0001"}, EnergyCase{"GelbKalium", 0, K, "0.34641"},
        EnergyCase{"GruenWolfCaes", 1, W, "0.8705"}, EnergyCase{"GruenCaesium", 1, C, "0.3305"},
        EnergyCase{"GruenNatrium", 1, N, "0.0001"}, EnergyCase{"GruenKalium", 1, K, "0.4705"},
        EnergyCase{"TuerkisWolfCaes", 2, W, "1.1145"}, EnergyCase{"TuerkisCaesium", 2, C, "0.5745"},
        EnergyCase{"TuerkisNatrium", 2, N, "0.2345"}, EnergyCase{"TuerkisKalium", 2, K, "0.7145"},
        EnergyCase{"BlauWolfCaes", 3, W, "1.4453"}, EnergyCase{"BlauCaesium", 3, C, "0.9053"},
        EnergyCase{"BlauNatrium", 3, N, "0.5653"}, EnergyCase{"BlauKalium", 3, K, "1.045"},
        EnergyCase{"ViolettWolfCaes", 4, W, "1.6645"}, EnergyCase{"ViolettCaesium", 4, C, "1.1245"},
        EnergyCase{"ViolettNatrium", 4, N, "0.7845"}, EnergyCase{"ViolettKalium", 4, K, "1.2645"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

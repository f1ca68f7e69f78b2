// Numbers as the windows write them: the sign, the rounding (half to even) and the
// digits a standard error supports.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NumberFormat.h"

namespace {

struct FixedCase {
  const char* name;
  long double value;
  int decimals;
  const char* text;
};

class FixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTest, WritesTheValue) {
  EXPECT_EQ(numbers::Fixed(GetParam().value, GetParam().decimals, numbers::Locale::German()), GetParam().text);
}

// 0.125 and 0.375 are exact in binary, so both are true ties at two decimals: 12.5 hundredths goes
// to the even 12, 37.5 to the even 38. -0.004 rounds to zero and must lose its sign. The minus is
// U+2212, not a hyphen, and whatever is not finite is written as a dash.
INSTANTIATE_TEST_SUITE_P(
    Values, FixedTest,
    ::testing::Values(FixedCase{"HalfToEvenDown", 0.125L, 2, "0,12"}, FixedCase{"HalfToEvenUp", 0.375L, 2, "0,38"},
                      FixedCase{"RealMinus", -1.5L, 1, "\u22121,5"}, FixedCase{"NegativeZeroReadsZero", -0.004L, 2, "0,00"},
                      FixedCase{"Infinity", std::numeric_limits<long double>::infinity(), 2, "\u2013"},
                      FixedCase{"MinusInfinity", -std::numeric_limits<long double>::infinity(), 2, "\u2013"},
                      FixedCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), 2, "\u2013"}),
    [](const auto& info) { return info.param.name; });

struct ErrorCase {
  const char* name;
  long double value, error;
  int lastDigit;      // power of ten of the last digit kept
  const char* text;   // with "±" between no-break spaces
};

class WithErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The digit is checked apart from the text, so a failure shows whether the choice of the digit or
// the writing went wrong.
TEST_P(WithErrorTest, RoundsToTheDigitsTheErrorSupports) {
  const ErrorCase& c = GetParam();
  EXPECT_EQ(numbers::LastSupportedDigit(c.error), c.lastDigit);
  EXPECT_EQ(numbers::WithError(c.value, c.error, numbers::Locale::German()), c.text);
}

// The error's leading digit sets where both numbers stop: 0.021 leads with a 2 in the hundredths,
// so 6.6193 becomes 6,62. A leading 1 keeps one digit more, so 0.14 stays 0,14. For 23.7 the last
// digit kept is the tens, and 583.4 becomes 580.
INSTANTIATE_TEST_SUITE_P(
    Rounding, WithErrorTest,
    ::testing::Values(ErrorCase{"OneDigit", 6.6193L, 0.021L, -2, "6,62\u00A0±\u00A00,02"},
                      ErrorCase{"LeadingOneKeepsTwo", 1.9412L, 0.14L, -2, "1,94\u00A0±\u00A00,14"},
                      ErrorCase{"HalfToEven", 2.125L, 0.05L, -2, "2,12\u00A0±\u00A00,05"},
                      ErrorCase{"ErrorRoundsUp", 4.2346L, 0.0072L, -3, "4,235\u00A0±\u00A00,007"},
                      ErrorCase{"Tens", 583.4L, 23.7L, 1, "580\u00A0±\u00A020"},
                      ErrorCase{"NegativeValue", -0.512L, 0.03L, -2, "\u22120,51\u00A0±\u00A00,03"}),
    [](const auto& info) { return info.param.name; });

// An error of 0 or NaN counts as none, while an infinite value gives the dash even beside a usable
// error.
TEST(WithError, WithoutAnErrorThreeSignificantDigits) {
  EXPECT_EQ(numbers::WithError(543.71L, 0, numbers::Locale::German()), "544");
  EXPECT_EQ(numbers::WithError(1.94123L, std::numeric_limits<long double>::quiet_NaN(), numbers::Locale::German()), "1,94");
  EXPECT_EQ(numbers::WithError(std::numeric_limits<long double>::infinity(), 0.1L, numbers::Locale::German()), "\u2013");
}

// Both numbers are taken relative to the given power: 2.1e-36 over 10^-34 is 0.021, which rounds
// as in the table above. Without an error the brackets go too.
TEST(ScaledWithError, PowerOfTenOutsideTheBrackets) {
  EXPECT_EQ(numbers::ScaledWithError(6.6193e-34L, 2.1e-36L, -34, numbers::Locale::German(), numbers::Power::Plain),
            "(6,62\u00A0±\u00A00,02)·10^-34");
  EXPECT_EQ(numbers::ScaledWithError(6.6193e-34L, 2.1e-36L, -34, numbers::Locale::English(), numbers::Power::Html),
            "(6.62\u00A0±\u00A00.02)·10<sup>\u221234</sup>");
  EXPECT_EQ(numbers::ScaledWithError(6.6193e-34L, 0, -34, numbers::Locale::German(), numbers::Power::Plain), "6,62·10^-34");
}

// 9.9996 to four digits rounds to 10.00, so the mantissa becomes 1,000 and the exponent rises from
// -34 to -33.
TEST(Scientific, MantissaCarriesToTheNextPower) {
  EXPECT_EQ(numbers::Scientific(9.9996e-34L, 4, numbers::Locale::German(), numbers::Power::Plain), "1,000·10^-33");
  EXPECT_EQ(numbers::Scientific(-6.626e-34L, 4, numbers::Locale::German(), numbers::Power::Html), "\u22126,626·10<sup>\u221234</sup>");
}

}  // namespace

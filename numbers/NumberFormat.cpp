/*
 * Turns numbers into text for a locale: fixed, scientific, or rounded to what their error
 * supports. The public functions end in Fixed, which settles the minus sign, negative zero and
 * non-finite values, and it relies on FormatFixed for the digits. DecimalExponent finds the
 * leading digit from which the rounding position is derived.
 */
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace numbers {

namespace {

constexpr const char* kMinus = "\u2212";
constexpr const char* kUndefined = "\u2013";
// Around "±", so that a value and its error never part at a line's end.
constexpr const char* kPlusMinus = "\u00A0\u00B1\u00A0";

long double PowerOfTen(int exponent) { return std::pow(10.0L, exponent); }

// The plain form keeps the ASCII hyphen, "·10^-34"; the HTML and marked forms take the typographic
// minus.
std::string PowerText(int exponent, Power power) {
  std::string digits = std::to_string(std::abs(exponent));
  if (power == Power::Html) return "·10<sup>" + std::string(exponent < 0 ? kMinus : "") + digits + "</sup>";
  if (power == Power::Marked) return "·10^{" + std::string(exponent < 0 ? kMinus : "") + digits + "}";
  return "·10^" + std::string(exponent < 0 ? "-" : "") + digits;
}

// `value` rounded to the digit at 10^digit, written without exponent.
std::string AtDigit(long double value, int digit, const Locale& locale) {
  // Digit −2 means two decimals. Digit 2 rounds to hundreds: 1234 / 100 gives 12, written as 1200.
  if (digit <= 0) return Fixed(value, -digit, locale);
  const long double step = PowerOfTen(digit);
  return Fixed(std::nearbyint(value / step) * step, 0, locale);
}

// `digits` significant digits, no exponent.
std::string Significant(long double value, int digits, const Locale& locale) {
  // 0,01234 to three digits: exponent −2, last digit at −4, so 0,0123.
  return AtDigit(value, DecimalExponent(value) - (digits - 1), locale);
}

}  // namespace

// Keeps the ASCII minus, and relies on the C library writing '.' as its decimal point. The buffer
// cuts the text at 63 characters.
std::string FormatFixed(long double value, int decimals, const Locale& locale) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
  std::string result(text);
  for (char& c : result)
    if (c == '.') c = locale.decimalSeparator;
  return result;
}

std::string Fixed(long double value, int decimals, const Locale& locale) {
  if (!std::isfinite(value)) return kUndefined;
  std::string text = FormatFixed(value, decimals, locale);
  if (text.front() != '-') return text;
  // Looks at the rounded text, not the value: −0,004 at two decimals reads "-0,00" and loses its
  // sign.
  const bool zero = std::ranges::all_of(text.substr(1), [](char c) { return c == '0' || c < '0' || c > '9'; });
  return zero ? text.substr(1) : kMinus + text.substr(1);
}

int DecimalExponent(long double value) {
  // Zero has no logarithm; it and non-finite values count as exponent 0.
  if (value == 0 || !std::isfinite(value)) return 0;
  const long double magnitude = std::fabs(value);
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  // log10 may land one off next to a power of ten.
  if (magnitude / PowerOfTen(exponent) >= 10) ++exponent;
  if (magnitude / PowerOfTen(exponent) < 1) --exponent;
  return exponent;
}

std::string Scientific(long double value, int digits, const Locale& locale, Power power) {
  if (!std::isfinite(value)) return kUndefined;
  // Zero is written without a power: "0,00" for three digits.
  if (value == 0) return Fixed(value, digits - 1, locale);
  int exponent = DecimalExponent(value);
  long double mantissa = value / PowerOfTen(exponent);
  // Rounding may carry the mantissa to ten: 9,9996 → 10,00.
  const long double scale = PowerOfTen(digits - 1);
  if (std::fabs(std::nearbyint(mantissa * scale) / scale) >= 10) {
    ++exponent;
    mantissa /= 10;
  }
  return Fixed(mantissa, digits - 1, locale) + PowerText(exponent, power);
}

int LastSupportedDigit(long double error) {
  const int exponent = DecimalExponent(error);
  // An error that starts with 1 keeps a second digit, as 0,013 cut to 0,01 would lose almost a
  // quarter. So 0,013 gives −3 and 0,04 gives −2.
  const bool leadingOne = std::floor(std::fabs(error) / PowerOfTen(exponent)) == 1;
  return leadingOne ? exponent - 1 : exponent;
}

std::string WithError(long double value, long double error, const Locale& locale, int fallbackDigits) {
  if (!std::isfinite(value)) return kUndefined;
  // Written this way round, the test also catches a NaN error; the value then stands alone.
  if (!(error > 0) || !std::isfinite(error)) return Significant(value, fallbackDigits, locale);
  const int digit = LastSupportedDigit(error);
  // Both are rounded at the same digit: 1,8534 with error 0,013 gives "1,853 ± 0,013".
  return AtDigit(value, digit, locale) + kPlusMinus + AtDigit(error, digit, locale);
}

std::string ScaledWithError(long double value, long double error, int exponent, const Locale& locale, Power power,
                            int fallbackDigits) {
  if (!std::isfinite(value)) return kUndefined;
  const long double scale = PowerOfTen(exponent);
  if (!(error > 0) || !std::isfinite(error))
    return Significant(value / scale, fallbackDigits, locale) + PowerText(exponent, power);
  // The brackets let the power apply to value and error alike: 6,626e-34 with error 0,13e-34 and
  // exponent −34 gives (6,63 ± 0,13)·10^−34.
  return "(" + WithError(value / scale, error / scale, locale, fallbackDigits) + ")" +
         PowerText(exponent, power);
}

}  // namespace numbers

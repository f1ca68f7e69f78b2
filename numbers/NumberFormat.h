#pragma once
// Numbers as the program writes them, UTF-8: readouts, table cells and results with
// their standard errors. Rounding is half to even throughout.

#include <string>

#include "Locale.h"

namespace numbers {

// Fixed point with `decimals` digits, no grouping, the sign as a hyphen ("-0.00" stays).
std::string FormatFixed(long double value, int decimals, const Locale& locale);

// As FormatFixed for prose and tables: a real minus sign (U+2212), a negative value that
// rounds to zero reads as zero, and infinite or undefined values read "–".
std::string Fixed(long double value, int decimals, const Locale& locale);

// How a power of ten is written: HTML superscript, "10^-34" for plain text, or raised in
// the marks of series::Marked ("10^{−34}").
enum class Power { Html, Plain, Marked };

// `digits` significant digits as mantissa·10^exponent.
std::string Scientific(long double value, int digits, const Locale& locale, Power power);

// The power of ten of the last digit a standard error supports: its first significant
// digit, or its second when the first is a 1 (0,14 keeps two digits, 0,02 one).
int LastSupportedDigit(long double error);

// A value with its standard error, both rounded to LastSupportedDigit(error), joined by
// "±" between no-break spaces: "1,94 ± 0,03"; scaled by 10^-exponent and set in brackets:
// "(6,62 ± 0,02)·10^-34". Without a finite positive error the value alone, to `fallbackDigits`
// significant digits.
std::string WithError(long double value, long double error, const Locale& locale, int fallbackDigits = 3);
std::string ScaledWithError(long double value, long double error, int exponent, const Locale& locale, Power power,
                            int fallbackDigits = 3);

// The power of ten of a value's first significant digit (0 for zero).
int DecimalExponent(long double value);

}  // namespace numbers

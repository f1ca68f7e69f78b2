#pragma once
// The program's number texts (numbers/NumberFormat.h) as Qt text, with the regional
// decimal separator, and the series library's names.

#include <QString>
#include <string_view>

#include "NumberFormat.h"
#include "SystemLocale.h"

namespace evaluation {

// Fixed point, rounded half to even; "–" for infinite or undefined values.
inline QString Fixed(long double value, int decimals) {
  return QString::fromStdString(numbers::Fixed(value, decimals, SystemLocale()));
}
// `digits` significant digits as mantissa·10^exponent; HTML (superscript) or plain ("10^-34").
inline QString Scientific(long double value, int digits, bool html) {
  return QString::fromStdString(
      numbers::Scientific(value, digits, SystemLocale(), html ? numbers::Power::Html : numbers::Power::Plain));
}
// A name of the series library (UTF-8) as Qt text.
inline QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace evaluation

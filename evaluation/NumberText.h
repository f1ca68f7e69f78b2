#pragma once
// Numbers and names as the evaluation window writes them; numbers with the regional
// decimal separator.

#include <QString>
#include <string_view>

namespace evaluation {

// Fixed point, rounded half to even.
QString Fixed(long double value, int decimals);
// `digits` significant digits as mantissa·10^exponent; HTML (superscript) or plain ("10^-34").
QString Scientific(long double value, int digits, bool html);
// A name of the series library (UTF-8) as Qt text.
inline QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace evaluation

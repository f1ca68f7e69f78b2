#pragma once
// Numbers as the evaluation window writes them, with the regional decimal separator.

#include <QString>

namespace evaluation {

// Fixed point, rounded half to even.
QString Fixed(long double value, int decimals);
// `digits` significant digits as mantissa·10^exponent; HTML (superscript) or plain ("10^-34").
QString Scientific(long double value, int digits, bool html);

}  // namespace evaluation

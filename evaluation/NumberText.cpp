#include "NumberText.h"

#include <algorithm>
#include <cmath>

#include "InstrumentMath.h"
#include "MeterReadouts.h"

namespace evaluation {

QString Fixed(long double value, int decimals) {
  QString text = QString::fromStdString(instruments::FormatFixed(value, decimals, DecimalSeparator()));
  if (!text.startsWith(u'-')) return text;
  // A negative value that rounds to zero reads as zero; others get a real minus sign.
  const bool zero = std::ranges::all_of(text.mid(1), [](QChar c) { return c == u'0' || !c.isDigit(); });
  if (zero) return text.mid(1);
  return text.replace(0, 1, QChar(0x2212));
}

QString Scientific(long double value, int digits, bool html) {
  if (value == 0 || !std::isfinite(value)) return Fixed(value, digits - 1);
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  long double mantissa = value / std::pow(10.0L, exponent);
  // Rounding may carry the mantissa to ten: 9,9996 → 10,00.
  const long double scale = std::pow(10.0L, digits - 1);
  if (std::fabs(std::nearbyint(mantissa * scale) / scale) >= 10) {
    ++exponent;
    mantissa /= 10;
  }
  QString power = QString::number(std::abs(exponent));
  if (exponent < 0) power.prepend(html ? QChar(0x2212) : QChar(u'-'));
  return Fixed(mantissa, digits - 1) + QStringLiteral("·10") +
         (html ? QStringLiteral("<sup>%1</sup>").arg(power) : QStringLiteral("^") + power);
}

}  // namespace evaluation

#include "SystemLocale.h"

#include <QLocale>

namespace {

// The separator Qt finds in the regional settings; a point where it is not plain ASCII.
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

}  // namespace

const numbers::Locale& SystemLocale() {
  static const numbers::Locale locale =
      SystemDecimalSeparator() == ',' ? numbers::Locale::German() : numbers::Locale::English();
  return locale;
}

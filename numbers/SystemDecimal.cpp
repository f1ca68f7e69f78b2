/*
 * Reads Qt's system decimal point anew on each call, as one ASCII character.
 */
#include "SystemDecimal.h"

#include <QLocale>

char DecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

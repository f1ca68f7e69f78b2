#pragma once
// Readout texts with the decimal separator of the user's regional settings
// (LC_ALL, LC_NUMERIC, LANG), a comma under German settings.

#include <QString>

char DecimalSeparator();
QString MeterTextFor(double meterCurrent);
QString CounterVoltageTextFor(long double counterVoltage, int sliderPosition, int decimals);

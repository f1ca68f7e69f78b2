#pragma once
// Readout texts with the decimal separator of the user's regional settings
// (LC_ALL, LC_NUMERIC, LANG), a comma under German settings. The readouts' TForm1
// methods (ShowCounterVoltage, UpdateMeter, DrawMeterNeedle) live in MeterReadouts.cpp.

#include <QString>

char DecimalSeparator();
QString MeterTextFor(double meterCurrent);
QString CounterVoltageTextFor(long double counterVoltage, int sliderPosition, int decimals);

#pragma once
// Readout texts with the decimal separator of the user's regional settings. The
// readouts' TForm1 methods (ShowCounterVoltage, UpdateMeter, DrawMeterNeedle) live in
// MeterReadouts.cpp.

#include <QString>

#include "SystemDecimal.h"

class TForm1;

QString MeterTextFor(double meterCurrent);
QString CounterVoltageTextFor(long double counterVoltage, int sliderPosition, int decimals);

// Works out the current, writes Edit1 and draws the needle. The frame loop's set-up
// passes lampOn = true: it leaves out the lamp test, which changes nothing there since
// MaxEnergy is the no-emission value whenever the lamp is off.
void WriteMeterReading(TForm1& form, bool lampOn);

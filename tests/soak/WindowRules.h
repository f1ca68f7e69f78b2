#pragma once
// What must hold between the window's controls and the shared state after any action,
// however the user has been pressing them.

#include <QStringList>

#include "Form1.h"

namespace soak {

// One line per broken rule; empty while window and state agree. Rules: exactly one lamp
// button shown, the one that matches LampOn; the pause pair matches Paused; MaxEnergy is
// the checked filter's and cathode's cell with the lamp on, the no-emission value with it
// off; the voltage readout, the arrow pair and CounterVoltage follow the slider; the meter
// holds the current for MaxEnergy, CounterVoltage, the lamp and its brightness, and shows
// it unless the user has typed into it.
QStringList BrokenWindowRules(const TForm1& form);

}  // namespace soak

#pragma once
// Colours as the program stores them (tables/Colors.h: 0x00BBGGRR, red in the lowest byte).

#include <QColor>

#include "Colors.h"

namespace tk {

using tables::Color;

using tables::clBlack;
using tables::clBlue;
using tables::clSilver;
using tables::clWhite;
using tables::clWindowText;

// Resolves clWindowText through the application palette.
QColor ToQColor(Color color);

}  // namespace tk

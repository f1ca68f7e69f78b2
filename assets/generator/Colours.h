#pragma once
// Colours shared by the drawing and the scenes (RGB).

#include <QRgb>

namespace art {

inline constexpr QRgb kBackground = qRgb(87, 87, 87);
inline constexpr QRgb kTubeInside = qRgb(60, 60, 60);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kCathode = qRgb(159, 159, 159);
inline constexpr QRgb kAnode = qRgb(160, 160, 160);
inline constexpr QRgb kWireRed = qRgb(254, 0, 0);
inline constexpr QRgb kWireBlue = qRgb(0, 0, 254);
inline constexpr QRgb kMeterDark = qRgb(43, 43, 43);   // the needle's colour too
inline constexpr QRgb kSourceGrey = qRgb(159, 159, 159);

}  // namespace art

#pragma once
// Colours as the program stores them: 0x00BBGGRR, red in the lowest byte.

#include <cstdint>

namespace tables {

using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clBlue = 0xFF0000;
// The desktop's text colour; a flag in the high byte marks it as not an RGB value.
inline constexpr Color clWindowText = 0xFF000008;

}  // namespace tables

#pragma once
// The diagrams' colours, which both editions draw with (0xRRGGBB).

#include <array>
#include <cstdint>

#include "Reading.h"

namespace series {

// Each cathode's points and line in the U–f diagram, in the cathodes' order; a sample takes
// them in turn (StyleOf).
inline constexpr std::array<std::uint32_t, kCathodeCount> kCathodeColours = {0x1f5fbf, 0xd06010, 0x209030, 0xa02090};
inline constexpr std::uint32_t CathodeColour(Cathode cathode) { return kCathodeColours[StyleOf(cathode)]; }
// The groups of own lab data, in turn.
inline constexpr std::array<std::uint32_t, 4> kLabColours = {0xc01030, 0x008080, 0x705020, 0x303030};
// The I–U characteristic: "hell", then "dunkler".
inline constexpr std::array<std::uint32_t, 2> kCharacteristicColours = {0xe09000, 0x404080};
// The class's strip: every group's h, the accepted value (dashed) and the class's mean.
inline constexpr std::uint32_t kStripGroupColour = 0xd06010;
inline constexpr std::uint32_t kStripReferenceColour = 0x000000;
inline constexpr std::uint32_t kStripMeanColour = 0x1f5fbf;

}  // namespace series

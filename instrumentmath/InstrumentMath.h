#pragma once
// The numbers behind the instruments, free of any window: the photocurrent rule,
// the needle, the potentiometer's wiper, the energy table and the readout texts.

#include <array>
#include <cstdint>
#include <string>

#include "Apparatus.h"
#include "Constants.h"
#include "NumberFormat.h"

namespace instruments {

using core::Real;
using core::operator""_r;

// --- Ammeter ----------------------------------------------------------------------
inline constexpr Real kCurrentThreshold = 0.0002_r;  // V: at or below this excess, no current
inline constexpr Real kFullCurrent = 7.0_r;          // µA at counter voltage zero, "hell"
// The current follows the emission rate: "dunkler" waits four times as long between two
// electrons, so the meter shows a quarter of the "hell" reading.
inline constexpr Real kDarkCurrentShare = core::kBrightIntervalFactor / core::kDarkIntervalFactor;
inline constexpr int kNeedlePivotX = 70;                   // px in PaintBox3
inline constexpr int kNeedlePivotY = 73;                   // px
inline constexpr Real kNeedleLength = 57.0_r;        // px
inline constexpr Real kNeedleAngleAtZero = 0.8133234314293575828_r;  // rad (46.6°) left of upright
inline constexpr Real kNeedleTurn = 1.7453292519943295769_r;         // rad (100°) ...
inline constexpr Real kNeedleTurnCurrent = 8.5_r;                    // ... per 8.5 µA
inline constexpr std::uint32_t kNeedleColor = 2829099;     // RGB 43, 43, 43 (red in the lowest byte)
inline constexpr int kNeedlePenWidth = 3;                  // px

// --- Potentiometer wiper in PaintBox2 -------------------------------------------------
inline constexpr int kWiperBaseX = 77;            // px; the wiper column is this + round(1.33 × position)
inline constexpr Real kWiperPixelsPerStep = 1.33_r;
inline constexpr int kWireStartX = 60;            // px, where the drawn wire continues the picture's
inline constexpr int kWireY = 24;                 // px
inline constexpr int kWiperTipY = 70;             // px, two rows above the slider
inline constexpr int kBarbDX = 6;                 // px
inline constexpr int kBarbY = 62;                 // px
inline constexpr std::uint32_t kWiperColor = 0xFF0000;  // blue (RGB 0, 0, 255)
inline constexpr int kWiperPenWidth = 3;          // px

struct PixelPoint {
  int X;
  int Y;
  bool operator==(const PixelPoint&) const = default;
};

// Photocurrent in µA: 7 × (MaxEnergy − U) / MaxEnergy above the threshold, else 0; with the
// dark lamp (brightLamp false) the share of it that the lower emission rate carries.
double MeterCurrentFor(double maxEnergy, Real counterVoltage, bool lampOn, bool brightLamp);

// What the electrons in the photocell do, as a screen reader describes the scene.
enum class SceneState {
  LampOff,
  NoEmission,   // h·f below the work function: no electron leaves the cathode
  AllTurnBack,  // electrons leave the cathode, the counter field turns every one back
  ReachAnode,   // some reach the anode: current flows
};
SceneState SceneStateFor(bool lampOn, double maxEnergy, Real counterVoltage);

// End of the needle in PaintBox3 for a current in µA.
PixelPoint NeedleEndPoint(double meterCurrent);

// Column of the wiper in PaintBox2 for a slider position (1 .. 200).
int WiperX(int sliderPosition);

// --- Readout texts ----------------------------------------------------------------------

// The lowest slider position, 0.01 V, reads as zero on the voltage readout.
inline bool ReadsAsZero(int sliderPosition) { return sliderPosition == 1; }

// Memo1's text: the counter voltage and " V"; slider position 1 shows zero with two decimals.
std::string CounterVoltageText(Real counterVoltage, int sliderPosition, int decimals,
                               const numbers::Locale& locale);

// Edit1's text: the current in µA with two decimals, no unit.
std::string MeterText(double meterCurrent, const numbers::Locale& locale);

// --- Apparatus ---------------------------------------------------------------------------
using tables::Cathode;
using tables::kCathodeCount;
using tables::kFilterCount;
using tables::MaxEnergyFor;

}  // namespace instruments

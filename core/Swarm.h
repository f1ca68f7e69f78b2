#pragma once
// The operations on the electron swarm and the emission recipe.

#include <cmath>
#include <cstdint>

#include "Random.h"
#include "SimulationState.h"

namespace core {

// Puts slots 1 .. kMaxLiveElectrons into the rest state; ElectronCount is unchanged.
void ClearElectrons(SimulationState& s);

// Replaces the swarm by kStartSwarm new electrons of the present MaxEnergy.
void SeedElectrons(SimulationState& s, RandomSource& random);

// Adds one electron after the newest. Requires ElectronCount < kElectronSlots.
void AppendElectron(SimulationState& s, Real x, Real y, Real vx, Real vy, std::int32_t pixX,
                    std::int32_t pixY);

// Deletes slot k (1 <= k <= ElectronCount); the ones above move down, in order.
void RemoveElectron(SimulationState& s, std::int32_t k);
// Deletes the `count` slots listed in ascending order in `slots`, in one pass: the
// others move down, in order, as after deleting them one by one. The slots above the
// new ElectronCount keep what they held.
void RemoveElectrons(SimulationState& s, const std::int32_t* slots, int count);

// Draws the box of every live electron into SceneBitmap in the canvas's pen mode.
void DrawElectrons(SimulationState& s);

// Builds NewElectron from EmissionSpeed: angle first, then start height.
void BuildNewElectron(SimulationState& s, RandomSource& random);

// sqrt(kTwiceChargeToMass × energy), m/s, for an energy in eV.
double EmissionSpeedFor(double energy);

// Nearest whole number, halves to the even neighbour (the default rounding mode).
inline std::int32_t RoundToInt(Real v) { return static_cast<std::int32_t>(std::lrint(v)); }

// Top-left pixel of the box that shows an electron at (x, y) metres.
inline std::int32_t BoxColumn(Real x) { return RoundToInt(x * kPixelsPerMetre) + kBoxColumnShift; }
inline std::int32_t BoxRow(Real y) { return RoundToInt(y * kPixelsPerMetre); }

}  // namespace core

#pragma once

#include <cstdint>

#include "Real.h"

namespace core {

// One electron of the swarm. Positions in m, velocities in m/s, X along the gap
// (0 at the cathode, 0.02 at the anode), Y across it.
struct TElectron {
  Real X = 0;
  Real Y = 0;
  Real VX = 0;
  Real VY = 0;
  std::int32_t PixX = 0;  // top-left pixel of the box last drawn for it
  std::int32_t PixY = 0;
};

// The electron being built by the emission recipe before it is appended.
struct ElectronMotion {
  Real X = 0;
  Real Y = 0;
  Real VX = 0;
  Real VY = 0;
};

}  // namespace core

#pragma once
// Every fixed number of the photocell model, with its unit. Physics constants are
// of the core's number type, Real, in which all arithmetic of the core runs.

#include <chrono>
#include <cstdint>

#include "Real.h"

namespace core {

// --- Electron and field --------------------------------------------------------
inline constexpr Real kElectronCharge = -1.6021764e-19_r;   // C
inline constexpr Real kElectronMass = 9.10938188e-31_r;     // kg
// 2·|e|/m: EmissionSpeed = sqrt(this × energy in eV), m/s.
inline constexpr Real kTwiceChargeToMass = 351764021117.0947_r;  // C/kg
inline constexpr Real kCounterFieldFactor = 1.06_r;          // multiplies the field force
inline constexpr double kPlateGap = 0.02;                          // m, cathode to anode

// --- Absorption bounds (an electron beyond any of them is removed) -------------
inline constexpr Real kCathodeX = 0.0_r;      // m, removed at X <= this
inline constexpr Real kAnodeX = 0.02_r;       // m, removed at X > this
inline constexpr Real kLowestY = -0.001_r;    // m, removed at Y <= this
inline constexpr Real kHighestY = 0.03_r;     // m, removed at Y >= this

// --- Emission -------------------------------------------------------------------
inline constexpr int kEmissionAngleSpan = 80;       // whole degrees drawn: -40 .. +39
inline constexpr int kEmissionAngleOffset = 40;     // degrees subtracted from the draw
inline constexpr int kStartHeightSteps = 120;       // start heights drawn: 0 .. 119
inline constexpr Real kStartHeightsPerMetre = 10000.0_r;  // one start height step is 0.1 mm
inline constexpr Real kLowestStartY = 0.008_r;       // m
inline constexpr Real kTimePerSpeedUnit = 2.5e-14_r; // s of simulated time per scroll-bar unit
inline constexpr Real kEmissionPeriod = 4e-10_r;     // s of simulated time between emissions
inline constexpr double kBrightIntervalFactor = 0.5;       // "hell" emits twice as often
inline constexpr double kDarkIntervalFactor = 2.0;         // "dunkler" half as often
inline constexpr double kNoEmissionEnergy = 0.0001;        // eV, the lamp-off value of MaxEnergy

// --- Swarm storage --------------------------------------------------------------
inline constexpr int kElectronSlots = 2000;    // slots 1 .. 2000
inline constexpr int kMaxLiveElectrons = 1000; // the frame loop emits only below this
inline constexpr int kStartSwarm = 50;         // electrons seeded at start and by brightness changes
inline constexpr Real kRestY = -0.0009_r;  // m, Y of a cleared slot (its box lands above the bitmap)

// --- Drawing --------------------------------------------------------------------
inline constexpr Real kPixelsPerMetre = 10000.0_r;
inline constexpr int kBoxColumnShift = 3;      // px, X = 0 is drawn in column 3
inline constexpr int kBoxSize = 2;             // px, an electron is a 2 x 2 box
inline constexpr int kNewElectronPixel = 1;    // px, PixX = PixY of a new electron: off the shown area
inline constexpr int kSceneWidth = 456;        // px
inline constexpr int kSceneHeight = 287;       // px
inline constexpr int kSceneViewOffsetX = -13;  // px, scene drawn at this point of the scene view
inline constexpr int kSceneViewOffsetY = -5;   // px
inline constexpr std::uint32_t kBlack = 0x000000;  // colours: red in the lowest byte

// --- Controls -------------------------------------------------------------------
inline constexpr Real kHundredthsPerVolt = 100.0_r;  // TrackBar1 counts hundredths of a volt

// --- Pacing of the frame loop (wall time) ------------------------------------------
// Frames run in short bursts at a nominal rate, so the animation speed does not
// depend on how fast the machine is or whether frames reach the display.
inline constexpr int kFramesPerSecond = 10000;
// Every wait between bursts costs a wake-up of the process (some 20-30 µs of processor
// time on a virtual machine). A burst as long as one refresh of a 60 Hz display makes
// it one wake-up per picture: the window puts the end of each burst on screen, so
// every picture shows the same advance of the simulation.
inline constexpr int kBurstFrames = 167;          // frames run back to back before a wait (16.7 ms)
inline constexpr int kMaxBacklogFrames = 400;     // a machine further behind forgets the backlog (40 ms)
inline constexpr std::chrono::milliseconds kPauseWaitSlice{100};  // longest single wait while held
// Nested frame loops beyond this depth run their set-up inside the innermost loop.
inline constexpr int kMaxNestingDepth = 32;

}  // namespace core

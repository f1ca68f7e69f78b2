#pragma once
// Every fixed number of the photocell model, with its unit. Physics constants are
// extended precision (long double) because all arithmetic of the core runs at it.

#include <chrono>
#include <cstdint>

namespace core {

// --- Electron and field --------------------------------------------------------
inline constexpr long double kElectronCharge = -1.6021764e-19L;   // C
inline constexpr long double kElectronMass = 9.10938188e-31L;     // kg
// 2·|e|/m: EmissionSpeed = sqrt(this × energy in eV), m/s.
inline constexpr long double kTwiceChargeToMass = 351764021117.0947L;  // C/kg
inline constexpr long double kCounterFieldFactor = 1.06L;          // multiplies the field force
inline constexpr double kPlateGap = 0.02;                          // m, cathode to anode

// --- Absorption bounds (an electron beyond any of them is removed) -------------
inline constexpr long double kCathodeX = 0.0L;      // m, removed at X <= this
inline constexpr long double kAnodeX = 0.02L;       // m, removed at X > this
inline constexpr long double kLowestY = -0.001L;    // m, removed at Y <= this
inline constexpr long double kHighestY = 0.03L;     // m, removed at Y >= this

// --- Emission -------------------------------------------------------------------
inline constexpr int kEmissionAngleSpan = 80;       // whole degrees drawn: -40 .. +39
inline constexpr int kEmissionAngleOffset = 40;     // degrees subtracted from the draw
inline constexpr int kStartHeightSteps = 120;       // start heights drawn: 0 .. 119
inline constexpr long double kStartHeightsPerMetre = 10000.0L;  // one start height step is 0.1 mm
inline constexpr long double kLowestStartY = 0.008L;       // m
inline constexpr long double kTimePerSpeedUnit = 2.5e-14L; // s of simulated time per scroll-bar unit
inline constexpr long double kEmissionPeriod = 4e-10L;     // s of simulated time between emissions
inline constexpr double kBrightIntervalFactor = 0.5;       // "hell" emits twice as often
inline constexpr double kDarkIntervalFactor = 2.0;         // "dunkler" half as often
inline constexpr double kNoEmissionEnergy = 0.0001;        // eV, the lamp-off value of MaxEnergy

// --- Swarm storage --------------------------------------------------------------
inline constexpr int kElectronSlots = 2000;    // slots 1 .. 2000
inline constexpr int kMaxLiveElectrons = 1000; // the frame loop emits only below this
inline constexpr int kStartSwarm = 50;         // electrons seeded at start and by brightness changes
inline constexpr long double kRestY = -0.0009L;  // m, Y of a cleared slot (its box lands above the bitmap)

// --- Drawing --------------------------------------------------------------------
inline constexpr long double kPixelsPerMetre = 10000.0L;
inline constexpr int kBoxColumnShift = 3;      // px, X = 0 is drawn in column 3
inline constexpr int kBoxSize = 2;             // px, an electron is a 2 x 2 box
inline constexpr int kNewElectronPixel = 1;    // px, PixX = PixY of a new electron: off the shown area
inline constexpr int kSceneWidth = 456;        // px
inline constexpr int kSceneHeight = 287;       // px
inline constexpr int kSceneViewOffsetX = -13;  // px, scene drawn at this point of the scene view
inline constexpr int kSceneViewOffsetY = -5;   // px
inline constexpr std::uint32_t kBlack = 0x000000;  // colours: red in the lowest byte

// --- Controls -------------------------------------------------------------------
inline constexpr long double kHundredthsPerVolt = 100.0L;  // TrackBar1 counts hundredths of a volt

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

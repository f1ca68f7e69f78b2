/*
 * Keeps the live electrons packed in slots 1 to ElectronCount and builds new ones at the cathode.
 * EmissionSpeed must be set before BuildNewElectron, which leaves its result in NewElectron for
 * the caller to append. Removal closes the gaps in order, so the oldest electron stays in the
 * lowest slot.
 */
#include "Swarm.h"

#include <cmath>
#include <numbers>

namespace core {

namespace {
constexpr Real kPi = std::numbers::pi_v<Real>;

void DrawBox(Bitmap& scene, std::int32_t px, std::int32_t py) {
  scene.Rectangle(px, py, px + kBoxSize, py + kBoxSize);
}
}  // namespace

double EmissionSpeedFor(double energy) {
  return static_cast<double>(std::sqrt(kTwiceChargeToMass * static_cast<Real>(energy)));
}

void ClearElectrons(SimulationState& s) {
  for (int k = 1; k <= kMaxLiveElectrons; ++k) {
    s.Electrons[k] = TElectron{.X = 0, .Y = kRestY, .VX = 0, .VY = 0, .PixX = 0, .PixY = 0};
  }
}

void BuildNewElectron(SimulationState& s, RandomSource& random) {
  s.EmissionAngle = random.Below(kEmissionAngleSpan) - kEmissionAngleOffset;
  const Real radians = kPi * static_cast<Real>(s.EmissionAngle) / 180.0_r;
  const Real speed = s.EmissionSpeed;
  s.NewElectron.VY = std::sin(radians) * speed;
  s.NewElectron.VX = std::cos(radians) * speed;
  // Starts on the cathode bound itself; the pass moves an electron before testing the bounds.
  s.NewElectron.X = 0;
  const int height = random.Below(kStartHeightSteps);
  // A draw of 119 gives 0.0119 + 0.008 = 0.0199 m, the highest start.
  s.NewElectron.Y = height / kStartHeightsPerMetre + kLowestStartY;
}

void SeedElectrons(SimulationState& s, RandomSource& random) {
  // Resetting the count is enough, as the appends overwrite from slot 1 up.
  s.ElectronCount = 0;
  s.EmissionSpeed = EmissionSpeedFor(s.MaxEnergy);
  for (int n = 0; n < kStartSwarm; ++n) {
    BuildNewElectron(s, random);
    const ElectronMotion& e = s.NewElectron;
    AppendElectron(s, e.X, e.Y, e.VX, e.VY, kNewElectronPixel, kNewElectronPixel);
  }
}

void AppendElectron(SimulationState& s, Real x, Real y, Real vx, Real vy, std::int32_t pixX,
                    std::int32_t pixY) {
  // Counted first, because slot 0 stays unused.
  ++s.ElectronCount;
  s.Electrons[s.ElectronCount] = TElectron{.X = x, .Y = y, .VX = vx, .VY = vy, .PixX = pixX, .PixY = pixY};
}

void RemoveElectron(SimulationState& s, std::int32_t k) {
  for (std::int32_t i = k; i < s.ElectronCount; ++i) {
    s.Electrons[i] = s.Electrons[i + 1];
  }
  --s.ElectronCount;
}

void RemoveElectrons(SimulationState& s, const std::int32_t* slots, int count) {
  if (count == 0) return;
  std::int32_t to = slots[0];
  int next = 0;
  // With 5 electrons and slots 2 and 4 listed, 3 moves to 2 and 5 to 3; `to` ends at 4, so 3
  // remain.
  for (std::int32_t from = slots[0]; from <= s.ElectronCount; ++from) {
    if (next < count && slots[next] == from) {
      ++next;
      continue;
    }
    s.Electrons[to++] = s.Electrons[from];
  }
  s.ElectronCount = to - 1;
}

void DrawElectrons(SimulationState& s) {
  Pen& pen = s.SceneBitmap.CanvasPen();
  for (std::int32_t i = 1; i <= s.ElectronCount; ++i) {
    pen.Width = 1;
    pen.Color = kBlack;
    const TElectron& e = s.Electrons[i];
    DrawBox(s.SceneBitmap, BoxColumn(e.X), BoxRow(e.Y));
  }
}

}  // namespace core

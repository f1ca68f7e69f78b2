#pragma once
// The golden run: a fixed seed and a fixed scripted run, hashed, so that any change to
// what the core computes shows. The native test and the browser build's test run the
// same scenario, each in its own number type and with its own recorded hashes.

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "FakeHost.h"
#include "SimulationLoop.h"
#include "Swarm.h"

namespace golden {

class Fnv1a {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ULL;
  }
  // The significant bytes: 10 of an 80-bit long double, not its padding.
  void Add(core::Real v) { Add(&v, std::numeric_limits<core::Real>::digits == 64 ? 10 : sizeof v); }
  void Add(std::int32_t v) { Add(&v, sizeof v); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

struct Result {
  std::uint64_t swarmHash;
  std::uint64_t sceneHash;
  std::string details;  // what moved, for the message when a hash changes
};

inline Result Run() {
  auto state = std::make_unique<core::SimulationState>();
  core::SimulationState& s = *state;
  core::SeededRandom random(20261217);
  FakeHost host;
  host.counterPosition = 40;
  host.speedPosition = 100;
  host.pumpCost = std::chrono::microseconds(100);
  s.LampOn = true;
  s.MaxEnergy = 0.7464;
  for (int y = 0; y < s.SceneBitmap.Height(); ++y)
    for (int x = 0; x < s.SceneBitmap.Width(); ++x)
      s.SceneBitmap.SetPixel(x, y, static_cast<std::uint32_t>(x * 0x010203 + y * 0x030201));
  core::ClearElectrons(s);
  core::SeedElectrons(s, random);
  host.onPump = [&] {
    if (host.pumps == 40000) host.counterPosition = 75;  // beyond the stopping voltage
    if (host.pumps >= 60000) s.StopRequested = true;
  };
  core::RunSimulation(s, host, random);

  Fnv1a swarm;
  swarm.Add(s.ElectronCount);
  for (int i = 1; i <= s.ElectronCount; ++i) {
    const core::TElectron& e = s.Electrons[i];
    swarm.Add(e.X);
    swarm.Add(e.Y);
    swarm.Add(e.VX);
    swarm.Add(e.VY);
    swarm.Add(e.PixX);
    swarm.Add(e.PixY);
  }
  Fnv1a scene;
  scene.Add(s.SceneBitmap.Data(), sizeof(std::uint32_t) * core::kSceneWidth * core::kSceneHeight);

  const core::TElectron& first = s.Electrons[1];
  std::ostringstream details;
  details << "ElectronCount " << s.ElectronCount << ", FramesSinceEmission " << s.FramesSinceEmission
          << ", first electron X " << static_cast<double>(first.X) << " Y " << static_cast<double>(first.Y)
          << " VX " << static_cast<double>(first.VX) << " pixel (" << first.PixX << ", " << first.PixY
          << "), EmissionAngle " << s.EmissionAngle << ", swarm hash 0x" << std::hex << swarm.Value()
          << ", scene hash 0x" << scene.Value();
  return {swarm.Value(), scene.Value(), details.str()};
}

}  // namespace golden
